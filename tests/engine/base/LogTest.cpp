#include "engine/base/Log.h"
#include "engine/base/LogFlush.h"

#include <gtest/gtest.h>

#include <string>

namespace vr {
namespace {

// With no sink the log writes to stderr: its lines wait for the frame's end, an error goes out at once with what
// waited before it, and the lines keep their order.
TEST(LogTest, LinesForStderrWaitForTheFlushButAnErrorGoesOutAtOnce) {
    // The tests' own sink stands aside, so that the log writes as the game does. What was logged with no sink before
    // this test (a suite's set-up, run between tests) still waits for a flush: it goes out first, before the capture.
    ScopedLogSink noSink{Log::Sink{}};
    FlushLog();
    testing::internal::CaptureStderr();
    Log::Info("first {}", 1);
    Log::Warn("second");
    const std::string beforeError = testing::internal::GetCapturedStderr();

    testing::internal::CaptureStderr();
    Log::Info("held");
    Log::Error("broke");
    const std::string atError = testing::internal::GetCapturedStderr();

    testing::internal::CaptureStderr();
    Log::Info("last");
    FlushLog();
    const std::string atFlush = testing::internal::GetCapturedStderr();

    EXPECT_EQ(beforeError, "");
    EXPECT_EQ(atError, "[info] first 1\n[warning] second\n[info] held\n[error] broke\n");
    EXPECT_EQ(atFlush, "[info] last\n");
}

}  // namespace
}  // namespace vr
