/*
 * Builds a small folder tree on disk and checks how files are listed, how a path becomes an
 * address and how the asset store finds a file by that address. The walk, the saved listing and
 * the store are tested on the same tree, so they must agree about links, hidden files and missing
 * folders. A listing is a snapshot: it must be taken before the tree changes for the last test to
 * tell it from a fresh walk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/FileWalk.h"

namespace vr::test {
namespace {

namespace fs = std::filesystem;

class FileWalk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder,
        // and the removal clears what an interrupted run may have left under the same id.
        root_ = fs::temp_directory_path() / fmt::format("vr-file-walk-{}", ::getpid());
        fs::remove_all(root_);
        for (const char* file :
             {"Top.xml", "art/ui/Dim.svg", "art/ui/.hidden", "art/fx/Glow.tar.gz", "deep/a/b/c/Leaf"})
            Write(file);
        // An empty folder must add nothing to the list, since only files are reported.
        fs::create_directories(root_ / "empty");
        fs::create_directories(root_ / "elsewhere");
        Write("elsewhere/Behind.xml");
        fs::create_symlink(root_ / "Top.xml", root_ / "art/Linked.xml");
        fs::create_directory_symlink(root_ / "elsewhere", root_ / "art/folder-link");
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& relative) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << "x";
    }

    fs::path root_;
};

// Every file of the tree, links to files among them, and never what a link to a folder leads to.
TEST_F(FileWalk, ListsEveryFileOnceByItsPathUnderTheRoot) {
    // A multiset, because a set would hide a file reported twice.
    std::multiset<std::string> found;
    ASSERT_TRUE(ForEachFile(root_, [&](std::string_view relative) { found.emplace(relative); }));
    const std::multiset<std::string> expected{
        "Top.xml",         "art/ui/Dim.svg",       "art/ui/.hidden", "art/fx/Glow.tar.gz",
        "deep/a/b/c/Leaf", "elsewhere/Behind.xml", "art/Linked.xml"};
    EXPECT_EQ(found, expected);
    // A missing root and a root that is a file both return false without calling back.
    EXPECT_FALSE(ForEachFile(root_ / "missing", [](std::string_view) { FAIL(); }));
    EXPECT_FALSE(ForEachFile(root_ / "Top.xml", [](std::string_view) { FAIL(); }));
}

TEST(FileWalkAddress, DropsTheLastExtensionOfTheNameOnly) {
    // Only the last extension goes, a leading dot does not start one, and a dot in a folder's name
    // is left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"art/ui/Dim.svg", "art/ui/Dim"},     {"Top.xml", "Top"},       {"art/fx/Glow.tar.gz", "art/fx/Glow.tar"},
        {"art/ui/.hidden", "art/ui/.hidden"}, {"a.b/Leaf", "a.b/Leaf"}, {"Leaf", "Leaf"},
    };
    for (const auto& [relative, address] : cases) EXPECT_EQ(WithoutExtension(relative), address) << relative;
}

// The store knows a file by its address under the first root that holds it.
TEST_F(FileWalk, TheAssetStoreFindsFilesByAddressEarlierRootsFirst) {
    const fs::path front = root_ / "front";
    fs::create_directories(front / "art/ui");
    std::ofstream(front / "art/ui/Dim.svg") << "front";
    // Both roots hold art/ui/Dim, and the one listed first wins.
    AssetStore store({front, root_});
    EXPECT_EQ(store.Locate("art/ui/Dim"), front / "art/ui/Dim.svg");
    EXPECT_EQ(store.Locate("deep/a/b/c/Leaf"), root_ / "deep/a/b/c/Leaf");
    EXPECT_EQ(store.Locate("art/Linked"), root_ / "art/Linked.xml");
    EXPECT_TRUE(store.Locate("art/folder-link/Behind").empty());
}

// A launch lists its asset folders once for both catalogues: a listed folder answers with the files it held when it
// was listed, without being read again, and a folder that was not listed is walked.
TEST_F(FileWalk, AListedFolderAnswersAsItsWalkDidWithoutBeingReadAgain) {
    std::multiset<std::string> walked;
    ForEachFile(root_, [&](std::string_view relative) { walked.emplace(relative); });
    const fs::path missing = root_ / "missing";
    // The missing folder is listed too, so that the listing itself can answer false for it.
    const std::vector<fs::path> roots{root_, missing};
    const std::vector<FolderListing> listed = ListFolders(roots);
    Write("Later.xml");

    std::multiset<std::string> found;
    ASSERT_TRUE(ForEachListedFile(listed, root_, [&](std::string_view relative) { found.emplace(relative); }));
    EXPECT_EQ(found, walked) << "the listing, not the folder as it is now";
    EXPECT_FALSE(ForEachListedFile(listed, missing, [](std::string_view) { FAIL(); }));
    found.clear();
    // This folder is not one of the listed roots, so it is walked, and its paths are relative to
    // it.
    ASSERT_TRUE(ForEachListedFile(listed, root_ / "deep", [&](std::string_view relative) { found.emplace(relative); }));
    EXPECT_EQ(found, std::multiset<std::string>{"a/b/c/Leaf"});

    AssetStore store({root_}, listed);
    EXPECT_EQ(store.Locate("art/Linked"), root_ / "art/Linked.xml");
    EXPECT_TRUE(store.Locate("Later").empty());
    store.Scan();
    EXPECT_EQ(store.Locate("Later"), root_ / "Later.xml") << "a scan asked for later reads the folder";
}

}  // namespace
}  // namespace vr::test
