#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/render/CameraView.h"
#include "engine/render/Masks.h"
#include "engine/scene/World.h"

namespace vr {

namespace {

bool IsBehindCameras(const Node& node) { return node.LocalPosition().z <= kBehindCamerasZ; }

struct RegisteredDrawer {
    SceneRenderer::Drawer draw = nullptr;
    SceneRenderer::Order order = nullptr;
};

std::unordered_map<const ComponentKind*, RegisteredDrawer>& Drawers() {
    static std::unordered_map<const ComponentKind*, RegisteredDrawer> drawers;
    return drawers;
}

const RegisteredDrawer* DrawerFor(const ComponentKind& kind) {
    auto& drawers = Drawers();
    if (drawers.empty()) return nullptr;
    for (const ComponentKind* k = &kind; k; k = k->Base())
        if (auto it = drawers.find(k); it != drawers.end()) return &it->second;
    return nullptr;
}

template <typename T>
T* Enabled(const Node& node) {
    T* c = node.Get<T>();
    return c && c->Enabled() ? c : nullptr;
}

}  // namespace

void SceneRenderer::RegisterDrawer(const ComponentKind& kind, Drawer drawer, Order order) {
    Drawers()[&kind] = {drawer, order};
}

SceneRenderer::SceneRenderer(Renderer& renderer, PictureLibrary* pictures)
    : renderer_(renderer),
      pictures_(pictures),
      pictureTextures_(renderer.GetTextures(), TextureKind::Atlas, "pictures") {}

SceneRenderer::~SceneRenderer() = default;

PageTextures& SceneRenderer::PagesFor(const void* owner, TextureKind kind) {
    auto& slot = otherPages_[owner];
    if (!slot) slot = std::make_unique<PageTextures>(renderer_.GetTextures(), kind, EnumName(kind));
    return *slot;
}

SceneRenderer::Group& SceneRenderer::NewGroup() {
    if (groupsUsed_ == groups_.size()) groups_.push_back(std::make_unique<Group>());
    Group& g = *groups_[groupsUsed_++];
    g.items.clear();
    g.mode = SortingMode::ByOrder;
    g.sorting = nullptr;
    g.mask = nullptr;
    g.clip = nullptr;
    return g;
}

void SceneRenderer::FindCameras(Node& node) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* camera = Enabled<CameraView>(node)) cameras_.push_back(camera);
    for (const auto& child : node.Children()) FindCameras(*child);
}

void SceneRenderer::Collect(Node& node, Group& group, const CameraView& camera, bool inCanvas) {
    if (!node.ActiveInHierarchy() || node.Destroying() || IsBehindCameras(node)) return;
    Group* target = &group;
    auto* sorting = Enabled<SortingGroup>(node);
    inCanvas = inCanvas || (sorting && sorting->IsCanvas());
    auto* mask = Enabled<SpriteMask>(node);
    auto* clip = Enabled<RectMask>(node);
    if (sorting || mask || clip) {
        Group& inner = NewGroup();
        inner.mode = sorting ? sorting->mode : SortingMode::ByOrder;
        inner.sorting = sorting;
        inner.mask = mask;
        inner.clip = clip;
        const int32_t order = sorting ? sorting->sortingOrder : mask ? mask->sortingOrder : clip->sortingOrder;
        Group& owner = sorting && sorting->SortsAtTop() ? *top_ : group;
        owner.items.push_back({order, sequence_++, nullptr, nullptr, &inner});
        target = &inner;
    }
    if (camera.Draws(node.Layer()) && camera.ui == inCanvas) {
        for (const auto& c : node.Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (c->Kind().IsA(Renderable::StaticKind())) {
                target->items.push_back({static_cast<Renderable&>(*c).sortingOrder, sequence_++, c.get()});
            } else if (const RegisteredDrawer* d = DrawerFor(c->Kind())) {
                target->items.push_back({d->order ? d->order(*c) : 0, sequence_++, c.get(), d->draw});
            }
        }
    }
    for (const auto& child : node.Children()) Collect(*child, *target, camera, inCanvas);
}

void SceneRenderer::Emit(Group& group, DrawContext& context) {
    if (group.mode == SortingMode::ByOrder) {
        // Ties keep the tree's order, which the sequence numbers are; a plain sort needs no buffer, so a steady
        // frame allocates nothing.
        std::sort(group.items.begin(), group.items.end(), [](const Item& a, const Item& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
    }
    if (group.sorting) group.sorting->BeginGroup(context);
    if (group.clip) group.clip->Push(context);
    if (group.mask) group.mask->Push(context);
    for (Item& item : group.items) {
        if (item.group) {
            Emit(*item.group, context);
            continue;
        }
        World::Guard("drawing", [&] {
            if (item.drawer)
                item.drawer(*item.component, context);
            else
                static_cast<Renderable&>(*item.component).Draw(context);
        });
    }
    if (group.mask) group.mask->Pop(context);
    if (group.clip) group.clip->Pop(context);
    if (group.sorting) group.sorting->EndGroup(context);
}

void SceneRenderer::Draw(World& world, glm::ivec2 target) {
    cameras_.clear();
    FindCameras(world.PersistentRoot());
    FindCameras(world.SceneRoot());
    // By depth, ties in the tree's order; an insertion sort, as there are a few cameras and it needs no buffer.
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && cameras_[j - 1]->depth > cameras_[j]->depth; --j)
            std::swap(cameras_[j - 1], cameras_[j]);
    // The first camera's clear is the frame's; a later camera that clears wipes its viewport when its turn comes.
    const Color clear =
        !cameras_.empty() && cameras_.front()->clear ? cameras_.front()->clearColor : Color{0.0f, 0.0f, 0.0f, 1.0f};
    renderer_.BeginFrame(target, clear);
    // Wrapped, so that a long session keeps the shader's float time precise; a moving look jumps once in ten minutes.
    constexpr double kLookClockWrap = 600.0;
    renderer_.SetTime(static_cast<float>(std::fmod(world.Clock().time, kLookClockWrap)));
    const float pixelScale = target.x > 0 ? static_cast<float>(target.x) / static_cast<float>(design::kWidth) : 1.0f;
    DrawContext context(
        renderer_, pictures_, &pictureTextures_,
        [this](const void* owner, TextureKind kind) -> PageTextures& { return PagesFor(owner, kind); }, pixelScale);
    context.SetKeptSource([this](std::type_index type) -> std::shared_ptr<void>& { return kept_[type]; });
    context.SetMaterialSource(materials_);
    for (const CameraView* camera : cameras_) {
        renderer_.SetCamera(camera->View());
        if (camera->clear && camera != cameras_.front()) renderer_.ClearViewport(camera->View(), camera->clearColor);
        groupsUsed_ = 0;
        sequence_ = 0;
        Group& root = NewGroup();
        top_ = &root;
        Collect(world.PersistentRoot(), root, *camera);
        Collect(world.SceneRoot(), root, *camera);
        Emit(root, context);
    }
    renderer_.EndFrame();
}

}  // namespace vr
