// Canvas: the root of a tree of UI boxes. A root canvas fills the screen in world space under the UI camera: its box
// is the design size (1080 wide, h * 1080 / w high) and it is scaled so that 100 design pixels are one world unit,
// centred on the origin where the UI camera looks. Its subtree draws in tree order as one item of the sorting order
// that sprites share; a nested canvas with overrideSorting is an item of its own at its own order, which may change
// at run time. Raycasts run through canvases by the same order.
//
// CanvasGroup fades, disables or lets input through a whole subtree; SafeArea keeps its box clear of notches.
#pragma once
#include "engine/render/Renderable.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string_view>

namespace vr {

class RectTransform;

class Canvas : public SortingGroup {
    VR_COMPONENT(Canvas, SortingGroup)
public:
    // A nested canvas sorts at its own order instead of its parent canvas's place.
    bool overrideSorting = false;
    // A root canvas laid out for at least this design height (0: the screen's own): on a screen shorter than that,
    // a tablet's, the canvas is drawn smaller and wider, so that what was laid out for a phone's height fits whole.
    float minDesignHeight = 0.0f;
    VR_FIELDS(overrideSorting, minDesignHeight)

public:
    Canvas() { mode = SortingMode::ByHierarchy; }
    bool SortsAtTop() const override { return overrideSorting && !IsRoot(); }
    bool IsCanvas() const override { return true; }
    // No enabled canvas above.
    bool IsRoot() const;
    const Canvas& RootCanvas() const;
    // Sorts as an item of its own: the root, or a nested canvas with overrideSorting.
    bool SortsAlone() const { return overrideSorting || IsRoot(); }
    // The order it sorts at: its own when it sorts alone, else that of the canvas it belongs to.
    int32_t Order() const;
    void SetSortingOrder(int32_t order) { sortingOrder = order; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    // A root canvas takes the screen's design size; called when the screen changes, and by tests.
    void Fit();
    // Screen pixels (top left, y down) to world units through the UI camera, and back.
    static glm::vec2 ScreenToWorld(glm::vec2 screen);
    static glm::vec2 WorldToScreen(glm::vec2 world);

    // The canvas a node belongs to: the nearest enabled one at or above it.
    static const Canvas* Of(const Node& node);
    // A root canvas of this name that survives scene switches, made with the UI camera on first use.
    static Canvas& Screen(World& world, std::string_view name = "UICanvas", int32_t order = 0);

protected:
    void Awake() override;
    void OnEnable() override { Fit(); }
    void OnParentChanged() override { Fit(); }
    void Update(float) override;

private:
    uint64_t fittedSerial_ = 0;
};

// Keeps the camera on its node over the canvases: centred on the origin, as tall as the screen's design height.
class UiCamera : public Component {
    VR_COMPONENT(UiCamera, Component)

public:
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void Update(float) override;

private:
    uint64_t fittedSerial_ = 0;
};

class CanvasGroup : public Component {
    VR_COMPONENT(CanvasGroup, Component)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Starts afresh instead of multiplying the groups above.
    bool ignoreParentGroups = false;
    VR_FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups)

public:
    // What every enabled group at and above the node makes of it.
    static float AlphaOf(const Node& node);
    static bool InteractableAt(const Node& node);
    static bool BlocksRaycastsAt(const Node& node);
};

// Fits its box to the screen's safe area: put it on a stretched child of a root canvas, and the content under it.
class SafeArea : public Component {
    VR_COMPONENT(SafeArea, Component)

public:
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update(float) override;

private:
    uint64_t appliedSerial_ = 0;
};

}  // namespace vr
