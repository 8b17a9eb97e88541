// The log's own lines to stderr wait in memory until the frame ends, an error is logged, the program ends or an
// uncaught exception stops it: a line written at once is a system call, and a level's frame logs several lines (a
// line for every sound it plays). A sink or a listener hears each line as it is logged, as before.
#pragma once

namespace vr {

// Writes what the log holds for stderr; the engine calls it at the end of every frame.
void FlushLog();

}  // namespace vr
