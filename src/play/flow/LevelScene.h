// The level scene's own component: the backdrop behind the board and, once the board is ready, the rest of the
// level's set-up (frame rate, music, the busy counters, the new element's introduction). The level controller and
// the level screen do the rest of the start; this only waits for them.
#pragma once
#include "core/BaseMono.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace vr {

class LevelScene : public BaseMono {
    VR_COMPONENT(LevelScene, BaseMono)
public:
    Ref<SpriteRenderer> background;
    VR_FIELDS(background)

public:
    // The set-up once the board is ready.
    void RealStart();
    // The backdrop's picture for this device.
    static std::string GetLevelSceneBgName();

protected:
    void Start() override;

private:
    Routine WaitForBoard();
};

}  // namespace vr
