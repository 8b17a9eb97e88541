/*
 * Finds each picture a place, writes it there with its repeated border, and lets a page's pixels
 * be dropped and brought back. Add, and AddFramed unless told `alone`, ask AddShared first; a
 * picture that gets no shared place goes to a page with a null packer. Pictures are written
 * through Blit, which takes the next number from lastRevision_, notes the changed box and writes
 * into the page's bitmap or, while that is let go, into a new piece. pages_ and packers_ run in
 * parallel, so one index serves both. LetGo may be called only once the page's texture holds its
 * current revision.
 */
#include "engine/render/Atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace vr {

// The free room of one shared page. The stb context points into itself and into `nodes`, so a
// Packer must stay at one address and `nodes` must keep its size; held by unique_ptr, it stays put
// when the list of packers grows.
struct Atlas::Packer {
    stbrp_context context{};
    std::vector<stbrp_node> nodes;

    explicit Packer(int size) : nodes(static_cast<size_t>(size)) {
        // With as many nodes as the page is wide, stb packs widths to the pixel instead of
        // rounding them up.
        stbrp_init_target(&context, size, size, nodes.data(), size);
    }

    // A failed pack leaves the skyline as it was, so trying each page in turn is safe.
    bool Pack(int w, int h, int& x, int& y) {
        stbrp_rect rect{};
        rect.w = w;
        rect.h = h;
        stbrp_pack_rects(&context, &rect, 1);
        if (!rect.was_packed) return false;
        x = rect.x;
        y = rect.y;
        return true;
    }
};

Atlas::Atlas() : Atlas(Options{}) {}
Atlas::Atlas(Options options) : options_(options) {}
// Defined where Packer is complete, as unique_ptr needs the whole type to delete it.
Atlas::~Atlas() = default;

namespace {

// Repeats `extrude` of the edge pixels of the picture of `size` whose top-left is at x, y of `target` around it: a
// row's first and last pixels to its sides, then the top and bottom rows with their sides above and below. A launch
// places the dressing room's two big pictures, seven million pixels, this way.
void Extrude(glm::ivec2 size, int extrude, Bitmap& target, int x, int y) {
    const int e = extrude;
    const auto width = static_cast<size_t>(size.x);
    for (int row = 0; row < size.y; ++row) {
        Rgba8* at = &target.At(x, y + row);
        std::fill_n(at - e, e, at[0]);
        std::fill_n(at + width, e, at[width - 1]);
    }
    const size_t span = width + 2 * static_cast<size_t>(e);
    // The sides are filled by now, so copying the widened rows fills the corners too. A picture 3
    // wide with an extrusion of 1 has a span of 5, from x - 1 to x + 3.
    for (int row = 1; row <= e; ++row) {
        std::copy_n(&target.At(x - e, y), span, &target.At(x - e, y - row));
        std::copy_n(&target.At(x - e, y + size.y - 1), span, &target.At(x - e, y + size.y - 1 + row));
    }
}

// A writer that copies a bitmap's rows.
Atlas::PixelWriter CopyOf(const Bitmap& picture) {
    // Holds the picture by reference, so the writer must not outlive it; Blit calls it before
    // returning.
    return [&picture](PixelRows rows) {
        for (int row = 0; row < picture.height; ++row) std::copy_n(&picture.At(0, row), picture.width, rows.Row(row));
    };
}

glm::ivec2 SizeOf(const Bitmap& picture) { return {picture.width, picture.height}; }

void Copy(const Bitmap& piece, Bitmap& target, int x, int y) {
    for (int row = 0; row < piece.height; ++row) std::copy_n(&piece.At(0, row), piece.width, &target.At(x, y + row));
}

}  // namespace

uint8_t AtlasPage::AlphaAt(int x, int y) const {
    if (!LetGo()) return bitmap.At(x, y).a;
    // Newest first, since a later piece may cover an earlier one. A pixel under no piece takes the
    // alpha kept in the runs.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        if (x >= it->x && y >= it->y && x < it->x + it->pixels.width && y < it->y + it->pixels.height)
            return it->pixels.At(x - it->x, y - it->y).a;
    }
    return alpha.At(x, y);
}

AtlasPlacement Atlas::Add(const Bitmap& picture) {
    if (picture.Empty()) return {};
    return Add(SizeOf(picture), CopyOf(picture));
}

AtlasPlacement Atlas::Add(glm::ivec2 picture, const PixelWriter& write) {
    if (picture.x <= 0 || picture.y <= 0) return {};
    if (std::optional<AtlasPlacement> shared = AddShared(picture, write)) return *shared;
    return AddAlone(picture, write);
}

// A Pack that succeeds takes its cell for good, so a Blit follows each one. With the default
// options a 100 by 50 picture needs a 103 by 53 cell; packed at 0, 0, its own pixels start at 1,
// 1.
std::optional<AtlasPlacement> Atlas::AddShared(glm::ivec2 picture, const PixelWriter& write) {
    const int margin = options_.extrude;
    // The padding goes on the right and bottom of each cell, so two cells always have it between them.
    const int cellW = picture.x + 2 * margin + options_.padding;
    const int cellH = picture.y + 2 * margin + options_.padding;
    int x = 0, y = 0;
    if (open_ >= 0 && packers_[static_cast<size_t>(open_)]->Pack(cellW, cellH, x, y)) {
        Blit(pages_[static_cast<size_t>(open_)], picture, write, x + margin, y + margin);
        return AtlasPlacement{open_, x + margin, y + margin};
    }
    for (size_t i = 0; i < packers_.size(); ++i) {
        if (static_cast<int>(i) == open_ || !packers_[i] || !packers_[i]->Pack(cellW, cellH, x, y)) continue;
        // Must come before Blit, which would otherwise add a piece to a page that is let go.
        Keep(static_cast<int>(i));
        Blit(pages_[i], picture, write, x + margin, y + margin);
        return AtlasPlacement{static_cast<int>(i), x + margin, y + margin};
    }
    const int size = options_.pageSize;
    // The area compared is the cell's, border and padding included: at an ownPageFrom of 1000000
    // and default options, a 997 by 997 picture just reaches it. The 64-bit product cannot
    // overflow as an int could.
    const bool ownPage =
        cellW > size || cellH > size || (options_.ownPageFrom > 0 && int64_t{cellW} * cellH >= options_.ownPageFrom);
    if (ownPage) return std::nullopt;
    const int index = NewPage(MakePage({size, size}, options_.bornLetGo), std::make_unique<Packer>(size));
    // The result needs no check: the page is empty and the cell was found to be no larger than it.
    packers_[static_cast<size_t>(index)]->Pack(cellW, cellH, x, y);
    open_ = index;
    Blit(pages_[static_cast<size_t>(index)], picture, write, x + margin, y + margin);
    return AtlasPlacement{index, x + margin, y + margin};
}

AtlasPlacement Atlas::AddAlone(const Bitmap& picture) {
    if (picture.Empty()) return {};
    return AddAlone(SizeOf(picture), CopyOf(picture));
}

AtlasPlacement Atlas::AddAlone(glm::ivec2 picture, const PixelWriter& write) {
    if (picture.x <= 0 || picture.y <= 0) return {};
    const int margin = options_.extrude;
    // One picture fills it: held whole until sent, as a piece would hold the same.
    const int index = NewPage(MakePage(FrameSize(picture), false), nullptr);
    Blit(pages_[static_cast<size_t>(index)], picture, write, margin, margin);
    return {index, margin, margin};
}

// No Blit runs here, so the revision and the changed box, the whole page, are set by hand.
// blankAtLetGo stays false, which sends Keep to the restorer for the pixels.
AtlasPlacement Atlas::AddAloneLetGo(glm::ivec2 picture, AlphaRuns alpha) {
    if (picture.x <= 0 || picture.y <= 0) return {};
    const int margin = options_.extrude;
    AtlasPage page;
    page.changes = PageChanges(lastRevision_);
    page.size = FrameSize(picture);
    page.revision = ++lastRevision_;
    page.changes.Note(page.revision, {0, 0, page.size.x, page.size.y});
    page.alpha = std::move(alpha);
    // What a texture must hold to hold the page: a texture of an earlier revision holds another page.
    page.letGoAt = page.revision;
    const int index = NewPage(std::move(page), nullptr);
    return {index, margin, margin};
}

glm::ivec2 Atlas::FrameSize(glm::ivec2 picture) const {
    const int around = 2 * options_.extrude + options_.padding;
    return {picture.x + around, picture.y + around};
}

// The picture's size follows from the frame's, and a frame with nothing left inside its border is
// refused with page -1. The frame is moved only after the shared attempt, which still reads from
// it.
AtlasPlacement Atlas::AddFramed(Bitmap frame, bool alone) {
    const int margin = options_.extrude;
    const int around = 2 * margin + options_.padding;
    const glm::ivec2 picture{frame.width - around, frame.height - around};
    if (picture.x <= 0 || picture.y <= 0) return {};
    if (!alone) {
        auto copy = [&frame, margin, picture](PixelRows rows) {
            for (int row = 0; row < picture.y; ++row)
                std::copy_n(&frame.At(margin, margin + row), picture.x, rows.Row(row));
        };
        if (std::optional<AtlasPlacement> shared = AddShared(picture, copy)) return *shared;
    }
    // Its pixels are in place already: only the edge is repeated.
    const int index = NewPage(MakePage(FrameSize(picture), false, std::move(frame)), nullptr);
    // The empty writer leaves the pixels alone, but Blit still takes a revision, notes the box and
    // repeats the edge.
    Blit(
        pages_[static_cast<size_t>(index)], picture, [](PixelRows) {}, margin, margin);
    return {index, margin, margin};
}

AtlasPlacement Atlas::Replace(int page, const Bitmap& picture) {
    if (picture.Empty() || !Alone(page)) return {};
    const int margin = options_.extrude;
    AtlasPage& p = pages_[static_cast<size_t>(page)];
    // Born anew: a texture that holds any earlier revision holds the picture that stood here, and is made again.
    p = MakePage(FrameSize(SizeOf(picture)), false);
    Blit(p, SizeOf(picture), CopyOf(picture), margin, margin);
    return {page, margin, margin};
}

AtlasPlacement Atlas::ReplaceFramed(int page, Bitmap frame) {
    const int margin = options_.extrude;
    const int around = 2 * margin + options_.padding;
    const glm::ivec2 picture{frame.width - around, frame.height - around};
    if (picture.x <= 0 || picture.y <= 0 || !Alone(page)) return {};
    // The reference stays valid because no page is added here. The null packer is left as it was,
    // so the page remains alone.
    AtlasPage& p = pages_[static_cast<size_t>(page)];
    p = MakePage(FrameSize(picture), false, std::move(frame));
    Blit(
        p, picture, [](PixelRows) {}, margin, margin);
    return {page, margin, margin};
}

bool Atlas::Alone(int page) const {
    return page >= 0 && static_cast<size_t>(page) < pages_.size() && !packers_[static_cast<size_t>(page)];
}

// Takes no revision: the page stands at 0 until Blit writes to it. `pixels` become the page only
// if their size matches exactly; otherwise the page starts as a clear bitmap.
AtlasPage Atlas::MakePage(glm::ivec2 size, bool letGo, Bitmap pixels) const {
    AtlasPage page;
    page.changes = PageChanges(lastRevision_);
    page.size = size;
    if (letGo) {
        page.alpha = AlphaRuns(size.x, size.y);
        page.letGoAt = lastRevision_;
        page.blankAtLetGo = true;
    } else if (pixels.width == size.x && pixels.height == size.y) {
        page.bitmap = std::move(pixels);
    } else {
        page.bitmap = Bitmap(size.x, size.y);
    }
    return page;
}

int Atlas::NewPage(AtlasPage page, std::unique_ptr<Packer> packer) {
    const auto free = std::ranges::find_if(pages_, [](const AtlasPage& p) { return p.size.x == 0; });
    // Worked out before push_back, which invalidates the iterator; with no free place it is the
    // old size, the new page's index.
    const auto index = static_cast<size_t>(free - pages_.begin());
    if (free == pages_.end()) {
        pages_.push_back(std::move(page));
        packers_.push_back(std::move(packer));
    } else {
        *free = std::move(page);
        packers_[index] = std::move(packer);
    }
    return static_cast<int>(index);
}

// With pages 0 to 4 and `keep` of 1 and 3, page 4 is removed while 0 and 2 stay as free places, so
// the kept numbers still hold. lastRevision_ is not reset, or a new page could repeat a revision
// already seen.
void Atlas::Clear(std::span<const int> keep) {
    bool openKept = false;
    for (size_t i = 0; i < pages_.size(); ++i) {
        const auto page = static_cast<int>(i);
        const bool kept = pages_[i].size.x > 0 && std::ranges::find(keep, page) != keep.end();
        pages_[i].keptAtClear = kept;
        if (kept) {
            openKept = openKept || page == open_;
            continue;
        }
        pages_[i] = AtlasPage();
        packers_[i] = nullptr;
    }
    while (!pages_.empty() && pages_.back().size.x == 0) {
        pages_.pop_back();
        packers_.pop_back();
    }
    if (!openKept) open_ = -1;
}

void Atlas::LetGo(int page) {
    if (page < 0 || static_cast<size_t>(page) >= pages_.size()) return;
    AtlasPage& p = pages_[static_cast<size_t>(page)];
    p.letGoAt = p.revision;
    if (!p.LetGo()) {
        // The alpha is read from the bitmap, so it must be taken before the bitmap is emptied.
        p.alpha = AlphaRuns(p.bitmap);
        p.bitmap = Bitmap{};
        p.blankAtLetGo = false;
        return;
    }
    if (p.pieces.empty()) return;
    std::vector<AlphaRuns::Written> written;
    written.reserve(p.pieces.size());
    for (const auto& piece : p.pieces) written.push_back({piece.x, piece.y, &piece.pixels});
    // `written` points into the pieces, so they are cleared only after this. From then on they
    // exist here as alpha alone, and blankAtLetGo must be false.
    p.alpha.Write(written);
    p.pieces.clear();
    p.pieces.shrink_to_fit();
    p.blankAtLetGo = false;
}

// Brings back only what the pieces hold, copied oldest first so that later writes win; the rest is
// clear until Put fills it. Does nothing on a page whose pixels are held.
void Atlas::Restore(int page) {
    AtlasPage& p = pages_[static_cast<size_t>(page)];
    if (!p.LetGo()) return;
    p.bitmap = Bitmap(p.size.x, p.size.y);
    for (const auto& piece : p.pieces) Copy(piece.pixels, p.bitmap, piece.x, piece.y);
    p.pieces.clear();
    p.alpha = AlphaRuns{};
    p.blankAtLetGo = false;
}

void Atlas::Put(int page, const Bitmap& picture, int x, int y) {
    if (picture.Empty()) return;
    Put(page, SizeOf(picture), CopyOf(picture), x, y);
}

void Atlas::Put(int page, glm::ivec2 size, const PixelWriter& write, int x, int y) {
    if (size.x <= 0 || size.y <= 0) return;
    Blit(pages_[static_cast<size_t>(page)], size, write, x, y);
}

bool Atlas::Keep(int page) {
    if (page < 0 || static_cast<size_t>(page) >= pages_.size() || !pages_[static_cast<size_t>(page)].LetGo())
        return false;
    // Without a restorer the page comes back with its pieces alone rather than let a write fail.
    if (restorer_ && !pages_[static_cast<size_t>(page)].blankAtLetGo) restorer_(page);
    // Does nothing if the restorer has already called Restore.
    Restore(page);
    return true;
}

void Atlas::Blit(AtlasPage& page, glm::ivec2 size, const PixelWriter& write, int x, int y) {
    const int e = options_.extrude;
    page.revision = ++lastRevision_;
    // The box takes in the border but not the padding: a 10 by 10 picture at 5, 5 with an
    // extrusion of 1 gives 4, 4, 12, 12. So x and y must be at least the extrusion.
    const PixelBox box{x - e, y - e, size.x + 2 * e, size.y + 2 * e};
    page.changes.Note(page.revision, box);
    auto writeInto = [&](Bitmap& target, int at, int row) {
        write({&target.At(at, row), static_cast<size_t>(target.width)});
        // Runs after the writer, since it repeats the edge pixels just written.
        Extrude(size, e, target, at, row);
    };
    if (!page.LetGo()) {
        writeInto(page.bitmap, x, y);
        return;
    }
    // The piece is exactly the box, so the picture sits at e, e inside it and the piece at the
    // box's corner in the page.
    PagePiece<Bitmap> piece{box.x, box.y, Bitmap(box.width, box.height), page.revision};
    writeInto(piece.pixels, e, e);
    page.pieces.push_back(std::move(piece));
}

}  // namespace vr
