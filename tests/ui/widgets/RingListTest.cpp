/*
 * Checks a scrolling list that keeps cells just for the rows in its window and reuses them as it
 * moves. The fixture builds an 800-high window over rows 100 high, and Init gives the row count,
 * after which the content's position decides which rows are placed. Tests scroll by dragging, by
 * jumping, by smooth moves or by setting the position, run frames, then compare the cells with the
 * per-row records. Rows run downward in negative y, so row r starts at -100r and the scroll
 * distance is the content's positive y.
 */
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiFixture.h"
#include "support/TestLog.h"
#include "ui/widgets/RingList.h"

#include <algorithm>

namespace vr::test {
namespace {

// A cell that remembers what it was told.
class RowCell : public RingCell {
    VR_COMPONENT(RowCell, RingCell)
public:
    int refreshes = 0;
    bool selected = false;
    void Refresh() override { ++refreshes; }
    void SetSelect(bool on) override { selected = on; }
};

struct RingListTest : UiTest {
    static constexpr float kViewHeight = 800.0f;
    static constexpr float kRowHeight = 100.0f;
    Node* root = nullptr;
    Node* content = nullptr;
    Node* templ = nullptr;
    Node* up = nullptr;
    Node* down = nullptr;
    RingList* list = nullptr;
    ScrollView* view = nullptr;

    // A 600 x 800 list of 600 x 100 rows with an arrow at each end. The list is made inactive so that its
    // settings are in place when it wakes, as a template would give them.
    RingList& Make(std::function<void(RingList&)> configure = {}) {
        root = &Box(*canvas, "List", {0, 0}, {600, kViewHeight});
        root->SetActive(false);
        Node& viewport = root->AddChild("Viewport");
        viewport.Add<RectTransform>().Stretch();
        content = &viewport.AddChild("Content");
        auto& c = content->Add<RectTransform>();
        // Anchored and pivoted at the top, the content shows its start at y 0, and raising y
        // brings later rows into the window. Y() and SetY() depend on this.
        c.SetAnchors({0, 1}, {1, 1});
        c.SetPivot({0, 1});
        c.SetSizeDelta({0, kViewHeight});
        c.SetAnchoredPosition({0, 0});
        templ = &Box(*content, "template", {0, 0}, {600, kRowHeight});
        auto& t = *templ->Get<RectTransform>();
        t.SetAnchors({0, 1}, {0, 1});
        t.SetPivot({0, 1});
        templ->Add<RowCell>();
        up = &Box(*canvas, "Up", {0, 450}, {80, 80});
        down = &Box(*canvas, "Down", {0, -450}, {80, 80});
        view = &root->Add<ScrollView>();
        list = &root->Add<RingList>();
        list->mMinScrollIcon = up;
        list->mMaxScrollIcon = down;
        // Runs while the root is still inactive, so the list wakes with the test's settings.
        if (configure) configure(*list);
        root->SetActive(true);
        world.Tick(0.0f);
        return *list;
    }
    float Y() const { return content->Get<RectTransform>()->AnchoredPosition().y; }
    void SetY(float y) { content->Get<RectTransform>()->SetAnchoredPosition({0, y}); }
    // Takes each Frame as a sixtieth of a second, so Run(1.1f) is about 66 frames.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) Frame();
    }
    // Cell objects made so far, the template aside.
    int CellsMade() const { return static_cast<int>(content->ChildCount()) - 1; }
    // EndIndex is inclusive; an empty list reports 0 and -1, so the loop does not run.
    std::vector<int> PlacedRows() const {
        std::vector<int> rows;
        for (int i = list->StartIndex(); i <= list->EndIndex(); ++i)
            if (list->GetItemAt(i)) rows.push_back(i);
        return rows;
    }
    // The placed cells are consecutive rows covering the window and each sits on its row's record.
    void ExpectWindowCovered() {
        // Example: at Y 250 the window spans -250 to -1050. Row 2 starts at -200, at or above the
        // top edge, and row 10 ends at -1100, below the bottom edge, so rows 2 to 10 cover it.
        const float top = -Y(), bottom = -Y() - kViewHeight;
        // A failed ASSERT leaves this helper, which protects the record lookups below from an
        // empty list.
        ASSERT_GT(list->GetShowCount(), 0);
        EXPECT_EQ(list->EndIndex() - list->StartIndex() + 1, list->GetShowCount());
        const auto* first = list->GetItemCacheInfo(list->StartIndex());
        const auto* last = list->GetItemCacheInfo(list->EndIndex());
        EXPECT_GE(first->startY, top - 0.01f);
        // The last row of the list may end inside the window, as nothing follows it.
        EXPECT_TRUE(list->EndIndex() == list->Size() - 1 || last->endY <= bottom + 0.01f);
        for (int row : PlacedRows()) {
            RingCell* cell = list->GetItemAt(row);
            EXPECT_FLOAT_EQ(cell->GetPointXY().y, list->GetItemCacheInfo(row)->startY) << row;
        }
    }
};

TEST_F(RingListTest, AThousandRowsDragWithAScreenfulJumpCentredAndHideArrowsASecondAfterStopping) {
    RingList& l = Make();
    l.Init(1000, nullptr, 1.0f);
    Frame();
    EXPECT_EQ(PlacedRows().front(), 0);
    ExpectWindowCovered();
    EXPECT_FLOAT_EQ(content->Get<RectTransform>()->Height(), 100000.0f);

    Run(1.1f);  // arrows keep still for a second after Init
    // Each drag moves 600 upward, so six give at most 3600 by hand, and more than 3000 must
    // arrive.
    for (int i = 0; i < 6; ++i) {
        DragPath({0, -300}, {0, 300}, 6);
        ExpectWindowCovered();
    }
    EXPECT_GT(Y(), 3000.0f);
    // At most nine rows of 100 touch a window of 800. The bound of 11 leaves a little slack, yet
    // fails if cells were made for rows passed on the way.
    EXPECT_LE(CellsMade(), 11);
    EXPECT_TRUE(up->ActiveSelf());
    EXPECT_TRUE(down->ActiveSelf());

    // Once the glide ends the arrows stay a second, then hide.
    for (int i = 0; i < 600 && view->Velocity() != glm::vec2(0.0f); ++i) Frame();
    // 0.8 seconds falls short of the one-second wait and the further 0.4 passes it.
    Run(0.8f);
    EXPECT_TRUE(up->ActiveSelf());
    Run(0.4f);
    EXPECT_FALSE(up->ActiveSelf());
    EXPECT_FALSE(down->ActiveSelf());

    l.SkipToIndex(500);
    // Row 500's middle is 50050 down the content; less half the window, 400, that is 49650.
    EXPECT_FLOAT_EQ(Y(), 49650.0f);  // row 500's middle at the window's middle
    const auto* row = l.GetItemCacheInfo(500);
    EXPECT_FLOAT_EQ((row->startY + row->endY) / 2, -Y() - kViewHeight / 2);
    ExpectWindowCovered();
    EXPECT_LE(CellsMade(), 11);
    Frame();
    EXPECT_TRUE(up->ActiveSelf());  // moved again, so they are back

    DragPath({0, -300}, {0, 300}, 6);
    // The jump must also end the glide, or the leftover speed would carry the content away from
    // the row during the next half second.
    l.SkipToIndex(500);  // in mid-glide: the jump holds
    Run(0.5f);
    EXPECT_FLOAT_EQ(Y(), 49650.0f);
    Run(0.6f);
    EXPECT_FALSE(up->ActiveSelf());
}

TEST_F(RingListTest, LinesHoldCellItemCountCellsAndTinyTemplatesCountAsFive) {
    struct Case {
        int perLine;
        int row;
        float startX, startY;
    };
    // Counts of -1 and 0 behave as one per line. With three per line, row 2 is the third in the
    // first line at 2 x (300 + 10) = 620, and row 4 is the second in the next line at 310, -110.
    for (const Case& c : {Case{-1, 1, 0, -110}, Case{0, 1, 0, -110}, Case{1, 2, 0, -220}, Case{3, 2, 620, 0},
                          Case{3, 3, 0, -110}, Case{3, 4, 310, -110}}) {
        Make([&](RingList& l) {
            l.cellItemCount = c.perLine;
            l.cellSpace = 10;
            l.cellItemSpace = 10;
        });
        // The template is resized after the list woke but before Init, so Init has to measure it.
        templ->Get<RectTransform>()->SetSizeDelta({300, 100});
        list->Init(20, nullptr, 1.0f);
        const auto* r = list->GetItemCacheInfo(c.row);
        ASSERT_TRUE(r);
        EXPECT_FLOAT_EQ(r->startX, c.startX) << c.perLine << " row " << c.row;
        EXPECT_FLOAT_EQ(r->startY, c.startY) << c.perLine << " row " << c.row;
        // The arrows hang from the canvas, not from the list's root, so they must be destroyed
        // separately before Make builds new ones.
        world.Destroy(*root);
        world.Destroy(*up);
        world.Destroy(*down);
        Frame();
    }
    Make();
    templ->Get<RectTransform>()->SetSizeDelta({2, 1});
    list->Init(3, nullptr, 1.0f);
    // Each row of height 1 counts as 5, so the third ends at 3 x 5 = 15.
    EXPECT_FLOAT_EQ(list->GetItemCacheInfo(2)->endY, -15.0f);
    EXPECT_FALSE(list->GetItemCacheInfo(3));
    EXPECT_FALSE(list->GetItemCacheInfo(-1));
}

TEST_F(RingListTest, AnEmptyListPlacesNothingAndAShortOneClampsEveryJumpToTheStart) {
    RingList& l = Make();
    l.Init(0, nullptr, 1.0f);
    // Jumping in a list without rows must be harmless and leave the indices of an empty list.
    l.SkipToIndex(3);
    Frame();
    EXPECT_EQ(l.StartIndex(), 0);
    EXPECT_EQ(l.EndIndex(), -1);
    EXPECT_EQ(l.GetShowCount(), 0);

    // Extra room after the last row: 4 x 100 + 40 = 440.
    l.lastOffset = 40;
    l.Init(4, nullptr, 1.0f);
    Frame();
    EXPECT_EQ(PlacedRows(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(content->Get<RectTransform>()->Height(), 440.0f);
    l.SkipToIndex(3);
    // Content of 440 is shorter than the window of 800, so there is no distance to scroll.
    EXPECT_FLOAT_EQ(Y(), 0.0f);

    l.SkipToIndex(9);  // no record: falls back to the last row
    EXPECT_EQ(l.currentShowIndex(), 3);
    // The jump to row 9 must also be reported in the log. The text is searched for within each
    // message, so something may stand before or after it.
    auto said = LoggedMessages();
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::string& m) {
        return m.find("skip to index 9 failed,for cache pos is null") != std::string::npos;
    }));
}

TEST_F(RingListTest, CellsLeavingTheWindowStayActiveParkedAndAreReusedFirstInFirstOut) {
    RingList& l = Make();
    l.Init(100, nullptr, 1.0f);
    Frame();
    RingCell* row0 = l.GetItemAt(0);
    RingCell* row1 = l.GetItemAt(1);
    SetY(250);  // rows 0 and 1 leave at the top, rows 8 to 10 enter at the bottom
    Frame();
    EXPECT_FALSE(l.GetItemAt(0));
    // The first parked are the first taken again.
    EXPECT_EQ(l.GetItemAt(8), row0);
    EXPECT_EQ(l.GetItemAt(9), row1);
    EXPECT_TRUE(row0->GetNode().ActiveSelf());
    EXPECT_EQ(l.StartIndex(), 2);
    EXPECT_EQ(l.EndIndex(), 10);
    SetY(0);
    Frame();
    EXPECT_EQ(l.GetItemAt(0)->GetPointXY().y, 0.0f);
    // Scrolling back makes no further cells: the count stays at the most rows shown so far.
    EXPECT_EQ(CellsMade(), 9);

    // A jump of many windows replaces the rows entirely. Rows 50 to 57 fill the window exactly, so
    // one of the nine cells can stay parked.
    SetY(5000);
    Frame();
    for (const auto& child : content->Children()) {
        auto* cell = child->Get<RowCell>();
        // The template is a child too but never a row. A parked cell holds index -1, for which
        // GetItemAt must give null, so it falls through to the checks.
        if (child.get() == templ || l.GetItemAt(cell->scrollDataIndex())) continue;
        EXPECT_EQ(cell->scrollDataIndex(), -1);
        // A parked cell is moved far out of sight instead of being deactivated.
        EXPECT_EQ(cell->GetPointXY(), glm::vec2(10000, 10000));
        EXPECT_TRUE(child->ActiveSelf());
    }
    ExpectWindowCovered();
}

TEST_F(RingListTest, SmoothMovesArriveWithinTwoUnitsAndMovesPastTheEndGoToTheContentEnd) {
    RingList& l = Make();
    l.Init(50, nullptr, 1.0f);
    Frame();
    Node& owner = world.CreateNode("owner");
    std::vector<std::string> calls;
    // The callback is tied to the owner node; calls are collected in one list so that their order
    // is checked as well.
    l.SetMoveStartCallback(OwnedCallback<int>(owner, [&](int r) { calls.push_back("start " + std::to_string(r)); }));
    l.SetMoveCompleteCallback(OwnedCallback<int>(owner, [&](int r) { calls.push_back("done " + std::to_string(r)); }));

    l.MoveToIndex(20, false);
    EXPECT_TRUE(l.IsMoving());
    Run(3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 20", "done 20"}));
    // Row 20's middle is at 2050, less 400 is 1650.
    EXPECT_NEAR(Y(), 1650.0f, 2.0f);
    EXPECT_NE(Y(), 1650.0f);  // not snapped onto the target
    EXPECT_FALSE(l.IsMoving());
    ExpectWindowCovered();

    calls.clear();
    l.MoveToIndex(50, false);
    Run(3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 50", "done 50"}));
    // Row 50 is one past the last, so the target is the content's end, 50 x 100 - 800 = 4200, yet
    // the callbacks still carry the number asked for.
    EXPECT_NEAR(Y(), 4200.0f, 2.0f);
    EXPECT_EQ(l.EndIndex(), 49);

    calls.clear();
    const float before = Y();
    l.MoveToIndex(-3, false);  // a negative row moves nothing and never finishes
    Run(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start -3"}));
    EXPECT_FALSE(l.IsMoving());
    EXPECT_EQ(Y(), before);
}

TEST_F(RingListTest, ArrowsStayPutAfterAnAutomaticMoveAndAPressMovesToTheEnds) {
    RingList& l = Make();
    l.Init(50, nullptr, 1.0f);
    // Clears the selection, which otherwise could decide where an arrow press goes.
    l.SetSelectIndex(-1);
    Run(1.5f);
    EXPECT_FALSE(up->ActiveSelf());  // still at the start: hidden once the list was still

    l.MoveToIndex(25, true);
    // 0.9 seconds is inside the wait of one second, and the further 0.5 is past it.
    Run(0.9f);
    EXPECT_FALSE(up->ActiveSelf());  // an automatic move leaves the arrows alone for a second
    Run(0.5f);
    EXPECT_TRUE(up->ActiveSelf());

    // Taps the middle of the Down box, which lies below the window's lower edge at -400.
    Tap({0, -450});  // the end arrow, nothing selected: to the last row
    EXPECT_EQ(l.ScrollToIndex(), 49);
    Run(0.5f);
    Tap({0, 450});
    EXPECT_EQ(l.ScrollToIndex(), 0);
}

TEST_F(RingListTest, HoldingAnArrowWithPressMovesOnKeepsScrollingUntilReleased) {
    RingList& l = Make([](RingList& r) { r.mPressMoveOpen = true; });
    l.Init(200, nullptr, 1.0f);
    l.SetSelectIndex(-1);
    l.SkipToIndex(100);
    Run(1.1f);
    SetY(Y() + 1.0f);  // stir it so that the arrows show
    Frame();
    ASSERT_TRUE(down->ActiveSelf());
    Press({0, -450});
    Run(4.0f);  // the move to the last row, then on at the hold's pace: already at the end
    // The content's end: 200 x 100 - 800 = 19200. A smooth move stops within two units of its
    // target, hence the tolerance of 2.5.
    EXPECT_NEAR(Y(), 19200.0f, 2.5f);
    Release({0, -450});
    Frame();
    // Moves off the end, so that the up arrow has room to scroll.
    l.MoveToIndex(100, false);
    Run(3.0f);
    SetY(Y() + 1.0f);
    Frame();
    ASSERT_TRUE(up->ActiveSelf());
    const float centred = Y();
    Press({0, 450});
    Frame();
    // The press has started a move to the first row; a negative row replaces it with no move at
    // all.
    l.MoveToIndex(-1, false);  // no smooth move left: the hold alone scrolls
    Run(0.5f);
    EXPECT_LT(Y(), centred - 50.0f);
    Release({0, 450});
    Frame();
    // Taken a frame after the release, so the check below proves that the hold's scrolling has
    // ended.
    const float released = Y();
    Run(0.5f);
    EXPECT_FLOAT_EQ(Y(), released);
}

TEST_F(RingListTest, SingleAndMultiSelectionAskTheWindowAndUndoARefusal) {
    RingList& l = Make();
    l.Init(20, nullptr, 1.0f);
    Frame();
    Node& owner = world.CreateNode("owner");
    std::vector<int> asked;
    bool allow = true;
    // The callback's result decides the change: false makes the list restore the selection it had.
    l.SetToggleCallback({owner, [&](int r) {
                             asked.push_back(r);
                             return allow;
                         }});
    // Calls the cell's own handler instead of tapping. The row must be placed, which rows 0 to 7
    // are at the start.
    auto tap = [&](int row) { l.GetItemAt(row)->OnSelectCallback(); };

    tap(3);
    EXPECT_EQ(l.GetSelectIndex(), 3);
    EXPECT_TRUE(static_cast<RowCell*>(l.GetItemAt(3))->selected);
    tap(3);  // again: nothing, unless re-selection is on
    EXPECT_EQ(asked, (std::vector<int>{3}));
    // From here a tap on the selected row asks the window again.
    l.IsReSelectEventOpen = true;
    tap(3);
    EXPECT_EQ(asked, (std::vector<int>{3, 3}));
    allow = false;
    tap(5);
    EXPECT_EQ(l.GetSelectIndex(), 3);
    // The cell that was tapped must be drawn unselected as well, not just the stored index
    // restored.
    EXPECT_FALSE(static_cast<RowCell*>(l.GetItemAt(5))->selected);

    l.SetMultiSelect(true);
    l.SetSelectIndexList(std::make_shared<std::vector<int>>(std::vector<int>{1, 4, 6}));
    // Row 4 is in the list, so a tap asks to take it out. Putting it back at the end would give 1,
    // 6, 4 and change the order.
    tap(4);  // refused removal puts it back where it was
    EXPECT_EQ(*l.GetSelectIndexList(), (std::vector<int>{1, 4, 6}));
    tap(2);
    EXPECT_EQ(*l.GetSelectIndexList(), (std::vector<int>{1, 4, 6}));
    allow = true;
    tap(2);
    // An accepted row is appended, so the list keeps the order of selection, not of rows.
    EXPECT_EQ(*l.GetSelectIndexList(), (std::vector<int>{1, 4, 6, 2}));
    EXPECT_TRUE(static_cast<RowCell*>(l.GetItemAt(2))->selected);
    // -1 empties the multiple selection too and redraws the cells that were selected.
    l.SetSelectIndex(-1);
    EXPECT_TRUE(l.GetSelectIndexList()->empty());
    EXPECT_FALSE(static_cast<RowCell*>(l.GetItemAt(2))->selected);
}

TEST_F(RingListTest, PageDragsStepRowsAndAStepToNoRowLeavesTheViewOffAndStill) {
    RingList& l = Make([](RingList& r) {
        r.mDragEffect = RingList::DragEffect::PageByPage;
        r.dragMoveItemCount = 3;
    });
    l.Init(20, nullptr, 1.0f);
    // Starts from row 15, so one drag of three rows asks for 18, which still exists, and a second
    // asks for 21, past the last row 19.
    l.SkipToIndex(15);
    DragPath({0, -200}, {0, 100}, 3);  // upward: later rows
    EXPECT_EQ(l.ScrollToIndex(), 18);
    // While pages are stepped the scroll view is switched off, so it cannot glide against the
    // list's own move.
    EXPECT_FALSE(view->Enabled());
    Run(2.0f);
    // Centring row 18 would need 1850 - 400 = 1450, more than the furthest scroll of 2000 - 800 =
    // 1200, so the move ends there.
    EXPECT_NEAR(Y(), 1200.0f, 2.0f);
    const float rested = Y();
    DragPath({0, -200}, {0, 100}, 3);  // row 21 does not exist
    Run(0.5f);
    EXPECT_EQ(l.currentShowIndex(), 18);
    EXPECT_EQ(Y(), rested);
    EXPECT_FALSE(view->Enabled());
}

TEST_F(RingListTest, DraggingPastTheEndAsksForMoreAndATeardownDropsTheWindowsCallbacks) {
    RingList& l = Make();
    l.Init(12, nullptr, 1.0f);
    l.SkipToEnd();
    // 12 x 100 - 800 = 400, the furthest scroll, so the drag that follows pulls past the end from
    // its first step.
    EXPECT_FLOAT_EQ(Y(), 400.0f);
    Node& owner = world.CreateNode("owner");
    int more = 0, toEnd = 0;
    l.SetDragMoreCallback(OwnedCallback<>(owner, [&] { ++more; }));
    l.SetDragToEndCallback(OwnedCallback<>(owner, [&] { ++toEnd; }));
    Press({0, -200});
    Frame();
    // Four steps of 80 pull 320 upward over several frames. Each callback must still come once for
    // the whole drag.
    for (int i = 1; i <= 4; ++i) {
        MoveTo({0, -200.0f + 80.0f * static_cast<float>(i)});
        Frame();
    }
    Release({0, 120});
    Frame();
    EXPECT_EQ(more, 1);
    EXPECT_EQ(toEnd, 1);

    // After the teardown the same kind of drag must not reach the window's callback, and the list
    // holds no rows.
    l.DestroyComponent();
    Run(1.0f);
    DragPath({0, -200}, {0, 200}, 4);
    EXPECT_EQ(more, 1);
    EXPECT_EQ(l.Size(), 0);
}

}  // namespace
}  // namespace vr::test
