#include "engine/render/PageTextures.h"

#include <fmt/format.h>

namespace vr {

PageTextures::PageTextures(Textures& textures, TextureKind kind, std::string name)
    : textures_(textures), kind_(kind), name_(std::move(name)) {}

PageTextures::~PageTextures() { Clear(); }

TextureId PageTextures::Get(int page, const Bitmap& bitmap, uint64_t revision, const PageChanges* changes) {
    if (page < 0 || bitmap.Empty()) return {};
    if (static_cast<size_t>(page) >= pages_.size()) pages_.resize(static_cast<size_t>(page) + 1);
    Page& p = pages_[static_cast<size_t>(page)];
    const bool alive = textures_.Alive(p.texture);
    if (alive && (p.revision == revision || textures_.ContentDeferred())) return p.texture;
    ++uploads_;
    const uint64_t held = p.revision;
    p.revision = revision;
    if (!alive) {
        p.texture = textures_.Create(bitmap, {.kind = kind_, .name = fmt::format("{} page {}", name_, page)});
    } else if (textures_.Size(p.texture) != glm::ivec2(bitmap.width, bitmap.height)) {
        textures_.Replace(p.texture, bitmap);
    } else if (const std::optional<PixelBox> changed = changes ? changes->Since(held) : std::nullopt) {
        if (!changed->Empty()) textures_.UpdatePart(p.texture, bitmap, *changed);
    } else {
        textures_.UpdateRegion(p.texture, {0, 0}, bitmap);
    }
    return p.texture;
}

void PageTextures::Clear() {
    for (Page& p : pages_) textures_.Free(p.texture);
    pages_.clear();
}

}  // namespace vr
