/*
 * Checks how a pooled scrolling list counts its lines, reuses its items, aligns them, shrinks,
 * snaps and spreads redraws over frames. Each test calls Make, which builds and activates the
 * scene, then sets a child count and reads back the pooled nodes, the content's position or the
 * renders map. The list's draw callback fills that map, so a test that wants only the fresh draws
 * clears it first.
 */
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiFixture.h"
#include "support/TestLog.h"
#include "ui/widgets/ScrollList.h"

#include <map>

namespace vr::test {
namespace {

struct ScrollListTest : UiTest {
    Node* root = nullptr;
    Node* content = nullptr;
    Node* item = nullptr;
    ScrollView* view = nullptr;
    ScrollList* list = nullptr;
    Node* owner = nullptr;
    // Data index -> times drawn.
    std::map<int, int> renders;

    // A 600 x 800 view over a grid of 180 x 100 items, three to a line, 20 between lines.
    ScrollList& Make(std::function<void(ScrollList&)> configure = {}) {
        root = &Box(*canvas, "Grid", {0, 0}, {600, 800});
        // The root stays inactive until the list has its item, sizes and the test's own settings,
        // so that activation finds them all in place.
        root->SetActive(false);
        Node& viewport = root->AddChild("Viewport");
        viewport.Add<RectTransform>().Stretch();
        content = &viewport.AddChild("Content");
        content->Add<RectTransform>();
        item = &Box(*canvas, "item", {0, 0}, {180, 100});
        item->SetActive(false);
        view = &root->Add<ScrollView>();
        list = &root->Add<ScrollList>();
        list->Child = item;
        list->MaxPerLine = 3;
        list->itemSize = {180, 100};
        list->rowSpace = 20;
        list->columuSpace = 10;
        if (configure) configure(*list);
        root->SetActive(true);
        owner = &world.CreateNode("owner");
        list->onItemRender = ScrollList::OnItemRender(*owner, [this](int i, RectTransform&) { ++renders[i]; });
        world.Tick(0.0f);
        return *list;
    }
    RectTransform& Content() const { return *content->Get<RectTransform>(); }
    // Asks the list which data index each pooled item stands for. An item at x of 1e6 or more
    // counts as not shown, so one moved that far out is not taken for a visible row. Null means
    // that nothing shows the index.
    Node* Showing(int index) const {
        for (const auto& ref : list->Items())
            if (ref && list->IndexOf(ref->GetNode()) == index && ref->GetNode().LocalPosition().x < 1e6f)
                return &ref->GetNode();
        return nullptr;
    }
};

TEST_F(ScrollListTest, APoolOfTheVisibleLinesPlusOneIsReassignedWhenTheFirstLineChanges) {
    ScrollList& l = Make();
    l.SetChildCount(100);
    EXPECT_EQ(l.TotalCount(), 8);  // ceil(800 / 120) + 1
    EXPECT_EQ(l.Items().size(), 24u);
    EXPECT_TRUE(renders.empty());  // counting alone draws nothing
    // 100 items at three to a line take 34 lines, the last with one item, and 33 gaps: 3400 + 660
    // = 4060.
    EXPECT_FLOAT_EQ(Content().Height(), 34 * 100 + 33 * 20);

    l.ReBuild(true);
    EXPECT_EQ(renders.size(), 24u);
    EXPECT_EQ(Showing(7)->LocalPosition(), glm::vec3(190, -240, 0));

    renders.clear();
    view->SetVerticalNormalizedPosition(1.0f - 250.0f / (Content().Height() - 800.0f));  // line 2 at the top
    EXPECT_EQ(l.GetCurLineIndex(), 2);
    std::map<int, int> fresh{{24, 1}, {25, 1}, {26, 1}, {27, 1}, {28, 1}, {29, 1}};
    EXPECT_EQ(renders, fresh);
    EXPECT_EQ(Showing(24)->LocalPosition(), glm::vec3(0, -960, 0));
    EXPECT_FALSE(Showing(0));
    EXPECT_EQ(l.Items().size(), 24u);

    Content().SetAnchoredPosition({0, -30});  // pulled above the first line
    EXPECT_EQ(l.GetCurLineIndex(), 0);
}

TEST_F(ScrollListTest, AShortListIsCentredAndDoesNotScroll) {
    ScrollList& l = Make([](ScrollList& s) { s.childAlign = ScrollList::ChildAlign::UpperCenter; });
    l.SetChildCount(2);
    l.ReBuild(true);
    EXPECT_FALSE(view->vertical);
    // The two items and their gap are 370 wide, so centring them in 600 puts the first at 115.
    EXPECT_FLOAT_EQ(Showing(0)->LocalPosition().x, 300.0f - (360.0f + 10.0f) / 2.0f);
    EXPECT_FLOAT_EQ(Showing(1)->LocalPosition().x, 115.0f + 190.0f);
    // 20 lines are 2380 high, more than the view's 800, so scrolling comes back on.
    l.SetChildCount(60);
    l.ReBuild(false);
    EXPECT_TRUE(view->vertical);
}

TEST_F(ScrollListTest, ShrinkingPullsTheContentBackAndQueuedRendersAreSpreadOverFrames) {
    ScrollList& l = Make([](ScrollList& s) { s.renderCountPerFrame = 2; });
    l.SetChildCount(100);
    Content().SetAnchoredPosition({0, 3000});
    l.SetChildCount(20);  // 7 lines: 820 high
    // Only 820 - 800 = 20 is left to scroll, so the content cannot stay at 3000.
    EXPECT_FLOAT_EQ(Content().AnchoredPosition().y, 20.0f);

    l.ReBuild(true);  // the pool already shows rows 0 to 19: their redraws wait in the queue
    EXPECT_TRUE(renders.empty());
    Frame();
    EXPECT_EQ(renders.size(), 2u);
    // Two a frame need ten frames for 20 redraws; thirteen run in all. The map is keyed by index,
    // so its size stops at 20.
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(renders.size(), 20u);
}

TEST_F(ScrollListTest, AnItemSizeWithNoPitchIsReportedAndBuildsOneLine) {
    ExpectLoggedErrors({"no line pitch"});
    ScrollList& l = Make([](ScrollList& s) {
        // A height of 0 plus a spacing of 0 leaves nothing to divide the view by. The list must
        // then fall back to one line of three items, even when scrolled.
        s.itemSize = {0, 0};
        s.rowSpace = 0;
    });
    l.SetChildCount(50);
    l.ReBuild(true);
    view->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(l.TotalCount(), 1);
    EXPECT_EQ(l.GetCurLineIndex(), 0);
    EXPECT_EQ(l.Items().size(), 3u);
}

TEST_F(ScrollListTest, AHorizontalSnapRestsTheNearestLineAtTheMarkerTowardNegativeX) {
    ScrollList& l = Make([](ScrollList& s) {
        s.arrangement = ScrollList::Arrangement::Horizontal;
        s.MaxPerLine = 1;
        s.itemSize = {200, 800};
        s.columuSpace = 0;
        s.IsSnap = true;
    });
    Node& marker = Box(*canvas, "marker", {-300, 0}, {10, 10});
    l.snapCenterTran = &marker;
    item->Get<RectTransform>()->SetSizeDelta({200, 800});
    l.SetChildCount(10);
    l.ReBuild(true);
    Content().SetAnchoredPosition({-430, 0});
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(l.SnapLine(), 2);
    EXPECT_NEAR(Content().AnchoredPosition().x, -400.0f, 0.5f);
}

}  // namespace
}  // namespace vr::test
