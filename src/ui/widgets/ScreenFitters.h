// Fitting the UI and the cameras to the screen at hand: a rectangle scaled against the design size (1080 x 1920) or
// the best size (1080 x 2400), a window laid out for a phone's height on a shorter screen, a backdrop framed on what
// it must show, the camera's height, and the board's scale on short screens.
#pragma once
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace vr {

class AspectScaleFitter : public Component {
    VR_COMPONENT(AspectScaleFitter, Component)
public:
    VR_ENUM_IN_CLASS(AspectMode, int32_t, None = 0, NoUse = 1, UIFullHeight = 2, SceneBgEnvelopeParent = 3,
                     FullWidth = 101, FullHeight = 102)
    AspectMode m_AspectMode = AspectMode::None;
    float m_AspectRatio = 1080.0f / 1920.0f;
    bool m_UseDesignSize = false;
    bool m_UseBestSize = false;
    VR_FIELDS(m_AspectMode, m_AspectRatio, m_UseDesignSize, m_UseBestSize)

public:
    bool m_DoesParentExist = false;
    // Set by every fitting; the level screen waits for it before it builds the board.
    bool isFitFinish = false;

    AspectMode aspectMode() const { return m_AspectMode; }
    void SetAspectMode(AspectMode mode);
    void UpdateRect();
    void SetDirty() { UpdateRect(); }
    glm::vec2 GetParentSize() const;
    // The size delta that gives `size` on the axis (0 x, 1 y) under the current anchors.
    float GetSizeDeltaToProduceSize(float size, int axis) const;
    bool IsComponentValidOnObject() const;
    bool IsAspectModeValid() const;
    bool DoesParentExists() const { return m_DoesParentExist; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnRectChanged() override;

private:
    // The size fitted against, and its aspect.
    glm::vec2 ReferenceSize() const;
    bool fitting_ = false;
};

// A window's content that needs at least `leastHeight` design pixels of height: on a shorter screen (a 4:3 tablet's)
// it is laid out that tall, as wide as keeps the screen's shape, centred, and drawn smaller to fit, so that nothing
// of it (a close button at its top, a button at its foot) stands off the screen. A phone keeps it as drawn.
class LeastHeightFitter : public Component {
    VR_COMPONENT(LeastHeightFitter, Component)
public:
    float leastHeight = 1920.0f;
    VR_FIELDS(leastHeight)

protected:
    void Awake() override;
};

// A backdrop bigger than any screen, drawn at its node's own size: it covers its parent at the largest scale that still
// shows its focus whole (a shop from its roof to the street before it), and stands centred, moved only as far as
// brings the focus in. A screen that cannot show the focus whole and be covered (one wider than the picture's sides
// allow) is covered, the focus centred.
class BackdropFitter : public Component {
    VR_COMPONENT(BackdropFitter, Component)
public:
    // The part of the picture always seen whole: its size, and its centre from the picture's middle (y up).
    glm::vec2 focusSize{0.0f};
    glm::vec2 focusCentre{0.0f};
    VR_FIELDS(focusSize, focusCentre)

public:
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void Update(float) override;

private:
    glm::vec2 lastParent_{-1.0f};
};

// Gives the camera on its node the height of the screen in world units; in developer builds it letterboxes the
// view to the debug screen size.
class FitCamera : public Component {
    VR_COMPONENT(FitCamera, Component)
public:
    int32_t forceCameraRectWidth = 0;
    int32_t forceCameraRectHeight = 0;
    VR_FIELDS(forceCameraRectWidth, forceCameraRectHeight)

public:
    void SetResolution();

protected:
    void Awake() override { SetResolution(); }
};

// Scales its node by the board's scale for the current screen.
class FitPad : public Component {
    VR_COMPONENT(FitPad, Component)
protected:
    void Awake() override;
};

}  // namespace vr
