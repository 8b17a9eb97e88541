/*
 * Drives a dropdown and a text field with injected pointer, key and text input, and checks both
 * the value they end with and the calls their listeners get. Injected input takes effect when
 * Frame() processes it, so those checks come after a frame; Tap() runs one of its own. Values set
 * directly from code are checked at once. Listeners append to a vector, which shows the number and
 * order of calls as well as the last value.
 */
#include "UiFixture.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"

namespace vr::test {
namespace {

TEST_F(UiTest, DropdownClampsItsValueAndTellsOnlyOfChanges) {
    Node& node = Box(*canvas, "language", {0, 0}, {400, 80});
    auto& dropdown = node.Add<Dropdown>();
    dropdown.items = "English|Français|Deutsch";
    std::vector<int> told;
    dropdown.AddListener(OwnedCallback<int32_t>(dropdown, [&](int32_t v) { told.push_back(v); }));
    // Three entries give the range 0 to 2, so 7 becomes 2 and is told. Then 99 becomes 2 again and
    // is silent, and -3 becomes 0 and is told, which leaves {2, 0}.
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.Value(), 2);
    dropdown.SetValue(99);  // clamps to the same entry: no change
    dropdown.SetValue(-3);
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(told, (std::vector<int>{2, 0}));
    dropdown.SetOptions({"One"});
    EXPECT_EQ(dropdown.Value(), 0);

    // The list opens over everything; a row chooses, and a press elsewhere only closes.
    dropdown.SetOptions({"Small", "Medium", "Large"});
    Tap({0, 0});
    ASSERT_TRUE(dropdown.IsOpen());
    // The number in a row's name counts from 0, so choosing Row2 makes the value 2, "Large".
    Node* row = dropdown.ListNode()->Find("List/Row2");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(events.Raycast(*events.ScreenPointOf(*row)), row);
    Press(glm::vec2(0, 0));
    input.InjectPointer({PointerPhase::Up, *events.ScreenPointOf(*row), 0});
    input.EndFrame();
    auto at = *events.ScreenPointOf(*row);
    input.InjectPointer({PointerPhase::Down, at, 0});
    input.InjectPointer({PointerPhase::Up, at, 0});
    Frame();
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 2);
    Tap({0, 0});
    // The box spans x from -200 to 200, so a tap at x = 300 lands beside it.
    Tap({300, -700});
    Frame();
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 2);
}

TEST_F(UiTest, ADropdownNearTheBottomOpensUpwards) {
    struct Case {
        float y;
        bool below;
    };
    // The screen is 1920 design pixels tall, centred on 0; three rows of 90 make a list of 290.
    for (const Case c : {Case{0.0f, true}, Case{-900.0f, false}}) {
        // At y = -900 the box's lower edge is at -940, just 20 above the screen's at -960, so the
        // list has no room below. At y = 0 there are 920 below the box.
        Node& node = Box(*canvas, "size", {0, c.y}, {400, 80});
        auto& dropdown = node.Add<Dropdown>();
        dropdown.items = "Small|Medium|Large";
        dropdown.Show();
        ASSERT_TRUE(dropdown.IsOpen());
        const Rect list = RectTransform::Of(*dropdown.ListNode()->Find("List")).WorldRect();
        const Rect box = RectTransform::Of(node).WorldRect();
        const Rect screen = RectTransform::Of(*canvas).WorldRect();
        EXPECT_GE(list.min.y, screen.min.y) << c.y;
        if (c.below)
            EXPECT_LE(list.max.y, box.min.y) << c.y;
        else
            EXPECT_GE(list.min.y, box.max.y) << c.y;
        dropdown.Hide();
        world.Destroy(node);
        Frame();
    }
}

struct TextInputTest : UiTest {
    TextInput* field = nullptr;
    std::vector<std::string> told;
    // The base SetUp makes the canvas, so it must run before the field's box is added to it.
    void SetUp() override {
        UiTest::SetUp();
        Node& node = Box(*canvas, "name", {0, 0}, {500, 80});
        Node& text = node.AddChild("Text");
        text.Add<RectTransform>().Stretch();
        auto& label = text.Add<Label>();
        field = &node.Add<TextInput>();
        field->textLabel = Ref<Label>(label);
        field->AddListener(
            OwnedCallback<const std::string&>(*field, [this](const std::string& t) { told.push_back(t); }));
    }
};

TEST_F(TextInputTest, TypingTellsEachKeystrokeAndOnlyWhileSelected) {
    int begun = 0;
    field->AddBeginEditListener(OwnedCallback<>(*field, [&] { ++begun; }));
    input.InjectText("x");
    Frame();
    EXPECT_EQ(field->Text(), "");  // not selected
    EXPECT_EQ(begun, 0);
    Tap({0, 0});
    Frame();
    EXPECT_EQ(begun, 1);  // as the edit begins
    // Two characters, three bytes in UTF-8, give two calls, each with the whole text so far.
    input.InjectText("Añ");
    Frame();
    EXPECT_EQ(field->Text(), "Añ");
    EXPECT_EQ(told, (std::vector<std::string>{"A", "Añ"}));
    EXPECT_EQ(begun, 1) << "once for the whole edit";
    input.InjectKey("Backspace", true);
    Frame();
    EXPECT_EQ(field->Text(), "A");
    EXPECT_EQ(field->textLabel->Text(), "A");
    field->SetTextWithoutNotify("Zoe");
    // The backspace made the third call; setting the text without notifying adds none.
    EXPECT_EQ(told.size(), 3u);

    field->SetInteractable(false);
    input.InjectText("q");
    Frame();
    EXPECT_EQ(field->Text(), "Zoe");
}

TEST_F(TextInputTest, EditsInsideTheTextKeepTheCaretWhereTheyHappened) {
    field->SetText("añb");
    Tap({0, 0});
    Frame();
    // Back over "b", type two letters: they go in order before it, even next to the last character.
    input.InjectKey("Left", true);
    Frame();
    input.InjectText("xy");
    Frame();
    EXPECT_EQ(field->Text(), "añxyb");
    // Back over "y", "x" and the two-byte "ñ", then erase "a".
    for (int i = 0; i < 3; ++i) {
        // Three steps take the caret from añxy|b to a|ñxyb: "ñ" is one step although it is two
        // bytes.
        input.InjectKey("Left", true);
        Frame();
    }
    input.InjectKey("Backspace", true);
    Frame();
    EXPECT_EQ(field->Text(), "ñxyb");
    EXPECT_EQ(field->Caret(), 0u);
    input.InjectText("z");
    Frame();
    EXPECT_EQ(field->Text(), "zñxyb");
    EXPECT_EQ(field->Caret(), 1u);
}

TEST_F(TextInputTest, AHandlerMayRewriteTheTextItIsToldOf) {
    // Only digits, as a level number box does.
    field->AddListener(OwnedCallback<const std::string&>(*field, [this](const std::string& t) {
        std::string digits;
        for (char c : t)
            if (c >= '0' && c <= '9') digits += c;
        // Setting without a notice keeps this handler from being called again by its own rewrite.
        field->SetTextWithoutNotify(digits);
    }));
    // The limit applies to the rewritten text, not to the six characters typed: "1a" is cut back
    // to "1" before "2" arrives, "12b" to "12", then "3" fills the limit and "4" finds no room. A
    // limit on the raw input would have stopped at "1a2" and left "12".
    field->characterLimit = 3;
    Tap({0, 0});
    input.InjectText("1a2b34");
    Frame();
    EXPECT_EQ(field->Text(), "123");
    EXPECT_EQ(field->Caret(), 3u);
    input.InjectKey("Return", true);
    Frame();
    EXPECT_FALSE(field->IsEditing());
}

}  // namespace
}  // namespace vr::test
