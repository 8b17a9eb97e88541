#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/render/CameraView.h"
#include "engine/render/Masks.h"
#include "engine/scene/TreeRevision.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"

namespace vr {
namespace {

// A node that is drawn with its subtree: active, not being destroyed, and not parked out of sight behind the cameras.
bool IsShown(const Node& node) {
    return node.ActiveInHierarchy() && !node.Destroying() && node.LocalPosition().z > kBehindCamerasZ;
}

struct RegisteredDrawer {
    SceneRenderer::Drawer draw = nullptr;
    SceneRenderer::Order order = nullptr;
};

std::unordered_map<const ComponentKind*, RegisteredDrawer>& Drawers() {
    static std::unordered_map<const ComponentKind*, RegisteredDrawer> drawers;
    return drawers;
}

// The bits of every kind with a drawer: most components are neither drawn nor Renderables, and pass by at once.
uint64_t& DrawerBits() {
    static uint64_t bits = 0;
    return bits;
}

const RegisteredDrawer* DrawerFor(const ComponentKind& kind) {
    if (!(kind.LineBits() & DrawerBits())) return nullptr;
    auto& drawers = Drawers();
    for (const ComponentKind* k = &kind; k; k = k->Base())
        if (auto it = drawers.find(k); it != drawers.end()) return &it->second;
    return nullptr;
}

template <typename T>
T* Enabled(const Node& node) {
    T* c = node.Get<T>();
    return c && c->Enabled() ? c : nullptr;
}

template <typename T>
T* Enabled(T* c) {
    return c && c->Enabled() ? c : nullptr;
}

}  // namespace

void SceneRenderer::RegisterDrawer(const ComponentKind& kind, Drawer drawer, Order order) {
    Drawers()[&kind] = {drawer, order};
    DrawerBits() |= kind.Bit();
}

SceneRenderer::SceneRenderer(Renderer& renderer, PictureLibrary* pictures)
    : renderer_(renderer),
      pictures_(pictures),
      pictureTextures_(renderer.GetTextures(), TextureKind::Atlas, "pictures"),
      shapingBits_(SortingGroup::StaticKind().Bit() | SpriteMask::StaticKind().Bit() | RectMask::StaticKind().Bit() |
                   CanvasGroup::StaticKind().Bit()) {}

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
    if (auto* camera = Enabled<CameraView>(node)) treeCameras_.push_back(camera);
    for (const auto& child : node.Children()) FindCameras(*child);
}

bool SceneRenderer::FlattenNode(Node& node) {
    const auto at = static_cast<uint32_t>(entries_.size());
    const auto firstDrawn = static_cast<uint32_t>(drawn_.size());
    const auto firstShape = static_cast<uint32_t>(shapes_.size());
    entries_.push_back({&node, 0, firstDrawn, 0, kNoShape});
    if (node.KindBits() & drawingBits_) {
        for (const auto& c : node.Components()) {
            const bool renderable = c->Kind().LineBits() & Renderable::StaticKind().Bit();
            if (renderable) {
                drawn_.push_back({c.get()});
            } else if (const RegisteredDrawer* d = DrawerFor(c->Kind())) {
                drawn_.push_back({c.get(), d->draw, d->order});
            }
        }
    }
    entries_[at].drawnCount = static_cast<uint32_t>(drawn_.size()) - firstDrawn;
    if (node.KindBits() & shapingBits_) {
        entries_[at].shape = firstShape;
        shapes_.push_back(
            {node.Get<SortingGroup>(), node.Get<SpriteMask>(), node.Get<RectMask>(), node.Get<CanvasGroup>()});
    }
    bool keep = entries_[at].drawnCount > 0 || entries_[at].shape != kNoShape;
    for (const auto& child : node.Children())
        if (IsShown(*child) && FlattenNode(*child)) keep = true;
    if (!keep) {
        entries_.resize(at);
        drawn_.resize(firstDrawn);
        shapes_.resize(firstShape);
        return false;
    }
    entries_[at].end = static_cast<uint32_t>(entries_.size());
    return true;
}

void SceneRenderer::Flatten(World& world) {
    Node* roots[2] = {&world.PersistentRoot(), &world.SceneRoot()};
    const Stamp stamp{&world, {roots[0], roots[1]}, TreeRevision::Current(), ShownRevision::Current(), drawingBits_};
    if (stamp == entriesStamp_) return;
    entriesStamp_ = stamp;
    entries_.clear();
    drawn_.clear();
    shapes_.clear();
    for (size_t i = 0; i < 2; ++i) {
        rootEntries_[i] = kNoEntry;
        if (!IsShown(*roots[i])) continue;
        const auto at = static_cast<uint32_t>(entries_.size());
        if (FlattenNode(*roots[i])) rootEntries_[i] = at;
    }
}

void SceneRenderer::Collect(uint32_t entry) {
    // Most nodes hold none of the kinds that shape a group, and keep to this short path.
    if (entries_[entry].shape != kNoShape) {
        CollectGroup(entry);
        return;
    }
    CollectBelow(entry);
}

void SceneRenderer::CollectGroup(uint32_t entry) {
    const Walk outer = walk_;
    const Shape& shape = shapes_[entries_[entry].shape];
    auto* sorting = Enabled(shape.sorting);
    walk_.inCanvas = walk_.inCanvas || (sorting && sorting->IsCanvas());
    auto* mask = Enabled(shape.mask);
    auto* clip = Enabled(shape.clip);
    if (const auto* group = Enabled(shape.alpha))
        walk_.alpha = group->ignoreParentGroups ? group->alpha : walk_.alpha * group->alpha;
    Group* inner[kCamerasAtOnce];
    if (sorting || mask || clip) {
        const int32_t order = sorting ? sorting->sortingOrder : mask ? mask->sortingOrder : clip->sortingOrder;
        const uint32_t sequence = sequence_++;
        for (size_t i = 0; i < walk_.count; ++i) {
            Group& group = NewGroup();
            group.mode = sorting ? sorting->mode : SortingMode::ByOrder;
            group.sorting = sorting;
            group.mask = mask;
            group.clip = clip;
            Group& owner = sorting && sorting->SortsAtTop() ? *tops_[i] : *walk_.targets[i];
            owner.items.push_back({order, sequence, nullptr, nullptr, &group});
            inner[i] = &group;
        }
        walk_.targets = inner;
    }
    CollectBelow(entry);
    walk_ = outer;
}

void SceneRenderer::CollectBelow(uint32_t entry) {
    const Entry& e = entries_[entry];
    if (e.drawnCount > 0) CollectItems(e);
    for (uint32_t child = entry + 1; child < e.end; child = entries_[child].end) Collect(child);
}

void SceneRenderer::CollectItems(const Entry& entry) {
    const int layer = entry.node->Layer();
    for (uint32_t d = entry.firstDrawn; d < entry.firstDrawn + entry.drawnCount; ++d) {
        const Drawn& drawn = drawn_[d];
        Component* c = drawn.component;
        if (!c->Enabled() || c->Destroying()) continue;
        Item item{0, 0, c, drawn.drawer};
        item.alpha = walk_.alpha;
        if (drawn.drawer)
            item.order = drawn.order ? drawn.order(*c) : 0;
        else
            item.order = static_cast<Renderable&>(*c).sortingOrder;
        item.sequence = sequence_++;
        for (size_t i = 0; i < walk_.count; ++i)
            if (batch_[i]->Draws(layer) && batch_[i]->ui == walk_.inCanvas) walk_.targets[i]->items.push_back(item);
    }
}

void SceneRenderer::Emit(Group& group, DrawContext& context) {
    if (group.mode == SortingMode::ByOrder) {
        // Ties keep the tree's order, which the sequence numbers are; a plain sort needs no buffer, so a steady
        // frame allocates nothing. Items mostly come in order already, which one pass finds.
        const auto before = [](const Item& a, const Item& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        };
        if (!std::is_sorted(group.items.begin(), group.items.end(), before))
            std::sort(group.items.begin(), group.items.end(), before);
    }
    if (group.sorting) group.sorting->BeginGroup(context);
    if (group.clip) group.clip->Push(context);
    if (group.mask) group.mask->Push(context);
    for (Item& item : group.items) {
        if (item.group) {
            Emit(*item.group, context);
            continue;
        }
        context.SetDrawnAlpha(&item.component->GetNode(), item.alpha);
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
    // Cameras come and go rarely: the tree is searched for them only when one has started or stopped drawing.
    if (camerasWorld_ != &world || camerasGeneration_ != CameraView::Generation()) {
        camerasWorld_ = &world;
        camerasGeneration_ = CameraView::Generation();
        treeCameras_.clear();
        FindCameras(world.PersistentRoot());
        FindCameras(world.SceneRoot());
    }
    cameras_ = treeCameras_;
    // By depth, ties in the tree's order; an insertion sort, as there are a few cameras and it needs no buffer.
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && cameras_[j - 1]->depth > cameras_[j]->depth; --j)
            std::swap(cameras_[j - 1], cameras_[j]);
    // The first camera's clear is the frame's; a later camera that clears wipes its viewport when its turn comes.
    const Color clear =
        !cameras_.empty() && cameras_.front()->clear ? cameras_.front()->clearColor : Color{0.0f, 0.0f, 0.0f, 1.0f};
    renderer_.BeginFrame(target, clear);
    // Drawers register as their files load; the set is read once a frame.
    drawingBits_ = Renderable::StaticKind().Bit() | DrawerBits();
    // Wrapped, so that a long session keeps the shader's float time precise; a moving look jumps once in ten minutes.
    constexpr double kLookClockWrap = 600.0;
    renderer_.SetTime(static_cast<float>(std::fmod(world.Clock().time, kLookClockWrap)));
    const float pixelScale = target.x > 0 ? static_cast<float>(target.x) / static_cast<float>(design::kWidth) : 1.0f;
    DrawContext context(
        renderer_, pictures_, &pictureTextures_,
        [this](const void* owner, TextureKind kind) -> PageTextures& { return PagesFor(owner, kind); }, pixelScale);
    context.SetKeptSource([this](std::type_index type) -> std::shared_ptr<void>& { return kept_[type]; });
    context.SetMaterialSource(materials_);
    // One walk of the tree collects for several cameras at once; each then draws what it collected, in order.
    for (size_t first = 0; first < cameras_.size(); first += kCamerasAtOnce) {
        const size_t count = std::min(kCamerasAtOnce, cameras_.size() - first);
        groupsUsed_ = 0;
        sequence_ = 0;
        Group* roots[kCamerasAtOnce];
        for (size_t i = 0; i < count; ++i) {
            batch_[i] = cameras_[first + i];
            roots[i] = tops_[i] = &NewGroup();
        }
        // Drawing the batch before may have changed the tree's shape.
        Flatten(world);
        for (uint32_t root : rootEntries_) {
            walk_ = {roots, count, false, 1.0f};
            if (root != kNoEntry) Collect(root);
        }
        for (size_t i = 0; i < count; ++i) {
            const CameraView* camera = batch_[i];
            renderer_.SetCamera(camera->View());
            if (camera->clear && camera != cameras_.front())
                renderer_.ClearViewport(camera->View(), camera->clearColor);
            Emit(*roots[i], context);
        }
    }
    renderer_.EndFrame();
}

}  // namespace vr
