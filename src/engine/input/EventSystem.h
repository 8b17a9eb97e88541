// The UI's input: turns this frame's pointer and key events into events on UI objects. A press goes to the object
// under the pointer; its release goes to that same object wherever it happens, then a click when it ends over it and
// no drag began. Moving past a few pixels starts a drag on the nearest object that takes drags, which then gets every
// move and the end, told what the pointer was let go over. Raycasts run through canvases from the top sorting order
// down and, inside one, from the last sibling drawn to the first.
//
// One belongs to the engine; components reach it through Current() while it lives.
#pragma once
#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "engine/widgets/PointerEvents.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace vr {

class Input;
class PictureLibrary;
class World;

class EventSystem {
public:
    // Local z of a node parked out of sight: it and its subtree are neither drawn nor hit.
    static constexpr float kHiddenZ = -100000.0f;
    // How far a press must move before it becomes a drag, in design pixels.
    static constexpr float kDragThreshold = 10.0f;

    explicit EventSystem(World& world, PictureLibrary* pictures = nullptr);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    static EventSystem* Current();

    // Dispatches the frame's input; the engine calls it before the world ticks.
    void Process(const Input& input);
    // This frame's input, for widgets that read typed text and keys (text inputs).
    const Input* FrameInput() const { return input_; }

    // The top UI object under a screen point (pixels from the top left), skipping `ignore` and its subtree.
    Node* Raycast(glm::vec2 screen, const Node* ignore = nullptr) const;
    // Every UI object under the point, top first.
    std::vector<Node*> RaycastAll(glm::vec2 screen, const Node* ignore = nullptr) const;
    bool IsPointerOverUi(int32_t pointer = 0) const;
    // Whether the press now held (or the last one) began over a UI object, as the board asks before taking a touch.
    bool PointerBeganOverUi(int32_t pointer = 0) const;
    bool PointerDownThisFrame() const { return downThisFrame_; }
    // The pointer's state, while it is down.
    const PointerEventData* Pointer(int32_t pointer = 0) const;

    // The object the player last pressed that can be selected (a text input takes typing while selected).
    Node* Selected() const { return selected_.Get(); }
    void SetSelected(Node* node);

    // The Back key (Escape on the desktop) goes to the latest live listener only: the window on top.
    void AddBackListener(OwnedCallback<> listener);
    // A Back this frame that no listener took, for screens that look for it themselves.
    bool BackPressedThisFrame() const { return backThisFrame_; }

    // Where a node shows on the screen (its box's centre), in pixels from the top left: the driver taps there.
    std::optional<glm::vec2> ScreenPointOf(const Node& node) const;

    // Clicks, drags and Backs that reached something since the start. A screen whose count stands still while a
    // player keeps touching it takes no input; the driver's monkey watches for one.
    uint64_t Answered() const { return answered_; }

    // The sound a widget makes ("Common/SFX_ButtonClick"), through the engine's audio; nothing without a player.
    void SetSoundPlayer(std::function<void(std::string_view)> player) { sounds_ = std::move(player); }
    void PlaySound(std::string_view address) const;

    // Sends one kind of event to the nearest node at or above `from` that takes it; that node, or null.
    static Node* Send(Node* from, PointerEventKind kind, PointerEventData& data);
    static Node* HandlerOf(Node* from, PointerEventKind kind);

private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
        bool beganOverUi = false;
        Ref<Node> hovered;
    };
    struct Candidate {
        Node* node;
        int32_t order;
        uint32_t canvas;
        uint32_t sequence;
    };
    // A node that holds a canvas, where a raycast's walk may start: nothing outside every canvas can be hit, so the
    // world's pieces are never walked. With it, the nodes above it that hold a group, a mask or a canvas, from the
    // top down, whose settings may shut it off.
    struct CanvasStart {
        Node* node;
        ObjectId id;     // the node's, to tell whether it is still there
        uint32_t above;  // the first of them in aboveStarts_
        uint32_t aboveCount;
    };
    // The shown nodes that hold a canvas, in the order a walk of the tree meets them; found again only when what is
    // shown changes where a canvas is, or may come.
    const std::vector<CanvasStart>& CanvasStarts() const;
    void FindCanvasStarts(Node& node, std::vector<Node*>& above) const;
    // Whether the list still holds after the moves of what is shown since it was found: every start is still there
    // and no node moved holds a canvas at or under it. The board's pieces move what is shown every frame, far from
    // any canvas.
    bool StartsStand() const;
    // Whether the walk of the tree would reach this canvas as a canvas of its own, and with what group alpha.
    bool Reaches(const CanvasStart& start, glm::vec2 world, const Node* ignore, float& alpha) const;
    void OnDown(PointerState& state, glm::vec2 position, double now);
    void OnMove(PointerState& state, glm::vec2 position);
    void OnUp(PointerState& state, glm::vec2 position);
    void UpdateHover(PointerState& state, Node* over);
    void Point(PointerEventData& data, glm::vec2 position) const;

    World& world_;
    PictureLibrary* pictures_;
    const Input* input_ = nullptr;
    std::map<int32_t, PointerState> pointers_;
    Ref<Node> selected_;
    std::vector<OwnedCallback<>> backListeners_;
    bool downThisFrame_ = false;
    bool backThisFrame_ = false;
    uint64_t answered_ = 0;
    std::function<void(std::string_view)> sounds_;
    mutable std::vector<CanvasStart> canvasStarts_;
    mutable std::vector<Node*> aboveStarts_;
    mutable uint64_t startsShown_ = 0;
    mutable std::vector<ObjectId> moved_;
};

}  // namespace vr
