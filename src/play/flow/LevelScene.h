// The level scene's own component: the backdrop behind the board and, once the board is ready, the rest of the
// level's set-up (frame rate, music, the busy counters, the new element's introduction). The level controller and
// the level screen do the rest of the start; this only waits for them.
#pragma once
#include "app/tables/BoardTables.h"
#include "core/BaseMono.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vr {

class LevelScene : public BaseMono {
    VR_COMPONENT(LevelScene, BaseMono)
public:
    // The backdrop's layer of its own, which the board's camera keeps drawing once the board is put away: the room
    // stays behind the result window.
    static constexpr int kBackdropLayer = 14;

    Ref<SpriteRenderer> background;
    VR_FIELDS(background)

public:
    // The set-up once the board is ready.
    void RealStart();
    // The backdrop's picture for this device.
    static std::string GetLevelSceneBgName();
    // Opens the new-element window of the level being played, if it has one.
    void ShowUnlockElementAlert();
    // The introduction of the level when it is the newest and brings a new element; none otherwise.
    static std::optional<ElementGuideVo> NewElementGuide(int32_t levelId);

protected:
    void Start() override;

private:
    Routine WaitForBoard();
};

}  // namespace vr
