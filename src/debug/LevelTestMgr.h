// The automated level tester of developer builds: it plays levels by itself to find those that hang or cannot be
// finished. The level screen's pause button reaches it while it exists.
#pragma once
#include "engine/scene/Component.h"

namespace vr {

class LevelTestMgr : public Component {
    VR_COMPONENT(LevelTestMgr, Component)
public:
    // The tester acts only while this is on.
    bool isFuncOpen = false;

    // Whether the tester has been made; asking never makes it.
    static bool IsInstanced();
    // The tester, made on first use and kept across scenes.
    static LevelTestMgr* Instance();
};

}  // namespace vr
