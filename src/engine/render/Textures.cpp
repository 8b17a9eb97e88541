/*
 * Keeps a table of texture slots and mirrors each change to the GPU device when there is one. A
 * handle is a slot index plus a generation, and each operation on a handle goes through Find,
 * which rejects freed or reused slots. Creating takes a slot first and uploads second; freeing
 * returns the slot for reuse under a new generation. Memory totals per kind are adjusted as slots
 * are made, replaced and freed, and a revision counter moves when existing pixels change or go
 * away.
 */
#include "engine/render/Textures.h"

#include <numeric>

#include "engine/base/Log.h"
#include "engine/render/CoverageBitmap.h"
#include "engine/render/GpuDevice.h"

namespace vr {

namespace {

// Widens to 64 bits before multiplying, so large sizes don't overflow an int. Mipmaps add a
// quarter, a sixteenth and so on, about a third in total: 512x512 at 4 bytes is 1048576, or
// 1398101 with mipmaps.
int64_t BytesOf(glm::ivec2 size, int bytesPerPixel, bool mipmaps) {
    int64_t base = int64_t{size.x} * size.y * bytesPerPixel;
    return mipmaps ? base * 4 / 3 : base;
}

// Requires one element per pixel, width times height. Callers check this before taking a slot, so
// a bad picture leaves the table as it was.
template <typename Pixels>
bool WellFormed(const Pixels& pixels, const TextureOptions& options) {
    if (!pixels.Empty() && pixels.pixels.size() == static_cast<size_t>(pixels.width) * pixels.height) return true;
    Log::Error("texture '{}': the picture is empty or malformed ({}x{})", options.name, pixels.width, pixels.height);
    return false;
}

}  // namespace

// The device is borrowed, not owned, and must outlive this table because the destructor deletes
// textures through it.
Textures::Textures(GpuDevice* device) : device_(device) {}

Textures::~Textures() {
    if (!device_) return;
    for (const Slot& slot : slots_)
        if (slot.live && slot.gpuName) device_->DeleteTexture(slot.gpuName);
}

// The returned pointer points into `slots_`, so it must not be kept across a creation, which can
// grow the vector and move the slots.
const Textures::Slot* Textures::Find(TextureId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.live && slot.generation == id.generation ? &slot : nullptr;
}

// Casting const away is allowed here because this overload runs on a non-const table.
Textures::Slot* Textures::Find(TextureId id) { return const_cast<Slot*>(std::as_const(*this).Find(id)); }

// Adds (+1) or removes (-1) a slot's bytes, worked out afresh from its current size, pixel format
// and mipmap option. Take the old amount off before changing any of these, or the total for the
// kind drifts.
void Textures::Account(Slot& slot, int64_t sign) {
    slot.info.bytes = BytesOf(slot.info.size, slot.bytesPerPixel, slot.options.mipmaps);
    memoryByKind_[static_cast<size_t>(slot.info.kind)] += sign * slot.info.bytes;
}

TextureId Textures::Create(const Bitmap& bitmap, const TextureOptions& options) {
    if (!WellFormed(bitmap, options)) return {};
    TextureId id;
    Slot& slot = NewSlot({bitmap.width, bitmap.height}, 4, options, id);
    // Without a device the name stays 0, yet the handle is valid and its size can be asked for.
    slot.gpuName = device_ ? device_->CreateTexture(bitmap, options) : 0;
    return id;
}

TextureId Textures::CreateBlank(glm::ivec2 size, int bytesPerPixel, const TextureOptions& options) {
    if (size.x <= 0 || size.y <= 0) {
        Log::Error("texture '{}': a blank texture of {}x{}", options.name, size.x, size.y);
        return {};
    }
    TextureId id;
    Slot& slot = NewSlot(size, bytesPerPixel, options, id);
    // One byte per pixel selects a coverage texture; other values make a colour one. The same
    // number feeds the memory total.
    slot.gpuName = device_ ? device_->CreateClearTexture(size, bytesPerPixel == 1, options) : 0;
    return id;
}

TextureId Textures::Create(const CoverageBitmap& coverage, const TextureOptions& options) {
    if (!WellFormed(coverage, options)) return {};
    TextureId id;
    Slot& slot = NewSlot({coverage.width, coverage.height}, 1, options, id);
    slot.gpuName = device_ ? device_->CreateCoverageTexture(coverage, options) : 0;
    return id;
}

// Reuses the most recently freed slot before growing the table. The slot keeps the generation that
// Free advanced: after {7,1} is freed, the next texture there is {7,2}, and the old handle no
// longer matches.
Textures::Slot& Textures::NewSlot(glm::ivec2 size, int bytesPerPixel, const TextureOptions& options, TextureId& id) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // The reference is taken after any growth, which could have moved the slots.
    Slot& slot = slots_[index];
    slot.live = true;
    slot.options = options;
    slot.bytesPerPixel = bytesPerPixel;
    slot.info = {options.name, options.kind, size, 0};
    slot.gpuName = 0;
    // Must follow the size, format and options above, from which the bytes are computed.
    Account(slot, +1);
    ++liveCount_;
    id = {index, slot.generation};
    return slot;
}

Textures::Slot* Textures::SlotForPart(TextureId id, glm::ivec2 size, PixelBox box) {
    Slot* slot = Find(id);
    // A dead handle or a picture of another size is turned away without a log line; only a box
    // outside the texture is logged.
    if (!slot || size != slot->info.size) return nullptr;
    if (box.x < 0 || box.y < 0 || box.x + box.width > size.x || box.y + box.height > size.y) {
        Log::Error("texture '{}': a {}x{} box at {},{} does not fit its {}x{}", slot->info.name, box.width, box.height,
                   box.x, box.y, size.x, size.y);
        return nullptr;
    }
    // Counted once the checks pass, with or without a device, so rejected updates leave the
    // revision alone.
    ++revision_;
    return slot;
}

// True means the update was accepted; with no device nothing is uploaded and the answer is still
// true.
bool Textures::UpdatePart(TextureId id, const Bitmap& whole, PixelBox box) {
    Slot* slot = SlotForPart(id, {whole.width, whole.height}, box);
    if (!slot) return false;
    if (device_) device_->UpdateTexturePart(slot->gpuName, whole, box);
    return true;
}

bool Textures::UpdatePart(TextureId id, const CoverageBitmap& whole, PixelBox box) {
    Slot* slot = SlotForPart(id, {whole.width, whole.height}, box);
    if (!slot) return false;
    if (device_) device_->UpdateCoveragePart(slot->gpuName, whole, box);
    return true;
}

// Keeps the handle, name, kind and options while the pixels and size change. With a device the GPU
// name is replaced too, so a name obtained earlier must be asked for again. An empty bitmap is
// refused and the old texture stays.
bool Textures::Replace(TextureId id, const Bitmap& bitmap) {
    Slot* slot = Find(id);
    if (!slot || bitmap.Empty()) return false;
    // Removes the old bytes while the slot still holds the old size and format.
    Account(*slot, -1);
    ++revision_;
    if (device_) {
        device_->DeleteTexture(slot->gpuName);
        slot->gpuName = device_->CreateTexture(bitmap, slot->options);
    }
    // A Bitmap is colour, so a slot that held one-byte coverage is counted at four bytes from here
    // on.
    slot->bytesPerPixel = 4;
    slot->info.size = {bitmap.width, bitmap.height};
    Account(*slot, +1);
    return true;
}

template <typename Pixels>
Textures::Slot* Textures::SlotForRegion(TextureId id, glm::ivec2 at, const Pixels& pixels) {
    Slot* slot = Find(id);
    if (!slot || pixels.Empty()) return nullptr;
    const glm::ivec2 size = slot->info.size;
    // Touching the far edge is allowed: on a 256 wide texture, a 32 wide picture fits at x 224 but
    // not at 225.
    if (at.x < 0 || at.y < 0 || at.x + pixels.width > size.x || at.y + pixels.height > size.y) {
        Log::Error("texture '{}': a {}x{} region at {},{} does not fit its {}x{}", slot->info.name, pixels.width,
                   pixels.height, at.x, at.y, size.x, size.y);
        return nullptr;
    }
    ++revision_;
    return slot;
}

bool Textures::UpdateRegion(TextureId id, glm::ivec2 at, const Bitmap& bitmap) {
    Slot* slot = SlotForRegion(id, at, bitmap);
    if (!slot) return false;
    if (device_) device_->UpdateTexture(slot->gpuName, at, bitmap);
    return true;
}

bool Textures::UpdateRegion(TextureId id, glm::ivec2 at, const CoverageBitmap& coverage) {
    Slot* slot = SlotForRegion(id, at, coverage);
    if (!slot) return false;
    if (device_) device_->UpdateCoverage(slot->gpuName, at, coverage);
    return true;
}

// Freeing a null or already freed handle does nothing, so a slot can't enter the free list twice
// through the same handle.
void Textures::Free(TextureId id) {
    Slot* slot = Find(id);
    if (!slot) return;
    Account(*slot, -1);
    ++revision_;
    if (device_ && slot->gpuName) device_->DeleteTexture(slot->gpuName);
    slot->live = false;
    slot->gpuName = 0;
    // Makes every outstanding copy of this handle stale before the slot is offered for reuse.
    ++slot->generation;
    freeSlots_.push_back(id.index);
    --liveCount_;
}

glm::ivec2 Textures::Size(TextureId id) const {
    const Slot* slot = Find(id);
    return slot ? slot->info.size : glm::ivec2{0, 0};
}

// The pointer refers to the table's own entry: copy what is needed before creating, replacing or
// freeing textures.
const TextureInfo* Textures::Info(TextureId id) const {
    const Slot* slot = Find(id);
    return slot ? &slot->info : nullptr;
}

int64_t Textures::TotalMemoryBytes() const {
    // The int64_t start value sets the type of the sum; a plain 0 would add up in int.
    return std::accumulate(memoryByKind_.begin(), memoryByKind_.end(), int64_t{0});
}

std::vector<TextureInfo> Textures::List() const {
    std::vector<TextureInfo> out;
    for (const Slot& slot : slots_)
        if (slot.live) out.push_back(slot.info);
    return out;
}

uint32_t Textures::GpuName(TextureId id) const {
    const Slot* slot = Find(id);
    return slot ? slot->gpuName : 0;
}

const TextureInfo* Textures::InfoOfDrawn(uint32_t drawn) const {
    // With no device `drawn` is a slot index and is looked up directly; with one it is a GPU name,
    // found by scanning the live slots.
    if (!device_) return drawn < slots_.size() && slots_[drawn].live ? &slots_[drawn].info : nullptr;
    for (const Slot& slot : slots_)
        if (slot.live && slot.gpuName == drawn) return &slot.info;
    return nullptr;
}

}  // namespace vr
