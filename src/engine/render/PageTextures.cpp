/*
 * Keeps a GPU texture per page number and brings it up to the page's revision from whole pixels,
 * from pieces or from bands of rows. Each slot remembers the revision its texture holds; Get and
 * Patch compare it with the one asked for to decide whether anything is sent, while Fill makes the
 * texture anew on each call. Patch can only add to a texture that already holds the page, or to a
 * blank one, so a null id from it sends the owner back to Get. The Textures object is held by
 * reference and must outlive this one, whose destructor frees through it.
 */
#include "engine/render/PageTextures.h"

#include <fmt/format.h>

#include <algorithm>
#include <type_traits>

#include "engine/render/CoverageBitmap.h"

namespace vr {

PageTextures::PageTextures(Textures& textures, TextureKind kind, std::string name)
    : textures_(textures), kind_(kind), name_(std::move(name)) {}

PageTextures::~PageTextures() { Clear(); }

template <typename Pixels>
TextureId PageTextures::GetOf(int page, const Pixels& pixels, uint64_t revision, const PageChanges* changes) {
    if (page < 0) return {};
    // Grown before the reference below is taken, since a resize may move the slots.
    if (static_cast<size_t>(page) >= pages_.size()) pages_.resize(static_cast<size_t>(page) + 1);
    Page& p = pages_[static_cast<size_t>(page)];
    p.used = frame_;
    const bool alive = textures_.Alive(p.texture);
    // While content is deferred the old texture is returned and its revision left alone, so a
    // later call still finds the page behind.
    if (alive && (p.revision == revision || textures_.ContentDeferred())) return p.texture;
    // A page whose pixels its owner let go has none to send: its owner puts them back and asks again.
    if (pixels.Empty()) return {};
    ++uploads_;
    // Saved before the slot moves on, because Since needs the revision the texture held until now.
    const uint64_t held = p.revision;
    p.revision = revision;
    const PixelBox whole{0, 0, pixels.width, pixels.height};
    if (alive && textures_.Size(p.texture) != glm::ivec2(pixels.width, pixels.height)) {
        // Another page stands where this one was: made again at its size.
        textures_.Free(p.texture);
    } else if (alive) {
        // With no log, or one that no longer reaches back to `held`, the box falls back to the
        // whole page; an empty box sends nothing.
        const std::optional<PixelBox> changed = changes ? changes->Since(held) : std::nullopt;
        const PixelBox box = changed.value_or(whole);
        if (!box.Empty()) textures_.UpdatePart(p.texture, pixels, box);
        return p.texture;
    }
    p.texture = textures_.Create(pixels, {.kind = kind_, .name = fmt::format("{} page {}", name_, page)});
    return p.texture;
}

TextureId PageTextures::Get(int page, const Bitmap& bitmap, uint64_t revision, const PageChanges* changes) {
    return GetOf(page, bitmap, revision, changes);
}

TextureId PageTextures::Get(int page, const CoverageBitmap& coverage, uint64_t revision, const PageChanges* changes) {
    return GetOf(page, coverage, revision, changes);
}

TextureId PageTextures::Fill(int page, glm::ivec2 size, uint64_t revision, const BandFill& fill) {
    if (page < 0 || size.x <= 0 || size.y <= 0) return {};
    if (static_cast<size_t>(page) >= pages_.size()) pages_.resize(static_cast<size_t>(page) + 1);
    Page& p = pages_[static_cast<size_t>(page)];
    p.used = frame_;
    // Whatever texture stands here holds another page, or this one as it was: it goes before the new one is made.
    textures_.Free(p.texture);
    // Cleared at once, so that a failed fill leaves the slot without a texture rather than with a
    // freed id.
    p.texture = {};
    // The rows a device takes at a time from a picture it premultiplies.
    constexpr int kBandRows = 64;
    const TextureId texture =
        textures_.CreateBlank(size, 4, {.kind = kind_, .name = fmt::format("{} page {}", name_, page)});
    Bitmap band(size.x, std::min(kBandRows, size.y));
    for (int top = 0; top < size.y; top += kBandRows) {
        // A page 150 rows high goes in bands of 64, 64 and 22 rows; the buffer is made anew for
        // the short last one.
        const int count = std::min(kBandRows, size.y - top);
        if (count < band.height) band = Bitmap(size.x, count);
        if (!fill({band.pixels.data(), static_cast<size_t>(size.x)}, count) ||
            !textures_.UpdateRegion(texture, {0, top}, band)) {
            textures_.Free(texture);
            return {};
        }
    }
    ++uploads_;
    p.texture = texture;
    p.revision = revision;
    return texture;
}

template <typename Pixels>
TextureId PageTextures::PatchOf(int page, glm::ivec2 size, uint64_t revision, uint64_t letGoAt, bool blank,
                                const std::vector<PagePiece<Pixels>>& pieces) {
    if (page < 0) return {};
    if (static_cast<size_t>(page) >= pages_.size()) pages_.resize(static_cast<size_t>(page) + 1);
    Page& p = pages_[static_cast<size_t>(page)];
    p.used = frame_;
    const bool alive = textures_.Alive(p.texture);
    if (alive && (p.revision == revision || textures_.ContentDeferred())) return p.texture;
    // A texture of another page that stood in this one's place holds a revision no later than this page's birth.
    const bool holdsLetGo =
        alive && textures_.Size(p.texture) == size && (p.revision > letGoAt || (!blank && p.revision == letGoAt));
    // With `letGoAt` 7, a texture of the right size at revision 9 is kept, but one at 7 only if
    // `blank` is false. For a blank page it may be the other page's, so an empty texture takes its
    // place.
    if (!holdsLetGo) {
        if (!blank) return {};
        if (alive) textures_.Free(p.texture);
        constexpr int kBytesPerPixel = std::is_same_v<Pixels, CoverageBitmap> ? 1 : 4;
        p.texture = textures_.CreateBlank(size, kBytesPerPixel,
                                          {.kind = kind_, .name = fmt::format("{} page {}", name_, page)});
        // Marked as holding `letGoAt`, so that the loop below sends the pieces written after it.
        p.revision = letGoAt;
    }
    ++uploads_;
    for (const auto& piece : pieces)
        if (piece.revision > p.revision) textures_.UpdateRegion(p.texture, {piece.x, piece.y}, piece.pixels);
    p.revision = revision;
    return p.texture;
}

TextureId PageTextures::Patch(int page, glm::ivec2 size, uint64_t revision, uint64_t letGoAt, bool blank,
                              const std::vector<PagePiece<Bitmap>>& pieces) {
    return PatchOf(page, size, revision, letGoAt, blank, pieces);
}

TextureId PageTextures::Patch(int page, glm::ivec2 size, uint64_t revision, uint64_t letGoAt, bool blank,
                              const std::vector<PagePiece<CoverageBitmap>>& pieces) {
    return PatchOf(page, size, revision, letGoAt, blank, pieces);
}

void PageTextures::Drop(int page) {
    if (page < 0 || static_cast<size_t>(page) >= pages_.size()) return;
    Page& p = pages_[static_cast<size_t>(page)];
    textures_.Free(p.texture);
    // The slot itself stays, so other pages keep their numbers. `used` goes back to 0, which
    // UsedThisFrame does not match, as `frame_` starts at 1 and counts up.
    p = Page{};
}

void PageTextures::Clear() {
    for (Page& p : pages_) textures_.Free(p.texture);
    pages_.clear();
}

}  // namespace vr
