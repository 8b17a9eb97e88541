// Every shipped level, in both layouts, starts with no line or square on its board and with a move to make.
#include "board/level/FileDBU.h"
#include "board/level/LevelConfig.h"
#include "play/PlayBoard.h"

#include <optional>

namespace vr {
namespace {

class ShippedLevelsTest : public test::PlayBoardTest {
protected:
    // The level file, read as play reads it; none when the layout has no such level.
    std::shared_ptr<LevelConfig> Read(const std::string& path, int levelId) {
        std::optional<LevelDocumentRead> read;
        FileDBU::LoadJson_From_File_Async(path, [&read](LevelDocumentRead answer) { read = std::move(answer); });
        for (int frame = 0; frame < 30 && !read; ++frame) app_.Frames(1);
        if (!read || !read->document) return nullptr;
        return LevelConfig::TryLoadLevelConfig(*read->document, levelId, path);
    }

    // Builds the level's board in a level scene of its own and checks it the moment it is ready.
    void Check(std::shared_ptr<LevelConfig> level, const std::string& path) {
        SCOPED_TRACE(path);
        Node& scene = GetWorld().CreateNode("LevelScene");
        logic_ = &scene.Add<LevelLogic>();
        logic_->levelConfig = std::move(level);
        pools_ = &scene.AddChild("TilePool").Add<TilePool>();
        effects_ = &scene.AddChild("EffectPool").Add<EffectPool>();
        pools_->Init();
        effects_->Init();
        logic_->CreateLevelMap();
        for (int frame = 0; frame < 300 && !logic_->isMapReady; ++frame) app_.Frames(1);
        ASSERT_TRUE(logic_->isMapReady);
        EXPECT_FALSE(logic_->CheckMatchAndClear(false, false, false)) << "a line or square at the start";
        EXPECT_TRUE(logic_->IsHaveExchageToMatch() || logic_->IsHaveSpecialElement_ToDoubleClick()) << "no move";
        GetWorld().Destroy(scene);
        app_.Frames(1);
        TileMgr::Destroy();
    }
};

TEST_F(ShippedLevelsTest, EveryLevelStartsWithNoMatchAndAMoveInBothLayouts) {
    int checked = 0;
    for (int id = 1; id <= 100; ++id) {
        for (const std::string folder : {"Configs/Level/", "Configs/Level_B/"}) {
            const std::string path = folder + std::to_string(id);
            if (folder != "Configs/Level/" && !FileDBU::Env().assets->Exists(FileDBU::PackagedAddress(path))) continue;
            auto level = Read(path, id);
            ASSERT_TRUE(level) << path;
            Check(std::move(level), path);
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace vr
