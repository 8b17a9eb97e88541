/*
 * Puts single pieces through their life on small boards: hits, covering layers, removal, sorting
 * raises, resting, watchdog reports and falling. A hit has two steps, which many tests rely on:
 * PreSubHp reserves it by lowering Hp and raising LockCount, and BeAttacked lands it by lowering
 * ShowHp and LockCount. The piece leaves the board when ShowHp reaches 0. A piece that is off its
 * cell counts as a guest and refuses hits. The watchdog tests leave a piece in a state that should
 * not last and wait for the logged error.
 */
#include "elements/ElementSprite.h"

#include "board/BoardFixture.h"
#include "core/MotionTuning.h"
#include "core/QMC.h"
#include "debug/DebugMgr.h"
#include "elements/ComboHolds.h"
#include "elements/layers/ChainLock.h"
#include "elements/layers/Cloud.h"
#include "elements/main/JewelSprite.h"
#include "play/PlayBoard.h"
#include "support/TestLog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vr {
namespace {

// Rows for the kinds these tests make: a three-hit piece whose two-hit row exists but whose one-hit row does not, a
// sky and a cover that each take one hit.
void AddRows() {
    // Weight and TargetWeight differ within a row and between the rows, so the number a lookup
    // returns shows which row and which column it came from.
    test::AddElementRow({.Id = "Brick3", .Weight = 30, .TargetWeight = 7, .Hp = 3, .isCanBeAttack = 1});
    test::AddElementRow({.Id = "Brick2", .Weight = 20, .TargetWeight = 5, .Hp = 2, .isCanBeAttack = 1});
    test::AddElementRow({.Id = "Haze", .Hp = 1, .isCanBeAttack = 1, .isCanDestroy = 1, .isCanBeSide = 1});
    // isCanBeSide is 0 here and 1 for Haze. This is the value that makes the lock refuse hits from
    // a neighbouring cell.
    test::AddElementRow({.Id = "StiffLock", .Hp = 1, .isCanBeAttack = 1, .isCanDestroy = 1, .isCanBeSide = 0});
}

// A piece that counts its landings and the side hits it takes.
class CountingPiece : public ElementSprite {
    VR_COMPONENT(CountingPiece, ElementSprite)
public:
    int landings = 0;
    // The base version is not called, so a landing is only counted and plays no animation.
    void PlayMoveEndAnim() override { ++landings; }
};

class ElementSpriteTest : public test::PlayBoardTest {
protected:
    // The rows must exist before MakeLayer is called, since its layers are tied to them by voId.
    ElementSpriteTest() { AddRows(); }

    template <typename T>
    T& MakeLayer(std::string_view voId) {
        Node& node = GetWorld().CreateNode("layer");
        // The node is off while the component is added and given its voId, so the component
        // already has its voId when the node is switched on.
        node.SetActive(false);
        T& layer = node.Add<T>();
        layer.voId = std::string(voId);
        node.SetActive(true);
        return layer;
    }
    void Seconds(double seconds) { app_.Seconds(seconds); }
};

TEST_F(ElementSpriteTest, AHitIsReservedOnHpAndLandsOnShowHp) {
    Board({"G"});  // green: the test level's one goal is red jewels, which fly to the goal panel instead
    auto* piece = static_cast<JewelSprite*>(At(0, 0));
    // Turns an ordinary jewel into a two-hit piece. The row, the reserved count and the shown
    // count all have to agree, as they would after a normal start.
    piece->excel.Hp = 2;
    piece->Hp(2);
    piece->ShowHp(2);
    // The picture for n hit points is at index n - 1, so two points show Ruby and one shows
    // Emerald.
    piece->spriteList = {"art/jewels/Emerald", "art/jewels/Ruby"};

    // Both hits are reserved before either lands. Hp goes from 2 to 0 and LockCount from 0 to 2,
    // while ShowHp stays at 2 until the landings.
    ASSERT_TRUE(piece->PreSubHp(-1, false));
    ASSERT_TRUE(piece->PreSubHp(-1, false));
    EXPECT_EQ(piece->Hp(), 0);
    EXPECT_EQ(piece->ShowHp(), 2);
    EXPECT_EQ(piece->LockCount(), 2);
    EXPECT_FALSE(piece->PreSubHp(-1, false)) << "every hit point is already spoken for";

    piece->BeAttacked(0, 0, false, false);
    EXPECT_EQ(piece->ShowHp(), 1);
    EXPECT_EQ(piece->spriteRenderer->picture, "art/jewels/Emerald") << "the one-hit-point picture";
    EXPECT_EQ(At(0, 0), piece);
    piece->BeAttacked(0, 0, false, false);
    EXPECT_EQ(At(0, 0), nullptr) << "the last landing takes it off the board";
    EXPECT_FALSE(piece->GetNode().ActiveSelf()) << "and back to its pool";
}

TEST_F(ElementSpriteTest, MoreHitPointsThanPicturesShowTheLastPicture) {
    Board({"G"});
    ElementSprite* piece = At(0, 0);
    piece->spriteList = {"art/jewels/Emerald", "art/jewels/Topaz"};
    // Three hit points ask for index 2, but the list ends at index 1, so the last picture is
    // shown. With 0 points the index would be -1, and the picture is left as it was.
    piece->ShowHp(3);
    piece->UpdateElementSprite();
    EXPECT_EQ(piece->spriteRenderer->picture, "art/jewels/Topaz");
    piece->ShowHp(0);
    piece->UpdateElementSprite();
    EXPECT_EQ(piece->spriteRenderer->picture, "art/jewels/Topaz") << "no hit point left keeps the picture";
}

TEST_F(ElementSpriteTest, TheTopmostLayerTakesTheReservationAndASkyTakesOneAtATime) {
    Board({"RG"});
    ElementSprite* red = At(0, 0);
    auto& haze = MakeLayer<Cloud>("Haze");
    // The layer is set on the tile directly, so nothing but the tile's own fields links it to the
    // piece.
    TileMgr::GetTile(TileU::GetIndex(0, 0))->skySprite = &haze;

    // The piece is asked, but the sky pays: its Hp falls to 0. Both LockCounts rise, because the
    // piece below is also locked while the hit is pending.
    ASSERT_TRUE(red->PreSubHp(-1, false));
    EXPECT_EQ(haze.Hp(), 0);
    EXPECT_EQ(haze.LockCount(), 1);
    EXPECT_EQ(red->Hp(), 1) << "the piece under the sky keeps its hit point";
    EXPECT_EQ(red->LockCount(), 1);
    EXPECT_FALSE(red->PreSubHp(-1, false)) << "a sky with a pending hit shields the cell";

    // A cover that refuses side hits takes none, and nothing below it does either.
    ElementSprite* green = At(0, 1);
    auto& lock = MakeLayer<ChainLock>("StiffLock");
    TileMgr::GetTile(TileU::GetIndex(0, 1))->coverSprite = &lock;
    // A refused side hit stops at the cover. If it were passed on, green would lose its only hit
    // point.
    green->BeSideAttacked(TileU::GetIndex(0, 1), 1);
    EXPECT_EQ(lock.Hp(), 1);
    EXPECT_EQ(green->Hp(), 1);
    EXPECT_EQ(green->LockCount(), 0);
}

TEST_F(ElementSpriteTest, AGuestRefusesHitsAndItsDestructionLeavesTheCellAlone) {
    Board({"R"});
    ElementSprite* old = At(0, 0);
    ASSERT_TRUE(logic_->RemoveElementSprite(old->tileIndex));
    // The new piece takes the same cell, while the old one still exists with that cell as its last
    // index. This is what makes the old one a guest.
    ElementSprite* fresh = Put(0, 0, 'B');
    EXPECT_TRUE(old->IsGuest());
    EXPECT_FALSE(old->PreSubHp(-1, false));
    // Clearing the cell by the old piece's tileIndex alone would take the new piece off the board.
    old->Destroyed();
    EXPECT_EQ(At(0, 0), fresh);
    EXPECT_FALSE(fresh->IsGuest());
}

TEST_F(ElementSpriteTest, ADelayedLandingShowsAtOnceAndLeavesTheBoardLater) {
    Board({"Y"});
    ElementSprite* piece = At(0, 0);
    ASSERT_TRUE(piece->PreSubHp(-1, false));
    // The delay holds back only the removal. ShowHp is 0 at once, the piece is still on its cell
    // after 0.2 s, and it is gone by 0.4 s.
    piece->BeAttacked(piece->tileIndex, 0.3f, false, false);
    EXPECT_EQ(piece->ShowHp(), 0);
    Seconds(0.2);
    EXPECT_EQ(At(0, 0), piece);
    Seconds(0.2);
    EXPECT_EQ(At(0, 0), nullptr);
}

TEST_F(ElementSpriteTest, AWornDownPieceWeighsAsTheRowOfItsHitPointsWhenThereIsOne) {
    Board({"."});
    auto& brick = MakeLayer<ElementSprite>("Brick3");
    struct Case {
        int hp, weight;
    };
    // With 2 points left the Brick2 row gives 20. With 1 point there is no Brick1 row, so the
    // piece falls back to its own row and weighs 30 again. With none left it weighs 0.
    for (Case c : {Case{3, 30}, Case{2, 20}, Case{1, 30}, Case{0, 0}}) {
        brick.Hp(c.hp);
        EXPECT_EQ(brick.GetPlaneTargetWeight(0), c.weight) << c.hp << " hit points";
    }
}

TEST_F(ElementSpriteTest, RaisesForTapsAndHitsStackAndComeDownOnTheirOwnTimers) {
    Board({"."});
    auto& piece = MakeLayer<ElementSprite>("Haze");
    piece.GetNode().Add<SpriteRenderer>();
    piece.spriteRenderer = piece.GetNode().Get<SpriteRenderer>();
    const int base = piece.spriteRenderer->sortingOrder;

    piece.AddOrder_ByClick(0.5f);
    Seconds(0.3);
    // The second tap renews the timer instead of adding another raise. The first would end at 0.5
    // s, the renewed one at 0.8 s.
    piece.AddOrder_ByClick(0.5f);
    EXPECT_EQ(piece.spriteRenderer->sortingOrder, base + 2900) << "two taps raise it once";
    // A hit raises the piece by 400 on top of the 2900 for a tap, giving 3300. Tap and hit both
    // end at 0.8 s, and the check after the next wait is at 0.9 s.
    piece.AddOrder_ByAtk(0.5f);
    EXPECT_EQ(piece.spriteRenderer->sortingOrder, base + 3300);
    Seconds(0.6);
    EXPECT_EQ(piece.spriteRenderer->sortingOrder, base) << "each raise came down on its own timer";

    piece.AddOrder_ByClick(0.5f);
    piece.AddOrder_ByAtk(0.5f);
    // Both raises are still running here. They must be undone now, or a pooled piece would start
    // its next life with a raised order.
    piece.MarkDestryAndReturnPool();
    EXPECT_EQ(piece.orderChanged, 0) << "a piece leaving undoes its raises at once";
    EXPECT_EQ(piece.spriteRenderer->sortingOrder, base);

    piece.SetHighLight(true, false, 2.0f);
    EXPECT_EQ(piece.spriteRenderer->Properties().GetFloat("_Light"), 1.1f);
}

TEST_F(ElementSpriteTest, ASettledPieceAsksForAMatchCheckOnce) {
    Board({"R"});
    ElementSprite* piece = At(0, 0);
    piece->IsMoving(true);
    LevelLogic::isNeedCheckMatch() = false;
    // Only the change from moving to still asks for a check. The second IsMoving(false) changes
    // nothing, so the cleared flag stays down.
    piece->IsMoving(false);
    EXPECT_TRUE(LevelLogic::isNeedCheckMatch());
    LevelLogic::isNeedCheckMatch() = false;
    piece->IsMoving(false);
    EXPECT_FALSE(LevelLogic::isNeedCheckMatch());
}

// A jewel at rest leaves the frame loop, yet its watchdog still speaks up: each field it watches wakes the jewel.
TEST_F(ElementSpriteTest, ARestingJewelsWatchdogStillReportsWhatStaysWrong) {
    if constexpr (!DebugMgr::IsDevMode()) GTEST_SKIP() << "a developer build's watchdog";
    LevelLogic& logic = Board({"RGB"});
    logic.isMapCreated = logic.isMapReady = logic.isMapPosReady = true;
    logic.gameStatus(LevelGameStatus::Over);
    // These frames let the new jewels come to rest, which the loop below asserts before it spoils
    // them. Without that, the test would not show that a resting jewel can be woken.
    app_.Frames(2);
    struct Case {
        const char* report;
        void (*spoil)(ElementSprite&);
    };
    // One case per column. The second sets Hp one above ShowHp, a mismatch that no pending hit
    // explains, as a reservation only ever lowers Hp.
    const Case cases[] = {
        {"locked 1 for over 10 s", [](ElementSprite& e) { e.LockCount(1); }},
        {"ShowHp", [](ElementSprite& e) { e.Hp(e.ShowHp() + 1); }},
        {"off the board for over 5 s", [](ElementSprite& e) { e.IsGuest(true); }},
    };
    for (int col = 0; col < 3; ++col) {
        ElementSprite& jewel = *At(0, col);
        ASSERT_TRUE(jewel.Resting()) << cases[col].report;
        cases[col].spoil(jewel);
    }
    test::ExpectLoggedErrors({cases[0].report, cases[1].report, cases[2].report});
    // Long enough for the slowest of the three limits, which is 10 s.
    app_.Seconds(11);
    for (const Case& c : cases) {
        const std::vector<std::string> logged = test::LoggedMessages();
        EXPECT_TRUE(std::ranges::any_of(logged, [&](const std::string& m) { return m.find(c.report) != m.npos; }))
            << c.report;
    }
}

// A guest that a running combo holds off its cell (a colour ball giving its cell to its first special) is not lost,
// however long the combo runs; the watch counts again once the combo is over, and a hold on an earlier life of a
// pooled piece holds nothing.
TEST_F(ElementSpriteTest, APieceHeldOffItsCellByARunningComboIsNotReportedLost) {
    if constexpr (!DebugMgr::IsDevMode()) GTEST_SKIP() << "a developer build's watchdog";
    LevelLogic& logic = Board({"RG"});
    logic.isMapCreated = logic.isMapReady = logic.isMapPosReady = true;
    logic.gameStatus(LevelGameStatus::Over);
    app_.Frames(2);
    auto reports = [] {
        return std::ranges::count_if(test::LoggedMessages(), [](const std::string& m) {
            return m.find("off the board for over 5 s") != m.npos;
        });
    };
    auto combo = std::make_shared<int>(0);
    ElementSprite& held = *At(0, 0);
    ElementSprite& reused = *At(0, 1);
    ComboHolds::Hold(held, combo);
    ComboHolds::Hold(reused, combo);
    // Raised after the hold was taken, so the hold belongs to the piece's earlier life and no
    // longer protects it.
    ++reused.returnToPoolTimes;  // back from its pool as another piece
    held.IsGuest(true);
    reused.IsGuest(true);
    test::ExpectLoggedErrors({"off the board for over 5 s", "off the board for over 5 s"});
    app_.Seconds(6);
    EXPECT_EQ(reports(), 1) << "only the piece in its new life";
    // Put back on its cell so that it cannot be reported again. From here on a new report could
    // only come from the held piece.
    reused.IsGuest(false);
    app_.Seconds(5);
    EXPECT_EQ(reports(), 1) << "the held piece, 11 s off its cell";
    // The hold does not keep the combo alive, so dropping this last owner ends it. The 5 s limit
    // starts from here: no report after 4 s, one after 6 s.
    combo.reset();
    app_.Seconds(4);
    EXPECT_EQ(reports(), 1) << "the watch starts when the hold ends";
    app_.Seconds(2);
    EXPECT_EQ(reports(), 2);
}

// The report of a piece stuck locked tells every change since it was last at rest, each with the stack that made
// it; a change that brought it back to rest forgets the ones before.
TEST_F(ElementSpriteTest, AStuckPiecesReportListsItsChangesWithTheirStacks) {
    if constexpr (!DebugMgr::IsDevMode()) GTEST_SKIP() << "a developer build's records";
    LevelLogic& logic = Board({"R"});
    logic.isMapCreated = logic.isMapReady = logic.isMapPosReady = true;
    logic.gameStatus(LevelGameStatus::Over);
    app_.Frames(2);
    ElementSprite& jewel = *At(0, 0);
    // LockCount goes 0, 1, 0, 2, 1. The return to 0 wipes the record, so the report starts with
    // "Add 2" and continues with "Sub 1" and the loss on Hp.
    jewel.LockCount(1);
    jewel.LockCount(0);  // at rest: forgotten
    jewel.LockCount(2);
    jewel.LockCount(1);
    // One lock with Hp one below ShowHp looks just like a hit on its way, so only the time it
    // lasts makes it an error.
    jewel.Hp(jewel.ShowHp() - 1);
    test::ExpectLoggedErrors({"for over 10 s"});
    app_.Seconds(11);
    std::string report;
    for (const std::string& m : test::LoggedMessages())
        if (m.find("locked 1 for over 10 s") != m.npos) report = m;
    ASSERT_FALSE(report.empty());
    const size_t add = report.find("\nLockCount Add 2:\n"), sub = report.find("\nLockCount Sub 1:\n"),
                 hp = report.find("\nHp Sub ");
    EXPECT_NE(add, report.npos) << report;
    EXPECT_LT(add, sub) << report;
    EXPECT_LT(sub, hp) << report;
    EXPECT_EQ(report.find("LockCount Add 1"), report.npos) << "the changes before the rest are gone";
    EXPECT_EQ(report.find("null"), report.npos) << "each change has its stack";
    const std::string firstStack = report.substr(add, sub - add);
    // Two of the newlines belong to the heading itself, so at least two more must come from the
    // stack beneath it.
    EXPECT_GE(std::ranges::count(firstStack, '\n'), 4) << firstStack;
}

// A still piece of a kind that only falls rests out of the frame loop; its move wakes it, and it rests again landed.
TEST_F(ElementSpriteTest, APieceFallsThroughQueuedCellsAndLandsOnce) {
    Board({"#", ".", ".", ".", "."});
    Node& node = GetWorld().CreateNode("piece");
    node.SetActive(false);
    node.AddChild("root");
    auto& piece = node.Add<CountingPiece>();
    piece.voId = "Jewel_Red";
    node.SetActive(true);
    // The piece does not come from a pool, so it is given its cell, its position and its place on
    // the board by hand. All three have to name the same cell.
    piece.Init(TileU::GetIndex(1, 0));
    node.SetLocalPosition(MapU::GetTilePosition_Local(piece.tileIndex));
    logic_->SetElementSprite(piece.tileIndex, &piece);
    app_.Frames(1);
    ASSERT_TRUE(piece.Resting());

    // The first target becomes the current one and marks its tile as being passed. The second
    // waits in the queue.
    piece.AddTargetMovePoint(TileU::GetIndex(2, 0), false, nullptr);
    piece.AddTargetMovePoint(TileU::GetIndex(3, 0), false, nullptr);
    EXPECT_TRUE(piece.IsMoving());
    EXPECT_EQ(TileMgr::GetTile(TileU::GetIndex(2, 0))->passingElement.Get(), &piece);
    // The limit of 40 frames lets a piece that never lands fail the checks below instead of
    // hanging the test.
    for (int frame = 0; frame < 40 && piece.isDropMoving; ++frame) {
        // Waits until the piece has entered row 2, heads for row 3 and has nothing more queued,
        // then adds row 4. The new target arrives mid-fall, so the piece must run on through row 3
        // without landing there.
        if (piece.tileIndex == TileU::GetIndex(2, 0) && piece.NextMovePointIndex() == -1 &&
            piece.CurrentMovePointIndex() == TileU::GetIndex(3, 0) && piece.landings == 0)
            piece.AddTargetMovePoint(TileU::GetIndex(4, 0), false, nullptr);
        app_.Frames(1);
    }
    EXPECT_FALSE(piece.isDropMoving);
    EXPECT_EQ(piece.tileIndex, TileU::GetIndex(4, 0));
    EXPECT_EQ(piece.landings, 1) << "the cells in between are passed, not landed on";
    EXPECT_EQ(At(4, 0), &piece);
    EXPECT_EQ(At(1, 0), nullptr);
    EXPECT_EQ(piece.speed, MotionTuning::Live().kDropSpeedInit) << "back at rest";
    app_.Frames(1);
    EXPECT_TRUE(piece.Resting());
}

TEST(ElementFallTest, LandingsGrowFromTheSlowestToTheFastestFall) {
    // Only the piece's fall parameters are read, so it needs no node, board or app.
    ElementSprite piece;
    struct Case {
        float speed, depth, time;
    };
    // Depth and time are straight lines over the speed. From 6.0 to 23.2 the depth grows by 0.0464
    // over 17.2, about 0.0027 per unit, so at 6.2 it is 0.0232 + 0.00054 = 0.02374.
    for (Case c : {Case{23.2f, 0.0696f, 0.4f}, Case{6.0f, 0.0232f, 0.08f}, Case{6.2f, 0.02374f, 0.0837f}}) {
        const float v = c.speed - QMC::kDropSpeedOneGrid;
        EXPECT_NEAR(piece.DropPosAddParam + piece.DropPosMultiParam * v, c.depth, 1e-4f) << c.speed;
        EXPECT_NEAR(piece.DropPosTAddParam + piece.DropPosTMultiParam * v, c.time, 1e-3f) << c.speed;
    }
    // 17.2 is the span from the slowest to the fastest speed above, 23.2 - 6.0, and the rotation
    // reaches its full 1.0 at that end.
    EXPECT_NEAR(piece.DropRotateAddParam + piece.DropRotateMultiParam * 17.2f, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace vr
