// The super colour's window: the two-colour ball turning in its glow, a bar of ten won levels with a mark per
// level won, how many are still to win (in the counting words of the player's language), the way to its
// explanation, and play, which opens the start window of the highest level.
#pragma once
#include "app/text/LangType.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/text/Label.h"
#include "play/flow/windows/CyclePlayParticle.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <string>
#include <string_view>
#include <vector>

namespace vr {

class SuperColorAlert : public BaseAlert {
    VR_COMPONENT(SuperColorAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs_remote/UI/SuperColor/SuperColorAlert";
    static constexpr std::string_view kInfoPath = "Prefabs_remote/UI/SuperColor/SuperColorInfoAlert";
    static constexpr std::string_view kTitleText = "2021006";
    static constexpr std::string_view kPlayText = "1001001";
    static constexpr int kSteps = 10;
    // The bar's width per level won.
    static constexpr float kStepWidth = 73.7f;

    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> infoBtn;
    Ref<ButtonEx> sureBtn;
    Ref<Label> sureBtnText;
    // The bar's fill, whose width shows the wins.
    Ref<Node> progressTrans;
    // The marks between the levels won.
    std::vector<Ref<Node>> passedLine;
    Ref<Label> descTxt;
    Ref<CyclePlayParticle> particle;
    // The showcase of the ball; each time it comes round the particle's burst plays again.
    Ref<ClipPlayer> skeleton;
    VR_FIELDS(closeBtn, infoBtn, sureBtn, sureBtnText, progressTrans, passedLine, descTxt, particle, skeleton)
    VR_HANDLERS(OnInfoBtn, OnSureClick)

public:
    // Opens the window over a dim of its own.
    static void Open();

    // The bar at len wins of ten and the line under it.
    void SetProgress(int len);
    // The text id of "n levels still to win" in a language's counting words.
    static std::string_view LevelsToWinText(LangType lang, int n);
    void OnInfoBtn();
    void OnSureClick();
    void OnCloseBtn() override;

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace vr
