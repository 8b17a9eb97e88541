/*
 * Converts between bitmaps and PNG bytes with libpng's simplified API, and wraps that in reading
 * and writing files. Both directions use 8-bit RGBA in tightly packed rows, which is what the zero
 * strides ask for. Encoding reports failure as an empty vector, decoding as an empty optional.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/storage/FileSystem.h"

namespace vr {

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    // Room for the worst case, so that the picture is compressed once rather than once to measure and once to keep.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) return {};
    // `size` went in as the room available and came back as the bytes written, so the spare tail
    // is cut off.
    out.resize(size);
    return out;
}

std::optional<Bitmap> DecodePng(std::span<const uint8_t> bytes, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    auto fail = [&]() -> std::optional<Bitmap> {
        if (error) *error = image.message[0] ? image.message : "not a PNG";
        png_image_free(&image);
        return std::nullopt;
    };
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return fail();
    // Set between the two calls: the first has filled in the file's own format, and the second
    // converts to whatever format it finds here.
    image.format = PNG_FORMAT_RGBA;
    Bitmap out(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) return fail();
    return out;
}

bool WritePngFile(const Bitmap& bitmap, const std::string& path) {
    auto bytes = EncodePng(bitmap);
    if (bytes.empty()) {
        Log::Error("could not encode a {}x{} picture as PNG for {}", bitmap.width, bitmap.height, path);
        return false;
    }
    std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (auto status = WriteFileAtomically(RealFileSystem(), path, data); !status) {
        Log::Error("could not save a picture: {}", status.error());
        return false;
    }
    return true;
}

std::optional<Bitmap> ReadPngFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that does not decode gives the same empty result as one that cannot be opened, and
    // the reason is not passed on.
    return DecodePng(bytes);
}

}  // namespace vr
