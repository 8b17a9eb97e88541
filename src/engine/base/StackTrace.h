// The return addresses of the calling thread's stack, captured cheaply where something changes and written out only
// when somebody asks. The text names each frame by its module and offset (and by function where the module exports
// it), which addr2line turns into file and line.
#pragma once
#include <string>
#include <vector>

namespace vr {

class StackTrace {
public:
    StackTrace() = default;
    // The caller's stack, leaving out this call and the skip frames above it.
    static StackTrace Capture(int skip = 0);

    bool Empty() const { return frames_.empty(); }
    size_t Depth() const { return frames_.size(); }
    // A frame a line, innermost first.
    std::string Text() const;

private:
    std::vector<void*> frames_;
};

}  // namespace vr
