// Every shipped level, in both layouts, starts with no line or square on its board and with a move to make, and a
// goal of an obstacle that counts a part at a time asks for every part its board holds.
#include "board/grid/TileU.h"
#include "board/level/FileDBU.h"
#include "board/level/LevelConfig.h"
#include "core/QMC.h"
#include "elements/obstacles/large/BottleBox.h"
#include "elements/obstacles/large/CakeBomb.h"
#include "elements/obstacles/large/NeonLight.h"
#include "elements/obstacles/large/ShootingTargetBox.h"
#include "elements/obstacles/large/Train.h"
#include "play/PlayBoard.h"

#include <map>
#include <optional>
#include <set>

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
        // A cake counts a candle a hit, a crate a bottle, a neon box a sign, a booth a target and a train a car: a
        // goal below their parts is met before the obstacles are cleared, one above them never.
        const std::map<LevelCollectType, int> parts = PartsOnBoard();
        for (const auto& target : logic_->levelConfig->levelTargetConfig->levelTargetList) {
            const auto found = parts.find(target->collectType);
            if (found == parts.end()) continue;
            EXPECT_EQ(target->RealCollectCount(), found->second)
                << "goal " << static_cast<int>(target->collectType) << " against the parts on the board";
        }
        GetWorld().Destroy(scene);
        app_.Frames(1);
        TileMgr::Destroy();
    }

    // The goal items that the board's part-counting obstacles give, by their goal.
    static std::map<LevelCollectType, int> PartsOnBoard() {
        std::map<LevelCollectType, int> parts;
        std::set<const ElementSprite*> seen;
        for (int slot = 0; slot < QMC::kTileCount; ++slot) {
            const ElementSprite* element = TileMgr::GetElementSprite(TileU::GetIndex(slot));
            if (!element || !seen.insert(element).second) continue;
            const ComponentKind& kind = element->Kind();
            int count = -1;
            if (kind.IsA(CakeBomb::StaticKind()) || kind.IsA(NeonLight::StaticKind()))
                count = element->Excel_MaxHp();
            else if (kind.IsA(BottleBox::StaticKind()) || kind.IsA(ShootingTargetBox::StaticKind()))
                count = element->Excel_MaxHp() - 1;  // the door or the curtains count nothing
            else if (kind.IsA(Train::StaticKind()))
                count = element->Hp() - 1;  // nor does the engine
            if (count >= 0) parts[element->collectType] += count;
        }
        return parts;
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
