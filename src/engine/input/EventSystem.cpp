#include "engine/input/EventSystem.h"

#include "engine/assets/PictureLibrary.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Image.h"
#include "engine/render/Masks.h"
#include "engine/render/Picture.h"
#include "engine/scene/TreeRevision.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiScreen.h"

#include <algorithm>

namespace vr {
namespace {

EventSystem*& CurrentSystem() {
    static EventSystem* current = nullptr;
    return current;
}

void Execute(Node& node, PointerEventKind kind, PointerEventData& data) {
    // Handlers may add or remove components as they run: collect first, then call those still alive.
    std::vector<Ref<PointerHandler>> handlers;
    for (const auto& c : node.Components())
        if (c->Kind().IsA(PointerHandler::StaticKind()) && c->IsActiveAndEnabled() &&
            (static_cast<PointerHandler&>(*c).PointerEvents() & kind))
            handlers.emplace_back(static_cast<PointerHandler*>(c.get()));
    for (const Ref<PointerHandler>& ref : handlers) {
        PointerHandler* h = ref.Get();
        if (!h || !h->IsActiveAndEnabled()) continue;
        World::Guard("pointer event", [&] {
            switch (kind) {
                case kPointerDown:
                    h->OnPointerDown(data);
                    break;
                case kPointerUp:
                    h->OnPointerUp(data);
                    break;
                case kPointerClick:
                    h->OnPointerClick(data);
                    break;
                case kPointerEnter:
                    h->OnPointerEnter(data);
                    break;
                case kPointerExit:
                    h->OnPointerExit(data);
                    break;
                case kPointerMove:
                    h->OnPointerMove(data);
                    break;
                case kBeginDrag:
                    h->OnBeginDrag(data);
                    break;
                case kDrag:
                    h->OnDrag(data);
                    break;
                case kEndDrag:
                    h->OnEndDrag(data);
                    break;
            }
        });
    }
}

bool Takes(const Node& node, PointerEventKind kind) {
    for (const auto& c : node.Components())
        if (c->Kind().IsA(PointerHandler::StaticKind()) && c->IsActiveAndEnabled() &&
            (static_cast<PointerHandler&>(*c).PointerEvents() & kind))
            return true;
    return false;
}

// The node's kind bits answer for most nodes without a search: a raycast asks this of every node on the screen.
template <typename T>
[[gnu::always_inline]] inline const T* EnabledOn(const Node& node) {
    if (!(node.KindBits() & T::StaticKind().Bit())) return nullptr;
    const T* c = node.Get<T>();
    return c && c->Enabled() ? c : nullptr;
}

// A node shrunk to nothing across or up (a button scaled away) shows nothing to press, and nor does anything under it.
bool Flat(const glm::vec3& scale) { return scale.x == 0.0f || scale.y == 0.0f; }

// Holds one, enabled or not.
template <typename T>
[[gnu::always_inline]] inline bool Holds(const Node& node) {
    return (node.KindBits() & T::StaticKind().Bit()) && node.Get<T>();
}

// Whether the point falls on the node's picture or box. `localPoint` gives the point in the node's own space, worked
// out only for the nodes that can be hit.
template <typename LocalPoint>
bool Hits(const PictureLibrary* pictures, Node& node, LocalPoint&& localPoint) {
    const uint64_t targetBit = RaycastTarget::StaticKind().Bit(), imageBit = Image::StaticKind().Bit();
    if (!(node.KindBits() & (targetBit | imageBit))) return false;
    // The target, the image and the box in one look at the node's components, each the first of its kind as a
    // search for it would find: a raycast asks this of every image on the screen.
    const RaycastTarget* target = nullptr;
    const Image* image = nullptr;
    const RectTransform* rect = nullptr;
    const uint64_t rectBit = RectTransform::StaticKind().Bit();
    for (const auto& c : node.Components()) {
        if (c->Destroying()) continue;
        const ComponentKind& kind = c->Kind();
        const uint64_t line = kind.LineBits();
        if (!target && (line & targetBit) && kind.IsA(RaycastTarget::StaticKind()))
            target = static_cast<const RaycastTarget*>(c.get());
        else if (!image && (line & imageBit) && kind.IsA(Image::StaticKind()))
            image = static_cast<const Image*>(c.get());
        else if (!rect && (line & rectBit) && kind.IsA(RectTransform::StaticKind()))
            rect = static_cast<const RectTransform*>(c.get());
    }
    if (target && !target->Enabled()) target = nullptr;
    if (target && !target->target) return false;
    if (image && !image->IsActiveAndEnabled()) image = nullptr;
    Rect box;
    if (image) {
        // As the image's own bounds: its box's size and pivot, else its own or its picture's size.
        const glm::vec2 size = rect ? rect->Size() : glm::vec2(0.0f);
        box = rect && (size.x > 0.0f || size.y > 0.0f) ? Rect::FromCorner(-rect->Pivot() * size, size)
                                                       : image->LocalBounds();
    } else if (target && rect) {
        box = rect->LocalRect();
    } else {
        return false;
    }
    const glm::vec2 local(localPoint());
    if (!box.Contains(local)) return false;
    if (!image || !target || target->alphaThreshold <= 0.0f || !pictures) return true;
    const Picture* picture = image->GetPicture();
    if (!picture || !picture->Ready() || picture->page >= static_cast<int>(pictures->Pages().size())) return true;
    const AtlasPage& page = pictures->Pages()[static_cast<size_t>(picture->page)];
    const glm::vec2 f = (local - box.min) / glm::max(box.Size(), glm::vec2(1e-6f));
    const int x = picture->pixelOrigin.x + std::clamp(static_cast<int>(f.x * static_cast<float>(picture->pixelSize.x)),
                                                      0, std::max(picture->pixelSize.x - 1, 0));
    const int y =
        picture->pixelOrigin.y + std::clamp(static_cast<int>((1.0f - f.y) * static_cast<float>(picture->pixelSize.y)),
                                            0, std::max(picture->pixelSize.y - 1, 0));
    if (x < 0 || y < 0 || x >= page.size.x || y >= page.size.y) return true;
    return static_cast<float>(page.AlphaAt(x, y)) / 255.0f >= target->alphaThreshold;
}

}  // namespace

EventSystem::EventSystem(World& world, PictureLibrary* pictures) : world_(world), pictures_(pictures) {
    CurrentSystem() = this;
}

EventSystem::~EventSystem() {
    if (CurrentSystem() == this) CurrentSystem() = nullptr;
}

EventSystem* EventSystem::Current() { return CurrentSystem(); }

Node* EventSystem::HandlerOf(Node* from, PointerEventKind kind) {
    for (Node* n = from; n; n = n->Parent())
        if (Takes(*n, kind)) return n;
    return nullptr;
}

Node* EventSystem::Send(Node* from, PointerEventKind kind, PointerEventData& data) {
    Node* target = HandlerOf(from, kind);
    if (target) Execute(*target, kind, data);
    return target;
}

void EventSystem::PlaySound(std::string_view address) const {
    if (sounds_) World::Guard("widget sound", [&] { sounds_(address); });
}

// --- Raycasts -------------------------------------------------------------------------------------------------------

namespace {

// One raycast's walk of a canvas's tree: what stays the same over the walk is held here, so that each node's visit
// passes only what changes on the way down.
template <typename Candidate>
struct HitWalk {
    const PictureLibrary* pictures;
    glm::vec2 world;
    const Node* ignore;
    std::vector<Candidate>& out;
    uint32_t sequence = 0;
    uint32_t canvases = 0;

    // `above` is the point in the space of the node's parent.
    void Visit(Node& node, int32_t order, uint32_t canvas, bool inCanvas, float alpha, const glm::vec3& above) {
        if (!node.ActiveInHierarchy() || node.Destroying() || &node == ignore) return;
        static_assert(EventSystem::kHiddenZ == kBehindCamerasZ, "drawing and hits hide the same nodes");
        if (node.LocalPosition().z <= EventSystem::kHiddenZ || Flat(node.LocalScale())) return;
        if (const CanvasGroup* group = EnabledOn<CanvasGroup>(node)) {
            if (!group->blocksRaycasts) return;
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        }
        if (alpha <= 0.0f) return;
        // What a mask clips away cannot be pressed: rows scrolled out of a list are out of reach.
        if (const RectMask* mask = EnabledOn<RectMask>(node); mask && !mask->WorldRect().Contains(world)) return;
        if (const Canvas* c = EnabledOn<Canvas>(node)) {
            if (!inCanvas || c->overrideSorting) {
                order = c->sortingOrder;
                canvas = ++canvases;
            }
            inCanvas = true;
        }
        // The point in this node's space, from its parent's: one level undone, where the root's walk down would undo
        // every level above each node again.
        glm::vec3 local(0.0f);
        bool placed = false;
        auto localPoint = [&] {
            if (!placed) local = node.ParentToLocal(above);
            placed = true;
            return local;
        };
        if (inCanvas && Hits(pictures, node, localPoint)) out.push_back({&node, order, canvas, sequence});
        ++sequence;
        if (node.Children().empty()) return;
        localPoint();
        // Nothing under a child with no children and neither a target nor an image can be hit: most of a screen's
        // labels and decorations. The sequence only orders the hits, so what is passed over needs no number.
        const uint64_t hitBits = RaycastTarget::StaticKind().Bit() | Image::StaticKind().Bit();
        for (const auto& child : node.Children()) {
            // A hidden child is passed over here, as its own visit would at once.
            if (!child->ActiveInHierarchy() || child->Destroying() || child.get() == ignore) continue;
            if (child->Children().empty() && !(child->KindBits() & hitBits)) continue;
            Visit(*child, order, canvas, inCanvas, alpha, local);
        }
    }
};

}  // namespace

void EventSystem::FindCanvasStarts(Node& node, std::vector<Node*>& above) const {
    if (!node.ActiveInHierarchy() || node.Destroying() || node.LocalPosition().z <= kHiddenZ) return;
    const bool canvas = Holds<Canvas>(node);
    if (canvas) {
        canvasStarts_.push_back(
            {&node, node.Id(), static_cast<uint32_t>(aboveStarts_.size()), static_cast<uint32_t>(above.size())});
        aboveStarts_.insert(aboveStarts_.end(), above.begin(), above.end());
    }
    const bool governs = canvas || Holds<CanvasGroup>(node) || Holds<RectMask>(node);
    if (governs) above.push_back(&node);
    for (const auto& child : node.Children()) FindCanvasStarts(*child, above);
    if (governs) above.pop_back();
}

namespace {

// Whether a node at or under `node` holds a canvas, looking at no more than `budget` nodes; true when it runs out.
bool MayHoldCanvas(const Node& node, int& budget) {
    if (--budget < 0 || Holds<Canvas>(node)) return true;
    for (const auto& child : node.Children())
        if (MayHoldCanvas(*child, budget)) return true;
    return false;
}

}  // namespace

bool EventSystem::StartsStand() const {
    // A node destroyed above a start took the start with it.
    for (const CanvasStart& start : canvasStarts_)
        if (!ObjectTable::Lookup(start.id)) return false;
    moved_.clear();
    if (!ShownRevision::MovedSince(startsShown_, moved_)) return false;
    // A start that moved, a node above one that moved and a node that brought one in all hold a canvas at or under
    // them; a node that is gone holds nothing now. Past this many nodes looked at, the list is found again: a look
    // costs some ten instructions and the walk of the whole tree some fifteen thousand, so that a cascade's few
    // hundred moved pieces and their pictures are looked at rather than walked again with everything else.
    constexpr int kLookedAt = 1024;
    int budget = kLookedAt;
    for (ObjectId id : moved_)
        if (const auto* node = static_cast<const Node*>(ObjectTable::Lookup(id)); node && MayHoldCanvas(*node, budget))
            return false;
    return true;
}

const std::vector<EventSystem::CanvasStart>& EventSystem::CanvasStarts() const {
    if (startsShown_ == ShownRevision::Current()) return canvasStarts_;
    if (startsShown_ != 0 && StartsStand()) {
        startsShown_ = ShownRevision::Current();
        return canvasStarts_;
    }
    canvasStarts_.clear();
    aboveStarts_.clear();
    std::vector<Node*> above;
    FindCanvasStarts(world_.PersistentRoot(), above);
    FindCanvasStarts(world_.SceneRoot(), above);
    startsShown_ = ShownRevision::Current();
    return canvasStarts_;
}

// As the walk from the roots would decide on the way down: a group that lets rays through or fades to nothing, a mask
// that clips the point away, or a node shrunk to nothing, shuts off what is below; an enabled canvas above takes this
// one into its own walk; a canvas switched off is walked through by the canvases below it.
bool EventSystem::Reaches(const CanvasStart& start, glm::vec2 world, const Node* ignore, float& alpha) const {
    if (!EnabledOn<Canvas>(*start.node) || Flat(start.node->LossyScale())) return false;
    for (uint32_t i = 0; i < start.aboveCount; ++i) {
        const Node& node = *aboveStarts_[start.above + i];
        if (const CanvasGroup* group = EnabledOn<CanvasGroup>(node)) {
            if (!group->blocksRaycasts) return false;
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        }
        if (alpha <= 0.0f) return false;
        if (const RectMask* mask = EnabledOn<RectMask>(node); mask && !mask->WorldRect().Contains(world)) return false;
        if (EnabledOn<Canvas>(node)) return false;
    }
    if (ignore)
        for (const Node* n = start.node->Parent(); n; n = n->Parent())
            if (n == ignore) return false;
    return true;
}

std::vector<Node*> EventSystem::RaycastAll(glm::vec2 screen, const Node* ignore) const {
    const glm::vec2 world = Canvas::ScreenToWorld(screen);
    std::vector<Candidate> found;
    HitWalk<Candidate> walk{.pictures = pictures_, .world = world, .ignore = ignore, .out = found};
    for (const CanvasStart& start : CanvasStarts()) {
        float alpha = 1.0f;
        if (!Reaches(start, world, ignore, alpha)) continue;
        const Node* parent = start.node->Parent();
        const glm::vec3 point(world, 0.0f);
        walk.Visit(*start.node, 0, 0, false, alpha, parent ? parent->WorldToLocal(point) : point);
    }
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.order != b.order) return a.order > b.order;
        if (a.canvas != b.canvas) return a.canvas > b.canvas;
        return a.sequence > b.sequence;
    });
    std::vector<Node*> nodes;
    nodes.reserve(found.size());
    for (const Candidate& c : found) nodes.push_back(c.node);
    return nodes;
}

Node* EventSystem::Raycast(glm::vec2 screen, const Node* ignore) const {
    auto all = RaycastAll(screen, ignore);
    return all.empty() ? nullptr : all.front();
}

bool EventSystem::IsPointerOverUi(int32_t pointer) const {
    auto it = pointers_.find(pointer);
    return it != pointers_.end() && Raycast(it->second.data.position) != nullptr;
}

bool EventSystem::PointerBeganOverUi(int32_t pointer) const {
    auto it = pointers_.find(pointer);
    return it != pointers_.end() && it->second.beganOverUi;
}

const PointerEventData* EventSystem::Pointer(int32_t pointer) const {
    auto it = pointers_.find(pointer);
    return it != pointers_.end() && it->second.down ? &it->second.data : nullptr;
}

void EventSystem::SetSelected(Node* node) { selected_ = Ref<Node>(node); }

void EventSystem::AddBackListener(OwnedCallback<> listener) { backListeners_.push_back(std::move(listener)); }

std::optional<glm::vec2> EventSystem::ScreenPointOf(const Node& node) const {
    if (!node.ActiveInHierarchy()) return std::nullopt;
    glm::vec2 world(node.WorldPosition());
    if (const RectTransform* rect = node.Get<RectTransform>()) world = rect->WorldRect().Center();
    if (Canvas::Of(node)) return Canvas::WorldToScreen(world);
    const glm::ivec2 screen = UiScreen::Size();
    return design::WorldCamera(screen).WorldToScreen(world, screen);
}

// --- Dispatch -------------------------------------------------------------------------------------------------------

void EventSystem::Point(PointerEventData& data, glm::vec2 position) const {
    const glm::vec2 world = Canvas::ScreenToWorld(position);
    data.delta = glm::vec2(position.x - data.position.x, data.position.y - position.y);
    data.worldDelta = world - data.worldPosition;
    data.position = position;
    data.worldPosition = world;
}

void EventSystem::UpdateHover(PointerState& state, Node* over) {
    Node* target = HandlerOf(over, static_cast<PointerEventKind>(kPointerEnter));
    if (!target) target = HandlerOf(over, kPointerExit);
    Node* old = state.hovered.Get();
    if (old == target) return;
    state.hovered = Ref<Node>(target);
    if (old) Execute(*old, kPointerExit, state.data);
    if (target) Execute(*target, kPointerEnter, state.data);
}

void EventSystem::OnDown(PointerState& state, glm::vec2 position, double now) {
    PointerEventData& d = state.data;
    const int32_t pointer = d.pointer;
    d = PointerEventData{};
    d.pointer = pointer;
    Point(d, position);
    d.delta = glm::vec2(0.0f);
    d.worldDelta = glm::vec2(0.0f);
    d.pressPosition = position;
    d.pressTime = now;
    Node* hit = Raycast(position);
    d.current = Ref<Node>(hit);
    state.down = true;
    state.beganOverUi = hit != nullptr;
    downThisFrame_ = true;
    UpdateHover(state, hit);

    Node* pressed = Send(hit, kPointerDown, d);
    if (!pressed) pressed = HandlerOf(hit, kPointerClick);
    d.pressed = Ref<Node>(pressed);
    d.eligibleForClick = pressed != nullptr;
    d.dragged = Ref<Node>(HandlerOf(hit, kDrag));
    SetSelected(pressed);
}

void EventSystem::OnMove(PointerState& state, glm::vec2 position) {
    PointerEventData& d = state.data;
    Point(d, position);
    Node* hit = Raycast(position, d.dragging ? d.dragged.Get() : nullptr);
    d.current = Ref<Node>(hit);
    UpdateHover(state, hit);
    Send(hit, kPointerMove, d);
    if (!state.down) return;
    Node* dragged = d.dragged.Get();
    if (!d.dragging && dragged) {
        const float moved = glm::length(position - d.pressPosition) * UiScreen::DesignPerPixel();
        if (moved < kDragThreshold) return;
        // A drag takes the pointer from what was pressed: a button in a scroll list is let go, and never clicks.
        if (Node* pressed = d.pressed.Get(); pressed && pressed != dragged) {
            Execute(*pressed, kPointerUp, d);
            d.pressed = {};
        }
        d.eligibleForClick = false;
        d.dragging = true;
        ++answered_;
        Execute(*dragged, kBeginDrag, d);
    }
    if (d.dragging && (dragged = d.dragged.Get())) Execute(*dragged, kDrag, d);
}

void EventSystem::OnUp(PointerState& state, glm::vec2 position) {
    PointerEventData& d = state.data;
    Point(d, position);
    Node* hit = Raycast(position, d.dragging ? d.dragged.Get() : nullptr);
    d.current = Ref<Node>(hit);
    state.down = false;
    if (Node* pressed = d.pressed.Get()) {
        Execute(*pressed, kPointerUp, d);
        pressed = d.pressed.Get();
        if (pressed && d.eligibleForClick && HandlerOf(hit, kPointerClick) == pressed) {
            ++d.clickCount;
            ++answered_;
            Execute(*pressed, kPointerClick, d);
        }
    }
    if (Node* dragged = d.dragged.Get(); dragged && d.dragging) Execute(*dragged, kEndDrag, d);
    d.pressed = {};
    d.dragged = {};
    d.dragging = false;
    d.eligibleForClick = false;
    // A finger that lifts is no longer over anything; the mouse stays where it is.
    UpdateHover(state, d.pointer == 0 ? hit : nullptr);
}

void EventSystem::Process(const Input& input) {
    input_ = &input;
    downThisFrame_ = false;
    backThisFrame_ = false;
    const double now = world_.Clock().unscaledTime;
    for (const PointerEvent& e : input.Pointers()) {
        PointerState& state = pointers_[e.pointer];
        state.data.pointer = e.pointer;
        switch (e.phase) {
            case PointerPhase::Down:
                OnDown(state, e.position, now);
                break;
            case PointerPhase::Move:
                OnMove(state, e.position);
                break;
            case PointerPhase::Up:
                if (state.down) {
                    if (e.position != state.data.position) OnMove(state, e.position);
                    OnUp(state, e.position);
                }
                break;
        }
    }
    for (const KeyEvent& k : input.Keys()) {
        if (!k.down || k.name != "Back") continue;
        std::erase_if(backListeners_, [](const OwnedCallback<>& l) { return !l.IsLive(); });
        if (backListeners_.empty()) {
            backThisFrame_ = true;
            continue;
        }
        OwnedCallback<> top = backListeners_.back();
        ++answered_;
        World::Guard("Back", [&] { top(); });
    }
}

}  // namespace vr
