// Small helpers of the dress-up windows: texts by text id, and outfit icons that stay hidden until they have come
// (an image with no picture would draw a flat square).
#pragma once
#include "core/BaseMono.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"

#include <cstdint>
#include <string>

namespace vr {

// Through the label's RichTextEx when it has one, so that the text follows a change of language, else once.
void SetDressTextId(Label* label, const std::string& textId);

// The outfit's icon, from its own icon folder or the one given, held by the owner.
void LoadDressIcon(Image* image, BaseMono& owner, int32_t dressId, const std::string& folder = {});

}  // namespace vr
