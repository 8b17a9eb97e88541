// The strip at the foot of the level-start and level-win windows that shows the new player's current task: on the
// start window a collect button when a reached task's reward waits, or the next task's progress; on the win window
// the current task's bar moving up by the level just won.
#pragma once
#include "core/ElementTypes.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace vr {

class NewFriendTaskInfo : public Component {
    VR_COMPONENT(NewFriendTaskInfo, Component)
public:
    static constexpr std::string_view kPath = "Prefabs_remote/UI/NewFriendTask/NewFriendTaskObj";

    // Colours the strip for a level's difficulty.
    void Init(LevelDifficultyType difficultyType);
    // The start window's display: the collect button or the next task's progress.
    void ShowNormal();
    // The win window's display: the current task's bar, one step back, moving up after a moment.
    void ShowLevelSuccess();
};

}  // namespace vr
