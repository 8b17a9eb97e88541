// Presses on the board: a piece that cannot be picked up hands the tap to whatever lies on top of its cell, and an
// empty cell with a flower floor taps the floor.
#include "board/grid/GroundU.h"
#include "board/grid/TileMgr.h"
#include "core/ObjectPool.h"
#include "elements/layers/ChainLock.h"
#include "elements/layers/FlowerFloor.h"
#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/CameraView.h"
#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "play/PlayBoard.h"

namespace vr::test {
namespace {

class BoardInputTest : public PlayBoardTest {
protected:
    LevelLogic& Board(const std::vector<std::string_view>& rows) {
        LevelLogic& logic = PlayBoardTest::Board(rows);
        Node& camera = GetWorld().CreateNode("BoardCamera");
        logic.boardCamera = &camera.Add<CameraView>();
        app_.Frames(1);
        return logic;
    }
    template <typename T>
    T& Take(ObjectPool* pool, int row, int col) {
        Node* node = pool ? pool->ApplyObject(true) : nullptr;
        T* piece = node ? node->Get<T>() : nullptr;
        EXPECT_NE(piece, nullptr);
        piece->Init(TileU::GetIndex(row, col));
        return *piece;
    }
    // One frame of board input: the pointer pressed on the cell.
    void PressOn(int row, int col) {
        const glm::vec2 at = logic_->boardCamera->WorldToScreen(
            glm::vec2(MapU::GetTilePosition(TileU::GetIndex(row, col))), app_.GetEngine().ScreenSize());
        logic_->mouseButtonDown = true;
        logic_->mouseButtonUp = false;
        logic_->TouchAtPosition(at.x, at.y);
        logic_->mouseButtonDown = false;
    }
};

TEST_F(BoardInputTest, APressOnALockedPieceTapsItsChainAndAnEmptyFlowerFloorTapsTheFloor) {
    Board({"RGB", "GB."});
    auto& chain = Take<ChainLock>(pools_->GetCoverPool(CoverType::ChainLock1), 0, 1);
    TileMgr::AddChainLock(chain.tileIndex, &chain);
    auto& floor = Take<FlowerFloor>(pools_->GetGroundPool(GroundType::FlowerFloor), 1, 2);
    GroundU::AddLuckyCloverLeaf(floor.tileIndex, &floor);
    ElementSprite* jewel = At(0, 1);
    app_.Frames(1);

    PressOn(0, 1);
    EXPECT_EQ(chain.clickElementIndex, TileU::GetIndex(0, 1)) << "the chain over the piece takes the tap";
    EXPECT_EQ(jewel->clickElementIndex, 0) << "the piece under it does not";
    EXPECT_FALSE(logic_->curSelectElementSprite) << "nothing is picked up";

    PressOn(1, 2);
    EXPECT_EQ(floor.clickElementIndex, TileU::GetIndex(1, 2));

    PressOn(0, 0);
    EXPECT_EQ(logic_->curSelectElementSprite.Get(), At(0, 0)) << "a free piece is picked up";
}

// The level tester presses the board by itself: a finger's press on the interface stays the interface's, and a press
// given by code in a later frame is the board's, whatever the finger pressed last (the tester's own start button).
TEST_F(BoardInputTest, APressGivenByCodeIsTheBoardsWhateverTheFingerPressedLast) {
    Board({"RGB", "GBR"});
    Node& canvas = GetWorld().CreateNode("Canvas");
    canvas.Add<Canvas>();
    Node& button = canvas.AddChild("Button");
    button.Add<RectTransform>().SetSizeDelta({4000, 4000});
    button.Add<Image>();
    app_.Frames(1);
    Input& input = app_.GetEngine().GetInput();
    input.InjectPointer({PointerPhase::Down, {10, 10}, 0});
    input.InjectPointer({PointerPhase::Up, {10, 10}, 0});
    app_.Frames(1);
    ASSERT_TRUE(app_.GetEngine().Events().PointerBeganOverUi(0));

    PressOn(0, 0);
    EXPECT_FALSE(logic_->curSelectElementSprite) << "the finger's press of this frame was the interface's";
    app_.Frames(1);
    PressOn(0, 0);
    EXPECT_EQ(logic_->curSelectElementSprite.Get(), At(0, 0));
}

}  // namespace
}  // namespace vr::test
