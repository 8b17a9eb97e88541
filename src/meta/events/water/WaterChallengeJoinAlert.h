// The water challenge's entry while no run is going on: the start page invites the player into today's race of
// seven stages and counts down to the round's end; the cool-down page, after a lost run, counts down the half hour
// and offers a video that skips it. Joining starts a run and plays the matchmaking window.
#pragma once
#include "core/AssetQueue.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/TimeLabels.h"

namespace vr {

class WaterChallengeJoinAlert : public BaseAlert {
    VR_COMPONENT(WaterChallengeJoinAlert, BaseAlert)
public:
    static constexpr std::string_view kName = "WaterChallengeJoinAlert";
    static constexpr std::string_view kAnimPath = "Prefabs_remote/UI/WaterChallenge/WaterChallengeJoinAnimAlert";

    Ref<Node> pageStart;
    Ref<Node> pageCD;
    Ref<Image> startBigBG;
    Ref<ButtonEx> closeBtn_Start;
    Ref<ButtonEx> playBtn_Start;
    Ref<Label> msg1Tex;
    Ref<Text_Time> countDownTxt;
    Ref<Image> cdBigBG;
    Ref<ButtonEx> closeBtn_CD;
    Ref<Text_Time> cdTex;
    Ref<Label> finishTex;
    Ref<ButtonEx> AdSkip_CD;
    Ref<Node> AdLoading;
    VR_FIELDS(pageStart, pageCD, startBigBG, closeBtn_Start, playBtn_Start, msg1Tex, countDownTxt, cdBigBG, closeBtn_CD,
              cdTex, finishTex, AdSkip_CD, AdLoading)
    VR_HANDLERS(OnAdSkipCD)

public:
    static AssetQueuePtr Preload();
    void SetCDState();
    void OnJoinClick();
    void OnCloseClick();
    // Back is the shown page's close button while that can be pressed, so that the main screen's pop-ups go on.
    void OnEscape() override;
    void OnAdSkipCD();
    void SkipCD();
    void Join();
    void OnCDEnd();
    void OnActivityEnd();
    void ShowFinish();
    // A video has loaded: the cool-down page's button stays as it is.
    void UpdateCDButton();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void CloseAndGoOn();
    float updateT = 0;
};

}  // namespace vr
