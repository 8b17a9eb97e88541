// Test entry: any error logged during a test fails it, unless the test expects it (see ExpectLoggedErrors).
#include "support/TestLog.h"

#include <gtest/gtest.h>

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
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedError);  // gtest takes ownership
    return RUN_ALL_TESTS();
}
