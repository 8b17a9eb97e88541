// Every allocation the benchmark program makes, counted by its replacement of the global new.
#pragma once
#include <cstdint>

namespace vr::bench {

int64_t AllocationCount();

}  // namespace vr::bench
