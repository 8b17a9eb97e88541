// Reads of the remote configuration in the terms the game's tests use.
#pragma once
#include <cstdint>
#include <string>

namespace vr {

struct CloudU {
    // The A/B version that the remote configuration gives the key: its whole number, 0 when negative or not a number,
    // and 0 for players who began before the tests. The release-test mode's forced group wins, and before it a
    // developer build's debug force.
    static int32_t getABTestVersion(const std::string& key);
};

}  // namespace vr
