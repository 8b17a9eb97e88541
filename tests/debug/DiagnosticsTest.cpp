/*
 * Checks the developer's diagnostics: the log writer that runs on a device, the repeating asset
 * report, the frame rate and stuck cell lines, and the keys that choose a piece. Each test builds
 * its own TestApp, so files, scene and input start fresh. The log tests lay out a folder first,
 * then start a writer and read back what it left on disk. The others drive the app by frames or
 * injected keys and look at the log, the labels or the returned choice.
 */
#include "core/AddressU.h"
#include "core/ElementTypes.h"
#include "core/ScreenU.h"
#include "debug/DebugAssetPrinter.h"
#include "debug/DebugOverlays.h"
#include "debug/LevelScreenshot.h"
#include "debug/RealDeviceLogMgr.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace vr {
namespace {

namespace fs = std::filesystem;

class LogWriterTest : public ::testing::Test {
protected:
    fs::path Folder() { return fs::path(app.Folder().path()) / RealDeviceLogMgr::kFolder; }
    // The folder is made first because an output stream creates a file but not the directories
    // above it.
    void Touch(const std::string& name) {
        fs::create_directories(Folder());
        std::ofstream(Folder() / name) << "old\n";
    }
    RealDeviceLogMgr& Start(int32_t maxRecords = 10'000) {
        Node& node = app.GetEngine().GetWorld().CreateNode("LogWriter");
        // The node stays inactive while the writer is added, so that the record limit is in place
        // before the writer starts. Added to an active node, it could start with its own default
        // limit.
        node.SetActive(false);
        auto& writer = node.Add<RealDeviceLogMgr>();
        writer.maxInfoLen = maxRecords;
        node.SetActive(true);
        return writer;
    }
    // Reads character by character from the stream buffer, so line breaks and blank lines are kept
    // for the layout checks.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    test::TestApp app;
};

TEST_F(LogWriterTest, ALaunchWritesToTheHundredAboveTheHighestNumberedFile) {
    struct Case {
        std::vector<std::string> files;
        const char* first;
    };
    // The result is the next full hundred, not the next number: a highest file of 101 gives 200,
    // and 1000 gives 1100.
    const Case cases[] = {
        {{}, "100.txt"},
        {{"100.txt", "101.txt"}, "200.txt"},
        // By number, not as text, and a stray name neither counts nor stops the writer.
        {{"900.txt", "1000.txt", "notes.txt", "x9.txt"}, "1100.txt"},
    };
    for (const Case& c : cases) {
        fs::remove_all(Folder());
        for (const auto& file : c.files) Touch(file);
        // The first case touches no file, so without this its folder would not exist.
        fs::create_directories(Folder());
        // stoi stops at the dot, so the expected name doubles as the expected number.
        EXPECT_EQ(RealDeviceLogMgr::FirstFileNumber(Folder()), std::stoi(c.first)) << c.first;
    }
    // The last case's files are still in the folder, so a real start has to agree with the number
    // just computed and leave the stray files alone.
    RealDeviceLogMgr& writer = Start();
    EXPECT_EQ(writer.CurrentPath(), Folder() / "1100.txt");
    EXPECT_TRUE(fs::exists(Folder() / "notes.txt"));
}

TEST_F(LogWriterTest, KeepsTheNewestThirtyFilesAtLaunch) {
    // Files 100 to 3500: the five lowest, 100 to 500, go and the thirty from 600 up stay.
    for (int n = 1; n <= 35; ++n) Touch(std::to_string(n * 100) + ".txt");
    Start();
    for (int n = 1; n <= 35; ++n) EXPECT_EQ(fs::exists(Folder() / (std::to_string(n * 100) + ".txt")), n > 5) << n;
}

TEST_F(LogWriterTest, WritesEachRecordWholeLeavesWarningsOutAndMovesOnWhenAFileIsFull) {
    RealDeviceLogMgr& writer = Start(3);
    const fs::path first = writer.CurrentPath();
    ASSERT_EQ(first, Folder() / "100.txt");  // the start's own line is its first record
    Log::Warn("never written");
    // Called directly, and not through Log, to hand over a stack text of the test's choosing.
    writer.OnRecieve(LogLevel::Error, "it broke", "at Foo\nat Bar");
    Log::Info("one more");
    // The start's line, the error and this one make three; the warning is neither written nor
    // counted.
    EXPECT_EQ(writer.CurrentPath(), first) << "three records fill it";
    Log::Info("the fourth");
    // The change of file comes after the write: the fourth record still lands in 100.txt, as the
    // text check below shows, and the fifth is the first in 101.txt.
    EXPECT_EQ(writer.CurrentPath(), Folder() / "101.txt");
    const std::string text = Read(first);
    EXPECT_EQ(text.find("never written"), std::string::npos);
    EXPECT_NE(text.find("LogType.Error:\nit broke\nat Foo\nat Bar\n\n"), std::string::npos) << text;
    // A record is its type, the message, the stack and a blank line. With an empty stack that
    // leaves three line breaks after the message.
    EXPECT_NE(text.find("LogType.Log:\nthe fourth\n\n\n"), std::string::npos) << text;
    Log::Info("in the next");
    EXPECT_NE(Read(Folder() / "101.txt").find("in the next"), std::string::npos);
}

TEST_F(LogWriterTest, RecordsFromManyThreadsNeverInterleave) {
    // The limit is far above the 800 records, so they all stay in 100.txt and one read finds them.
    Start(1'000'000);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            // Each message ends in forty x's, a long tail that would show a record cut short or
            // mixed with another.
            for (int i = 0; i < 200; ++i) Log::Info("thread {} record {} {}", t, i, std::string(40, 'x'));
        });
    for (auto& thread : threads) thread.join();
    std::ifstream in(Folder() / "100.txt");
    std::string line;
    int records = 0;
    while (std::getline(in, line)) {
        // Walks the file in blocks of four lines. A header broken up by another thread would not
        // match here, and the total would fall short of 800.
        if (line != "LogType.Log:") continue;
        std::string message, stack, blank;
        std::getline(in, message);
        std::getline(in, stack);
        std::getline(in, blank);
        // The writer's own start line is a record too; the prefix keeps it out of the count.
        if (message.starts_with("thread ")) {
            ++records;
            EXPECT_TRUE(message.ends_with(std::string(40, 'x'))) << message;
            EXPECT_TRUE(stack.empty() && blank.empty());
        }
    }
    EXPECT_EQ(records, 800);
}

TEST(DebugAssetPrinterTest, EachReportStartsOnceAndRepeatsAcrossScenes) {
    test::TestApp app;
    DebugAssetPrinter* printer = DebugAssetPrinter::Instance();
    ASSERT_TRUE(printer);
    EXPECT_EQ(DebugAssetPrinter::Instance(), printer);
    printer->StartPrintAssetInfo();
    // The second call must not start a second round of reports beside the first.
    printer->StartPrintAssetInfo();
    // Counts one heading that appears in each report, taking the log afresh on every call.
    auto count = [] {
        auto logged = test::LoggedMessages();
        return std::ranges::count_if(logged, [](const std::string& line) {
            return line.find("------------Assets Fonts------------") != std::string::npos;
        });
    };
    app.Frames(2);
    EXPECT_EQ(count(), 1) << "at once, once";
    // The printer has to outlive the scene: one report before the clearing and one for each of the
    // two intervals after it make three.
    app.GetEngine().GetWorld().ClearScene();
    app.Seconds(DebugAssetPrinter::kEverySeconds * 2);
    EXPECT_EQ(count(), 3);
    EXPECT_TRUE(printer->isPrintingAssetInfo);
    EXPECT_FALSE(printer->isPrintingMemoryInfo);
}

TEST(FPSMgrTest, ShowsTheRateRoundedHalfToEvenWithTwoDigitsInALevel) {
    struct Case {
        float fps;
        bool inLevel;
        const char* shown;
    };
    // Halves go to the even number, so 59.5 shows 60 and 58.5 shows 58. In a level the text is
    // padded to two digits, and a third digit is kept.
    for (const Case& c : {Case{59.5f, false, "60"}, Case{58.5f, false, "58"}, Case{59.4f, false, "59"},
                          Case{9, true, "09"}, Case{9, false, "9"}, Case{120.2f, true, "120"}})
        EXPECT_EQ(FPSMgr::FpsText(c.fps, c.inLevel), c.shown) << c.fps;
}

// The frame rate's line and the stuck cells' lists stand under a phone's notch, each as far down as the notch is tall.
TEST(FPSMgrTest, TheDeveloperLinesStandUnderTheNotch) {
    // Puts both debug prefabs into the app's scene, gives each two frames to place itself and
    // collects the heights of the lines it finds. A prefab that lacks a line adds nothing, which
    // is why the caller checks for three heights.
    const auto topsOf = [](test::TestApp& app) {
        std::vector<float> tops;
        for (const char* path :
             {"Prefabs/UI/MainScene/Debug/FPSDisplay", "Prefabs/UI/MainScene/Debug/ElementLockInfo"}) {
            Node* shown = AddressU::GetTemplates().InstantiateNow(path, &app.GetEngine().GetWorld().SceneRoot());
            EXPECT_NE(shown, nullptr) << path;
            if (!shown) continue;
            app.Frames(2);
            for (const char* line : {"Canvas_FPS/Fps", "Canvas_LockInfo/Stuck", "Canvas_LockInfo/Busy"})
                if (const Node* label = shown->Find(line)) tops.push_back(label->LocalPosition().y);
        }
        return tops;
    };
    test::TestApp plain({1080, 2400});
    // Measured before the second app is built, because the templates are reached through a static
    // call that names no app.
    const std::vector<float> unnotched = topsOf(plain);
    test::TestApp notched({1080, 2400});
    // Leaves 100 of the 2400 pixels of height outside the usable area.
    notched.GetEngine().SetSafeArea(glm::ivec4(0, 0, 1080, 2300));
    const std::vector<float> under = topsOf(notched);
    ASSERT_EQ(unnotched.size(), 3U);
    ASSERT_EQ(under.size(), 3U);
    const auto notch = static_cast<float>(ScreenU::GetNotchHeight());
    // With a notch of 0 the comparison below would pass even if no line had moved.
    EXPECT_GT(notch, 0);
    for (size_t i = 0; i < under.size(); ++i) EXPECT_FLOAT_EQ(under[i], unnotched[i] - notch) << i;
}

TEST(ChangeElementToolTest, TheFirstHeldKeyOfItsOrderChoosesThePiece) {
    test::TestApp app;
    Input& input = app.GetEngine().GetInput();
    EXPECT_FALSE(ChangeElementTool::HeldChoice()) << "no key, no change";
    input.InjectKey("2", true);
    ASSERT_TRUE(ChangeElementTool::HeldChoice());
    EXPECT_EQ(ChangeElementTool::HeldChoice()->jewel, static_cast<int32_t>(FlexElementType::Jewel_Green));
    // Key 2 is still held. F3 comes earlier in the order and wins alone: the jewel goes back to 0
    // and is not mixed with the bomb.
    input.InjectKey("F3", true);
    EXPECT_EQ(ChangeElementTool::HeldChoice()->special, static_cast<int32_t>(SpecialElementType::SpecialBomb));
    EXPECT_EQ(ChangeElementTool::HeldChoice()->jewel, 0);
    input.InjectKey("F3", false);
    input.InjectKey("2", false);
    EXPECT_FALSE(ChangeElementTool::HeldChoice());
}

}  // namespace
}  // namespace vr
