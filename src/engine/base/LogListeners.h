// Listeners that hear every message the log writes, beside its sink: a writer of the log into files, say. They are
// called on the thread that logs, under the log's lock, after the sink; a listener must not log.
#pragma once
#include "engine/base/Log.h"

#include <cstdint>

namespace vr {

struct LogListeners {
    // The number given back removes it.
    static int64_t Add(Log::Sink listener);
    static void Remove(int64_t id);
};

}  // namespace vr
