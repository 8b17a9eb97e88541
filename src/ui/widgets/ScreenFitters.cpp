/*
 * Fits interface nodes, backdrops and cameras to the size of the screen or of their parent. The
 * aspect fitter derives a scale, and in some modes a size, from its parent's size over a reference
 * size, and does so again when it is enabled or when its parent or rect changes. The backdrop
 * fitter instead compares its parent's size every frame and covers it while favouring a focus
 * area. The camera fitter sets the view's height and, in developer builds, a viewport for a forced
 * screen size. The remaining two apply a scale when they wake.
 */
#include "ui/widgets/ScreenFitters.h"

#include "app/shell/SceneMgr.h"
#include "core/ScreenU.h"
#include "engine/base/Log.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/LeastHeight.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(AspectScaleFitter)
VR_REGISTER_COMPONENT(BackdropFitter)
VR_REGISTER_COMPONENT(FitCamera)
VR_REGISTER_COMPONENT(FitPad)
VR_REGISTER_COMPONENT(LeastHeightFitter)

namespace {
constexpr float kMinAspect = 0.001f, kMaxAspect = 1000.0f;

// Rounded up to a step of 1 / steps, in single precision, so that 1728 / 1920 gives 0.9 and not 0.9001.
float CeilTo(float value, float steps) { return std::ceil(value * steps) / steps; }
}  // namespace

void AspectScaleFitter::SetAspectMode(AspectMode mode) {
    if (mode == m_AspectMode) return;
    m_AspectMode = mode;
    UpdateRect();
}

glm::vec2 AspectScaleFitter::GetParentSize() const {
    Node* parent = GetNode().Parent();
    auto* rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->Size() : glm::vec2(0);
}

// A rect's size is its size delta plus the part of the parent its anchors span, so that part is
// taken off. For a size of 700 in a parent of 1000 with anchors at 0.25 and 0.75, the result is
// 200. An unknown axis is logged and the size comes back unchanged.
float AspectScaleFitter::GetSizeDeltaToProduceSize(float size, int axis) const {
    if (axis != 0 && axis != 1) {
        Log::Error("AspectScaleFitter on '{}': no axis {}", GetNode().Name(), axis);
        return size;
    }
    auto* rect = GetNode().Get<RectTransform>();
    if (!rect) return size;
    const auto a = static_cast<glm::length_t>(axis);
    return size - GetParentSize()[a] * (rect->AnchorMax()[a] - rect->AnchorMin()[a]);
}

bool AspectScaleFitter::IsComponentValidOnObject() const {
    auto* canvas = GetNode().Get<Canvas>();
    return !(canvas && canvas->IsRoot());
}

// Only the enveloping mode cannot do without a parent; Start switches the component off when this
// fails.
bool AspectScaleFitter::IsAspectModeValid() const {
    return DoesParentExists() || m_AspectMode != AspectMode::SceneBgEnvelopeParent;
}

glm::vec2 AspectScaleFitter::ReferenceSize() const {
    // The design size wins when both flags are set. With neither, the node's own rect is the
    // reference.
    if (m_UseDesignSize) return ScreenU::DesignUISize;
    if (m_UseBestSize) return ScreenU::DesignBestSize;
    auto* rect = GetNode().Get<RectTransform>();
    return rect ? rect->Size() : glm::vec2(0);
}

void AspectScaleFitter::OnEnable() {
    // Has to be refreshed before UpdateRect, which reads the stored flag in the enveloping mode.
    m_DoesParentExist = GetNode().Parent() && GetNode().Parent()->Get<RectTransform>();
    UpdateRect();
}

void AspectScaleFitter::Start() {
    if (!IsComponentValidOnObject() || !IsAspectModeValid()) {
        SetEnabled(false);
        return;
    }
    UpdateRect();
}

void AspectScaleFitter::OnDisable() {
    // The scale and size it drove stay as they are until another layout sets them.
}

void AspectScaleFitter::OnParentChanged() {
    m_DoesParentExist = GetNode().Parent() && GetNode().Parent()->Get<RectTransform>();
    UpdateRect();
}

void AspectScaleFitter::OnRectChanged() {
    // Setting the size in UpdateRect can raise this event again; the flag keeps the fit from
    // calling itself.
    if (!fitting_) UpdateRect();
}

void AspectScaleFitter::UpdateRect() {
    if (!IsActiveAndEnabled() || !IsComponentValidOnObject() || fitting_) return;
    fitting_ = true;
    auto* rect = GetNode().Get<RectTransform>();
    const glm::vec2 parent = GetParentSize();
    glm::vec2 reference = ReferenceSize();
    const bool sized = m_UseDesignSize || m_UseBestSize;
    auto referenceAspect = [&] {
        return reference.y > 0 ? std::clamp(reference.x / reference.y, kMinAspect, kMaxAspect) : kMinAspect;
    };
    // A negative value means that no scale was chosen, and the node then keeps the one it has.
    float scale = -1;
    std::optional<glm::vec2> size;
    switch (m_AspectMode) {
        case AspectMode::NoUse:
        case AspectMode::FullWidth:
            m_AspectRatio = referenceAspect();
            // Rounding up means the result is never narrower than the parent: 1000 / 1080 is
            // 0.926, becomes 0.93 and covers 1004.4. The height is not considered.
            if (reference.x > 0) scale = CeilTo(parent.x / reference.x, 100);
            break;
        case AspectMode::UIFullHeight:
            // The flag stays set after this mode, so a later switch to another mode still measures
            // against the design size.
            m_UseDesignSize = true;
            scale = CeilTo(parent.y / ScreenU::DesignUISize.y, 10000);
            // The node is shrunk for a short parent but never enlarged for a tall one. With a
            // design height of 1920, a parent of 1728 gives 0.9 at design size; a parent of 2100
            // keeps scale 1 and the rect takes the height of 2100.
            if (scale > 1)
                scale = 1, size = glm::vec2(ScreenU::DesignUISize.x, parent.y);
            else
                size = ScreenU::DesignUISize;
            break;
        case AspectMode::SceneBgEnvelopeParent:
            if (!m_DoesParentExist || reference.x <= 0 || reference.y <= 0) break;
            m_AspectRatio = referenceAspect();
            // Takes the larger of the two ratios so that no side is left bare. For a reference of
            // 1000 by 2000, a parent of 1000 by 2200 is too narrow for its height and gives 1.1
            // from the height; one of 1200 by 2000 gives 1.2 from the width.
            scale = parent.x < parent.y * m_AspectRatio ? parent.y / reference.y : parent.x / reference.x;
            scale = CeilTo(scale, 100);
            break;
        case AspectMode::FullHeight:
            m_AspectRatio = referenceAspect();
            if (reference.y > 0) scale = CeilTo(parent.y / reference.y, 10000);
            if (scale > 1) {
                scale = 1;
                // Without a design or best size the reference is the node's own rect, so only the
                // scale is driven and the rect is left alone.
                if (sized) size = glm::vec2(ScreenU::DesignUISize.x, parent.y);
            } else if (sized) {
                size = reference;
            }
            break;
        default:
            break;
    }
    if (scale >= 0) GetNode().SetLocalScale(scale);
    if (size && rect) rect->SetSize(*size);
    isFitFinish = true;
    fitting_ = false;
}

// --- Backdrops -------------------------------------------------------------------------------------------------------

void BackdropFitter::Update(float) {
    // Only the parent's size is watched. After a change to the picture's size or to the focus, Fit
    // has to be called directly.
    if (RectTransform::Of(GetNode()).ParentSize() != lastParent_) Fit();
}

void BackdropFitter::Fit() {
    if (!IsActiveAndEnabled()) return;
    RectTransform& rect = RectTransform::Of(GetNode());
    const glm::vec2 parent = rect.ParentSize();
    lastParent_ = parent;
    // With both anchors at one point, the size delta read below is the picture's plain size and
    // position 0 is the parent's centre.
    rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    const glm::vec2 picture = rect.SizeDelta();
    if (picture.x <= 0 || picture.y <= 0 || parent.x <= 0 || parent.y <= 0) return;
    const float cover = std::max(parent.x / picture.x, parent.y / picture.y);
    const float whole =
        focusSize.x > 0 && focusSize.y > 0 ? std::min(parent.x / focusSize.x, parent.y / focusSize.y) : cover;
    // Zooms in past plain covering when the focus still fits. For a picture of 2000 by 2000 in a
    // parent of 1000 by 2000, cover is 1: a focus of 500 by 1000 allows 2 and gets it, while one
    // of 1600 by 1000 allows only 0.625, so the scale stays 1.
    const float scale = std::max(cover, whole);
    glm::vec2 at(0.0f);
    for (glm::length_t axis = 0; axis < 2; ++axis) {
        const float half = parent[axis] / 2;
        // The focus's edges on the screen lie between the two sides of the screen while the picture is moved by
        // between `least` and `most`; where they cannot, its centre is put in the screen's.
        const float least = -half - (focusCentre[axis] - focusSize[axis] / 2) * scale;
        const float most = half - (focusCentre[axis] + focusSize[axis] / 2) * scale;
        // Moves the picture as little as possible. At scale 1 in a parent 1000 wide, a focus 200
        // wide centred at 600 gives a range of -1000 to -200, so the picture shifts by -200.
        at[axis] = least <= most ? std::clamp(0.0f, least, most) : -focusCentre[axis] * scale;
        // Half of what hangs over the parent. This limit is applied last and so wins over the
        // focus, because a larger shift would uncover an edge.
        const float room = std::max(0.0f, (picture[axis] * scale - parent[axis]) / 2);
        at[axis] = std::clamp(at[axis], -room, room);
    }
    GetNode().SetLocalScale(scale);
    rect.SetAnchoredPosition(at);
}

// --- Cameras and the board ------------------------------------------------------------------------------------------

namespace {
// (x, y, width, height) as shares of the screen, into the view's (min x, min y, max x, max y).
glm::vec4 ViewportOf(float x, float y, float width, float height) { return {x, y, x + width, y + height}; }

// The level editor's scene, which frames its own taller view. Its cameras wake while the scene is being built, so
// the scene being switched to is the one that counts.
bool InLevelEditScene() {
    SceneMgr* scenes = SceneMgr::Instance();
    return scenes && scenes->targetSceneName == EnumName(SceneType::LevelEditScene);
}
}  // namespace

void FitCamera::SetResolution() {
    auto* camera = GetNode().Get<CameraView>();
    if (!camera) return;
    // An orthographic size is half the height of the view.
    camera->orthographicSize = ScreenU::GetCameraSizeY() * 0.5f;
    // The rest fits the camera to the screen that a developer build forces.
    if constexpr (!VELVETROW_DEV) return;
    const int designHeight = ScreenU::DesignSize_Height();
    const int w = forceCameraRectWidth, h = forceCameraRectHeight;
    constexpr int kEditorHeight = 1728;
    // Bars above and below: a height of 1536 on a design height of 1920 is a share of 0.8, so the
    // view runs from 0.1 to 0.9.
    const auto letterbox = [&](float height) {
        float share = height / static_cast<float>(designHeight);
        camera->viewport = ViewportOf(0, (1 - share) / 2, 1, share);
    };
    // Bars left and right for a forced screen taller than the design: 1920 / 2400 is 0.8, so the
    // view runs from 0.1 to 0.9 across. A share outside the range leaves the viewport as it was.
    const auto pillarbox = [&](float height) {
        float share = static_cast<float>(designHeight) / height;
        if (share > 0.001f && share <= 1) camera->viewport = ViewportOf((1 - share) / 2, 0, share, 1);
    };
    // Comes before either helper is called, as letterbox divides by this height.
    if (designHeight <= 0) return;
    if (!InLevelEditScene()) {
        if ((w == 0 && h == 0) || (w == 1080 && h == designHeight))
            camera->viewport = ViewportOf(0, 0, 1, 1);
        else if (h >= 1 && h <= designHeight)
            letterbox(static_cast<float>(h));
        else if (h > designHeight)
            pillarbox(static_cast<float>(h));
        return;
    }
    int height = h;
    // The editor scene never frames less than kEditorHeight. A forced 1000 on a design height of
    // 1920 is raised to 1728 and letterboxed to a share of 0.9; a design height of 1600 always
    // ends up pillarboxed at 1600 / 1728.
    if ((height >= 1 && height < kEditorHeight) || designHeight < kEditorHeight)
        height = kEditorHeight;
    else if (height <= 0)
        return;
    if (designHeight > kEditorHeight && h > kEditorHeight) return;
    if (height > designHeight)
        pillarbox(static_cast<float>(height));
    else
        letterbox(static_cast<float>(height));
}

void FitPad::Awake() { GetNode().SetLocalScale(ScreenU::GetPadMapScale()); }

void LeastHeightFitter::Awake() {
    const auto height = static_cast<float>(ScreenU::DesignSize_Height());
    // A height that is not known yet, or one that is already enough, leaves the rect and its scale
    // untouched.
    if (height <= 0.0f || height >= leastHeight) return;
    const LeastHeightFit fit = FitLeastHeight({1080.0f, height}, leastHeight);
    RectTransform& area = RectTransform::Of(GetNode());
    // Anchors at one point make the size delta the full size, independent of the parent.
    area.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    area.SetSizeDelta(fit.size);
    GetNode().SetLocalScale(glm::vec3(fit.shrink, fit.shrink, 1.0f));
}

}  // namespace vr
