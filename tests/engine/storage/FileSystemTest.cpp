/*
 * Runs two file systems through one interface: an in-memory one that can fail chosen calls and act
 * out a crash, and the real one on disk. The crash tests write files, sync some of the files or
 * folders, call Crash and read back what is left, which shows that a file's data and its name
 * become durable separately. WriteFileAtomically is then tried against that model with a fault at
 * each step, and against a temporary folder on disk.
 */
#include "engine/storage/FileSystem.h"
#include "engine/storage/MemoryFileSystem.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// A failed read gives "<missing>", so a test can tell an absent file from one that exists but is
// empty.
std::string Read(FileSystem& fs, const std::string& path) { return fs.ReadFile(path).data.value_or("<missing>"); }

TEST(MemoryFileSystem, CrashKeepsOnlyWhatWasSynced) {
    MemoryFileSystem fs;
    ASSERT_TRUE(fs.MakeFolders("/d"));
    ASSERT_TRUE(fs.WriteFile("/d/synced", "one"));
    ASSERT_TRUE(fs.SyncFile("/d/synced"));
    ASSERT_TRUE(fs.WriteFile("/d/named-only", "lost"));
    ASSERT_TRUE(fs.SyncFolder("/d"));
    // The crash must bring back "one", the contents at the last SyncFile, and not this later
    // write.
    ASSERT_TRUE(fs.WriteFile("/d/synced", "two, never synced"));
    ASSERT_TRUE(fs.WriteFile("/d/never-named", "gone"));
    // Syncing the file is not enough: its name was added after the last SyncFolder, so the crash
    // drops the whole file.
    ASSERT_TRUE(fs.SyncFile("/d/never-named"));
    fs.Crash();
    EXPECT_EQ(Read(fs, "/d/synced"), "one");
    EXPECT_EQ(Read(fs, "/d/named-only"), "");  // the name was durable, the data was not
    EXPECT_FALSE(fs.Exists("/d/never-named"));
    EXPECT_EQ(fs.List("/d"), (std::vector<std::string>{"named-only", "synced"}));
}

TEST(MemoryFileSystem, FailsChosenCallsOnly) {
    MemoryFileSystem fs;
    // The two failures are spent only on paths that match. The write to a.txt passes without using
    // one up, the next two to b.txt fail, and the third succeeds. Failed calls are counted too,
    // which makes 4.
    fs.FailNext(FsCall::Write, 2, "b.txt");
    EXPECT_TRUE(fs.WriteFile("a.txt", "x"));
    auto failed = fs.WriteFile("b.txt", "x");
    EXPECT_FALSE(failed);
    EXPECT_NE(failed.error().find("b.txt"), std::string::npos);
    EXPECT_FALSE(fs.WriteFile("b.txt", "x"));
    EXPECT_TRUE(fs.WriteFile("b.txt", "x"));
    EXPECT_EQ(fs.Calls(FsCall::Write), 4);
}

// Whichever step of an atomic write fails, and whether or not the machine then crashes, the file holds the old
// contents or the new, never anything else, and no temporary file is left behind by a failure.
TEST(WriteFileAtomically, OldOrNewContentsWhateverStepFailsOrCrashes) {
    struct Case {
        std::optional<FsCall> fault;
        std::string afterFailure;
        std::string afterCrash;
    };
    const Case cases[] = {
        {std::nullopt, "new", "new"},   {FsCall::Write, "old", "old"},      {FsCall::SyncFile, "old", "old"},
        {FsCall::Rename, "old", "old"}, {FsCall::SyncFolder, "new", "old"},  // renamed but not yet durable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault ? static_cast<int>(*c.fault) : -1);
        MemoryFileSystem fs;
        ASSERT_TRUE(fs.MakeFolders("/save"));
        // The old contents go in before the fault is armed and through the atomic path, so they
        // are durable and a crash can bring them back.
        ASSERT_TRUE(WriteFileAtomically(fs, "/save/level.json", "old"));
        if (c.fault) fs.FailNext(*c.fault);
        // A failed SyncFolder is reported as a failure although the file already reads "new", so a
        // failed result does not prove that the old contents are still there.
        EXPECT_EQ(WriteFileAtomically(fs, "/save/level.json", "new").ok(), !c.fault);
        EXPECT_EQ(Read(fs, "/save/level.json"), c.afterFailure);
        EXPECT_EQ(fs.List("/save"), (std::vector<std::string>{"level.json"}));
        fs.Crash();
        EXPECT_EQ(Read(fs, "/save/level.json"), c.afterCrash);
    }
}

TEST(WriteFileAtomically, AFirstWriteSurvivesACrashWhileAPlainWriteDoesNot) {
    MemoryFileSystem fs;
    ASSERT_TRUE(fs.MakeFolders("/save"));
    ASSERT_TRUE(WriteFileAtomically(fs, "/save/atomic", "data"));
    ASSERT_TRUE(fs.WriteFile("/save/plain", "data"));
    fs.Crash();
    EXPECT_FALSE(fs.Exists("/save/plain"));
    EXPECT_EQ(Read(fs, "/save/atomic"), "data");
}

TEST(PosixFileSystem, WritesReadsListsAndRemovesOnDisk) {
    test::TempFolder temp;
    FileSystem& fs = RealFileSystem();
    std::string folder = temp / "a/b";
    ASSERT_TRUE(fs.MakeFolders(folder));
    ASSERT_TRUE(fs.MakeFolders(folder));  // already there
    std::string big(300 * 1024, 'x');
    // A zero byte in the middle catches code that treats contents as a C string.
    big[1234] = '\0';
    ASSERT_TRUE(WriteFileAtomically(fs, folder + "/big.bin", big));
    ASSERT_TRUE(WriteFileAtomically(fs, folder + "/small.txt", "v1"));
    ASSERT_TRUE(WriteFileAtomically(fs, folder + "/small.txt", "v2"));
    EXPECT_EQ(Read(fs, folder + "/big.bin"), big);
    EXPECT_EQ(Read(fs, folder + "/small.txt"), "v2");
    EXPECT_EQ(fs.List(folder), (std::vector<std::string>{"big.bin", "small.txt"}));
    // Listing a missing folder is a failure, not an empty list.
    EXPECT_FALSE(fs.List(temp / "nowhere"));

    auto missing = fs.ReadFile(temp / "missing.txt");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("missing.txt"), std::string::npos);
    EXPECT_FALSE(WriteFileAtomically(fs, temp / "no-such-folder/x.txt", "x"));

    ASSERT_TRUE(fs.Remove(folder + "/big.bin"));
    EXPECT_FALSE(fs.Exists(folder + "/big.bin"));
    EXPECT_FALSE(fs.Remove(folder));  // not empty
    ASSERT_TRUE(fs.Remove(folder + "/small.txt"));
    EXPECT_TRUE(fs.Remove(folder));
}

TEST(ParentFolder, SplitsAtTheLastSlash) {
    EXPECT_EQ(ParentFolder("a/b/c.txt"), "a/b");
    // A bare name gives "." and a file at the root gives "/", so the result is never an empty path
    // here.
    EXPECT_EQ(ParentFolder("c.txt"), ".");
    EXPECT_EQ(ParentFolder("/c.txt"), "/");
}

}  // namespace
}  // namespace vr
