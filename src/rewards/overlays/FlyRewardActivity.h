// One reward that pops up in place under two lines of text and flies to its bar on a tap: the main screen's
// announcement of a newly unlocked in-level booster, three of which were just granted.
#pragma once
#include "rewards/overlays/RewardOverlay.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>

namespace vr {

class FlyRewardActivity : public RewardOverlay {
    VR_COMPONENT(FlyRewardActivity, RewardOverlay)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Reward/FlyRewardActivity";

    Ref<RichTextEx> desc1Text;
    VR_FIELDS(desc1Text)

public:
    std::optional<RewardConfig> rewardConfig;
    glm::vec2 startPos{0};
    glm::vec2 endPos{0};

    // The title line shows desc and the second line titleName (both texts, not ids); empty ones take the booster's
    // text and the shared heading.
    void ShowRewardLayer(const std::optional<RewardConfig>& reward, std::string titleName, std::string desc,
                         OwnedCallback<> callback = {});
    // The text id describing an item when no text is given.
    static std::string_view DescriptionId(int32_t itemId);

protected:
    void Start() override;
    void StartFlyOut() override;
    void AfterFlownClose(const OwnedCallback<>& callback) override;

private:
    Routine ShowMoreRewardAni(Ref<SingleReward> icon);
    Routine FlyOut();
};

}  // namespace vr
