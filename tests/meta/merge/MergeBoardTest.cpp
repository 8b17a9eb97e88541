// The merge board: its saved strings and deadlines, and the board window's rules on a headless game: building the
// board from the record, merges and what they drop, pieces that wait for room, top pieces and boxes.
#include "app/player/PlayerData.h"
#include "core/NameAlert.h"
#include "core/TimeU.h"
#include "meta/merge/MergeBoardU.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeItem.h"
#include "meta/merge/MergeView.h"
#include "meta/merge/MergeWindowView.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/DesignTables.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

TEST(MergeBoardUTest, ABubbleMadeAtAnInstantEndsFiveMinutesLaterInTicksOfUtcMinusEight) {
    // The instant is in milliseconds since the Unix epoch. Deadlines are in ticks of 100 ns
    // counted from year 1, so there are 10,000 ticks to a millisecond and 621'355'968'000'000'000
    // ticks lie before the epoch.
    constexpr int64_t kT = 1'767'225'600'000;
    // The 28'500'000 is eight hours less five minutes: 28'800'000 ms for the UTC-8 clock minus the
    // bubble's life of 300'000 ms. ToTicks applies the same clock shift without the five minutes,
    // which is why the lines below add their own offsets.
    EXPECT_EQ(MergeBoardU::BubbleDeadline(kT), (kT - 28'500'000) * 10'000 + 621'355'968'000'000'000);
    const int64_t deadline = MergeBoardU::ToTicks(kT + 249'000);
    EXPECT_EQ(MergeBoardU::Remaining(deadline, kT), "04:09");
    // 3909 seconds are 1 h 5 min 9 s, and the text keeps the minutes within the hour, so a wait of
    // over an hour reads like a short one.
    EXPECT_EQ(MergeBoardU::Remaining(MergeBoardU::ToTicks(kT + 3'909'000), kT), "05:09") << "the hours are not shown";
    // The clock here stands 51 seconds past the deadline. The remaining time stops at zero and
    // does not turn negative.
    EXPECT_EQ(MergeBoardU::Remaining(deadline, kT + 300'000), "00:00");
}

TEST(MergeBoardUTest, CellTextsGiveTheirPieceAndDeadline) {
    EXPECT_EQ(MergeBoardU::CellId("7"), 7);
    // A bubble's cell text is its piece id, an underscore and the deadline in ticks. A plain piece
    // has the id alone, so the missing deadline below is what tells the two apart.
    EXPECT_EQ(MergeBoardU::CellId("5_638000000000000000"), 5);
    EXPECT_EQ(MergeBoardU::CellId("lace"), 0) << "text that is no number is an empty cell";
    EXPECT_EQ(MergeBoardU::CellDeadline("5_638000000000000000"), 638'000'000'000'000'000);
    EXPECT_FALSE(MergeBoardU::CellDeadline("5"));
    // Three texts are padded with "0" up to the 30 cells of the board. The gap in the middle stays
    // an empty text and keeps its index, or the 3 would slide from cell 2 to cell 1.
    const std::vector<std::string> cells = MergeBoardU::SplitLayout("1||3");
    ASSERT_EQ(cells.size(), 30u);
    EXPECT_EQ(cells[1], "") << "empty texts are kept in place";
    EXPECT_EQ(cells[2], "3");
    EXPECT_EQ(cells[29], "0");
    EXPECT_EQ(MergeBoardU::JoinLayout(MergeBoardU::SplitLayout("")).size(), 59u) << "30 zeros, 29 bars";
}

TEST(MergeBoardUTest, ALayoutLongerThanTheBoardIsCutWithAnErrorNamingWhatIsLeftOut) {
    test::ExpectLoggedErrors({"holds 32 cells"});
    std::vector<std::string> texts(30, "1");
    texts.insert(texts.end(), {"13", "17"});
    const std::vector<std::string> cells = MergeBoardU::SplitLayout(MergeBoardU::JoinLayout(texts));
    EXPECT_EQ(cells, std::vector<std::string>(30, "1"));
    const std::vector<std::string> logged = test::LoggedMessages();
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
        // Two extra texts on 30 ones make 32 cells, so the message must give both the surplus of 2
        // and the cut pieces themselves, 13 and 17.
        return line.find("MergeShowScore) holds 32 cells, 2 more than the board") != std::string::npos &&
               line.find("(13|17)") != std::string::npos;
    })) << "the error names the record and the cells it leaves out";
}

TEST(MergeBoardUTest, WaitingPiecesEntriesAreWrittenAndReadBack) {
    struct Case {
        std::vector<int32_t> waiting, handouts;
        std::string text;
    };
    // An entry is the grid, an underscore, the waiting ids, then a plus sign and the hand-outs.
    // The plus stays when nothing waits, since otherwise "12_7,8" would read back as waiting
    // pieces. With both lists empty the text is empty too, without even the grid.
    for (const Case& c : {Case{{}, {}, ""}, Case{{3, 4}, {}, "12_3,4"}, Case{{}, {7, 8}, "12_+7,8"},
                          Case{{3, 4}, {7, 8}, "12_3,4+7,8"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MergeBoardU::SaveEntry(12, c.waiting, c.handouts), c.text);
    }
    // Six texts stand between the bars. The empty one and "x_5" drop out, while "9_" stays because
    // it has a grid, even though it lists no pieces.
    const std::vector<MergeBoardU::Entry> entries = MergeBoardU::SplitSaveIds("7_13,17||3_+1,2|x_5|12_3,4+7,8|9_");
    ASSERT_EQ(entries.size(), 4u) << "empty entries and entries without a grid are left out";
    EXPECT_EQ(entries[0].grid, 7);
    EXPECT_EQ(entries[0].waiting, "13,17");
    EXPECT_EQ(entries[1].waiting, "");
    EXPECT_EQ(entries[1].handouts, "1,2");
    EXPECT_EQ(entries[2].handouts, "7,8");
    EXPECT_EQ(entries[3].grid, 9);
    // An id that cannot be read becomes 0 in its place, so the ids after it keep their positions.
    EXPECT_EQ(MergeBoardU::ParseIds("13,x,17"), (std::vector<int32_t>{13, 0, 17}));
    EXPECT_TRUE(MergeBoardU::ParseIds("").empty());
    // Each reward is an id and a count, and the id is repeated count times in the order given: one
    // 17, then two 13s.
    EXPECT_EQ(MergeBoardU::ExpandReward("17_1|13_2"), (std::vector<int32_t>{17, 13, 13}));
    EXPECT_EQ(MergeBoardU::ExpandReward("13_100000000").size(), 60u) << "an absurd count is held to the board's size";
}

// A board window on a headless game with the shipped tables and a season running.
class MergeBoardWindowTest : public ::testing::Test {
protected:
    // MergeData is a singleton, so the season's fields get known values before each test. Open
    // sets the saved board and the waiting pieces, and a test that needs another level or season
    // end overrides it before calling Open.
    void SetUp() override {
        test::LoadDesignTables(app);
        MergeData& d = MergeData::Instance();
        d.status = 1;
        d.startTime = TimeU::Now() - 1000;
        // One day in milliseconds. With the start a second in the past, the present lies inside
        // the season for the whole test.
        d.endTime = TimeU::Now() + 86'400'000;
        d.guideStatus = 3;
        d.MergeShowLevel = 5;
        // Opening a board with an unpaid gown pays its reward and sets this flag. Setting it
        // beforehand keeps those coins out of tests that compare coin totals.
        d.MergeGetBigReward = true;
        d.MergeItemNum = 3;
    }

    // Puts the layout and waiting entries into the record and then shows the window, in that
    // order, because the board is built from the record. Leaving out the second argument clears
    // any waiting entries already there.
    MergeView& Open(const std::string& layout, const std::string& waiting = {}) {
        MergeData& d = MergeData::Instance();
        d.MergeShowScore = layout;
        d.MergeSaveID = waiting;
        AlertMgr& mgr = *AlertMgr::Instance();
        mgr.ShowAlert(NameAlert::Alert_MergeView(), AlertOpenAnim::None, AlertDim::None, {}, MergeView::PreLoad());
        // The window is not there at once after ShowAlert, so frames are run until it can be
        // found. A fatal ASSERT cannot be used here, as it needs a function that returns void.
        EXPECT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<MergeView>(NameAlert::Alert_MergeView()) != nullptr; }));
        // Keep this below the five frames between releases of waiting pieces, or the tests that
        // check waiting lists right after opening would find them already shortened.
        app.Frames(2);
        return *mgr.GetAlert<MergeView>(NameAlert::Alert_MergeView());
    }

    // A layout of 30 cells: the given ones, the rest empty.
    static std::string Layout(std::initializer_list<std::pair<int, std::string>> cells) {
        std::vector<std::string> texts(30, "0");
        // The grid must be 0 to 29, since the index is not checked. If a grid is given twice, the
        // later text wins.
        for (const auto& [grid, text] : cells) texts[static_cast<size_t>(grid)] = text;
        return MergeBoardU::JoinLayout(texts);
    }

    // Reads the saved record and not the window's own cells, so each check on it also shows that
    // the change was saved. The text is returned by value because the split vector is a temporary.
    static std::string Cell(int grid) { return MergeBoardU::SplitLayout(MergeData::Instance().MergeShowScore)[grid]; }

    test::TestApp app;
};

TEST_F(MergeBoardWindowTest, BuildingTheBoardBurstsExpiredBubblesAndRestoresWhatPiecesHold) {
    const int64_t now = TimeU::Now();
    const std::string live = MergeBoardU::BubbleText(4, MergeBoardU::BubbleDeadline(now));
    const std::string gone = MergeBoardU::BubbleText(6, MergeBoardU::ToTicks(now - 1000));
    // Of the four waiting entries, cell 3 has pieces to place and cell 2 has hand-outs for its top
    // piece. Grid 31 lies off the board and cell 5 holds no piece that could carry an entry.
    MergeView& view = Open(Layout({{0, live}, {1, gone}, {2, "11"}, {3, "8"}}), "3_13,17|31_1|5_2|2_+1,2");
    EXPECT_EQ(Cell(0), live);
    EXPECT_EQ(Cell(1), "13") << "a bubble whose time ran out while the board was closed is a coin pouch";
    // Two bubbles were saved, but the expired one is no longer counted after it burst.
    EXPECT_EQ(view.haveQiPaoNum, 1);
    EXPECT_EQ(view.mergeSaveItems, (std::vector<int32_t>{3})) << "grid 31 and the empty cell 5 are skipped";
    EXPECT_EQ(view.mergeSaveMaxItems, (std::vector<int32_t>{2}));
    EXPECT_EQ(view.Cell(3)->GetSaveItemStr(), "3_13,17");
    EXPECT_EQ(view.Cell(2)->GetSaveItemStr(), "2_+1,2");
    // There is room, so the pieces waiting in cell 3 come out, one every fifth frame.
    app.Frames(10);
    EXPECT_TRUE(view.mergeSaveItems.empty());
    EXPECT_EQ(view.Cell(3)->GetSaveItemCount(), 0);
    // Once cell 3 has let out both pieces its entry leaves the record, and the two skipped entries
    // are gone as well. The hand-outs stay, because they come out by tapping and not by
    // themselves.
    EXPECT_EQ(MergeData::Instance().MergeSaveID, "2_+1,2");
    int pieces = 0;
    for (int grid = 0; grid < 30; ++grid)
        if (Cell(grid) == "13" || Cell(grid) == "17") ++pieces;
    EXPECT_EQ(pieces, 3) << "the burst bubble's pouch and the two pieces that came out";
    view.OnCloseBtn();
    AlertMgr& mgr = *AlertMgr::Instance();
    EXPECT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(NameAlert::Alert_MergeView()) == nullptr; }));
}

TEST_F(MergeBoardWindowTest, DropsMergeTwinsSwapOthersAndLeaveTopPiecesAndBubblesAlone) {
    const std::string bubble = MergeBoardU::BubbleText(4, MergeBoardU::BubbleDeadline(TimeU::Now()));
    MergeView& view = Open(Layout({{0, "4"}, {1, "4"}, {2, "11"}, {3, "11"}, {4, "4"}, {5, bubble}, {6, "9"}}));
    // The first cell is the one dragged and the second is the target. The merged piece appears in
    // the target and the dragged cell is left empty.
    view.ChangeTwoItem(*view.Cell(0), *view.Cell(1));
    EXPECT_EQ(Cell(0), "0");
    EXPECT_EQ(Cell(1), "5") << "4 on 4 makes 5 in the target cell";
    // Both cells read 11 whether the pieces swapped or stayed, so this shows only that no merge
    // took place.
    view.ChangeTwoItem(*view.Cell(2), *view.Cell(3));
    EXPECT_EQ(Cell(2), "11");
    EXPECT_EQ(Cell(3), "11") << "top pieces do not merge";
    view.ChangeTwoItem(*view.Cell(4), *view.Cell(5));
    // The whole text moves, deadline included, so the bubble keeps its remaining time in its new
    // cell.
    EXPECT_EQ(Cell(4), bubble) << "a twin on a live bubble swaps with it";
    EXPECT_EQ(Cell(5), "4");
    view.ChangeTwoItem(*view.Cell(6), *view.Cell(7));
    EXPECT_EQ(Cell(6), "0");
    EXPECT_EQ(Cell(7), "9") << "a drop on an empty cell moves the piece";
}

TEST_F(MergeBoardWindowTest, DropsWithoutRoomWaitInTheMergedPieceAndComeOutAsCellsFree) {
    // A full board but for two sevens: their merge frees one cell, and of the two pieces that a new 8 drops (a box
    // and a pouch) one lands there and one waits. No bubbles: the season has made all it may.
    std::vector<std::string> texts(30, "1");
    texts[0] = "7";
    texts[1] = "7";
    // With the count of bubbles made already past the limit, the merge cannot add a bubble, which
    // would upset the count of drops below.
    MergeData::Instance().MergeMaxQiPaoNum = MergeView::kMostBubblesMade + 1;
    MergeView& view = Open(MergeBoardU::JoinLayout(texts));
    view.ChangeTwoItem(*view.Cell(0), *view.Cell(1));
    EXPECT_EQ(Cell(1), "8");
    int placed = 0;
    for (int grid = 0; grid < 30; ++grid)
        if (grid != 1 && Cell(grid) != "1") ++placed;
    EXPECT_EQ(placed, 1) << "the one free cell took one drop";
    // The list holds the grid of the piece that keeps the waiting ones, here the new 8 in cell 1,
    // not the ids of what waits.
    EXPECT_EQ(view.mergeSaveItems, (std::vector<int32_t>{1}));
    EXPECT_EQ(view.Cell(1)->GetSaveItemCount(), 1);
    EXPECT_FALSE(MergeData::Instance().MergeSaveID.empty());
    // A box opened while pieces wait does nothing and spends nothing.
    view.Cell(5)->ItemInit();
    // Saving puts the emptied cell into the record. Without it the record could still show the old
    // 1 in cell 5, and the check that something came out there would prove nothing.
    view.SaveItem();
    const int32_t stock = MergeData::Instance().MergeItemNum;
    // No frame has run since cell 5 was freed, so the piece is still waiting although there is now
    // room for it.
    view.OnClickBox();
    EXPECT_EQ(MergeData::Instance().MergeItemNum, stock);
    // Six frames are enough for one release, as pieces come out every fifth frame.
    app.Frames(6);
    EXPECT_NE(Cell(5), "0") << "the waiting piece came out into the freed cell";
    EXPECT_TRUE(view.mergeSaveItems.empty());
    EXPECT_EQ(MergeData::Instance().MergeSaveID, "");
}

TEST_F(MergeBoardWindowTest, ATopPieceHandsOutItsListAndGoesWhenEmpty) {
    MergeView& view = Open(Layout({{0, "11"}}), "0_+13,1");
    MergeItem& top = *view.Cell(0);
    // The first tap hands out nothing. The second gives the 13 from the front of the list and
    // leaves the 1, and the third gives the 1 and removes the top piece.
    top.OnClick();
    top.OnClick();
    EXPECT_EQ(top.GetSaveMaxItemCount(), 1);
    EXPECT_EQ(MergeData::Instance().MergeSaveID, "0_+1") << "the shortened list is what a reopening restores";
    top.OnClick();
    EXPECT_EQ(Cell(0), "0") << "the last hand-out takes the top piece with it";
    EXPECT_TRUE(view.mergeSaveMaxItems.empty());
    int pieces = 0;
    // Starts past cell 0, where the top piece stood, so what is counted is the two pieces it
    // handed out.
    for (int grid = 1; grid < 30; ++grid)
        if (Cell(grid) != "0") ++pieces;
    EXPECT_EQ(pieces, 2);
}

TEST_F(MergeBoardWindowTest, ABoxShowsItsContentsOnTheFirstTapAndPaysOnTheSecond) {
    MergeView& view = Open(Layout({{3, "17"}, {4, "13"}}));
    // Taken before either piece is opened, so the sum at the end also requires that the box in
    // cell 3 adds no coins of its own.
    const int32_t coins = PlayerData::Instance().CoinCount();
    view.Cell(3)->OnClick();
    EXPECT_EQ(Cell(3), "17");
    view.Cell(3)->OnClick();
    EXPECT_EQ(Cell(3), "0") << "the opened box leaves the board";
    view.Cell(4)->OnClick();
    view.Cell(4)->OnClick();
    EXPECT_EQ(Cell(4), "0");
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins + 10) << "the coin pouch paid its 10 coins";
}

TEST_F(MergeBoardWindowTest, ABubbleWaitsForItsDialogThenBurstsIntoAPouch) {
    MergeView& view = Open(Layout({{8, MergeBoardU::BubbleText(6, MergeBoardU::BubbleDeadline(TimeU::Now()))}}));
    MergeItem& cell = *view.Cell(8);
    EXPECT_TRUE(cell.isHaveAD);
    // Stands in for the open dialog. The flag alone holds back the burst, so no window has to be
    // shown.
    cell.isShowTip = true;
    // Its time runs out while the board is open.
    cell.mergeIcon->endTime = MergeBoardU::ToTicks(TimeU::Now() - 1000);
    app.Seconds(2);
    EXPECT_EQ(MergeBoardU::CellId(Cell(8)), 6) << "a bubble whose dialog is open waits for the answer";
    // Closing the dialog lifts the hold. The burst may come a little later, which is why time is
    // run before the check.
    cell.mergeIcon->OnCloseTip();
    app.Seconds(1.5);
    EXPECT_EQ(Cell(8), "13");
    EXPECT_EQ(view.haveQiPaoNum, 0);
}

TEST_F(MergeBoardWindowTest, PayingExactlyTheBubblesPriceKeepsThePiece) {
    MergeView& view = Open(Layout({{8, MergeBoardU::BubbleText(6, MergeBoardU::BubbleDeadline(TimeU::Now()))}}));
    // The price is read from the piece's own table row, so the test still holds if the row
    // changes. Owning exactly that much is the boundary: it must be enough, and it leaves 0 coins.
    const int32_t price = view.Cell(8)->mergeItemVo->Gold;
    PlayerData::Instance().SetCoinCount(price);
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path = NameAlert::Alert_MergeWindowView();
    mgr.ShowAlert(path, AlertOpenAnim::None, AlertDim::None,
                  OpenedAs<MergeWindowView>([&view](MergeWindowView& dialog) {
                      // Runs on the dialog once it is open and ties it to cell 8, which is how the
                      // purchase below finds its bubble.
                      dialog.OpenGetPaoView(2, view.Cell(8), OwnedCallback<>([] {}));
                  }));
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<MergeWindowView>(path) != nullptr; }));
    app.Frames(2);
    // The dialog itself sets the flag that keeps an expired bubble from bursting while the player
    // decides.
    EXPECT_TRUE(view.Cell(8)->isShowTip);
    mgr.GetAlert<MergeWindowView>(path)->OnClickGetPao_buy();
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 0);
    // The text is the bare id with no underscore and deadline, so a later opening restores a plain
    // piece that cannot expire.
    EXPECT_EQ(Cell(8), "6") << "the piece stays, free of its bubble";
    EXPECT_EQ(view.haveQiPaoNum, 0);
    EXPECT_FALSE(view.Cell(8)->isHaveAD);
}

TEST_F(MergeBoardWindowTest, AGownMadeInABoardThatClosedUnpaidIsPaidOnceAtTheNextOpening) {
    MergeData& d = MergeData::Instance();
    // Level 11 with the reward flag cleared is the state of a gown that was made but not yet paid.
    d.MergeShowLevel = 11;
    d.MergeGetBigReward = false;
    const int32_t coins = PlayerData::Instance().CoinCount();
    MergeView& view = Open(Layout({{0, "11"}}));
    EXPECT_TRUE(d.MergeGetBigReward);
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins + 1000) << "row 22 pays 1000 coins among its rewards";
    view.OnCloseBtn();
    AlertMgr& mgr = *AlertMgr::Instance();
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(NameAlert::Alert_MergeView()) == nullptr; }));
    mgr.CloseAllAlert();
    app.Frames(2);
    // Open rewrites the layout and waiting entries but leaves the reward flag as the first opening
    // set it. The same board therefore adds nothing, and the total stays at one payment of 1000.
    Open(Layout({{0, "11"}}));
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins + 1000);
}

TEST_F(MergeBoardWindowTest, ClosingTheBoardAfterItsSeasonPaysWhatItLeftOnce) {
    MergeData& d = MergeData::Instance();
    // Replaces the end from SetUp with one already past. The window still opens, but as finished,
    // and the settling is left to its closing.
    d.endTime = TimeU::Now() - 1000;
    const int32_t coins = PlayerData::Instance().CoinCount();
    MergeView& view = Open(Layout({{2, "13"}, {3, "14"}, {4, "5"}}));
    EXPECT_TRUE(view.isFinished);
    view.OnCloseBtn();
    app.Seconds(1);
    EXPECT_EQ(d.status, 0);
    EXPECT_EQ(d.MergeShowScore, "") << "the closed season's board is gone";
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins + 40) << "a pouch (10) and a purse (30); the bow pays nothing";
}

// The gown's contents tip stands a little right of its place in the layout however often the box is tapped.
TEST_F(MergeBoardWindowTest, TheGownsTipStandsInOnePlaceAtEveryTapOfTheBox) {
    MergeView& view = Open(Layout({}));
    RectTransform& content = *view.bigRewardTip->content.Get();
    // Read before the first tap, as the tip is shifted from here and later readings would include
    // the shift.
    const float laidOut = content.AnchoredPosition().x;
    view.OnClickUpBox();
    app.Seconds(0.5);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, laidOut + 100.0f);
    // A shift added to the current position at each showing would pile up: 100 after the first
    // tap, 400 after these three more. The place must come from the layout each time.
    for (int tap = 0; tap < 3; ++tap) {
        view.bigRewardTip->Hide(false);
        view.OnClickUpBox();
        app.Seconds(0.5);
    }
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, laidOut + 100.0f);
}

// The level bar's strip glides to its end, where the gown is, rather than jumping there.
TEST_F(MergeBoardWindowTest, TheLevelBarGlidesToItsEnd) {
    MergeView& view = Open(Layout({}));
    ScrollView& bar = *view.contentRect.Get();
    // Starts the strip at the far end from the gown, so there is a distance to glide over.
    bar.SetHorizontalNormalizedPosition(0.0f);
    view.ScrollToEnd();
    app.Seconds(0.1);
    // A value strictly between the two ends after 0.1 s rules out both a jump and a strip that has
    // not moved. By 0.4 s in all it must have arrived, so a longer glide would fail the last
    // check.
    EXPECT_GT(bar.HorizontalNormalizedPosition(), 0.0f);
    EXPECT_LT(bar.HorizontalNormalizedPosition(), 1.0f);
    app.Seconds(0.3);
    EXPECT_FLOAT_EQ(bar.HorizontalNormalizedPosition(), 1.0f);
}
}  // namespace
}  // namespace vr
