// The textures the renderer draws from, behind handles that stay safe after the texture is freed: a stale handle
// answers "no texture", never another texture. Without a GPU the table still keeps sizes, so layout works headless.
#pragma once
#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PageChanges.h"

namespace vr {

class GpuDevice;
struct CoverageBitmap;

VR_ENUM(TextureKind, int32_t, Art = 0, Atlas = 1, Text = 2, Target = 3, Other = 4)

struct TextureId {
    uint32_t index = 0;  // 0 is null
    uint32_t generation = 0;
    bool operator==(const TextureId&) const = default;
    bool IsNull() const { return index == 0; }
};

struct TextureOptions {
    TextureKind kind = TextureKind::Art;
    bool linear = true;
    bool mipmaps = false;
    // Repeats outside 0..1 (scrolling textures) instead of clamping to the edge.
    bool repeat = false;
    std::string name;  // for the memory list
};

struct TextureInfo {
    std::string name;
    TextureKind kind = TextureKind::Art;
    glm::ivec2 size{0, 0};
    int64_t bytes = 0;
};

class Textures {
public:
    static constexpr size_t kKindCount = 5;

    // Null device: sizes and memory are kept, nothing is uploaded.
    explicit Textures(GpuDevice* device);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    // Uploads the picture (straight alpha; it is premultiplied on the way).
    TextureId Create(const Bitmap& bitmap, const TextureOptions& options = {});
    // A texture of clear pixels, for pictures to be written into: of colour with 4 bytes a pixel, of coverage with 1.
    TextureId CreateBlank(glm::ivec2 size, int bytesPerPixel, const TextureOptions& options = {});
    // Replaces the whole picture, which may change size.
    bool Replace(TextureId id, const Bitmap& bitmap);
    // Writes a picture into part of the texture: new glyphs or pictures on an atlas page.
    bool UpdateRegion(TextureId id, glm::ivec2 at, const Bitmap& bitmap);
    // Writes one box of `whole`, a picture of the texture's size, into the same box of the texture.
    bool UpdatePart(TextureId id, const Bitmap& whole, PixelBox box);
    // A texture of one channel (glyph coverage), drawn as white at that alpha, in a quarter of a colour texture's
    // memory; and a box of it written again.
    TextureId Create(const CoverageBitmap& coverage, const TextureOptions& options = {});
    bool UpdatePart(TextureId id, const CoverageBitmap& whole, PixelBox box);
    bool UpdateRegion(TextureId id, glm::ivec2 at, const CoverageBitmap& coverage);
    void Free(TextureId id);

    bool Alive(TextureId id) const { return Find(id) != nullptr; }
    // Zero for a null or freed texture.
    glm::ivec2 Size(TextureId id) const;
    const TextureInfo* Info(TextureId id) const;

    int64_t MemoryBytes(TextureKind kind) const { return memoryByKind_[static_cast<size_t>(kind)]; }
    int64_t TotalMemoryBytes() const;
    int LiveCount() const { return liveCount_; }
    // Every live texture, for the debug memory list.
    std::vector<TextureInfo> List() const;

    // The device's name for the texture, or 0 for a null or freed one.
    uint32_t GpuName(TextureId id) const;
    // The live texture that a renderer's draw names (its device name, or with no device its index); null for none.
    const TextureInfo* InfoOfDrawn(uint32_t drawn) const;
    // Moves on whenever a texture's pixels change or it is freed: a frame recorded before the last change may no
    // longer draw what it showed.
    uint64_t Revision() const { return revision_; }
    // While a frame is recorded that will never be sent, pages that changed need not be sent either: their owners
    // keep the new pixels and send them for the next frame that is drawn.
    void DeferContent(bool defer) { deferContent_ = defer; }
    bool ContentDeferred() const { return deferContent_ && device_; }

private:
    struct Slot {
        uint32_t generation = 1;
        bool live = false;
        uint32_t gpuName = 0;
        int bytesPerPixel = 4;
        TextureOptions options;
        TextureInfo info;
    };
    // A new live slot for a texture of this size, not yet made on the device.
    Slot& NewSlot(glm::ivec2 size, int bytesPerPixel, const TextureOptions& options, TextureId& id);
    // The slot of `id` if it is live and `box` lies within `size`, the size it must have; null, logged, otherwise.
    Slot* SlotForPart(TextureId id, glm::ivec2 size, PixelBox box);
    // The slot of `id` if it is live and the pixels fit it at `at`; null, logged when they do not fit, otherwise.
    template <typename Pixels>
    Slot* SlotForRegion(TextureId id, glm::ivec2 at, const Pixels& pixels);

    const Slot* Find(TextureId id) const;
    Slot* Find(TextureId id);
    void Account(Slot& slot, int64_t sign);

    GpuDevice* device_;
    std::vector<Slot> slots_{1};  // slot 0 is never used, so index 0 stays null
    std::vector<uint32_t> freeSlots_;
    std::array<int64_t, kKindCount> memoryByKind_{};
    int liveCount_ = 0;
    uint64_t revision_ = 0;
    bool deferContent_ = false;
};

}  // namespace vr
