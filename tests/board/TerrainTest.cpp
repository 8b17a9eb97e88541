/*
 * Exercises the board's terrain: conveyor belts, walls and the magic boxes that feed pieces in.
 * The first test works on belt data alone; the others instantiate real prefabs or call the level
 * and editor helpers inside a running TestApp, and mostly judge the result by which child nodes
 * are active. Helpers that work on a level take it from LevelLogic in play and from LEMgr in the
 * editor previews, so those nodes are created and filled before the calls. Animations and editor
 * previews need frames to pass before their results can be checked.
 */
#include "board/BoardFixture.h"
#include "board/grid/MapU.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/Conveyor.h"
#include "board/terrain/MagicBox.h"
#include "board/terrain/ObstructCell.h"
#include "board/terrain/ObstructConfig.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "elements/ElementSprite.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

namespace vr {
namespace {

using D = DirectionType;

// Rows grow downwards, so At(3, 2) is the cell below At(2, 2).
int At(int row, int col) { return TileU::GetIndex(row, col); }

std::shared_ptr<ConveyorConfig> Belt(std::vector<int> cells) {
    auto belt = std::make_shared<ConveyorConfig>();
    belt->Init(std::move(cells));
    return belt;
}

// A piece is named by the direction into the cell followed by the direction out, shortened to one
// word when they agree. For (2,1), (2,2), (3,2) the steps are Right and Down: the first cell has
// only a way out, "Right", the middle one has both, "RightDown", and the last has only a way in,
// "Down".
TEST(Conveyor, EachCellShowsTheWayTheBeltComesInAndGoesOut) {
    struct Case {
        const char* what;
        std::vector<int> cells;
        std::vector<std::string> pieces;
    } cases[] = {
        {"open, two cells to the right", {At(2, 1), At(2, 2)}, {"Right", "Right"}},
        {"open, right then down", {At(2, 1), At(2, 2), At(3, 2)}, {"Right", "RightDown", "Down"}},
        {"open, up then left", {At(4, 4), At(3, 4), At(3, 3)}, {"Up", "UpLeft", "Left"}},
        // Round a square the first cell joins the last run to the first; the repeated last cell shows nothing.
        {"closed, starting on a corner",
         {At(1, 1), At(1, 2), At(2, 2), At(2, 1), At(1, 1)},
         {"UpRight", "RightDown", "DownLeft", "LeftUp", ""}},
        // Starting in the middle of a straight run the first cell shows that straight, not a doubled name.
        {"closed, starting on a straight",
         {At(1, 2), At(1, 3), At(2, 3), At(2, 2), At(2, 1), At(1, 1), At(1, 2)},
         {"Right", "RightDown", "DownLeft", "Left", "LeftUp", "UpRight", ""}},
        // Cells that are not neighbours give no direction; a missing one reverses to Up.
        {"diagonal step", {At(1, 1), At(2, 2)}, {"None", "Up"}},
        // A single cell has nothing to look toward.
        {"one cell", {At(5, 5)}, {""}},
        {"one cell, closed on itself", {At(5, 5), At(5, 5)}, {"", ""}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Conveyor::PieceNames(*Belt(c.cells)), c.pieces) << c.what;
}

class TerrainTemplates : public ::testing::Test {
protected:
    // Instantiates a prefab without a parent and returns the component on its root node. Each call
    // gives a fresh instance, so a case does not inherit what an earlier one switched on.
    template <typename T>
    T& Make(std::string_view address) {
        Node* node = app_.GetEngine().GetTemplates().InstantiateNow(address, nullptr);
        EXPECT_NE(node, nullptr) << address;
        return *node->Get<T>();
    }
    // Looks at direct children and their own active flag, not at whether a parent is active. Names
    // come in child order, so an expected list with several names has to follow the order in the
    // prefab.
    static std::vector<std::string> ActiveChildren(const Node& node) {
        std::vector<std::string> names;
        for (const auto& child : node.Children())
            if (child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }
    test::TestApp app_;
};

TEST_F(TerrainTemplates, ABeltCellHasEveryPieceAndShowsOne) {
    for (const char* piece : {"Up", "Down", "Left", "Right", "UpLeft", "UpRight", "DownLeft", "DownRight", "LeftUp",
                              "LeftDown", "RightUp", "RightDown"}) {
        auto& cell = Make<ConveyorCell>("Prefabs/Element/Terrain/Conveyor/ConveyorCell");
        cell.Show(piece);
        EXPECT_EQ(ActiveChildren(cell.GetNode()), std::vector<std::string>{piece});
    }
    auto& cell = Make<ConveyorCell>("Prefabs/Element/Terrain/Conveyor/ConveyorCell");
    // The cell is set up twice on purpose: the second call has to replace whatever the first left,
    // so that one piece remains. Up and Down together make a straight, hence the single word
    // "Down".
    cell.InitLast(D::Left, true);
    cell.InitMiddle(D::Up, D::Down);
    EXPECT_EQ(ActiveChildren(cell.GetNode()), std::vector<std::string>{"Down"});
}

TEST_F(TerrainTemplates, WallJointsShowTheArmsThatMeetAtTheirCorner) {
    LevelConfig level;
    // Keeps the order of the two cells as given, which lets the test store a wall either way
    // round.
    auto wall = [&](int a, int b) {
        level.obstructConfigList.push_back(
            std::make_shared<ObstructConfig>(ObstructConfig{a, b, ObstructType::WoodObstruct}));
    };
    // Builds a new joint from the four cells around a corner. The level is captured by reference
    // and read at the time of the call, so the same corner can look different once another wall
    // has been added.
    auto shown = [&](const ObstructCell::Corner& c) {
        auto& joint = Make<ObstructCell>("Prefabs/Element/Terrain/Obstruct/ObstructCell");
        joint.Init(level, c.lefUp, c.rightUp, c.leftDown, c.rightDown);
        return ActiveChildren(joint.GetNode());
    };
    // One wall between (3,2) and (3,3): its upper end shows the arm going down, its lower end the one going up.
    wall(At(3, 3), At(3, 2));
    // The wall was stored as (3,3), (3,2), right cell first, yet the first end is still the upper
    // one: the corner among (2,2), (2,3), (3,2) and (3,3).
    auto ends = ObstructCell::WallEnds(*level.obstructConfigList[0]);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].lefUp, At(2, 2));
    EXPECT_EQ(ends[0].rightDown, At(3, 3));
    EXPECT_EQ(shown(ends[0]), std::vector<std::string>{"down"});
    EXPECT_EQ(shown(ends[1]), std::vector<std::string>{"up"});

    // A second wall, between (2,3) and (3,3), meets the first at the corner above-left of (3,3): both joints there
    // show the same turn.
    wall(At(2, 3), At(3, 3));
    auto second = ObstructCell::WallEnds(*level.obstructConfigList[1]);
    ASSERT_EQ(second.size(), 2u);
    // This wall lies flat between rows 2 and 3, so its first end is the left one. That is the same
    // corner as the first wall's upper end, with (2,2) at its upper left.
    EXPECT_EQ(second[0].lefUp, At(2, 2));
    EXPECT_EQ(shown(second[0]), std::vector<std::string>{"down_right"});
    // The corner value is the one computed before the second wall existed. The joint changes from
    // "down" to "down_right" because its arms come from the level's wall list, not from the wall
    // the corner was derived from.
    EXPECT_EQ(shown(ends[0]), std::vector<std::string>{"down_right"});
    // Cells that share no row or column have no edge between them.
    EXPECT_TRUE(ObstructCell::WallEnds(ObstructConfig{At(1, 1), At(2, 2), ObstructType::WoodObstruct}).empty());
    // Walls stop nothing.
    EXPECT_FALSE(WoodObstructU::CheckObstructBetweenTwoIndex(At(3, 2), At(3, 3)));

    auto& planks = Make<WoodObstruct>(WoodObstruct::kPrefabPath);
    planks.Add(D::Left);
    // Cross is not a side of a cell, so adding it must switch on nothing and leave the left plank
    // as it was.
    planks.Add(D::Cross);
    EXPECT_EQ(ActiveChildren(planks.GetNode()), std::vector<std::string>{"left"});
}

TEST_F(TerrainTemplates, AMagicBoxStandsBesideItsCellTurnedAwayFromTheDrop) {
    struct Case {
        D drop;
        glm::vec2 offset;
        float degrees;
    } cases[] = {{D::Up, {0, -0.872f}, 180},
                 {D::Down, {0, 0.872f}, 0},
                 {D::Left, {0.872f, 0}, -90},
                 {D::Right, {-0.872f, 0}, 90},
                 {D::Cross, {0, 0}, 0}};
    for (const Case& c : cases) {
        auto& box = Make<MagicBox>("Prefabs/Element/Terrain/MagicBox/MagicBox");
        Node& node = box.GetNode();
        // Starting away from the origin shows that the offset is added to the node's position: a
        // Down drop ends at (1, 2.872), not at (0, 0.872).
        node.SetWorldPosition(glm::vec3(1, 2, 0));
        MagicBoxU::setMagicBoxTrans(node, c.drop);
        EXPECT_NEAR(node.WorldPosition().x, 1 + c.offset.x, 1e-4f) << EnumName(c.drop);
        EXPECT_NEAR(node.WorldPosition().y, 2 + c.offset.y, 1e-4f) << EnumName(c.drop);
        EXPECT_NEAR(node.LocalEuler().z, c.degrees, 1e-4f) << EnumName(c.drop);
    }
    auto& box = Make<MagicBox>("Prefabs/Element/Terrain/MagicBox/MagicBox");
    MagicBoxU::setMagicBoxTrans_Editor(box.GetNode(), D::Down);
    // The editor uses a shorter offset than play for the same drop, 0.62 instead of 0.872.
    EXPECT_NEAR(box.GetNode().WorldPosition().y, 0.62f, 1e-4f);
    EXPECT_EQ(MagicBoxU::getDirectionType_Editor(MagicBoxU::EditThirdMagicBoxType::Left), D::Left);
    // Delete comes back as Up, an ordinary drop direction, so a caller that must tell a deletion
    // apart has to look at the tool type before converting it.
    EXPECT_EQ(MagicBoxU::getDirectionType_Editor(MagicBoxU::EditThirdMagicBoxType::Delete), D::Up);
}

// A box puffs its birth cloud out of its mouth, which faces one of the four straight ways: one that faces none (a
// damaged level's direction) takes no cloud from the pool rather than one it could not place.
TEST_F(TerrainTemplates, AMagicBoxPuffsItsBirthCloudOnlyWhenItFacesAStraightWay) {
    Node& scene = app_.GetEngine().GetWorld().CreateNode("LevelScene");
    // The pool has to be in the world and initialised before a box plays its animation, since the
    // cloud is taken from it.
    scene.AddChild("EffectPool").Add<EffectPool>().Init();
    for (auto [direction, puffs] : {std::pair{D::Right, true}, {D::None, false}, {D::LeftUp, false}, {D::Up, true}}) {
        SCOPED_TRACE(std::string(EnumName(direction)));
        auto& box = Make<MagicBox>("Prefabs/Element/Terrain/MagicBox/MagicBox");
        box.Init(At(3, 3), direction);
        box.PlayAnimation();
        EXPECT_EQ(box.isPlayingFogEffect, puffs);
        // Lets one box's animation run on before the next box is made.
        app_.Seconds(1);
    }
}

TEST_F(TerrainTemplates, AMagicBoxShowsOneIconPerSpecialKindFirst) {
    using S = SpecialElementType;
    using F = FlexElementType;
    struct Case {
        std::vector<EntranceGenConfig> spawns;
        std::vector<std::string> icons;
        // The expected scale depends on how many icons are shown: 1.1 for a single one, 0.94 for
        // two or three.
        float scale;
    } cases[] = {
        // The two rockets share an icon.
        {{{F::None, S::SpecialRow, 5}, {F::None, S::SpecialCol, 5}, {F::None, S::SpecialBomb, 0}},
         {"SpecialRow", "SpecialBomb"},
         0.94f},
        {{{F::None, S::SpecialPlane, 0}, {F::Jewel_Red, S::None, 50}}, {"SpecialPlane"}, 1.1f},
        {{{F::None, S::SpecialColor, 1},
          {F::None, S::SpecialPlane, 1},
          {F::None, S::SpecialBomb, 1},
          {F::None, S::SpecialRow, 1}},
         {"SpecialColor", "SpecialPlane", "SpecialBomb"},
         0.94f},
    };
    for (const Case& c : cases) {
        auto& box = Make<MagicBox>("Prefabs/Element/Terrain/MagicBox/MagicBox");
        Node& holder = *box.genElementIconTrans.Get();
        // Stands for an icon from an earlier call. It must be gone from the holder as soon as
        // SetGenElementIcon returns, because the children are read straight afterwards with no
        // frame in between.
        holder.AddChild("earlier icon");
        box.SetGenElementIcon(c.spawns);
        std::vector<std::string> names;
        for (const auto& child : holder.Children()) {
            names.push_back(child->Name());
            EXPECT_NEAR(child->LocalScale().x, c.scale, 1e-5f);
            EXPECT_EQ(child->Layer(), 8);
        }
        EXPECT_EQ(names, c.icons);
        // The holder shrinks its icons as well, so a single icon ends up at 0.38 * 1.1 = 0.418 of
        // its own size.
        EXPECT_NEAR(holder.LocalScale().x, 0.38f, 1e-5f);
    }
}

TEST_F(TerrainTemplates, AMagicBoxSpringsAndAPieceSlidesOutOfIt) {
    Node& controller = app_.GetEngine().GetWorld().CreateNode("LevelLogic");
    LevelLogic& logic = controller.Add<LevelLogic>();
    // The extra row strings hold one comma-separated field per column. Only row 3 has content, and
    // three commas come before its value, so it belongs to column 3: cell (3,3), the one used
    // below.
    auto parsed = Json::Parse(R"({"mapRow": 11, "mapCol": 9, "levelTargetConfig": {"levelTargetList": []},
                        "tileConfigs": ["", "", "", "", "", "", "", "", "", "", ""],
                        "tileConfigsExt": ["", "", "", ",,,32,,,,,", "", "", "", "", "", "", ""]})");
    ASSERT_TRUE(parsed);
    logic.levelConfig = LevelConfig::LoadLevelConfig(*parsed.value, 1);
    ASSERT_TRUE(logic.levelConfig);

    auto& box = Make<MagicBox>("Prefabs/Element/Terrain/MagicBox/MagicBox");
    box.Init(At(3, 3), D::Right);
    box.PlayAnimation();
    // Two frames are enough to be inside the spring and far from its end. Half a second later the
    // scale must be back at exactly 1, with no leftover from the easing.
    app_.Frames(2);
    // Mid-spring the body is squashed and the lid is up.
    EXPECT_NE(box.scaleTrans.Get()->LocalScale(), glm::vec3(1.0f));
    app_.Seconds(0.5);
    EXPECT_EQ(box.scaleTrans.Get()->LocalScale(), glm::vec3(1.0f));

    // A piece for a cell whose pieces arrive moving left starts on the cell to its right.
    Node& pieceNode = app_.GetEngine().GetWorld().CreateNode("piece");
    // The node stays inactive until the element row is registered and the piece has its id, so
    // that activation meets a piece that is fully set up.
    pieceNode.SetActive(false);
    ElementSprite& piece = pieceNode.Add<ElementSprite>();
    test::AddElementRow(ElementVo{.Id = std::string(test::kBlankElementId)});
    piece.voId = test::kBlankElementId;
    pieceNode.SetActive(true);
    piece.tileIndex = At(3, 3);
    // A tilt to begin with, so that the check for zero rotation below proves the box straightens
    // the piece.
    pieceNode.SetLocalRotation(30);
    // The box was initialised with Right, yet the piece starts at (3,4), to the right of its cell:
    // the start follows the way pieces arrive at the piece's tileIndex, not the direction given to
    // the box.
    box.SetBornPositonAndAddFirstMovePoint(&piece);
    const glm::vec3 start = MapU::GetTilePosition(At(3, 4));
    EXPECT_NEAR(pieceNode.WorldPosition().x, start.x, 1e-4f);
    EXPECT_NEAR(pieceNode.WorldPosition().y, start.y, 1e-4f);
    EXPECT_EQ(pieceNode.LocalEuler().z, 0.0f);
    EXPECT_TRUE(piece.IsMoving());
    // A null piece has to be tolerated: the call must simply return.
    box.SetBornPositonAndAddFirstMovePoint(nullptr);

    // Its fill-in aims a tenth of a tile short of the cell, back against the way it moves.
    const glm::vec3 cell = MapU::GetTilePosition(At(3, 3));
    // A tenth of a tile is 0.1 * 1.16 = 0.116. A piece moving left comes from the right, so short
    // of the cell means a larger x; one moving up stops at a smaller y. Cross has no way to move,
    // so the position comes back unchanged.
    EXPECT_NEAR(MagicBox::addFillInOffset(cell, D::Left, 0.1f).x, cell.x + 0.116f, 1e-4f);
    EXPECT_NEAR(MagicBox::addFillInOffset(cell, D::Up, 0.1f).y, cell.y - 0.116f, 1e-4f);
    EXPECT_EQ(MagicBox::addFillInOffset(cell, D::Cross, 0.1f), cell);
}

TEST_F(TerrainTemplates, TheWallToolAddsEachSideOnceAndClearsACell) {
    using T = WoodObstructU::EditSecondObstructType;
    Node& controller = app_.GetEngine().GetWorld().CreateNode("LevelLogic");
    LevelLogic& logic = controller.Add<LevelLogic>();
    logic.levelConfig = std::make_shared<LevelConfig>();
    // A reference into the current config, so it follows the tool's edits for as long as
    // logic.levelConfig is not replaced.
    auto& walls = logic.levelConfig->obstructConfigList;
    auto pairs = [&] {
        std::vector<std::pair<int, int>> out;
        for (const auto& w : walls) out.emplace_back(w->tileIndex1, w->tileIndex2);
        return out;
    };
    // A wall is stored as neighbour first, then the edited cell, so Right of (3,3) becomes (3,4),
    // (3,3). Repeating the same call adds nothing.
    WoodObstructU::AddObstruct_Edit(At(3, 3), T::Right, ObstructType::WoodObstruct);
    WoodObstructU::AddObstruct_Edit(At(3, 3), T::Right, ObstructType::WoodObstruct);
    // This is the same edge drawn from its other cell. The pair comes out the other way round,
    // (3,3), (3,4), and is kept as an entry of its own: only an equal pair in the same order
    // counts as a repeat.
    WoodObstructU::AddObstruct_Edit(At(3, 4), T::Left, ObstructType::WoodObstruct);
    WoodObstructU::AddObstruct_Edit(At(3, 3), T::Up, ObstructType::WoodObstruct);
    WoodObstructU::AddObstruct_Edit(At(5, 5), T::Down, ObstructType::WoodObstruct);
    EXPECT_EQ(pairs(), (std::vector<std::pair<int, int>>{
                           {At(3, 4), At(3, 3)}, {At(3, 3), At(3, 4)}, {At(2, 3), At(3, 3)}, {At(6, 5), At(5, 5)}}));
    // Clearing a cell takes the walls on all its sides, whichever way round they were stored, and no other.
    WoodObstructU::RemoveObstruct_Edit(At(3, 3));
    EXPECT_EQ(pairs(), (std::vector<std::pair<int, int>>{{At(6, 5), At(5, 5)}}));
}

TEST_F(TerrainTemplates, EditorPreviewsArrivingLateMakeOneObjectPerCell) {
    World& world = app_.GetEngine().GetWorld();
    LEMgr& editor = world.CreateNode("LEMgr").Add<LEMgr>();
    editor.levelConfig = std::make_shared<LevelConfig>();
    Node& cell = world.CreateNode("cell");
    LEGridItem& item = cell.Add<LEGridItem>();
    Node& walls = cell.AddChild("common");
    Node& boxes = cell.AddChild("magicBox");
    // Previews are attached under these two holders, which the editor finds through the grid item
    // registered for the cell index.
    item.commonTrans = Ref<Node>(walls);
    item.magicBoxTrans = Ref<Node>(boxes);
    editor.mapGridItemDic.Set(At(3, 3), Ref<LEGridItem>(item));
    auto& level = *editor.levelConfig;
    // Both walls name (3,3) as their first cell, so they share one preview there: (3,4) gives its
    // right side and (2,3) its upper side.
    for (int other : {At(3, 4), At(2, 3)})
        level.obstructConfigList.push_back(
            std::make_shared<ObstructConfig>(ObstructConfig{At(3, 3), other, ObstructType::WoodObstruct}));
    level.magicBoxConfigDic.Set(At(3, 3), D::Down);

    // Two rebuilds before anything has arrived, and two walls on the same cell waiting for one object.
    WoodObstructU::UpdateSprite_Edit();
    // The second rebuild starts while the first one's objects are still being made. Without a
    // check on arrival, both requests would leave an object in the cell.
    WoodObstructU::UpdateSprite_Edit();
    MagicBoxU::UpdateSprite_Edit();
    MagicBoxU::UpdateSprite_Edit();
    // Proves that the test reaches the late-arrival case at all: if the objects were made at once,
    // the counts below would say nothing about overlapping rebuilds.
    ASSERT_TRUE(walls.Children().empty()) << "the previews should still be on their way";
    app_.Frames(5);
    ASSERT_EQ(walls.Children().size(), 1u);
    // One object carries both sides. "up" comes first because of the child order in the prefab,
    // although the right-hand wall was added first.
    EXPECT_EQ(ActiveChildren(*walls.Children()[0]), (std::vector<std::string>{"up", "right"}));
    EXPECT_EQ(editor.obstructDic.Size(), 1u);
    EXPECT_EQ(boxes.Children().size(), 1u);
    EXPECT_EQ(editor.magicBoxObjDic.Size(), 1u);

    // A rebuild once they are there replaces them.
    WoodObstructU::UpdateSprite_Edit();
    app_.Frames(5);
    // Still one child: the earlier preview has been removed as well as the new one added.
    EXPECT_EQ(walls.Children().size(), 1u);
}

}  // namespace
}  // namespace vr
