// The rewards of collections and activities: one icon that flies in from where it stood, or a whole set laid out in
// rows of three, under a title chosen by the activity; a tap flies every icon to its bar, after which the main
// screen hears that the rewards are in.
#pragma once
#include "core/ModuleTypes.h"
#include "rewards/overlays/RewardOverlay.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>

namespace vr {

class FlyRewardCollectActivity : public RewardOverlay {
    VR_COMPONENT(FlyRewardCollectActivity, RewardOverlay)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Reward/FlyRewardCollectActivity";
    static constexpr std::string_view kDefaultTitle = "1002027";

    Ref<Node> levelPassTxt;
    float closeViewDelayTime = 1.4f;
    VR_FIELDS(levelPassTxt, closeViewDelayTime)

public:
    glm::vec3 startPos{0};
    glm::vec3 endPos{0};

    // An icon already on screen flies in (a set given with it is ignored); else the set is laid out.
    void ShowRewardLayer(Node* shownReward, const std::optional<RewardConfigSet>& set, bool isLevelPassReward3,
                         OwnedCallback<> callback = {});
    // The set under the title of an activity (battle pass by its season's theme, the weekly collection, others).
    void ShowRewardLayer(const std::optional<RewardConfigSet>& set, ModuleType activityType, bool needFly,
                         OwnedCallback<> callback = {});
    // The set under a title text; an empty one takes the shared heading.
    void ShowRewardLayer(const std::optional<RewardConfigSet>& set, const std::string& titleName,
                         OwnedCallback<> callback = {});
    static std::string_view TitleId(ModuleType activityType);

protected:
    void StartFlyOut() override;

private:
    void TakeSet(const std::optional<RewardConfigSet>& set);
    Routine FlyOneReward();
    Routine ShowMoreRewardAni();
    Routine FlyOut();
};

}  // namespace vr
