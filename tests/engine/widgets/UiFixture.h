// A world with a screen-sized canvas, an event system and injected input, for the widget tests.
#pragma once
#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiScreen.h"

#include <string>
#include <vector>

namespace vr::test {

// Records the pointer events it gets as "name.Kind".
class PointerLog : public PointerHandler {
    VR_COMPONENT(PointerLog, PointerHandler)
public:
    // A mask of the event kinds PointerEvents() asks for. Each bit is set by default, so every
    // kind is taken.
    uint32_t takes = ~0u;
    // Borrowed, not owned: the vector must outlive its use here. While this is null, nothing is
    // recorded.
    std::vector<std::string>* log = nullptr;
    // Name of the event's current node when the last drag ended, empty if it had none.
    std::string endedOver;
    // Adds up over successive drags; it is not reset when a new one begins.
    glm::vec2 dragDelta{0.0f};
    uint32_t PointerEvents() const override { return takes; }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData& e) override {
        dragDelta += e.delta;
        Note("Drag");
    }
    void OnEndDrag(PointerEventData& e) override {
        endedOver = e.current ? e.current->Name() : "";
        Note("EndDrag");
    }

private:
    void Note(const char* what) {
        if (log) log->push_back(GetNode().Name() + "." + what);
    }
};

struct UiTest : testing::Test {
    World world;
    // Built on world, so world must stay declared before it.
    EventSystem events{world};
    Input input;
    Node* canvas = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        UiScreen::Reset({1080, 1920});
        canvas = &world.CreateNode("Canvas");
        canvas->Add<Canvas>();
    }
    // UiScreen is static, so a screen set by one test would otherwise carry over into the next.
    void TearDown() override { UiScreen::Reset({1080, 1920}); }

    // A flat image box at a design-pixel position (from the canvas centre) under parent.
    Node& Box(Node& parent, std::string name, glm::vec2 at, glm::vec2 size) {
        Node& n = parent.AddChild(std::move(name));
        auto& rect = n.Add<RectTransform>();
        // Anchors and pivot keep their defaults, so the position runs from centre to centre.
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        n.Add<Image>();
        return n;
    }
    PointerLog& Log(Node& n, uint32_t takes = ~0u) {
        auto& l = n.Add<PointerLog>();
        l.takes = takes;
        // Loggers share the fixture's list, which therefore shows the order of events across
        // nodes.
        l.log = &log;
        return l;
    }
    // Design pixels from the canvas centre to screen pixels (1080 x 1920 screen: one to one, y down).
    static glm::vec2 Screen(glm::vec2 design) { return {540.0f + design.x, 960.0f - design.y}; }
    void Frame() {
        // Widgets get the input first, the tick then works on what they changed, and the input
        // frame is closed last.
        events.Process(input);
        world.Tick(1.0f / 60.0f);
        input.EndFrame();
    }
    // Like MoveTo() and Release(), this injects the event and runs no frame; the caller must call
    // Frame() for widgets to react.
    void Press(glm::vec2 at) { input.InjectPointer({PointerPhase::Down, Screen(at), 0}); }
    void MoveTo(glm::vec2 at) { input.InjectPointer({PointerPhase::Move, Screen(at), 0}); }
    void Release(glm::vec2 at) { input.InjectPointer({PointerPhase::Up, Screen(at), 0}); }
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
        Frame();
    }
    void DragPath(glm::vec2 from, glm::vec2 to, int steps = 5) {
        Press(from);
        Frame();
        // Starts at 1 because the press was already at the start, and the last step lands on the
        // end. From -190 to 100 in five steps, each move is 58. With steps below 1 there would be
        // no move at all.
        for (int i = 1; i <= steps; ++i) {
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        Release(to);
        Frame();
    }
    std::string TopAt(glm::vec2 at) {
        Node* n = events.Raycast(Screen(at));
        return n ? n->Name() : "";
    }
};

}  // namespace vr::test
