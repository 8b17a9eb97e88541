/*
 * Checks that level files are saved, found and loaded through FileDBU, and that the levels shipped
 * with the game are complete and playable. The fixture points the shared file environment at
 * temporary folders: one for saved levels, one for packaged levels served by an asset store. Loads
 * answer through a callback, either at once or after some frames of that store. The PackagedLevels
 * tests use no fixture and read the real files beside the test program.
 */
#include "board/level/FileDBU.h"
#include "board/level/LevelConfig.h"

#include "app/ConfigMgr.h"
#include "app/player/PlayerData.h"
#include "core/JsonU.h"
#include "engine/assets/AssetStore.h"
#include "support/TempFolder.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vr {
namespace {

class FileDBUTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = FileDBU::Env();
        std::filesystem::create_directories(packaged_ / "levels");
        FileDBU::Env() = LevelFileEnv{nullptr, data_.path(), &assets_, true};
    }
    // The environment is shared by the whole process and points at assets_, which dies with the
    // fixture, so it has to be put back after each test.
    void TearDown() override { FileDBU::Env() = saved_; }

    void Package(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Scan looks for it. A folder within name must already exist, as a stream creates none.
        std::ofstream(packaged_ / "levels" / (name + ".json")) << text;
        assets_.Scan();
    }
    // Runs the load through to its answer, frames included.
    LevelDocumentRead Load(const std::string& path) {
        std::optional<LevelDocumentRead> answer;
        FileDBU::LoadJson_From_File_Async(path, [&](LevelDocumentRead read) { answer = std::move(read); });
        // A load that answers at once skips the loop. Otherwise three frames at most are run, so a
        // load that never answers fails the test instead of hanging it.
        for (int frame = 0; !answer && frame < 3; ++frame) assets_.Tick();
        EXPECT_TRUE(answer) << path;
        return answer ? std::move(*answer) : LevelDocumentRead{};
    }

    // The order of these members matters: packaged_ takes its path from packagedRoot_, and assets_
    // is built over packaged_.
    test::TempFolder data_;
    test::TempFolder packagedRoot_;
    std::filesystem::path packaged_{packagedRoot_.path()};
    AssetStore assets_{{packaged_}};
    LevelFileEnv saved_;
};

TEST_F(FileDBUTest, SavedLevelsMakeTheirFoldersAndEndWithALineBreak) {
    Json level = Json::Object();
    level.Set("stepLimit", Json(20));
    ASSERT_TRUE(FileDBU::SaveJson_To_File(level, "Configs/Level/12"));
    level.Set("stepLimit", Json(21));
    ASSERT_TRUE(FileDBU::SaveJson_To_File(level, "Configs/Level/12"));
    std::ifstream file(data_ / "Configs/Level/12.json");
    std::string text((std::istreambuf_iterator<char>(file)), {});
    // The text shows that the second save replaced the first, 21 for 20, and was not appended to
    // it.
    EXPECT_EQ(text, "{\n    \"stepLimit\": 21\n}\n");

    // A developer build prefers the saved file and answers at once.
    Package("12", R"({"stepLimit": 5})");
    bool answered = false;
    // No frame is run here, so answered can only be true if the callback ran inside the call.
    FileDBU::LoadJson_From_File_Async("Configs/Level/12", [&](LevelDocumentRead read) {
        answered = true;
        EXPECT_EQ(JsonU::GetInt(*read.document, "stepLimit"), 21);
    });
    EXPECT_TRUE(answered);
    // A release build never reads it.
    FileDBU::Env().devMode = false;
    EXPECT_EQ(JsonU::GetInt(*Load("Configs/Level/12").document, "stepLimit"), 5);
}

TEST_F(FileDBUTest, PackagedLevelsAreReleasedOnEveryPath) {
    Package("3", R"({"stepLimit": 17})");
    Package("4", R"({"stepLimit": )");
    std::filesystem::create_directories(packaged_ / "levels" / "Level_B");
    Package("Level_B/3", R"({"stepLimit": 18})");

    EXPECT_EQ(JsonU::GetInt(*Load("Configs/Level/3").document, "stepLimit"), 17);
    EXPECT_FALSE(assets_.IsCached("levels/3"));
    EXPECT_EQ(JsonU::GetInt(*Load("Configs/Level_B/3").document, "stepLimit"), 18);

    // A text that does not parse gives its error and still lets the asset go.
    LevelDocumentRead broken = Load("Configs/Level/4");
    EXPECT_FALSE(broken.document);
    EXPECT_NE(broken.error.find("not JSON"), std::string::npos) << broken.error;
    EXPECT_FALSE(assets_.IsCached("levels/4"));

    // A missing level has neither document nor error, which tells it apart from the broken one
    // above, whose error is set.
    LevelDocumentRead missing = Load("Configs/Level/99");
    EXPECT_FALSE(missing.document);
    EXPECT_TRUE(missing.error.empty());
}

// Resolved from the running program through Linux's /proc, so the working directory does not
// matter.
std::filesystem::path ShippedLevels() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets" / "levels";
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every shipped level of both layouts reads, writes back exactly as it is stored, and is a playable board:
// 11 by 9, a difficulty, moves, at least one goal with a count, and an entrance to refill from.
TEST(PackagedLevels, ReadAndWriteBackIdentically) {
    int count = 0;
    for (const auto& folder : {ShippedLevels(), ShippedLevels() / "Level_B"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // The iterator does not descend, so Level_B needs its own pass; as an entry of the
            // first folder it has no .json extension and is skipped here.
            if (entry.path().extension() != ".json") continue;
            std::string text = ReadText(entry.path());
            auto parsed = Json::Parse(text);
            ASSERT_TRUE(parsed) << entry.path() << ": " << parsed.error;
            auto level = LevelConfig::LoadLevelConfig(*parsed.value, 1);
            ASSERT_TRUE(level) << entry.path();
            EXPECT_EQ(level->SaveLevelConfig().Dump(4) + "\n", text) << entry.path();
            EXPECT_EQ(level->mapRow, 11) << entry.path();
            EXPECT_EQ(level->mapCol, 9) << entry.path();
            int difficulty = static_cast<int>(level->levelDifficultyType);
            EXPECT_TRUE(difficulty >= 1 && difficulty <= 4) << entry.path();
            EXPECT_GT(level->stepLimit, 0) << entry.path();
            const auto& goals = level->levelTargetConfig->levelTargetList;
            // Only the first goal has to be set; later ones may be None, and their counts are then
            // not checked.
            EXPECT_TRUE(goals[0]->collectType != LevelCollectType::None) << entry.path();
            for (const auto& goal : goals)
                if (goal->collectType != LevelCollectType::None) {
                    EXPECT_GT(goal->collectCount, 0) << entry.path();
                }
            bool refills = false;
            for (const auto& [index, tile] : level->tileConfigDic)
                refills = refills || tile->tileType == TileType::Enter;
            EXPECT_TRUE(refills) << entry.path();
            ++count;
        }
    }
    // Without a lower bound, empty folders would pass, because no check in the loops would run.
    EXPECT_GE(count, 126);
}

// Whichever layout a player is given, every level up to the last shipped one has a file where the game looks
// for it, and no second layout ships that no player would ever be given.
TEST(PackagedLevels, BothLayoutsFindEveryLevel) {
    for (int32_t group : {0, 1}) {
        for (int32_t id = 1; id <= PlayerData::kLastLevelId; ++id) {
            std::string path =
                std::string(ConfigMgr::UsesFirstLayout(group, id) ? "Configs/Level/" : "Configs/Level_B/") +
                std::to_string(id);
            auto file = ShippedLevels().parent_path() / (FileDBU::PackagedAddress(path) + ".json");
            EXPECT_TRUE(std::filesystem::exists(file)) << "group " << group << " level " << id << ": " << file;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(ShippedLevels() / "Level_B")) {
        // The file name without its extension must begin with the level number, as in 12.json;
        // stoi throws if it does not.
        int32_t id = std::stoi(entry.path().stem().string());
        EXPECT_FALSE(ConfigMgr::UsesFirstLayout(1, id)) << entry.path() << " is never played";
    }
}

}  // namespace
}  // namespace vr
