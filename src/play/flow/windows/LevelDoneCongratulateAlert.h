// The celebration over the board when a level's last goal is met: the board dims, the logo springs up, a confetti
// cannon fires and ribbons burst from both sides, then it all fades away by itself, or at once when the player taps
// to skip the bonus.
#pragma once
#include "core/EventBus.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "ui/BaseAlert.h"

namespace vr {

class LevelDoneCongratulateAlert : public BaseAlert {
    VR_COMPONENT(LevelDoneCongratulateAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/LevelScene/LevelDone/LevelDoneCongratulate";
    static constexpr std::string_view kLogoPath = "Prefabs/UI/LevelScene/LevelDone/LevelDoneLogoEffect";
    static constexpr std::string_view kRibbonLeft = "Effects/Particle/UI/MainScene/LevelDoneRibbonParticle_Left";
    static constexpr std::string_view kRibbonRight = "Effects/Particle/UI/MainScene/LevelDoneRibbonParticle_Right";
    static constexpr std::string_view kSkipEvent = "LevelLogic_StopBoundsTime";

    Ref<Node> leftEffectRoot;
    Ref<Node> rightEffectRoot;
    Ref<Node> logoEffectRoot;
    Ref<ClipPlayer> firewordsBarrelEffect;
    Ref<Image> blackBgImg;
    VR_FIELDS(leftEffectRoot, rightEffectRoot, logoEffectRoot, firewordsBarrelEffect, blackBgImg)
    VR_HANDLERS(ContinueBtnCallback1)
public:
    Ref<Node> uIParticle_Left;
    Ref<Node> uIParticle_Right;
    Ref<ClipPlayer> logoAnim;

    void ContinueBtnCallback1() { OnCloseBtn(); }
    // The skip, the continue button and the celebration's own end may come in one frame: the first closes it.
    void OnCloseBtn() override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine Celebrate();
    // The skip is raised as an array event, the kind the level controller hears it as too.
    void OnSkip(const EventArgs&);
    void MakeRibbon(std::string_view path, const Ref<Node>& under, bool left);
};

}  // namespace vr
