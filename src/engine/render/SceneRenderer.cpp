#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/assets/PictureLibrary.h"
#include "engine/base/Log.h"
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

void SceneRenderer::DropReleasedPictures() {
    DropHiddenPages();
    // An atlas packed anew holds other pictures on its pages, or has fewer: the old pages' textures go, but for those
    // of the pages kept through it, which hold what they held.
    if (!pictures_ || pictures_->Generation() == picturesGeneration_) return;
    const std::vector<AtlasPage>& pages = pictures_->Pages();
    for (int page = 0; page < pictureTextures_.Count(); ++page)
        if (static_cast<size_t>(page) >= pages.size() || !pages[static_cast<size_t>(page)].keptAtClear)
            pictureTextures_.Drop(page);
    picturesGeneration_ = pictures_->Generation();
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

uint32_t SceneRenderer::AddEntry(Node& node) {
    const auto at = static_cast<uint32_t>(entries_.size());
    const auto firstDrawn = static_cast<uint32_t>(drawn_.size());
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
        entries_[at].shape = static_cast<uint32_t>(shapes_.size());
        shapes_.push_back(
            {node.Get<SortingGroup>(), node.Get<SpriteMask>(), node.Get<RectMask>(), node.Get<CanvasGroup>()});
    }
    return at;
}

bool SceneRenderer::FlattenNode(Node& node) {
    const auto firstDrawn = static_cast<uint32_t>(drawn_.size());
    const auto firstShape = static_cast<uint32_t>(shapes_.size());
    const uint32_t at = AddEntry(node);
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

void SceneRenderer::FlattenAll(Node* const (&roots)[2]) {
    entries_.clear();
    drawn_.clear();
    shapes_.clear();
    for (Node* root : roots)
        if (IsShown(*root)) FlattenNode(*root);
    FindRootEntries(roots);
}

void SceneRenderer::FindRootEntries(Node* const (&roots)[2]) {
    // The persistent root's run comes first, then the scene root's; either may be absent.
    uint32_t at = 0;
    for (size_t i = 0; i < 2; ++i) {
        rootEntries_[i] = kNoEntry;
        if (at < entries_.size() && entries_[at].node == roots[i]) {
            rootEntries_[i] = at;
            at = entries_[at].end;
        }
    }
}

void SceneRenderer::Flatten(World& world) {
    Node* roots[2] = {&world.PersistentRoot(), &world.SceneRoot()};
    const Stamp stamp{&world, {roots[0]->Id(), roots[1]->Id()}, ShownRevision::Current(), drawingBits_};
    if (stamp == entriesStamp_) return;
    Stamp sameWorld = stamp;
    sameWorld.shown = entriesStamp_.shown;
    const bool mended = sameWorld == entriesStamp_ && Mend(roots);
    entriesStamp_ = stamp;
    if (!mended) FlattenAll(roots);
}

bool SceneRenderer::Mend(Node* const (&roots)[2]) {
    moved_.clear();
    if (!ShownRevision::MovedSince(entriesStamp_.shown, moved_)) return false;
    // A node that moved with one above it (a subtree that turned active moves each of its nodes) is mended with it.
    // Gone ones are left out: the node that lost them, or one above it, moved too. Entries under a node that moved
    // may name nodes that are gone, so the path down to a node that is mended never passes through one.
    movedNodes_.clear();
    for (ObjectId id : moved_)
        if (auto* node = static_cast<Node*>(ObjectTable::Lookup(id))) movedNodes_.push_back(node);
    std::sort(movedNodes_.begin(), movedNodes_.end());
    movedNodes_.erase(std::unique(movedNodes_.begin(), movedNodes_.end()), movedNodes_.end());
    const auto movedToo = [this](const Node* node) {
        return std::binary_search(movedNodes_.begin(), movedNodes_.end(), node);
    };
    for (Node* node : movedNodes_) {
        bool under = false;
        for (const Node* up = node->Parent(); up && !under; up = up->Parent()) under = movedToo(up);
        if (!under) MendNode(*node, roots);
    }
    if constexpr (VELVETROW_DEV) CheckMended(roots);
    return true;
}

void SceneRenderer::MendNode(Node& node, Node* const (&roots)[2]) {
    path_.clear();
    for (Node* n = &node; n; n = n->Parent()) path_.push_back(n);
    std::reverse(path_.begin(), path_.end());
    const size_t root = path_.front() == roots[0] ? 0 : path_.front() == roots[1] ? 1 : 2;
    if (root == 2) return;  // out of the tree, or in another world
    // Under a node that is not shown, its subtree has no run however it stands.
    for (size_t i = 0; i + 1 < path_.size(); ++i)
        if (!IsShown(*path_[i])) return;

    // Follow the path down the entries as far as it has them: `at` ends as the node's own entry, or as the place
    // where the first node of the path without one would go.
    pathEntries_.clear();
    auto at = static_cast<uint32_t>(root == 0 ? 0 : entries_.size());
    if (rootEntries_[root] != kNoEntry) {
        at = rootEntries_[root];
        pathEntries_.push_back(at);
        for (size_t i = 1; i < path_.size(); ++i) {
            // A node's child entries are some of its children, in the same order.
            const uint32_t parentEnd = entries_[at].end;
            uint32_t child = at + 1;
            for (const auto& sibling : path_[i - 1]->Children()) {
                if (sibling.get() == path_[i]) break;
                if (child < parentEnd && entries_[child].node == sibling.get()) child = entries_[child].end;
            }
            at = child;
            if (child == parentEnd || entries_[child].node != path_[i]) break;
            pathEntries_.push_back(child);
        }
    }
    const bool present = pathEntries_.size() == path_.size();

    // The node's new run, with the entries of the path above it that are missing (they draw nothing of their own,
    // or they would have had entries already).
    std::swap(entries_, spareEntries_);
    std::swap(drawn_, spareDrawn_);
    std::swap(shapes_, spareShapes_);
    entries_.clear();
    drawn_.clear();
    shapes_.clear();
    if (IsShown(node)) {
        for (size_t i = pathEntries_.size(); i + 1 < path_.size(); ++i) AddEntry(*path_[i]);
        if (FlattenNode(node)) {
            for (Entry& above : entries_)
                if (above.node != &node)
                    above.end = static_cast<uint32_t>(entries_.size());
                else
                    break;
        } else {
            entries_.clear();
            drawn_.clear();
            shapes_.clear();
        }
    }
    std::swap(entries_, spareEntries_);
    std::swap(drawn_, spareDrawn_);
    std::swap(shapes_, spareShapes_);

    const bool dropped = present && spareEntries_.empty();
    if (present) pathEntries_.pop_back();
    Splice(at, present ? entries_[at].end - at : 0, pathEntries_);
    // Entries that were kept only for what the node's old run drew go with it, from the bottom up.
    if (dropped) {
        while (!pathEntries_.empty()) {
            const uint32_t above = pathEntries_.back();
            const Entry& e = entries_[above];
            if (e.drawnCount > 0 || e.shape != kNoShape || e.end != above + 1) break;
            pathEntries_.pop_back();
            Splice(above, 1, pathEntries_);
        }
    }
    FindRootEntries(roots);
}

void SceneRenderer::Splice(uint32_t at, uint32_t removed, const std::vector<uint32_t>& enclosing) {
    const auto drawnAt = [this](uint32_t entry) {
        return entry < entries_.size() ? entries_[entry].firstDrawn : static_cast<uint32_t>(drawn_.size());
    };
    const auto shapeAt = [this](uint32_t entry) {
        for (; entry < entries_.size(); ++entry)
            if (entries_[entry].shape != kNoShape) return entries_[entry].shape;
        return static_cast<uint32_t>(shapes_.size());
    };
    const uint32_t firstDrawn = drawnAt(at);
    const uint32_t firstShape = shapeAt(at);
    const uint32_t drawnRemoved = drawnAt(at + removed) - firstDrawn;
    const uint32_t shapesRemoved = shapeAt(at + removed) - firstShape;
    const auto added = static_cast<uint32_t>(spareEntries_.size());
    const auto drawnAdded = static_cast<uint32_t>(spareDrawn_.size());
    const auto shapesAdded = static_cast<uint32_t>(spareShapes_.size());

    for (Entry& e : spareEntries_) {
        e.end += at;
        e.firstDrawn += firstDrawn;
        if (e.shape != kNoShape) e.shape += firstShape;
    }
    // The run overwrites what it replaces as far as both go, then the rest is taken out or put in.
    const auto replace = [](auto& list, uint32_t from, uint32_t count, const auto& with) {
        const auto common = static_cast<std::ptrdiff_t>(std::min<size_t>(count, with.size()));
        const auto first = list.begin() + static_cast<std::ptrdiff_t>(from);
        std::copy(with.begin(), with.begin() + common, first);
        if (static_cast<std::ptrdiff_t>(count) > common)
            list.erase(first + common, first + static_cast<std::ptrdiff_t>(count));
        else
            list.insert(first + common, with.begin() + common, with.end());
    };
    replace(entries_, at, removed, spareEntries_);
    replace(drawn_, firstDrawn, drawnRemoved, spareDrawn_);
    replace(shapes_, firstShape, shapesRemoved, spareShapes_);

    // Everything after the run shifts by what it gained or lost, and the subtrees around it grow or shrink with it.
    const uint32_t entryShift = added - removed;
    const uint32_t drawnShift = drawnAdded - drawnRemoved;
    const uint32_t shapeShift = shapesAdded - shapesRemoved;
    for (uint32_t i : enclosing) entries_[i].end += entryShift;
    for (auto e = entries_.begin() + static_cast<std::ptrdiff_t>(at) + static_cast<std::ptrdiff_t>(added);
         e != entries_.end(); ++e) {
        e->end += entryShift;
        e->firstDrawn += drawnShift;
        if (e->shape != kNoShape) e->shape += shapeShift;
    }
    spareEntries_.clear();
    spareDrawn_.clear();
    spareShapes_.clear();
}

void SceneRenderer::CheckMended(Node* const (&roots)[2]) {
    std::swap(entries_, spareEntries_);
    std::swap(drawn_, spareDrawn_);
    std::swap(shapes_, spareShapes_);
    const uint32_t mendedRoots[2] = {rootEntries_[0], rootEntries_[1]};
    FlattenAll(roots);
    const bool same = entries_ == spareEntries_ && drawn_ == spareDrawn_ && shapes_ == spareShapes_ &&
                      std::equal(std::begin(mendedRoots), std::end(mendedRoots), std::begin(rootEntries_));
    if (!same)
        Log::Error(
            "scene renderer: the drawing list mended for {} moved nodes differs from the tree ({} entries, {} made "
            "from scratch); drawing from the one made from scratch",
            movedNodes_.size(), spareEntries_.size(), entries_.size());
    spareEntries_.clear();
    spareDrawn_.clear();
    spareShapes_.clear();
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
        for (size_t i = 0; i < walk_.count; ++i) {
            Group& group = NewGroup();
            group.mode = sorting ? sorting->mode : SortingMode::ByOrder;
            group.sorting = sorting;
            group.mask = mask;
            group.clip = clip;
            Group& owner = sorting && sorting->SortsAtTop() ? *tops_[i] : *walk_.targets[i];
            owner.items.push_back({order, 1.0f, nullptr, nullptr, &group});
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
        Item item{0, walk_.alpha, c, drawn.drawer};
        if (drawn.drawer)
            item.order = drawn.order ? drawn.order(*c) : 0;
        else
            item.order = static_cast<Renderable&>(*c).sortingOrder;
        for (size_t i = 0; i < walk_.count; ++i)
            if (batch_[i]->Draws(layer) && batch_[i]->ui == walk_.inCanvas) walk_.targets[i]->items.push_back(item);
    }
}

void SceneRenderer::SortByOrder(std::vector<Item>& items) {
    // Items mostly come in order already, which one pass finds.
    const auto before = [](const Item& a, const Item& b) { return a.order < b.order; };
    if (std::is_sorted(items.begin(), items.end(), before)) return;
    // A group's items were collected in the tree's order, so ties keep their places. Sorting numbers that hold the
    // order above the place moves eight bytes a step instead of a whole item, and needs no buffer but ones reused
    // from frame to frame.
    sortKeys_.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const uint64_t order = static_cast<uint32_t>(items[i].order) ^ 0x80000000u;  // so that they compare unsigned
        sortKeys_.push_back(order << 32 | i);
    }
    std::sort(sortKeys_.begin(), sortKeys_.end());
    sortedItems_.clear();
    for (uint64_t key : sortKeys_) sortedItems_.push_back(items[key & 0xFFFFFFFFu]);
    items.swap(sortedItems_);
}

void SceneRenderer::Arrange(Group& group, bool open, const Rect& view, DrawContext& context) {
    if (group.mode == SortingMode::ByOrder) SortByOrder(group.items);
    open = open && !group.mask && !group.clip && (!group.sorting || group.sorting->IsCanvas());
    const uint32_t first = drawsArranged_;
    for (Item& item : group.items) {
        if (item.group) {
            Arrange(*item.group, open, view, context);
            continue;
        }
        const uint32_t draw = drawsArranged_++;
        if (item.drawer) continue;
        const auto& drawn = static_cast<const Renderable&>(*item.component);
        if (const Picture* picture = drawn.LastPicture()) pageUses_.push_back({draw, picture->page});
        if (!open) continue;
        context.SetDrawnAlpha(&item.component->GetNode(), item.alpha);
        if (drawn.Hides(context, view)) cover_ = draw;
    }
    group.draws = drawsArranged_ - first;
}

void SceneRenderer::NoteHiddenPages() {
    for (const PageUse& use : pageUses_)
        if (use.draw < cover_ && std::ranges::find(hiddenPages_, use.page) == hiddenPages_.end())
            hiddenPages_.push_back(use.page);
}

void SceneRenderer::DropCoveredPages() {
    for (int page : hiddenPages_) {
        if (pictureTextures_.UsedThisFrame(page)) continue;
        const bool shows =
            std::ranges::any_of(pageUses_, [&](const PageUse& use) { return use.draw >= cover_ && use.page == page; });
        if (!shows) pictureTextures_.Drop(page);
    }
}

void SceneRenderer::DropHiddenPages() {
    for (int page : hiddenPages_)
        if (!pictureTextures_.UsedThisFrame(page)) pictureTextures_.Drop(page);
    hiddenPages_.clear();
}

void SceneRenderer::Emit(Group& group, DrawContext& context) {
    if (group.mode == SortingMode::ByOrder) SortByOrder(group.items);
    if (group.sorting) group.sorting->BeginGroup(context);
    if (group.clip) group.clip->Push(context);
    if (group.mask) group.mask->Push(context);
    for (Item& item : group.items) {
        if (item.group) {
            if (emitted_ + item.group->draws <= cover_)
                emitted_ += item.group->draws;
            else
                Emit(*item.group, context);
            continue;
        }
        if (emitted_++ < cover_) continue;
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
    DropReleasedPictures();
    pictureTextures_.NewFrame();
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
        // What an opaque picture over the whole screen hides is not drawn, and its pages leave the device meanwhile.
        drawsArranged_ = cover_ = emitted_ = 0;
        pageUses_.clear();
        for (size_t i = 0; i < count; ++i) {
            const Camera view = batch_[i]->View();
            const bool wholeScreen = view.viewport.min == glm::vec2(0.0f) && view.viewport.max == glm::vec2(1.0f);
            Arrange(*roots[i], wholeScreen, view.ViewRect(target), context);
        }
        NoteHiddenPages();
        if (first + count == cameras_.size()) DropCoveredPages();
        for (size_t i = 0; i < count; ++i) {
            const CameraView* camera = batch_[i];
            renderer_.SetCamera(camera->View());
            if (camera->clear && camera != cameras_.front())
                renderer_.ClearViewport(camera->View(), camera->clearColor);
            Emit(*roots[i], context);
        }
    }
    renderer_.EndFrame();
    NoteShownPictures();
}

void SceneRenderer::NoteShownPictures() {
    if (!pictures_) return;
    shownPages_.clear();
    for (int page = 0; page < pictureTextures_.Count(); ++page)
        if (pictureTextures_.UsedThisFrame(page)) shownPages_.push_back(page);
    pictures_->NoteShown(shownPages_);
}

}  // namespace vr
