// The merge board's guide on a headless game: the first opening starts it only with merge kits in stock, its steps
// lift the board's parts and give them back, each finish runs once, a hint closes on the first tap of its veil, and a
// hint on a piece keeps its bubble on the screen.
#include "app/GameMgr.h"
#include "app/text/TextU.h"
#include "core/NameAlert.h"
#include "core/TimeU.h"
#include "engine/widgets/RectTransform.h"
#include "meta/merge/MergeBoardU.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeGuideAlert.h"
#include "meta/merge/MergeItem.h"
#include "meta/merge/MergeView.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include "support/DesignTables.h"
#include "support/TestApp.h"

namespace vr {
namespace {

class MergeGuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::LoadDesignTables(app);
        MergeData& d = MergeData::Instance();
        d.status = 1;
        d.startTime = TimeU::Now() - 1000;
        d.endTime = TimeU::Now() + 86'400'000;
        d.guideStatus = 0;
        d.MergeShowLevel = 1;
        d.MergeItemNum = 5;
    }

    MergeView& OpenBoard() {
        AlertMgr& mgr = *AlertMgr::Instance();
        mgr.ShowAlert(NameAlert::Alert_MergeView(), AlertOpenAnim::None, AlertDim::None, {}, MergeView::PreLoad());
        EXPECT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<MergeView>(NameAlert::Alert_MergeView()) != nullptr; }));
        app.Frames(2);
        return *mgr.GetAlert<MergeView>(NameAlert::Alert_MergeView());
    }

    MergeGuideAlert* Guide() const {
        return AlertMgr::Instance()->GetAlert<MergeGuideAlert>(NameAlert::Alert_MergeGuide());
    }

    test::TestApp app;
};

// A season reset leaves nothing in stock, and the guide's first step waits for a tap on the box: it does not start.
TEST_F(MergeGuideTest, TheFirstOpeningIsGuidedOnlyWithKitsInStock) {
    MergeData::Instance().MergeItemNum = 0;
    MergeView& empty = OpenBoard();
    app.Seconds(1.0);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_FALSE(GameMgr::isMergeGuide());
    EXPECT_EQ(MergeData::Instance().guideStatus, 0) << "the guide is still owed to the next opening with kits";
    empty.OnCloseBtn();
    ASSERT_TRUE(
        app.FramesUntil([&] { return AlertMgr::Instance()->GetAlert(NameAlert::Alert_MergeView()) == nullptr; }));

    MergeData::Instance().MergeItemNum = 5;
    MergeView& board = OpenBoard();
    ASSERT_TRUE(app.FramesUntil([&] { return Guide() != nullptr; }));
    app.Frames(2);
    EXPECT_TRUE(GameMgr::isMergeGuide());
    EXPECT_EQ(MergeData::Instance().guideStatus, 1);
    EXPECT_TRUE(board.isGuide) << "the idle hint waits while a step shows";
    EXPECT_TRUE(board.Mask->ActiveSelf());
}

// A board that opens once more after its season ended, to be closed and paid out, teaches nothing: the guide is
// kept for the next season's first opening.
TEST_F(MergeGuideTest, ABoardOpenedAfterItsSeasonIsNotGuided) {
    MergeData::Instance().endTime = TimeU::Now() - 1000;
    MergeView& board = OpenBoard();
    EXPECT_TRUE(board.isFinished);
    app.Seconds(1.0);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_FALSE(GameMgr::isMergeGuide());
    EXPECT_EQ(MergeData::Instance().guideStatus, 0);
}

TEST_F(MergeGuideTest, TheTutorialLiftsEachPartInTurnAndGivesItBack) {
    MergeView& board = OpenBoard();
    ASSERT_TRUE(app.FramesUntil([&] { return Guide() != nullptr; }));
    app.Frames(2);
    MergeGuideAlert& guide = *Guide();
    Node* box = board.boxBtn.Get();
    Node* bottom = board.playBtn->Parent();
    const glm::vec3 boxAt = board.playBtn->LocalPosition();  // the two share their place
    EXPECT_EQ(box->Parent(), guide.guideRoot.Get()) << "step 1 lifts the box button";
    EXPECT_TRUE(guide.downArrow->ActiveSelf());
    EXPECT_EQ(guide.tipContent->Text(), TextU::GetText("2018005"));

    guide.OnBgClick();
    app.Frames(2);
    EXPECT_EQ(Guide(), &guide) << "a tap on the veil does nothing before the last step";

    guide.FinishFirstGuide();
    EXPECT_EQ(box->Parent(), bottom);
    EXPECT_EQ(box->LocalPosition(), boxAt) << "the box goes back to its own place";
    EXPECT_FALSE(guide.rootObj->ActiveSelf());
    app.Seconds(0.5);
    guide.FinishFirstGuide();
    app.Seconds(0.5);
    EXPECT_EQ(guide.guideStep, 2);
    Node* cells = board.itemPos.Get();
    EXPECT_EQ(cells->Parent(), guide.gridRoot.Get()) << "step 2 lifts the whole board";
    EXPECT_TRUE(guide.hand->ActiveSelf());
    EXPECT_TRUE(guide.grid->ActiveSelf());

    guide.FinishSecondGuide();
    EXPECT_NE(cells->Parent(), guide.gridRoot.Get());
    EXPECT_FALSE(guide.hand->ActiveSelf());
    // The second finish of the first step showed nothing: the board stays down.
    app.Seconds(1.0);
    EXPECT_EQ(guide.gridRoot->ChildCount(), 0u);
    EXPECT_FALSE(guide.rootObj->ActiveSelf());
    guide.OnBgClick();
    EXPECT_EQ(guide.finishedGuideStep, 2) << "the veil waits for the third step";

    guide.ShowThirdGuide();
    Node* goal = guide.guideObj3.Get();
    ASSERT_NE(goal, nullptr);
    Node* bar = board.levelIcons.Get();
    EXPECT_EQ(goal->Parent(), guide.guideRoot.Get());
    EXPECT_TRUE(guide.rightArrow->ActiveSelf());
    guide.OnBgClick();
    EXPECT_EQ(goal->Parent(), bar);
    EXPECT_FALSE(GameMgr::isMergeGuide());
    EXPECT_FALSE(board.Mask->ActiveSelf());
    EXPECT_FALSE(board.isGuide);
    ASSERT_TRUE(app.FramesUntil([&] { return Guide() == nullptr; }));
    EXPECT_EQ(MergeData::Instance().guideStatus, 1) << "the board records the guide, not the window";
}

// A hint gives its piece back on the first tap of the veil; a guide closed any other way gives back what it holds.
TEST_F(MergeGuideTest, AHintClosesOnTheFirstTapAndAnyCloseGivesPartsBack) {
    MergeData::Instance().guideStatus = 3;
    MergeView& board = OpenBoard();
    AlertMgr& mgr = *AlertMgr::Instance();
    const auto openHint = [&] {
        mgr.ShowAlert(NameAlert::Alert_MergeGuide(), AlertOpenAnim::None, AlertDim::None);
        EXPECT_TRUE(app.FramesUntil([&] { return Guide() != nullptr; }));
        return Guide();
    };
    Node* piece = board.boxBtn.Get();
    Node* home = piece->Parent();
    MergeGuideAlert* hint = openHint();
    hint->ShowRewardGuide(board, piece);
    EXPECT_EQ(piece->Parent(), hint->guideRoot.Get());
    EXPECT_TRUE(board.isGuide);
    hint->OnBgClick();
    EXPECT_EQ(piece->Parent(), home);
    EXPECT_FALSE(board.isGuide);
    ASSERT_TRUE(app.FramesUntil([&] { return Guide() == nullptr; }));

    MergeGuideAlert* top = openHint();
    top->ShowItemMaxLevelGuide(board, piece);
    EXPECT_EQ(top->guideType, MergeGuideAlert::kTopPieceHint);
    EXPECT_TRUE(top->hand->ActiveSelf());
    // However the guide closes, the part goes home.
    top->OnCloseBtn();
    ASSERT_TRUE(app.FramesUntil([&] { return Guide() == nullptr; }));
    app.Frames(2);
    EXPECT_EQ(piece->Parent(), home);
}

// A pouch dropped into the board's top row: the reward hint's bubble stays on the screen, and its arrow stands on the
// pouch, not on the level bar above the board.
TEST_F(MergeGuideTest, TheRewardHintOnATopRowPieceKeepsItsBubbleOnTheScreenAndPointsAtThePiece) {
    MergeData& d = MergeData::Instance();
    d.guideStatus = 3;
    std::vector<std::string> cells(30, "0");
    cells[0] = "13";
    d.MergeShowScore = MergeBoardU::JoinLayout(cells);
    MergeView& board = OpenBoard();
    AlertMgr::Instance()->ShowAlert(NameAlert::Alert_MergeGuide(), AlertOpenAnim::None, AlertDim::None);
    ASSERT_TRUE(app.FramesUntil([&] { return Guide() != nullptr; }));
    MergeGuideAlert* hint = Guide();
    Node* pouch = board.Cell(0)->childTransform.Get();
    ASSERT_NE(pouch, nullptr);
    hint->ShowRewardGuide(board, pouch);
    app.Frames(20);
    const float screenTop = hint->rootObj->Get<RectTransform>()->Height() / 2;
    const float bubbleTop = hint->tipBg->LocalPosition().y + hint->tipBg->Get<RectTransform>()->Height() / 2;
    EXPECT_LT(bubbleTop, screenTop) << "the bubble's text is on the screen";
    const float above = hint->downArrow->LocalPosition().y - pouch->LocalPosition().y;
    const float pouchHalf = pouch->Get<RectTransform>()->Height() / 2;
    const float arrowHalf = hint->downArrow->Get<RectTransform>()->Height() / 2;
    EXPECT_GT(above, pouchHalf) << "the arrow does not cover the pouch";
    EXPECT_LT(above, pouchHalf + arrowHalf + 40) << "the arrow's tip is on the pouch, not a row above it";
}

}  // namespace
}  // namespace vr
