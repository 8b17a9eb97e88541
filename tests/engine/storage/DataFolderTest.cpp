/*
 * Checks where the data folder is put, that it gets created, and which file names may be joined to
 * it. A map stands in for the environment and a file system in memory for the disk, so the
 * outcomes don't hang on the machine's variables or files.
 */
#include "engine/storage/DataFolder.h"
#include "engine/storage/MemoryFileSystem.h"

#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <map>

namespace vr {
namespace {

EnvLookup Env(std::map<std::string, std::string> values) {
    // The lambda owns the map, so the pointers it returns last as long as the lookup does. A
    // missing name gives null, as getenv would.
    return [values = std::move(values)](const char* name) -> const char* {
        auto it = values.find(name);
        return it == values.end() ? nullptr : it->second.c_str();
    };
}

TEST(DataFolder, OptionThenXdgThenHome) {
    EXPECT_EQ(DataFolderFor("velvetrow", "/tmp/d", Env({{"XDG_DATA_HOME", "/x"}})), "/tmp/d");
    EXPECT_EQ(DataFolderFor("velvetrow", "", Env({{"XDG_DATA_HOME", "/x/"}, {"HOME", "/h"}})), "/x/velvetrow");
    // A relative XDG_DATA_HOME is passed over, and HOME decides.
    EXPECT_EQ(DataFolderFor("velvetrow", "", Env({{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}})),
              "/h/.local/share/velvetrow");
    EXPECT_EQ(DataFolderFor("velvetrow", "", Env({{"HOME", "/h"}})), "/h/.local/share/velvetrow");
    // With no HOME the password database still names a home folder.
    EXPECT_TRUE(DataFolderFor("velvetrow", "", Env({})).ends_with("/.local/share/velvetrow"));
}

TEST(DataFolder, IsCreatedWhenMissingAndAnErrorWhenItCannotBe) {
    MemoryFileSystem fs;
    EXPECT_EQ(PrepareDataFolder(fs, "velvetrow", "/games/save"), "/games/save");
    EXPECT_TRUE(fs.Exists("/games/save"));
    test::ExpectLoggedErrors({"no data folder"});
    fs.FailNext(FsCall::MakeFolders);
    EXPECT_FALSE(PrepareDataFolder(fs, "velvetrow", "/games/other"));
}

TEST(SafeJoin, RefusesNamesThatLeaveTheFolder) {
    // Only a whole name of "." or ".." is refused, so "..level" passes. The last entry is built
    // with its length, since a plain literal would end at the zero byte and test just "a".
    const std::pair<std::string, bool> flat[] = {
        {"level_12.json", true}, {"..level", true}, {"a.b.c", true}, {"", false},     {"/etc/passwd", false},
        {"..", false},           {".", false},      {"a/b", false},  {"a\\b", false}, {std::string("a\0b", 3), false},
    };
    for (const auto& [name, ok] : flat) EXPECT_EQ(SafeJoin("/data", name).has_value(), ok) << name;
    EXPECT_EQ(SafeJoin("/data/", "x.txt"), "/data/x.txt");

    // Each part between slashes must be a proper name by itself: "mods/.." is refused though it
    // would stay inside /data, and so are the empty parts in "mods//x" and "mods/".
    const std::pair<std::string, bool> nested[] = {
        {"mods/ui/x.png", true}, {"mods/../../x", false}, {"mods/./x", false}, {"mods//x", false},
        {"mods/", false},        {"../x", false},         {"/x", false},       {"mods/..", false},
    };
    for (const auto& [name, ok] : nested)
        EXPECT_EQ(SafeJoin("/data", name, SubFolders::Allowed).has_value(), ok) << name;
    EXPECT_EQ(SafeJoin("/data", "mods/ui/x.png", SubFolders::Allowed), "/data/mods/ui/x.png");
}

}  // namespace
}  // namespace vr
