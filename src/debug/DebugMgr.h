// The build switches: what a developer build adds (the level editor, the debug tools and their overrides) is
// decided when the game is built, and nothing changes it at run time.
#pragma once

namespace vr {

struct DebugMgr {
    static constexpr bool IsDevMode() { return VELVETROW_DEV != 0; }
    static constexpr bool IsReleaseMode() { return !IsDevMode(); }
};

}  // namespace vr
