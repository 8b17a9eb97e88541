#include "engine/scene/AssetAddress.h"

#include <atomic>
#include <ostream>

namespace vr {

uint64_t AssetAddress::NextStamp() {
    // One count for every address in the program, so that two addresses never share a stamp.
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::ostream& operator<<(std::ostream& out, const AssetAddress& address) { return out << address.str(); }

}  // namespace vr
