#pragma once

#include <string_view>

namespace vr {

// A system library opened by its run-time name (the package's soname) when the code that uses it first needs it, so
// that a program that never needs it neither loads it nor fails to start without it. The library stays open for the
// rest of the process, as the functions found in it may be called until the end.
class SharedLibrary {
public:
    // Opens the library; one that cannot be opened logs `cannotOpen` with the system's reason after it, and the object
    // stays closed.
    SharedLibrary(const char* soname, std::string_view cannotOpen);

    bool IsOpen() const { return handle_ != nullptr; }

    // Sets `function` to the library's function of that name: false, and null, when the library lacks it or is closed.
    template <typename Function>
    bool Find(const char* name, Function*& function) const {
        function = reinterpret_cast<Function*>(Symbol(name));
        return function != nullptr;
    }

private:
    void* Symbol(const char* name) const;

    void* handle_ = nullptr;
};

}  // namespace vr
