// A sheet to look at, handed to cairo to caption and write out as a PNG: the art kit's and the levels' sheets.
#pragma once
#include "engine/render/Bitmap.h"

#include <cairo.h>

namespace vr {

// The bitmap as a cairo image surface: cairo's image surfaces hold premultiplied 0xAARRGGBB words. Null where cairo
// cannot make one that large; the caller destroys it.
cairo_surface_t* ToCairoSurface(const Bitmap& bitmap);

}  // namespace vr
