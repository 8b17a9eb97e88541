#include "engine/render/Atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace vr {

struct Atlas::Packer {
    stbrp_context context{};
    std::vector<stbrp_node> nodes;

    explicit Packer(int size) : nodes(static_cast<size_t>(size)) {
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
Atlas::~Atlas() = default;

AtlasPlacement Atlas::Add(const Bitmap& picture) {
    if (picture.Empty()) return {};
    const int margin = options_.extrude;
    // The padding goes on the right and bottom of each cell, so two cells always have it between them.
    const int cellW = picture.width + 2 * margin + options_.padding;
    const int cellH = picture.height + 2 * margin + options_.padding;
    int x = 0, y = 0;
    if (open_ >= 0 && packers_[static_cast<size_t>(open_)]->Pack(cellW, cellH, x, y)) {
        Keep(open_);
        Blit(pages_[static_cast<size_t>(open_)], picture, x + margin, y + margin);
        return {open_, x + margin, y + margin};
    }
    for (size_t i = 0; i < packers_.size(); ++i) {
        if (static_cast<int>(i) == open_ || !packers_[i] || !packers_[i]->Pack(cellW, cellH, x, y)) continue;
        Keep(static_cast<int>(i));
        Blit(pages_[i], picture, x + margin, y + margin);
        return {static_cast<int>(i), x + margin, y + margin};
    }
    const int size = options_.pageSize;
    auto& page = pages_.emplace_back();
    page.changes = PageChanges(lastRevision_);
    const int index = static_cast<int>(pages_.size()) - 1;
    const bool ownPage =
        cellW > size || cellH > size || (options_.ownPageFrom > 0 && int64_t{cellW} * cellH >= options_.ownPageFrom);
    if (ownPage) {
        page.bitmap = Bitmap(cellW, cellH);
        page.size = {cellW, cellH};
        packers_.push_back(nullptr);
    } else {
        page.bitmap = Bitmap(size, size);
        page.size = {size, size};
        packers_.push_back(std::make_unique<Packer>(size));
        packers_.back()->Pack(cellW, cellH, x, y);
        open_ = index;
    }
    Blit(page, picture, x + margin, y + margin);
    return {index, x + margin, y + margin};
}

void Atlas::Clear() {
    pages_.clear();
    packers_.clear();
    open_ = -1;
}

void Atlas::LetGo(int page) {
    if (page < 0 || static_cast<size_t>(page) >= pages_.size() || page == open_) return;
    AtlasPage& p = pages_[static_cast<size_t>(page)];
    if (p.LetGo()) return;
    p.alpha = AlphaRuns(p.bitmap);
    p.bitmap = Bitmap{};
}

void Atlas::Restore(int page) {
    AtlasPage& p = pages_[static_cast<size_t>(page)];
    if (!p.LetGo()) return;
    p.bitmap = Bitmap(p.size.x, p.size.y);
    p.alpha = AlphaRuns{};
}

void Atlas::Put(int page, const Bitmap& picture, int x, int y) {
    if (picture.Empty()) return;
    Blit(pages_[static_cast<size_t>(page)], picture, x, y);
}

bool Atlas::Keep(int page) {
    if (page < 0 || static_cast<size_t>(page) >= pages_.size() || !pages_[static_cast<size_t>(page)].LetGo())
        return false;
    if (restorer_) restorer_(page);
    Restore(page);  // without a restorer the page comes back blank rather than let a write fail
    return true;
}

void Atlas::Blit(AtlasPage& page, const Bitmap& picture, int x, int y) {
    const int e = options_.extrude;
    // A row at a time: the picture's row copied whole, between its first and last pixels repeated for the border. A
    // launch places the dressing room's two big pictures, seven million pixels, this way.
    const auto width = static_cast<size_t>(picture.width);
    for (int row = -e; row < picture.height + e; ++row) {
        const Rgba8* from = &picture.At(0, std::clamp(row, 0, picture.height - 1));
        Rgba8* to = &page.bitmap.At(x - e, y + row);
        std::fill_n(to, e, from[0]);
        std::copy_n(from, width, to + e);
        std::fill_n(to + e + width, e, from[width - 1]);
    }
    page.revision = ++lastRevision_;
    page.changes.Note(page.revision, {x - e, y - e, picture.width + 2 * e, picture.height + 2 * e});
}

}  // namespace vr
