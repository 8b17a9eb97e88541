// PNG files: screenshots, pixel tests and art cached on disk.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace vr {

std::vector<uint8_t> EncodePng(const Bitmap& bitmap);
// Any PNG, turned into straight 8-bit RGBA. On failure, says why in `error`.
std::optional<Bitmap> DecodePng(std::span<const uint8_t> bytes, std::string* error = nullptr);

// Writes a new file beside the old, syncs it and renames it over, so a crash leaves the old file or the new one.
bool WritePngFile(const Bitmap& bitmap, const std::string& path);
std::optional<Bitmap> ReadPngFile(const std::string& path);

}  // namespace vr
