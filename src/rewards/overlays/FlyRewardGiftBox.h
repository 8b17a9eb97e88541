// A gift box handed over where it stood (the day's sign-in gift, the spin wheel's final box, a contest's prize)
// flies to the middle of the screen, lands, opens and lets its rewards spring out into rows of three; a tap sends
// them to their bars. The sign-in gift's rewards fade with the box instead, and the sign-in window comes back.
#pragma once
#include "engine/render/Image.h"
#include "rewards/overlays/RewardOverlay.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vr {

class FlyRewardGiftBox : public RewardOverlay {
    VR_COMPONENT(FlyRewardGiftBox, RewardOverlay)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Reward/FlyRewardGiftBox";
    static constexpr std::string_view kSignBox = "DailySignBox";
    static constexpr std::string_view kSpinBox = "SpinBox";

    Ref<Image> blackBgImg;
    Ref<Node> giftBoxMask;
    bool isOpenGiftNeedClick = false;
    VR_FIELDS(blackBgImg, giftBoxMask, isOpenGiftNeedClick)

public:
    Ref<ClipPlayer> rewardBoxAnim;
    Ref<Node> rewardBoxObj;
    bool isOpening = false;
    bool isOpened = false;
    std::string rewardsBoxType;
    Ref<Node> boxBgEffect;
    Ref<Node> boxArriveEffect;
    Ref<Node> boxExploreEffect;
    std::string boxBgEffectPath{"Prefabs/UI/MainScene/DailySign/ChestWaitParticle"};
    std::string boxArriveEffectPath{"Prefabs/UI/MainScene/DailySign/ChestArriveLight"};
    std::string boxExploreEffectPath{"Prefabs/UI/MainScene/DailySign/ChestOpenParticle"};
    glm::vec3 startPos{0};
    float posY = 370;
    glm::vec3 endPos{0, 150, 0};
    std::vector<glm::vec2> startPosList;

    // The box must stand on screen already; this window destroys it. boxResPath is not needed.
    void ShowRewardLayer(Node* rewardBoxObj, const std::optional<RewardConfigSet>& set, const std::string& boxType,
                         const std::string& boxResPath = {});
    // Where each of n rewards starts, a few units around the landed box, in the grid's order.
    static std::vector<glm::vec2> StartPositions(size_t n);
    // Open: the rewards fly; opening: nothing; closed and waiting: it opens.
    void OnTapBtnClick() override;

protected:
    void Start() override;
    void OnDestroy() override;
    void StartFlyOut() override;
    void AfterFlownClose(const OwnedCallback<>& callback) override;

private:
    // The title under the main screen's counters, and the box and its rows of rewards, shrunk on a short screen, in
    // the band between the title and the tap line.
    void LayOut(size_t rewards);
    void PreloadEffects();
    Routine Flight();
    Routine Opening();
    void RewardsOut();
    Routine FlyOutEnding();
    Routine FadeAwayEnding();
    void ShowEffect(const Ref<Node>& effect);
    void FadeGlowAway();
};

}  // namespace vr
