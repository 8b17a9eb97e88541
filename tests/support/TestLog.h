// Captures the log during a test. A test that provokes errors on purpose says how many with ExpectLoggedErrors.
#pragma once
#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace vr::test {

void BeginTestLog();
// Returns the unexpected errors, joined by lines, and restores the normal sink.
std::string EndTestLog();
// Declares that the current test expects errors containing each of these texts, in any order.
void ExpectLoggedErrors(std::vector<std::string> fragments);
// Every message logged so far in this test.
std::vector<std::string> LoggedMessages();
// The errors logged so far in this test, expected or not.
std::vector<std::string> LoggedErrors();

}  // namespace vr::test
