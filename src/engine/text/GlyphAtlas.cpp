/*
 * Packs glyph pictures onto square pages and gives out their slots before any pixel exists.
 * Reserve and GatherOn choose places and queue them on the page's unpainted list; Page and Pieces
 * empty that list, into the whole bitmap or into loose pieces. After NoteSent drops a bitmap, Page
 * can still rebuild it, because slots_ and copies_ remember every place given. Const readers
 * change pages_ without a lock, so calls must not overlap between threads.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace vr {
namespace {

// Clear pixels between glyphs, so that linear filtering never bleeds a neighbour in.
constexpr int32_t kGutter = 1;

}  // namespace

size_t GlyphKeyHash::operator()(const GlyphKey& k) const {
    uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(k.font)) * 0x9e3779b97f4a7c15ull;
    h ^= (static_cast<uint64_t>(k.glyph) + 0x7f4a7c15ull + (h << 6) + (h >> 2));
    // Outline takes the upper 32 bits and scale the lower, so they never overlap: 64 and 128 mix
    // in 0x0000004000000080. The casts through uint32_t keep a negative value from spreading into
    // the other half.
    h ^= (static_cast<uint64_t>(static_cast<uint32_t>(k.outline64)) << 32) ^ static_cast<uint32_t>(k.scale64);
    return static_cast<size_t>(h * 0xff51afd7ed558ccdull);
}

std::optional<GlyphSlot> GlyphAtlas::Find(const GlyphKey& key) const {
    auto it = slots_.find(key);
    if (it == slots_.end()) return std::nullopt;
    return it->second;
}

// On false, the shelves and x, y are left untouched, so a caller can go on to try another page.
// The width is not checked for a new shelf: w must already fit a page, as Reserve makes sure.
bool GlyphAtlas::Place(std::vector<Shelf>& shelves, int32_t w, int32_t h, int32_t& x, int32_t& y) {
    // The shortest shelf that takes the glyph; a shelf is never more than a third taller than what it holds.
    Shelf* best = nullptr;
    for (auto& shelf : shelves) {
        // For h = 21 this takes shelves 21 to 30 high (21 + 7 + 2). The 2 gives tiny glyphs some
        // choice, where a third rounds down to nothing.
        if (shelf.height < h || shelf.height > h + h / 3 + 2 || shelf.used + w > kPageSize) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    if (!best) {
        // Shelves are stacked in the order they were made, so the free space starts at the bottom
        // of the last one.
        int32_t nextY = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (nextY + h > kPageSize) return false;
        shelves.push_back(Shelf{nextY, h, 0});
        best = &shelves.back();
    }
    x = best->used;
    y = best->y;
    best->used += w;
    return true;
}

// An earlier slot under the key is not looked for: a second call takes a new place and replaces
// the first, so callers ask Find before this.
GlyphSlot GlyphAtlas::Reserve(const GlyphKey& key, int32_t width, int32_t height, int32_t left, int32_t top) {
    GlyphSlot slot;
    slot.left = left;
    slot.top = top;
    const bool empty = width <= 0 || height <= 0;
    // The gutter lies to the right and below, and only the shelf counts it: a 10 by 20 picture
    // takes 11 by 21, while its slot keeps 10 by 20. The largest picture that fits is 2047 pixels
    // a side.
    int32_t w = width + kGutter;
    int32_t h = height + kGutter;
    if (empty || w > kPageSize || h > kPageSize) {
        if (!empty) Log::Warn("glyph {} of font {} is too large for the atlas", key.glyph, key.font);
        // Remembered with page -1, so that Find answers for it next time and the warning is not
        // repeated.
        slots_[key] = slot;
        return slot;
    }
    int32_t x = 0, y = 0;
    const auto style = std::tuple(key.font, key.outline64, key.scale64);
    size_t pageIndex = 0;
    if (auto it = stylePages_.find(style); it != stylePages_.end() && Place(pages_[it->second].shelves, w, h, x, y)) {
        pageIndex = it->second;
    } else {
        while (pageIndex < pages_.size() && !Place(pages_[pageIndex].shelves, w, h, x, y)) ++pageIndex;
        // No page had room. On a fresh page Place cannot fail, since w and h were checked above,
        // so its answer is not read.
        if (pageIndex == pages_.size()) {
            pages_.push_back(AtlasPage{CoverageBitmap(kPageSize, kPageSize), {}, 0, {}, PageChanges()});
            Place(pages_.back().shelves, w, h, x, y);
        }
    }
    stylePages_[style] = pageIndex;
    // Taken only now, because adding a page may move the others in memory. For the same reason, a
    // reference from Page or Pieces must not be kept across a Reserve.
    AtlasPage& page = pages_[pageIndex];
    ++page.revision;
    page.changes.Note(page.revision, {x, y, width, height});
    slot.page = static_cast<int32_t>(pageIndex);
    slot.x = x;
    slot.y = y;
    slot.width = width;
    slot.height = height;
    slots_[key] = slot;
    page.unpainted.push_back({key, slot});
    return slot;
}

std::optional<GlyphSlot> GlyphAtlas::SlotOn(const GlyphKey& key, int32_t page) const {
    const auto own = slots_.find(key);
    if (own == slots_.end()) return std::nullopt;
    if (own->second.page == page) return own->second;
    const auto copies = copies_.find(key);
    if (copies == copies_.end()) return std::nullopt;
    const auto copy = std::ranges::find(copies->second, page, &GlyphSlot::page);
    if (copy == copies->second.end()) return std::nullopt;
    return *copy;
}

// Works in two passes: the first plans on copied shelves and may give up at any key with the atlas
// unchanged, the second records the copies.
std::optional<std::vector<GlyphSlot>> GlyphAtlas::GatherOn(const std::vector<GlyphKey>& keys, int32_t page) {
    if (page < 0 || page >= PageCount()) return std::nullopt;
    AtlasPage& atlasPage = pages_[static_cast<size_t>(page)];
    // Where each glyph that needs a copy would go, tried on the page's shelves as they stand before any is made.
    std::vector<Shelf> shelves = atlasPage.shelves;
    std::vector<GlyphSlot> slots;
    std::vector<size_t> copies;
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto own = slots_.find(keys[i]);
        if (own == slots_.end() || own->second.page < 0) return std::nullopt;
        std::optional<GlyphSlot> slot = SlotOn(keys[i], page);
        // A glyph met twice in the text takes the place its first copy was given.
        const auto earlier = std::ranges::find_if(copies, [&](size_t c) { return keys[c] == keys[i]; });
        // For keys A, B, A with neither on the page, copies holds 0 and 1, and the third key
        // reuses slots[0]. SlotOn cannot see these yet, as copies_ is filled only in the second
        // pass.
        if (!slot && earlier != copies.end()) slot = slots[*earlier];
        if (!slot) {
            GlyphSlot copy = own->second;
            // Only x and y are replaced; size and pen offsets stay those of the glyph's own slot.
            if (!Place(shelves, copy.width + kGutter, copy.height + kGutter, copy.x, copy.y)) return std::nullopt;
            copy.page = page;
            slot = copy;
            copies.push_back(i);
        }
        slots.push_back(*slot);
    }
    atlasPage.shelves = std::move(shelves);
    for (const size_t i : copies) {
        const GlyphSlot& copy = slots[i];
        ++atlasPage.revision;
        atlasPage.changes.Note(atlasPage.revision, {copy.x, copy.y, copy.width, copy.height});
        atlasPage.unpainted.push_back({keys[i], copy});
        copies_[keys[i]].push_back(copy);
    }
    return slots;
}

// Reading a page that was let go brings its whole bitmap back, and it stays until the next
// NoteSent.
const CoverageBitmap& GlyphAtlas::Page(int32_t page) const {
    AtlasPage& atlasPage = pages_[static_cast<size_t>(page)];
    if (atlasPage.bitmap.Empty()) Repaint(page, atlasPage);
    Paint(atlasPage);
    return atlasPage.bitmap;
}

const std::vector<PagePiece<CoverageBitmap>>& GlyphAtlas::Pieces(int32_t page) const {
    AtlasPage& atlasPage = pages_[static_cast<size_t>(page)];
    // A page that still has its bitmap is painted there, which empties the queue, so the list
    // returned is empty. Otherwise pieces gather over calls until NoteSent.
    if (!atlasPage.bitmap.Empty()) Paint(atlasPage);
    for (const Unpainted& glyph : atlasPage.unpainted) {
        std::optional<CoverageBitmap> picture = PaintGlyph(glyph.key, glyph.slot);
        if (!picture) continue;
        // Revisions of pieces only order them against what the copy holds: every glyph placed since it was let go
        // is newer than that.
        atlasPage.pieces.push_back({glyph.slot.x, glyph.slot.y, std::move(*picture), atlasPage.revision});
    }
    atlasPage.unpainted.clear();
    return atlasPage.pieces;
}

// Call it straight after the page or its pieces were copied: letGoAt takes the current revision,
// so a glyph placed in between would count as already held by the copy.
void GlyphAtlas::NoteSent(int32_t page) const {
    AtlasPage& atlasPage = pages_[static_cast<size_t>(page)];
    atlasPage.letGoAt = atlasPage.revision;
    // The empty bitmap is itself the mark that LetGo tests. At one byte a pixel, a page gives back
    // 4 MB.
    atlasPage.bitmap = CoverageBitmap{};
    atlasPage.pieces.clear();
    atlasPage.pieces.shrink_to_fit();
}

std::optional<CoverageBitmap> GlyphAtlas::PaintGlyph(const GlyphKey& key, const GlyphSlot& slot) const {
    CoverageBitmap picture = painter_ ? painter_(key) : CoverageBitmap();
    // This check keeps the row copies in Paint inside the glyph's slot, away from its neighbours.
    if (picture.width == slot.width && picture.height == slot.height) return picture;
    Log::Error("glyph {} of font {} was painted {}x{} in a place of {}x{}", key.glyph, key.font, picture.width,
               picture.height, slot.width, slot.height);
    return std::nullopt;
}

void GlyphAtlas::Paint(AtlasPage& page) const {
    for (const Unpainted& glyph : page.unpainted) {
        const std::optional<CoverageBitmap> picture = PaintGlyph(glyph.key, glyph.slot);
        // A glyph that fails leaves the queue too; its place stays blank and is tried again only
        // by a Repaint.
        if (!picture) continue;
        const GlyphSlot& slot = glyph.slot;
        for (int32_t row = 0; row < picture->height; ++row)
            std::copy_n(&picture->pixels[static_cast<size_t>(row) * static_cast<size_t>(picture->width)],
                        picture->width, &page.bitmap.At(slot.x, slot.y + row));
    }
    page.unpainted.clear();
}

void GlyphAtlas::Repaint(int32_t index, AtlasPage& page) const {
    page.bitmap = CoverageBitmap(kPageSize, kPageSize);
    page.pieces.clear();
    // The queued glyphs are also in slots_ or copies_, so keeping them here would paint them
    // twice. The revision stays, as no place changes.
    page.unpainted.clear();
    for (const auto& [key, slot] : slots_)
        if (slot.page == index) page.unpainted.push_back({key, slot});
    for (const auto& [key, copies] : copies_)
        for (const GlyphSlot& copy : copies)
            if (copy.page == index) page.unpainted.push_back({key, copy});
}

}  // namespace vr
