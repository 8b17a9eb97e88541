// The configuration manager: the design tables made ready for the game once they have all been read.
#pragma once

namespace vr {

class ConfigMgr {
public:
    static void Init();
};

}  // namespace vr
