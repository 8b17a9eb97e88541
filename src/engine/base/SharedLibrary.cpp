/*
 * Wraps dlopen and dlsym; with RTLD_NOW, unresolved symbols fail the open and leave a null handle,
 * not a later call.
 */
#include "engine/base/SharedLibrary.h"

#include "engine/base/Log.h"

#include <dlfcn.h>

namespace vr {

SharedLibrary::SharedLibrary(const char* soname, std::string_view cannotOpen)
    : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) Log::Error("{}: {}", cannotOpen, dlerror());
}

void* SharedLibrary::Symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

}  // namespace vr
