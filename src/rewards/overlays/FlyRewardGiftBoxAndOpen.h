// A gift box that flies from where it stood under a dimming backdrop, opens at once on landing and bursts its
// rewards up into a fan of up to nine places; a tap flies them to their bars. The weekly collection's stage chest
// and the merge board's top item send it, each with its own timings and closing news.
#pragma once
#include "core/ModuleTypes.h"
#include "engine/render/Image.h"
#include "rewards/overlays/RewardOverlay.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace vr {

class FlyRewardGiftBoxAndOpen : public RewardOverlay {
    VR_COMPONENT(FlyRewardGiftBoxAndOpen, RewardOverlay)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Reward/FlyRewardGiftBoxAndOpen";
    static constexpr float kBackdropAlpha = 0.8f;

    Ref<Image> blackBgImg;
    Ref<Node> giftBoxMask;
    VR_FIELDS(blackBgImg, giftBoxMask)

public:
    Ref<ClipPlayer> rewardBoxAnim;
    Ref<ClipPlayer> rewardBoxAnimMask;
    Ref<Node> rewardBoxObj;
    Ref<Node> boxCopy;
    Ref<Node> boxBgEffect;
    glm::vec3 startPos{0};
    float posY = -200;
    glm::vec3 endPos{0};
    ModuleType activityType = ModuleType::None;

    // The box must stand on screen already; the rewards were granted before.
    void ShowRewardLayer(Node* rewardBoxObj, const std::optional<RewardConfigSet>& set, ModuleType type);
    // The order the rewards burst out in: coins, lives, timed boosters, in-level boosters, level-start boosters and
    // the rest, then lives (or coins not followed by lives) moved to the middle of an odd top row, its highest place.
    static void OrderRewards(std::vector<RewardConfig>& rewards);
    // Where the box lands and the places of n rewards; sets of more than nine take the rows of three.
    static float LandingY(size_t n);
    static std::vector<glm::vec3> Slots(size_t n);

protected:
    void Start() override;
    void StartFlyOut() override;
    void AfterFlownClose(const OwnedCallback<>& callback) override;

private:
    bool PlaysActive() const;
    Routine Flight();
    void OpenRewardBox();
    void ShowRewards();
    void ShowBoxRewards(SingleReward& icon, size_t index);
    Routine Ending();
};

}  // namespace vr
