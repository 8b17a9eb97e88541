/*
 * Checks how ConfigMgr reads, caches and answers board levels, on level files written to temporary
 * folders. The fixture points the process-wide FileDBU environment at those folders and empties
 * ConfigMgr's shared cache before and after a test, so that levels do not leak between tests. A
 * test writes a file with Package, requests it with Ask and, where the file has to be read, runs
 * Frames until the answer is in.
 */
#include "app/ConfigMgr.h"
#include "app/tables/BoardTables.h"
#include "board/level/FileDBU.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "engine/assets/AssetStore.h"
#include "support/TempFolder.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace vr {
namespace {

class ConfigMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = FileDBU::Env();
        std::filesystem::create_directories(packaged_ / "levels");
        // The environment now holds a plain pointer to this fixture's assets_, so TearDown has to
        // put the saved one back before the members are destroyed.
        FileDBU::Env() = LevelFileEnv{nullptr, data_.path(), &assets_, false};
        ConfigMgr::Instance().levelConfigDic.clear();
    }
    void TearDown() override {
        ConfigMgr::Instance().levelConfigDic.clear();
        FileDBU::Env() = saved_;
    }

    // A shipped level file under the given name, with its step limit changed so that tests can tell files apart.
    void Package(const std::string& name, int stepLimit) {
        auto shipped = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets" / "levels" / "1.json";
        std::ifstream in(shipped);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        auto parsed = Json::Parse(text);
        ASSERT_TRUE(parsed);
        Json level = *parsed.value;
        level.Set("stepLimit", Json(stepLimit));
        std::filesystem::create_directories((packaged_ / "levels" / name).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the whole file is
        // written before Scan runs.
        std::ofstream(packaged_ / "levels" / (name + ".json")) << level.Dump(4);
        assets_.Scan();
    }

    // The flag tells a null level, meaning there is none, from an answer that has not come yet.
    struct Answer {
        bool answered = false;
        std::shared_ptr<LevelConfig> level;
    };
    // Asks for the level; the answer is filled in when it comes.
    std::shared_ptr<Answer> Ask(int32_t levelId, bool forceReload = false) {
        // The callback shares ownership of the answer, so a reply that comes frames later still
        // has somewhere to go.
        auto answer = std::make_shared<Answer>();
        ConfigMgr::Instance().GetLevelConfig(
            levelId,
            [answer](std::shared_ptr<LevelConfig> level) {
                answer->answered = true;
                answer->level = std::move(level);
            },
            forceReload);
        return answer;
    }
    void Frames(int count = 3) {
        for (int frame = 0; frame < count; ++frame) assets_.Tick();
    }

    test::TempFolder data_;
    test::TempFolder packagedRoot_;
    // Members are initialised in the order they are declared: packagedRoot_ gives this path, and
    // assets_ below is built from it.
    std::filesystem::path packaged_{packagedRoot_.path()};
    AssetStore assets_{{packaged_}};
    LevelFileEnv saved_;
};

TEST(ConfigMgrLayouts, OnlyTheSecondGroupPlaysTheSecondLayoutOfItsLevels) {
    struct Case {
        int32_t group;
        int32_t levelId;
        bool firstLayout;
    };
    // The level counts as well as the group: in group 1, levels 1, 4 and 100 give false while 5
    // and 101 give true. In group 0, levels 4 and 100 give true.
    for (auto c : {Case{1, 4, false}, Case{1, 5, true}, Case{1, 1, false}, Case{1, 100, false}, Case{1, 101, true},
                   Case{0, 4, true}, Case{0, 100, true}})
        EXPECT_EQ(ConfigMgr::UsesFirstLayout(c.group, c.levelId), c.firstLayout) << c.group << " " << c.levelId;
    EXPECT_EQ(ConfigMgr::LevelPath(4), "Configs/Level/4");
}

TEST_F(ConfigMgrTest, ALevelIsReadOnceAndThenAnsweredFromTheCacheUntilReloaded) {
    Package("4", 17);
    auto first = Ask(4);
    EXPECT_FALSE(first->answered);  // a file read answers in a later frame
    Frames();
    ASSERT_TRUE(first->answered);
    ASSERT_TRUE(first->level);
    EXPECT_EQ(first->level->stepLimit, 17);
    EXPECT_EQ(first->level->levelId, 4);
    EXPECT_EQ(ConfigMgr::Instance().GetLevelConfig_FromCache(4), first->level);

    // The file now says 23, yet the next answer must be the very object read before, compared by
    // pointer.
    Package("4", 23);
    auto cached = Ask(4);
    EXPECT_TRUE(cached->answered);  // inside the call
    EXPECT_EQ(cached->level, first->level);

    // A forced reload drops the cached level at once, so until the new read answers, the cache
    // gives null rather than the old level.
    auto reloaded = Ask(4, true);
    EXPECT_FALSE(reloaded->answered);
    EXPECT_EQ(ConfigMgr::Instance().GetLevelConfig_FromCache(4), nullptr);
    Frames();
    ASSERT_TRUE(reloaded->level);
    EXPECT_EQ(reloaded->level->stepLimit, 23);

    ConfigMgr::Init();
    EXPECT_FALSE(ConfigMgr::Instance().IsCached(4));
    auto afterInit = Ask(4);
    EXPECT_FALSE(afterInit->answered);
    Frames();
    EXPECT_TRUE(afterInit->level);
}

TEST_F(ConfigMgrTest, MissingAndBrokenLevelsAnswerNoneAndStayCachedAsNone) {
    std::ofstream(packaged_ / "levels" / "6.json") << R"({"stepLimit": )";
    assets_.Scan();
    test::ExpectLoggedErrors({"the level file Configs/Level/6 cannot be read"});
    for (int32_t levelId : {6, 99}) {
        auto answer = Ask(levelId);
        Frames();
        ASSERT_TRUE(answer->answered) << levelId;
        EXPECT_FALSE(answer->level) << levelId;
        // A cached null counts as cached, which is why the next plain request answers without
        // reading the repaired file.
        EXPECT_TRUE(ConfigMgr::Instance().IsCached(levelId)) << levelId;
        // Fixed now, but the empty answer stands until a forced reload.
        Package(std::to_string(levelId), 12);
        auto again = Ask(levelId);
        EXPECT_TRUE(again->answered);
        EXPECT_FALSE(again->level);
        auto forced = Ask(levelId, true);
        Frames();
        ASSERT_TRUE(forced->level) << levelId;
        EXPECT_EQ(forced->level->stepLimit, 12);
    }
}

// The stand-in answers inside the call, in the frame where a release build learns that there is no such level, so
// that the two builds' main screens open in one frame for a player past the last level file.
TEST_F(ConfigMgrTest, ADeveloperBuildPlaysTheDefaultLevelForOneThatDoesNotExist) {
    auto release = Ask(58);
    EXPECT_TRUE(release->answered);
    EXPECT_FALSE(release->level);

    FileDBU::Env().devMode = true;
    Package("LevelDefault", 9);
    // A different id from the 58 above, whose empty answer would by now come from the cache.
    auto answer = Ask(57);
    ASSERT_TRUE(answer->answered);
    ASSERT_TRUE(answer->level);
    EXPECT_EQ(answer->level->stepLimit, 9);
    EXPECT_EQ(answer->level->levelId, 57);
    EXPECT_EQ(ConfigMgr::Instance().GetLevelConfig_FromCache(57), answer->level);
}

TEST_F(ConfigMgrTest, ACallbackThatFailsOnAnAnswerInsideTheCallIsCalledOnceAndTheLevelStaysCached) {
    // A developer's saved level answers inside the call, so the caller's callback runs within the read.
    FileDBU::Env().devMode = true;
    Package("8", 14);
    std::ifstream in(packaged_ / "levels" / "8.json");
    auto level = Json::Parse(std::string((std::istreambuf_iterator<char>(in)), {}));
    ASSERT_TRUE(level);
    ASSERT_TRUE(FileDBU::SaveJson_To_File(*level.value, ConfigMgr::LevelPath(8)));
    int calls = 0;
    // The exception has to pass through GetLevelConfig to the caller. A single call shows that it
    // is not taken for a failed read and answered again with null, and the level must already be
    // in the cache by then.
    EXPECT_THROW(ConfigMgr::Instance().GetLevelConfig(8,
                                                      [&](std::shared_ptr<LevelConfig> answer) {
                                                          ++calls;
                                                          EXPECT_TRUE(answer);
                                                          throw std::runtime_error("the caller's own fault");
                                                      }),
                 std::runtime_error);
    EXPECT_EQ(calls, 1);
    auto cached = ConfigMgr::Instance().GetLevelConfig_FromCache(8);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->stepLimit, 14);
}

TEST_F(ConfigMgrTest, TheSecondLayoutsIntroductionComesAsAnOrdinaryRow) {
    // The carets part the row's columns: 12 is the level, 2004 ends up as the picture's text, and
    // the last 1 becomes IsBigElement.
    ElementGuide_BExcel::Instance().Read(std::string_view("12^2001^2002^2003^2004^1"));
    auto row = ConfigMgr::ChangeElementGuide_BVoToElementGuideVo(12);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LV, 12);
    EXPECT_EQ(row->ElementName, 2001);
    EXPECT_EQ(row->ElementUnlock, 2002);
    EXPECT_EQ(row->ElementIntroduction, 2003);
    EXPECT_EQ(row->ElementPicture, "2004");
    EXPECT_EQ(row->IsBigElement, 1);
    EXPECT_FALSE(ConfigMgr::ChangeElementGuide_BVoToElementGuideVo(13));
    ElementGuide_BExcel::Instance().Clear();
}

}  // namespace
}  // namespace vr
