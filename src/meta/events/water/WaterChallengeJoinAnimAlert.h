// The water challenge's matchmaking: the players' faces pop in one after another, faster and faster, while a
// counter climbs to 100/100; a tap then opens the main window on the new run.
#pragma once
#include "core/AssetQueue.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "ui/BaseAlert.h"

#include <vector>

namespace vr {

class WaterChallengeJoinAnimAlert : public BaseAlert {
    VR_COMPONENT(WaterChallengeJoinAnimAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs_remote/UI/WaterChallenge/WaterChallengeJoinAnimAlert";

    Ref<Button> closeBtn;
    Ref<Node> clickMask;
    Ref<Node> title;
    Ref<Node> iconImg;
    Ref<Node> numObj;
    std::vector<Ref<Node>> headObjArr;
    Ref<Node> continueObj;
    Ref<Label> numTex;
    std::vector<Ref<Image>> headIconArr;
    std::vector<Ref<Image>> headBorderArr;
    Ref<Node> numParticleRoot;
    Ref<VerticalLayoutGroup> layoutGroup;
    Ref<Image> coinImage;
    Ref<Image> infoBgImage;
    float speed = 1.1666666f;
    float waitTime = 0.1f;
    float speedMax = 2;
    float speedAd = 0.05f;
    float waitre = 0.004f;
    int32_t num = 1;
    VR_FIELDS(closeBtn, clickMask, title, iconImg, numObj, headObjArr, continueObj, numTex, headIconArr, headBorderArr,
              numParticleRoot, layoutGroup, coinImage, infoBgImage, speed, waitTime, speedMax, speedAd, waitre, num)

public:
    static AssetQueuePtr PreLoad();
    void OnCloseClick();
    void SetUIPosition();

    float openBlackMaskAlphaValue() const override { return 0; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine PlayAnim();
};

}  // namespace vr
