// The water challenge's prize: the player's head among some of the other survivors, the count of the others, the
// share of the pot counting up, and a receive button that flies the coins into the coin bar. The coins were granted
// before the window opened; it only shows them arriving, holding the bar's count back by the share until they land.
#pragma once
#include "core/AssetQueue.h"
#include "engine/render/Image.h"
#include "engine/scene/NumberListField.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "ui/BaseAlert.h"

#include <functional>
#include <vector>

namespace vr {

class WaterChallengeRewardsAlert : public BaseAlert {
    VR_COMPONENT(WaterChallengeRewardsAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs_remote/UI/WaterChallenge/WaterChallengeRewardsAlert";
    static constexpr std::string_view kFlyCoinPath = "Prefabs/UI/LevelScene/FlyCoin/TempGetFlyCoinAlert";
    // The opponents whose faces the window can show.
    static constexpr int32_t kFaces = 5;

    Ref<Button> receiveBtn;
    Ref<Node> mask;
    std::vector<float> aniDelays;
    // Entry 3 is the share's counter; 2, 3 and 11 go first when the coins fly.
    std::vector<Ref<Node>> aniObjs;
    Ref<Label> rewardsCoinCountTex;
    Ref<Label> rewardsPlayerCountTex;
    std::vector<Ref<Image>> headIcons;
    std::vector<Ref<Image>> headBorders;
    Ref<Node> coinP;
    Ref<Node> numParticleRoot;
    Ref<VerticalLayoutGroup> layoutGroup;
    VR_FIELDS(receiveBtn, mask, aniDelays, aniObjs, rewardsCoinCountTex, rewardsPlayerCountTex, headIcons, headBorders,
              coinP, numParticleRoot, layoutGroup)

public:
    // What ending the window runs instead of closing it; it outlives the window until it runs.
    static std::function<void()>& staticCallback();
    static AssetQueuePtr PreLoad();
    void OnReceive();

    float openBlackMaskAlphaValue() const override { return 0; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    static int32_t Survivors();
    void SetUIPosition();
    void EndClose();
    Routine Opening();
    Routine PlayCoin();
    Routine Receive();
    bool played = false;
};

}  // namespace vr
