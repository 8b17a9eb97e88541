/*
 * Checks the static element helpers on boards of one to three cells: cabinet lookups in play and
 * in the editor, pieces made for an entrance, showing hidden pieces again, and the fill-in wipe.
 * The cabinet lookups need two sources to agree, the group list and what stands on the cell, so
 * the tests set those apart to see which one decides. The editor lookups read the editor's own
 * level, which is why that test fills an editor node instead of building a play board.
 */
#include "elements/ElementSpliceU.h"
#include "elements/ElementSpriteU.h"

#include "board/level/LevelConfig.h"
#include "board/level/LevelRecords.h"
#include "editor/LEMgr.h"
#include "elements/ElementSprite.h"
#include "play/PlayBoard.h"

namespace vr {
namespace {

class ElementUtilTest : public test::PlayBoardTest {};

TEST_F(ElementUtilTest, KeyCabinetQueriesAnswerNoForGroupsAndNeighboursThatDoNotExist) {
    Board({"R."});
    // The list holds one group, number 0, so -1 and 1 fall just outside it on either side.
    logic_->levelConfig->diskRackList = {{TileU::GetIndex(0, 0)}};
    for (int group : {-1, 1}) EXPECT_FALSE(ElementSpliceU::CheckKeyCabinetOnTileIndex(0, group)) << group;
    EXPECT_FALSE(ElementSpliceU::CheckKeyCabinetOnTileIndex(0, 0)) << "the cell holds a jewel, not a cabinet";
    OrderedMap<int, bool> around;
    ElementSpliceU::GetAroundHasKeyCabinet(0, 0, around);
    // Directions that lead off the board still get an entry with the answer no, so a caller can
    // read all eight without checking for a missing key.
    EXPECT_EQ(around.Size(), 8u);
    for (const auto& [direction, has] : around) EXPECT_FALSE(has) << direction;
}

TEST_F(ElementUtilTest, TheEditorJoinsCabinetsByTheRecordsOfTheLevelItEdits) {
    LEMgr& editor = GetWorld().CreateNode("LevelEditor").Add<LEMgr>();
    editor.levelConfig = test::BoardLevel({"NNN"});
    const int left = TileU::GetIndex(0, 0), middle = TileU::GetIndex(0, 1), right = TileU::GetIndex(0, 2);
    auto cabinet = std::make_shared<ElementConfig>();
    cabinet->barrierType = BarrierElementType::DiskRack;
    editor.levelConfig->elementConfigDic.Set(left, cabinet);
    editor.levelConfig->elementConfigDic.Set(middle, cabinet);
    // The right cell stays in the group's list but loses its record, so the group alone must not
    // be enough for a yes.
    editor.levelConfig->elementConfigDic.Remove(right);
    editor.levelConfig->diskRackList = {{left, middle, right}};
    EXPECT_TRUE(ElementSpliceU::CheckKeyCabinetOnTileIndex_Edit(middle, 0));
    EXPECT_FALSE(ElementSpliceU::CheckKeyCabinetOnTileIndex_Edit(right, 0)) << "in the group, but no cabinet there";
    EXPECT_FALSE(ElementSpliceU::CheckKeyCabinetOnTileIndex_Edit(middle, 1)) << "no such group";
    OrderedMap<int, bool> around;
    ElementSpliceU::GetAroundHasKeyCabinet_Edit(left, 0, around);
    EXPECT_EQ(around.Size(), 8u);
    // From the left cell, the middle one lies to the right and has both record and group. The
    // other seven neighbours are off the board, so one entry of eight is true.
    for (const auto& [direction, has] : around)
        EXPECT_EQ(has, direction == static_cast<int>(DirectionType::Right)) << direction;
}

TEST_F(ElementUtilTest, AnEntranceChoiceOfNoKindSpawnsNothingAndARandomOneAColour) {
    Board({"."});
    EXPECT_EQ(ElementSpriteU::createElementSprite_ByEntranceGenCfg(EntranceGenConfig{}, TileU::GetIndex(0, 0)),
              nullptr);
    EntranceGenConfig random;
    random.flexType = FlexElementType::Jewel_Random;
    ElementSprite* piece = ElementSpriteU::createElementSprite_ByEntranceGenCfg(random, TileU::GetIndex(0, 0));
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(std::string_view("RGBYP").find(LetterOf(piece)), std::string_view::npos);
    EXPECT_TRUE(piece->GetNode().ActiveSelf());
}

TEST_F(ElementUtilTest, HiddenPiecesShowAgainWhenTheSkyOverThemOpens) {
    Board({"GB."});
    At(0, 0)->IsHidden(true);
    At(0, 1)->IsHidden(true);
    EXPECT_EQ(At(0, 0)->GetNode().LocalScale(), glm::vec3(0.0f));
    const std::vector<int> cells = {TileU::GetIndex(0, 0), TileU::GetIndex(0, 1), TileU::GetIndex(0, 2)};
    // The third cell of the list is empty, so the call has to pass over a cell without a piece,
    // and the next call over a null list.
    ElementSpriteU::CancleHiddenAreaTile(&cells);
    ElementSpriteU::CancleHiddenAreaTile(nullptr);
    EXPECT_FALSE(At(0, 0)->IsHidden());
    EXPECT_EQ(At(0, 1)->GetNode().LocalScale(), glm::vec3(1.0f));
}

TEST_F(ElementUtilTest, AnEntranceWipeEndsOnArrivalAndPutsThePictureBack) {
    Board({"Y"});
    ElementSprite* piece = At(0, 0);
    // The target is where the piece already stands, so the wipe starts, which sets _FillType to 1,
    // and has no distance left to cover.
    piece->FillIn(piece->GetNode().WorldPosition(), DirectionType::Down);
    EXPECT_EQ(piece->spriteRenderer->Properties().GetInt("_FillType"), 1);
    app_.Frames(3);
    EXPECT_FALSE(piece->spriteRenderer->Properties().GetInt("_FillType").has_value())
        << "already in place, the wipe ends at once";
}

}  // namespace
}  // namespace vr
