// Test entry: any error logged during a test fails it, unless the test expects it (see ExpectLoggedErrors).
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class FailOnLoggedError : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { vr::test::BeginTestLog(); }
    void OnTestEnd(const testing::TestInfo&) override {
        auto unexpected = vr::test::EndTestLog();
        if (!unexpected.empty()) ADD_FAILURE() << "errors were logged:\n" << unexpected;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Tests draw offscreen and play to no device, whatever the machine has (the caller may still choose otherwise).
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The software rasteriser starts a thread per core in every process; ctest runs many processes at once.
    setenv("LP_NUM_THREADS", "2", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedError);  // gtest takes ownership
    return RUN_ALL_TESTS();
}
