// The in-level boosters on small boards: the hammer's timetable and a target that could not be reserved at the tap,
// the order in which the arrow and the cannon sweep their line, the glove's swap that stays without a match; and the
// booster input: what a press on the board spends, what a press off it puts down, and the glove's two-cell pick;
// what a use costs; and the start boosters' placement on plain jewels.
#include "app/items/ItemData.h"
#include "board/grid/Tile.h"
#include "board/level/LevelConfig.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/CameraView.h"
#include "play/PlayBoard.h"
#include "play/flow/LevelBoosterButton.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/specials/Booster.h"
#include "play/specials/GameItemU.h"
#include "play/specials/MapBombU.h"
#include "play/specials/SpecialSprite.h"

namespace vr::test {
namespace {

class BoostersTest : public PlayBoardTest {
protected:
    LevelLogic& Board(const std::vector<std::string_view>& rows) {
        LevelLogic& logic = PlayBoardTest::Board(rows);
        effects_->Init();  // the glove's marks
        Node& camera = GetWorld().CreateNode("BoardCamera");
        logic.boardCamera = &camera.Add<CameraView>();
        app_.Frames(1);
        return logic;
    }

    // The piece has taken its blow: its hit points are gone, or it is already back in its pool.
    static bool Struck(const ElementSprite* piece, int poolTimes) {
        return !piece || piece->ShowHp() <= 0 || piece->returnToPoolTimes != poolTimes;
    }
    struct Watched {
        ElementSprite* piece;
        int poolTimes;
    };
    static Watched Watch(int row, int col) {
        ElementSprite* piece = At(row, col);
        return {piece, piece ? piece->returnToPoolTimes : 0};
    }
    static bool Struck(const Watched& w) { return Struck(w.piece, w.poolTimes); }

    LevelBoosterButton& Button(int itemId, int owned) {
        Node& node = GetWorld().CreateNode("Booster" + std::to_string(itemId));
        node.SetActive(false);
        auto& button = node.Add<LevelBoosterButton>();
        button.itemId = itemId;
        ItemData::Instance().GetItemInfo(itemId).itemCount = owned;
        node.SetActive(true);
        app_.Frames(1);
        return button;
    }

    glm::vec2 ScreenOf(int row, int col) {
        return logic_->boardCamera->WorldToScreen(glm::vec2(MapU::GetTilePosition(TileU::GetIndex(row, col))),
                                                  app_.GetEngine().ScreenSize());
    }
    // One frame of the selected booster's input with the pointer pressed (and let go) at the point; the frame's
    // end then clears the frame's pointer events.
    void PressAt(LevelBoosterButton& button, glm::vec2 at, bool release = true) {
        Input& input = app_.GetEngine().GetInput();
        input.InjectPointer({PointerPhase::Down, at, 0});
        if (release) input.InjectPointer({PointerPhase::Up, at, 0});
        GameItemU::UseGameItem(button);
        app_.Frames(1);
    }
    void DragTo(LevelBoosterButton& button, glm::vec2 at) {
        app_.GetEngine().GetInput().InjectPointer({PointerPhase::Move, at, 0});
        GameItemU::UseGameItem(button);
        app_.Frames(1);
    }
    void Select(LevelBoosterButton& button) {
        logic_->currentSelectBoosterBtn = &button;
        logic_->IsUsingBooster(true);
    }
    static int Owned(int itemId) { return ItemData::Instance().GetItemInfo(itemId).itemCount; }
};

TEST_F(BoostersTest, TheHammerStrikesItsCell1Point2SecondsAfterTheTap) {
    Board({"RGBYP", "GBYPR", "BYPRG"});
    const Watched target = Watch(1, 2), beside = Watch(1, 3);
    std::make_shared<HammerBooster>()->ActiveBooster(TileU::GetIndex(1, 2), glm::vec3(0));
    EXPECT_EQ(target.piece->LockCount(), 1) << "reserved at the tap";
    EXPECT_TRUE(logic_->IsRepairingMap()) << "the board counts as busy";
    app_.Seconds(1.15);
    EXPECT_FALSE(Struck(target)) << "the hammer is still on its way or winding up";
    app_.Seconds(0.2);
    EXPECT_TRUE(Struck(target));
    EXPECT_FALSE(Struck(beside)) << "one cell only";
}

TEST_F(BoostersTest, AHammerTargetThatCouldNotBeReservedAtTheTapIsReservedAtTheStrike) {
    Board({"RGB", "GBR"});
    const Watched target = Watch(0, 1);
    target.piece->IsMoving(true);
    std::make_shared<HammerBooster>()->ActiveBooster(TileU::GetIndex(0, 1), glm::vec3(0));
    EXPECT_EQ(target.piece->LockCount(), 0) << "a moving piece takes no reservation";
    app_.Seconds(0.5);
    target.piece->IsMoving(false);
    app_.Seconds(1.0);
    EXPECT_TRUE(Struck(target)) << "the blow still lands, on a hit reserved as it falls";
}

TEST_F(BoostersTest, TheArrowSweepsLeftToRightAndTheCannonBottomUp) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Booster>()> make;
        // The cells of the line in the order the sweep takes them, and how many have landed at `at` seconds.
        std::vector<std::pair<int, int>> order;
        double at;
        size_t landed;
    };
    std::vector<std::pair<int, int>> row, column;
    for (int c = 0; c < 9; ++c) row.emplace_back(5, c);
    for (int r = 10; r >= 0; --r) column.emplace_back(r, 4);
    // Arrow: the first cell 0.2 s after the tap and one every 0.037 s; cannon: 0.25 s and one every 0.035 s; each
    // piece breaks 1/12 s after its strike.
    const Case cases[] = {
        {"arrow", [] { return std::make_shared<HBooster>(); }, row, 0.42, 4},
        {"cannon", [] { return std::make_shared<VBooster>(); }, column, 0.47, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board({"RGBYPRGBY", "GBYPRGBYP", "BYPRGBYPR", "YPRGBYPRG", "PRGBYPRGB", "RGBYPRGBY", "GBYPRGBYP", "BYPRGBYPR",
               "YPRGBYPRG", "PRGBYPRGB", "RGBYPRGBY"});
        std::vector<Watched> line;
        for (auto [r, col] : c.order) line.push_back(Watch(r, col));
        const Watched offLine = Watch(0, 0);
        c.make()->ActiveBooster(TileU::GetIndex(5, 4), glm::vec3(0));
        app_.Seconds(c.at);
        for (size_t i = 0; i < line.size(); ++i) {
            if (i == c.landed) continue;  // may land either side of the instant
            EXPECT_EQ(Struck(line[i]), i < c.landed) << i;
        }
        app_.Seconds(1.0);
        for (size_t i = 0; i < line.size(); ++i) EXPECT_TRUE(Struck(line[i])) << i;
        EXPECT_FALSE(Struck(offLine)) << "a cell off the line";
        GetWorld().Destroy(logic_->GetNode());
        TileMgr::Destroy();
        app_.Frames(1);
    }
}

TEST_F(BoostersTest, TheGlovesSwapStaysWithoutAMatchAndReleasesBothPieces) {
    Board({"RGB", "GBR"});
    ElementSprite* red = At(0, 0);
    ElementSprite* green = At(0, 1);
    std::make_shared<ExchangeBooster>(std::vector<int>{TileU::GetIndex(0, 0), TileU::GetIndex(0, 1)})
        ->ActiveBooster(TileU::GetIndex(0, 1), glm::vec3(0));
    EXPECT_EQ(red->LockCount(), 1);
    EXPECT_EQ(green->LockCount(), 1);
    app_.Seconds(1);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"GRB", "GBR"}));
    EXPECT_EQ(red->LockCount(), 0);
    EXPECT_EQ(green->LockCount(), 0);
    EXPECT_EQ(red->tileIndex, TileU::GetIndex(0, 1));
}

// A blast may take either piece while the glove is at work: the glove then moves only what is left and lets go of
// it, and never writes a piece that went back to its pool into the board. The refused swap of two of a kind puts
// the piece left back as well.
TEST_F(BoostersTest, AGlovePieceTakenByABlastIsLeftOutAndTheOtherIsReleased) {
    struct Case {
        const char* name;
        bool refused;
        int taken;
    };
    for (const Case& c : {Case{"first piece taken", false, 0}, Case{"second piece taken", false, 1},
                          Case{"refused swap, first piece taken", true, 0}}) {
        SCOPED_TRACE(c.name);
        Board({c.refused ? "RRB" : "RGB", "GBR"});
        const int cells[2] = {TileU::GetIndex(0, 0), TileU::GetIndex(0, 1)};
        ElementSprite* pieces[2] = {At(0, 0), At(0, 1)};
        ElementSprite* left = pieces[1 - c.taken];
        if (c.refused)
            ExchangeBooster::PlayExchangeFalse(cells[0], cells[1]);
        else
            std::make_shared<ExchangeBooster>(std::vector<int>{cells[0], cells[1]})
                ->ActiveBooster(cells[1], glm::vec3(0));
        ElementSprite* gone = pieces[c.taken];
        const int life = gone->returnToPoolTimes;
        ASSERT_TRUE(gone->PreSubHp(cells[c.taken], false));
        logic_->ExplodeElementSprite_Core(cells[c.taken], gone, false, 0, true, true, false);
        app_.Seconds(1.5);
        ASSERT_NE(gone->returnToPoolTimes, life) << "the blast took it";
        EXPECT_EQ(left->LockCount(), 0) << "the piece left is let go";
        EXPECT_FALSE(left->isExchanging);
        for (int cell : cells) {
            const ElementSprite* on = TileMgr::GetElementSprite(cell);
            if (on == gone) {
                EXPECT_EQ(on->returnToPoolTimes, life + 1) << "a later life of the pooled piece only";
            }
            EXPECT_TRUE(!on || on->GetNode().ActiveInHierarchy()) << cell;
        }
        // The first piece still moves on to the second cell when it is the one left; the second stays put.
        EXPECT_EQ(TileMgr::GetElementSprite(cells[1]), left);
        EXPECT_EQ(left->tileIndex, cells[1]);
        EXPECT_EQ(left->GetNode().WorldPosition(), MapU::GetTilePosition(cells[1])) << "and is drawn there";
        GetWorld().Destroy(logic_->GetNode());
        TileMgr::Destroy();
        app_.Frames(1);
    }
}

// A blast that reserves a glove's piece while the glove appears lands on it where it rests: the glove lifts neither
// piece (a moving piece takes no hits), lets go of both and leaves the board as it was but for the blast.
TEST_F(BoostersTest, AGlovePieceReservedByABlastIsNotLiftedBeforeTheBlastLands) {
    struct Case {
        const char* name;
        bool refused;
        bool hitFirst;  // the blast reaches the glove's first pick, else its second
    };
    for (const Case& c :
         {Case{"first piece", false, true}, Case{"second piece", false, false}, Case{"refused swap", true, true}}) {
        SCOPED_TRACE(c.name);
        Board({c.refused ? "RGBBP" : "RGBYP", "GBYPR"});
        const int hit = TileU::GetIndex(0, 2), spared = TileU::GetIndex(0, 3);
        ElementSprite* sparedPiece = At(0, 3);
        const std::vector<int> picks = c.hitFirst ? std::vector<int>{hit, spared} : std::vector<int>{spared, hit};
        const int64_t errors = Log::ErrorCount();
        if (c.refused)
            ExchangeBooster::PlayExchangeFalse(picks[0], picks[1]);
        else
            std::make_shared<ExchangeBooster>(picks)->ActiveBooster(picks[1], glm::vec3(0));
        // The glove appears for a quarter of a second; the blast's first ring lands 0.2 s after it goes off, while
        // the glove would be carrying its pieces.
        app_.Seconds(0.1);
        const int centre = TileU::GetIndex(0, 1);
        MapBombU::BombRange(MapU::GetTilePosition(centre), centre, nullptr, 1, false, {});
        for (int frame = 0; frame < 20; ++frame) {
            app_.Frames(1);
            for (int cell : {hit, spared}) {
                const ElementSprite* piece = TileMgr::GetElementSprite(cell);
                EXPECT_FALSE(piece && piece->IsMoving() && piece->Hp() < piece->ShowHp())
                    << "lifted with a hit on its way";
            }
        }
        app_.Seconds(1.5);
        EXPECT_EQ(Log::ErrorCount(), errors) << "no hit landed on a moving piece";
        EXPECT_EQ(Picture()[0], c.refused ? "...BP" : "...YP") << "the blast took its cells, the glove swapped none";
        EXPECT_EQ(TileMgr::GetElementSprite(spared), sparedPiece);
        EXPECT_EQ(sparedPiece->LockCount(), 0) << "the glove let go";
        EXPECT_FALSE(sparedPiece->isExchanging);
        EXPECT_EQ(sparedPiece->GetNode().WorldPosition(), MapU::GetTilePosition(spared));
        GetWorld().Destroy(logic_->GetNode());
        TileMgr::Destroy();
        app_.Frames(1);
    }
}

TEST_F(BoostersTest, ABoosterIsSpentOnlyWhenItFiresAndAPressOffTheBoardPutsItDown) {
    Board({"RGB", "GBR", "BRG"});
    LevelBoosterButton& hammer = Button(GameItemU::kHammer, 2);
    Select(hammer);
    PressAt(hammer, ScreenOf(0, 0) - glm::vec2(400, 400));
    EXPECT_FALSE(logic_->IsUsingBooster()) << "put down";
    EXPECT_EQ(Owned(GameItemU::kHammer), 2) << "and not spent";

    Select(hammer);
    PressAt(hammer, ScreenOf(1, 1));
    EXPECT_FALSE(logic_->IsUsingBooster());
    EXPECT_EQ(Owned(GameItemU::kHammer), 1) << "one use, no move";
    EXPECT_EQ(At(1, 1)->LockCount(), 1) << "the hammer is on its way to the pressed cell";
    app_.Seconds(2);
}

TEST_F(BoostersTest, TheGlovePicksTwoNeighboursByTapsOrByADrag) {
    Board({"RGB", "GBR", "RRG"});
    LevelBoosterButton& glove = Button(GameItemU::kGlove, 3);
    auto& picks = GameItemU::exchangeIndexList();

    // A second pick that is no neighbour, or the first again, keeps the first.
    Select(glove);
    PressAt(glove, ScreenOf(0, 0));
    ASSERT_EQ(picks, std::vector<int>{TileU::GetIndex(0, 0)});
    EXPECT_TRUE(GameItemU::exchangeSelectEffect().IsSet()) << "the pick is marked";
    EXPECT_EQ(GameItemU::exchangeTargetEffectList().size(), 2u) << "and so are its two neighbours";
    PressAt(glove, ScreenOf(2, 2));
    PressAt(glove, ScreenOf(0, 0));
    EXPECT_EQ(picks, std::vector<int>{TileU::GetIndex(0, 0)});
    EXPECT_TRUE(logic_->IsUsingBooster());

    // Two of one kind side by side: the glove shows the swap, takes it back and is not spent.
    PressAt(glove, ScreenOf(0, 0));
    GameItemU::ResetLevel();
    PressAt(glove, ScreenOf(2, 0));
    PressAt(glove, ScreenOf(2, 1));
    EXPECT_TRUE(picks.empty());
    EXPECT_FALSE(logic_->IsUsingBooster());
    EXPECT_EQ(Owned(GameItemU::kGlove), 3);
    app_.Seconds(1);
    EXPECT_EQ(Picture()[2], "RRG") << "nothing changed";

    // Pressing a piece and dragging onto a neighbour of another colour swaps them without a second tap.
    Select(glove);
    PressAt(glove, ScreenOf(1, 1), false);
    DragTo(glove, ScreenOf(1, 2));
    EXPECT_EQ(Owned(GameItemU::kGlove), 2);
    EXPECT_FALSE(logic_->IsUsingBooster());
    app_.Seconds(1);
    EXPECT_EQ(Picture()[1], "GRB");
}

TEST_F(BoostersTest, APickLeftFromAnEarlierLevelIsForgottenWhenTheNextOneStarts) {
    Board({"RGB", "GBR"});
    LevelBoosterButton& glove = Button(GameItemU::kGlove, 1);
    Select(glove);
    PressAt(glove, ScreenOf(0, 0));
    ASSERT_EQ(GameItemU::exchangeIndexList().size(), 1u);
    GameItemU::ResetLevel();
    EXPECT_TRUE(GameItemU::exchangeIndexList().empty());
    EXPECT_FALSE(GameItemU::exchangeSelectEffect().IsSet());
    EXPECT_TRUE(GameItemU::exchangeTargetEffectList().empty());
}

TEST_F(BoostersTest, AFreeUseIsSpentFirstAndUnlimitedUseSpendsNothing) {
    Board({"RGB"});
    logic_->levelConfig->freePropId = GameItemU::kArrow;
    LevelBoosterButton& arrow = Button(GameItemU::kArrow, 2);
    EXPECT_EQ(arrow.freeCount, 1) << "the level gives this booster one use";
    arrow.UseBooster();
    EXPECT_EQ(Owned(GameItemU::kArrow), 2) << "the free use";
    arrow.UseBooster();
    EXPECT_EQ(Owned(GameItemU::kArrow), 1) << "then the inventory";

    LevelBoosterButton& cannon = Button(GameItemU::kCannon, 1);
    EXPECT_EQ(cannon.freeCount, 0);
    cannon.endlessEndTime = TimeU::Now() + 60'000;
    cannon.UseBooster();
    EXPECT_EQ(Owned(GameItemU::kCannon), 1) << "unlimited use";
}

TEST_F(BoostersTest, StartBoostersTurnPlainJewelsIntoSpecialsOnlyWhenThereAreEnough) {
    Board({"R.G", "..B"});
    EXPECT_FALSE(GameItemU::UseStartItem_Normal({21, 22, 23, 24})) << "three jewels for four boosters";
    app_.Seconds(1);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"R.G", "..B"})) << "nothing placed";

    EXPECT_TRUE(GameItemU::UseStartItem_Normal({21, 22, 23}));
    app_.Seconds(1);
    std::vector<SpecialElementType> made;
    for (auto [r, c] : {std::pair{0, 0}, {0, 2}, {1, 2}}) {
        auto* special = dynamic_cast<SpecialSprite*>(At(r, c));
        ASSERT_NE(special, nullptr) << r << "," << c;
        made.push_back(special->specialType);
    }
    std::ranges::sort(made);
    const bool rocket = made[0] == SpecialElementType::SpecialRow || made[0] == SpecialElementType::SpecialCol;
    EXPECT_TRUE(rocket);
    EXPECT_EQ(made[1], SpecialElementType::SpecialBomb);
    EXPECT_EQ(made[2], SpecialElementType::SpecialColor);
    for (auto [r, c] : {std::pair{0, 0}, {0, 2}, {1, 2}})
        EXPECT_FALSE(TileMgr::GetTile(TileU::GetIndex(r, c))->IsStatus_Locked()) << "the cells are open again";
}

TEST_F(BoostersTest, BoostersThatFindTooFewJewelsDuringPlayWaitForALaterMove) {
    Board({"R.G", "..B"});
    LevelSceneMgr::usingGameStartItemIds().clear();
    EXPECT_FALSE(GameItemU::UseStartItem_NormalOrKeep({21, 22, 23, 24}));
    EXPECT_EQ(LevelSceneMgr::usingGameStartItemIds(), (std::vector<int>{21, 22, 23, 24})) << "kept, not lost";
    LevelSceneMgr::usingGameStartItemIds().clear();
    EXPECT_TRUE(GameItemU::UseStartItem_NormalOrKeep({22}));
    EXPECT_TRUE(LevelSceneMgr::usingGameStartItemIds().empty());
    app_.Seconds(1);
}

TEST_F(BoostersTest, AStreakRocketTakesTheOrientationItIsGiven) {
    Board({"RG"});
    GameItemU::CreateStartItem(At(0, 0), GameItemU::kStartRocket, false, true, 0);
    GameItemU::CreateStartItem(At(0, 1), GameItemU::kStartRocket, false, true, 1);
    app_.Frames(2);
    ASSERT_TRUE(dynamic_cast<SpecialSprite*>(At(0, 0)) && dynamic_cast<SpecialSprite*>(At(0, 1)));
    EXPECT_EQ(static_cast<SpecialSprite*>(At(0, 0))->specialType, SpecialElementType::SpecialRow);
    EXPECT_EQ(static_cast<SpecialSprite*>(At(0, 1))->specialType, SpecialElementType::SpecialCol);
}

}  // namespace
}  // namespace vr::test
