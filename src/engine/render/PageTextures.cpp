#include "engine/render/PageTextures.h"

#include <fmt/format.h>

namespace vr {

PageTextures::PageTextures(Textures& textures, TextureKind kind, std::string name)
    : textures_(textures), kind_(kind), name_(std::move(name)) {}

PageTextures::~PageTextures() { Clear(); }

TextureId PageTextures::Get(int page, const Bitmap& bitmap, uint64_t revision) {
    if (page < 0 || bitmap.Empty()) return {};
    if (static_cast<size_t>(page) >= pages_.size()) pages_.resize(static_cast<size_t>(page) + 1);
    Page& p = pages_[static_cast<size_t>(page)];
    if (textures_.Alive(p.texture) && (p.revision == revision || textures_.ContentDeferred())) return p.texture;
    ++uploads_;
    p.revision = revision;
    if (!textures_.Alive(p.texture)) {
        p.texture = textures_.Create(bitmap, {.kind = kind_, .name = fmt::format("{} page {}", name_, page)});
    } else if (textures_.Size(p.texture) == glm::ivec2(bitmap.width, bitmap.height)) {
        textures_.UpdateRegion(p.texture, {0, 0}, bitmap);
    } else {
        textures_.Replace(p.texture, bitmap);
    }
    return p.texture;
}

void PageTextures::Clear() {
    for (Page& p : pages_) textures_.Free(p.texture);
    pages_.clear();
}

}  // namespace vr
