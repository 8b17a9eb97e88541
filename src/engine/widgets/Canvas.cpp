/*
 * Keeps root canvases, the UI camera and safe-area boxes in step with the screen, and answers
 * questions about a node by walking up its parents. Canvas, UiCamera and SafeArea share one cycle:
 * fit, remember the UiScreen serial, and fit again in Update once the serial differs. The upward
 * walks store nothing, so they follow the current parents and enabled states. A disabled canvas or
 * group counts as absent.
 */
#include "engine/widgets/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/widgets/LeastHeight.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiScreen.h"

namespace vr {

VR_REGISTER_COMPONENT(Canvas)
VR_REGISTER_COMPONENT(CanvasGroup)
VR_REGISTER_COMPONENT(SafeArea)
VR_REGISTER_COMPONENT(UiCamera)

namespace {
// The comma expression is there for its WantedBy calls, which run while statics are initialised;
// the bool itself is not read.
[[maybe_unused]] const bool kBoxKinds =
    (RectTransform::WantedBy(Canvas::StaticKind()), RectTransform::WantedBy(Image::StaticKind()), true);
}  // namespace

namespace {

const Canvas* EnabledCanvasAt(const Node& node) {
    const Canvas* c = node.Get<Canvas>();
    return c && c->Enabled() ? c : nullptr;
}

}  // namespace

const Canvas* Canvas::Of(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (const Canvas* c = EnabledCanvasAt(*n)) return c;
    return nullptr;
}

bool Canvas::IsRoot() const {
    const Node* parent = GetNode().Parent();
    return !parent || !Of(*parent);
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    // Keeps overwriting the result on the way up, so the topmost enabled canvas wins.
    for (const Node* n = GetNode().Parent(); n; n = n->Parent())
        if (const Canvas* c = EnabledCanvasAt(*n)) root = c;
    return *root;
}

int32_t Canvas::Order() const {
    if (SortsAlone()) return sortingOrder;
    // Not sorting alone means not being a root, so a parent and an enabled canvas above it both
    // exist here. The call repeats upwards until a canvas sorts alone.
    return Of(*GetNode().Parent())->Order();
}

void Canvas::Awake() {
    RectTransform::Of(GetNode());
    Fit();
}

void Canvas::Fit() {
    // Recorded before the root check, so a nested canvas does not call Fit again on every Update.
    fittedSerial_ = UiScreen::Serial();
    if (!IsRoot()) return;
    Node& node = GetNode();
    RectTransform& rect = RectTransform::Of(node);
    const auto height = static_cast<float>(UiScreen::DesignHeight());
    const LeastHeightFit fit = FitLeastHeight({static_cast<float>(design::kWidth), height}, minDesignHeight);
    node.SetLocalScale(glm::vec3(fit.shrink / design::kPixelsPerUnit));
    // Only x and y go to the origin; the canvas keeps its own depth.
    glm::vec3 p = node.WorldPosition();
    node.SetWorldPosition(glm::vec3(0.0f, 0.0f, p.z));
    rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect.SetPivot(glm::vec2(0.5f));
    rect.SetSizeDelta(fit.size);
}

void Canvas::Update(float) {
    if (fittedSerial_ != UiScreen::Serial()) Fit();
    UiScreen::RestUntilChanged(*this);
}

glm::vec2 Canvas::ScreenToWorld(glm::vec2 screen) {
    glm::ivec2 size = UiScreen::Size();
    return design::UiCamera(size).ScreenToWorld(screen, size);
}

glm::vec2 Canvas::WorldToScreen(glm::vec2 world) {
    glm::ivec2 size = UiScreen::Size();
    return design::UiCamera(size).WorldToScreen(world, size);
}

Canvas& Canvas::Screen(World& world, std::string_view name, int32_t order) {
    Node& keep = world.PersistentRoot();
    if (!keep.Find("UICamera")) {
        Node& camera = world.CreateNode("UICamera", &keep);
        auto& view = camera.Add<CameraView>();
        view.depth = 10;
        // Added after the CameraView, because UiCamera::Fit gives up when its node has none.
        camera.Add<UiCamera>();
    }
    // A canvas already there is returned with the order it has; the order argument counts only on
    // creation.
    if (Node* found = keep.Find(name))
        if (auto* canvas = found->Get<Canvas>()) return *canvas;
    Node& node = world.CreateNode(std::string(name), &keep);
    auto& canvas = node.Add<Canvas>();
    canvas.sortingOrder = order;
    return canvas;
}

void UiCamera::Fit() {
    fittedSerial_ = UiScreen::Serial();
    auto* view = Get<CameraView>();
    if (!view) return;
    view->orthographicSize = design::UiCamera(UiScreen::Size()).orthographicSize;
    view->ui = true;
    Node& node = GetNode();
    node.SetWorldPosition(glm::vec3(0.0f, 0.0f, node.WorldPosition().z));
}

void UiCamera::Update(float) {
    if (fittedSerial_ != UiScreen::Serial()) Fit();
    UiScreen::RestUntilChanged(*this);
}

// Multiplies the alphas on the way up: a 0.5 group inside another 0.5 group gives 0.25. A group
// that ignores its parents still applies its own alpha before the walk stops.
float CanvasGroup::AlphaOf(const Node& node) {
    float alpha = 1.0f;
    for (const Node* n = &node; n; n = n->Parent()) {
        const CanvasGroup* g = n->Get<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        alpha *= g->alpha;
        if (g->ignoreParentGroups) break;
    }
    return alpha;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        const CanvasGroup* g = n->Get<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        // Tested before ignoreParentGroups, so a group's own refusal stands even when it shuts out
        // those above.
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        const CanvasGroup* g = n->Get<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        if (!g->blocksRaycasts) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

void SafeArea::Apply() {
    appliedSerial_ = UiScreen::Serial();
    glm::vec2 screen(UiScreen::Size());
    // Avoids dividing by zero below; the next try comes when the serial changes.
    if (screen.x <= 0 || screen.y <= 0) return;
    Rect safe = UiScreen::SafeArea();
    RectTransform& rect = RectTransform::Of(GetNode());
    // Anchors are fractions of the screen: a safe area starting 100 pixels up a 2000-pixel screen
    // gives 0.05. With no extra size or offset, the box is exactly the anchored area.
    rect.SetAnchors(safe.min / screen, safe.max / screen);
    rect.SetSizeDelta(glm::vec2(0.0f));
    rect.SetAnchoredPosition(glm::vec2(0.0f));
}

void SafeArea::Update(float) {
    if (appliedSerial_ != UiScreen::Serial()) Apply();
    UiScreen::RestUntilChanged(*this);
}

}  // namespace vr
