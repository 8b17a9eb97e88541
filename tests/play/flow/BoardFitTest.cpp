// A level's board stands between the level screen's bars on every screen shape: the tallest board (11 rows) keeps
// its full scale where it fits, and on a 4:3 tablet, where the design width leaves too little height, it shrinks
// until its top and bottom rows lie inside the bars' anchors; the next scene starts from the screen's own scale.
// Magic boxes beside a full board's edge cells, on every side, stand on the screen and between the bars, each still
// beside its own cell.
#include "board/BoardFixture.h"
#include "board/grid/MapU.h"
#include "board/terrain/MagicBox.h"
#include "core/AddressU.h"
#include "core/BoardFit.h"
#include "core/DirectionTurn.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Canvas.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneUI.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "support/DesignTables.h"
#include "support/TestApp.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>
#include <glm/common.hpp>

#include <limits>
#include <string>
#include <vector>

namespace vr {
namespace {

struct Screen {
    glm::ivec2 size;
    bool shrinks;
};

class BoardFitTest : public ::testing::TestWithParam<Screen> {
protected:
    // Builds the level's board in a level scene of its own, as the level screen asks for it.
    void Build(test::TestApp& app, std::shared_ptr<LevelConfig> level) {
        ASSERT_NO_FATAL_FAILURE(test::LoadTables(app));
        World& world = app.GetEngine().GetWorld();
        Node& scene = world.CreateNode("LevelScene");
        logic_ = &scene.Add<LevelLogic>();
        logic_->levelConfig = std::move(level);
        pool_ = &scene.AddChild("TilePool").Add<TilePool>();
        auto& effects = scene.AddChild("EffectPool").Add<EffectPool>();
        pool_->Init();
        effects.Init();
        screenScale_ = ScreenU::GetPadMapScale();
        AddressU::GetTemplates().InstantiateNow(std::string(AlertMgr::kLevelSceneUI), &Canvas::Screen(world).GetNode());
        ASSERT_TRUE(app.FramesUntil([&] { return logic_->isMapReady; }, std::chrono::seconds(30)));
        ui_ = LevelSceneUI::Instance();
        ASSERT_NE(ui_, nullptr);
    }

    LevelLogic* logic_ = nullptr;
    TilePool* pool_ = nullptr;
    LevelSceneUI* ui_ = nullptr;
    float screenScale_ = 0;
};

TEST_P(BoardFitTest, TheTallestBoardStandsBetweenTheBars) {
    const Screen screen = GetParam();
    test::TestApp app(screen.size);
    ASSERT_NO_FATAL_FAILURE(Build(app, test::FullBoard()));

    const float tile = QMC::kTileSizeY * ScreenU::GetPadMapScale();
    const float top = MapU::GetTilePosition(0, 0).y + tile / 2;
    const float bottom = MapU::GetTilePosition(QMC::kRowMax - 1, 0).y - tile / 2;
    const float middle = ui_->GetMapCenterPoint().y;
    const float room = ui_->GetBoardRoomHeight();
    constexpr float kSlack = 1e-3f;
    EXPECT_LE(top, middle + room / 2 + kSlack);
    EXPECT_GE(bottom, middle - room / 2 - kSlack);
    EXPECT_NEAR(pool_->GetNode().LocalScale().x, ScreenU::GetPadMapScale(), 1e-6f)
        << "the pieces take the board's scale";
    if (screen.shrinks) {
        EXPECT_LT(BoardFit::Share(), 1.0f);
        EXPECT_NEAR(top - bottom, room, kSlack) << "shrunk no further than the room";
    } else {
        EXPECT_EQ(BoardFit::Share(), 1.0f);
        EXPECT_EQ(ScreenU::GetPadMapScale(), screenScale_) << "a board that fits keeps the screen's scale";
    }
}

// The world rectangle that a sprite covers.
Rect BoxPartWorldRect(const SpriteRenderer& sprite) {
    const Rect local = sprite.LocalBounds();
    const Node& node = sprite.GetNode();
    Rect world{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (glm::vec2 corner :
         {local.min, local.max, glm::vec2(local.min.x, local.max.y), glm::vec2(local.max.x, local.min.y)}) {
        const glm::vec2 at(node.LocalToWorld(glm::vec3(corner, 0.0f)));
        world.min = glm::min(world.min, at);
        world.max = glm::max(world.max, at);
    }
    return world;
}

TEST_P(BoardFitTest, MagicBoxesBesideAFullBoardStandOnTheScreenBesideTheirCells) {
    const Screen screen = GetParam();
    test::TestApp app(screen.size);
    // A box on every side, each beside a corner cell: left of the top-left one, above the top-right one, right of the
    // bottom-right one and under the bottom-left one.
    const std::vector<std::string_view> rows = {"MNNNNNNNM", "NNNNNNNNN", "NNNNNNNNN", "NNNNNNNNN",
                                                "NNNNNNNNN", "NNNNNNNNN", "NNNNNNNNN", "NNNNNNNNN",
                                                "NNNNNNNNN", "NNNNNNNNN", "MNNNNNNNM"};
    const std::string boxes =
        R"("magicBoxConfigDic": [{"Key": 0, "Value": {"directionType": 4}}, {"Key": 8, "Value": {"directionType": 2}},)"
        R"( {"Key": 10008, "Value": {"directionType": 3}}, {"Key": 10000, "Value": {"directionType": 1}}],)";
    ASSERT_NO_FATAL_FAILURE(Build(app, test::FullBoard(rows, boxes)));
    ASSERT_EQ(logic_->magicBoxDic.Size(), 4u);
    EXPECT_LT(BoardFit::Share(), 1.0f) << "boxes beside a full board's sides cannot stand on the screen at full scale";

    const float halfWidth =
        ScreenU::GetCameraSizeY() * 0.5f * static_cast<float>(screen.size.x) / static_cast<float>(screen.size.y);
    const float middle = ui_->GetMapCenterPoint().y;
    const float room = ui_->GetBoardRoomHeight();
    // What the cells themselves may overhang the bars' anchors, at each end.
    constexpr float kOverhang = 0.1f + 1e-3f;
    for (const auto& [cell, ref] : logic_->magicBoxDic) {
        const MagicBox* box = ref.Get();
        ASSERT_NE(box, nullptr) << cell;
        const glm::vec2 away = -glm::vec2(DirectionTurn::Step(box->direction()));
        const glm::vec2 beside = glm::vec2(MapU::GetTilePosition(cell)) +
                                 away * (QMC::kTileSizeX * 0.7f * ScreenU::GetPadMapScale() + 0.06f);
        const glm::vec2 at(box->GetNode().WorldPosition());
        EXPECT_NEAR(at.x, beside.x, 1e-4f) << cell;
        EXPECT_NEAR(at.y, beside.y, 1e-4f) << cell;
        for (std::string_view part : {"Scale/Body", "Scale/Lid"}) {
            const Node* node = box->GetNode().Find(part);
            const SpriteRenderer* sprite = node ? node->Get<SpriteRenderer>() : nullptr;
            ASSERT_NE(sprite, nullptr) << part;
            const Rect drawn = BoxPartWorldRect(*sprite);
            EXPECT_GE(drawn.min.x, -halfWidth) << cell << " " << part << " off the screen's left";
            EXPECT_LE(drawn.max.x, halfWidth) << cell << " " << part << " off the screen's right";
            EXPECT_LE(drawn.max.y, middle + room / 2 + kOverhang) << cell << " " << part << " under the top bar";
            EXPECT_GE(drawn.min.y, middle - room / 2 - kOverhang) << cell << " " << part << " under the bottom bar";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardFitTest,
                         ::testing::Values(Screen{{1080, 1920}, false}, Screen{{1080, 2400}, false},
                                           Screen{{1536, 2048}, true}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.size.x) + "x" + std::to_string(info.param.size.y);
                         });

TEST(BoardFitShareTest, AShareIsKeptWithinItsRangeAndScalesTheBoard) {
    test::TestApp app({1080, 1920});
    const float full = ScreenU::GetPadMapScale();
    BoardFit::SetShare(0.5f);
    EXPECT_FLOAT_EQ(ScreenU::GetPadMapScale(), full * 0.5f);
    // A phone's cells sit unscaled until a share shrinks them too.
    World world;
    world.CreateNode("LevelLogic").Add<LevelLogic>().levelConfig = test::FullBoard();
    EXPECT_NEAR(MapU::GetTilePosition(0).x, -4.64f * 0.5f, 1e-4f);
    for (float odd : {0.0f, -1.0f, 3.0f}) {
        BoardFit::SetShare(odd);
        EXPECT_EQ(BoardFit::Share(), 1.0f) << odd;
    }
    EXPECT_FLOAT_EQ(ScreenU::GetPadMapScale(), full);
    // Ends at 5 board units, one with a world gap of 1 beyond: at scale 2 they reach 10 and 11.
    const std::vector<BoardFit::Reach> reaches = {{5, 0}, {5, 1}};
    EXPECT_FLOAT_EQ(BoardFit::ShareFor(reaches, 2, 6), 0.5f) << "the gap does not shrink with the board";
    EXPECT_EQ(BoardFit::ShareFor(reaches, 2, 11), 1.0f);
    EXPECT_EQ(BoardFit::ShareFor(reaches, 2, 10.5f, 0.5f), 1.0f) << "within the slack";
    EXPECT_FLOAT_EQ(BoardFit::ShareFor(reaches, 2, 10.5f, 0.4f), 0.95f) << "past the slack, fitted to the limit";
    EXPECT_EQ(BoardFit::ShareFor(reaches, 2, 0), 1.0f) << "no room known: the board keeps its scale";
}

}  // namespace
}  // namespace vr
