/*
 * Plays the timed entrance of the items won in a level and then passes the pieces on screen to the
 * main screen. InitView reads the count and the kind of item once, fades the light in, starts
 * loading the glow and schedules the rest as delayed calls counted from that moment. While double
 * rewards run, Double changes the number before HandOver; otherwise HandOver follows directly.
 * Pieces of the layout are looked up and checked at the moment of use, so a missing one drops its
 * own step and the schedule goes on.
 */
#include "rewards/overlays/CollectItemShowAlert.h"

#include "app/AudioMgr.h"
#include "app/modules/ModuleMgr.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "main/MainSceneUI.h"
#include "meta/daily/StageRewardLogic.h"
#include "ui/AlertMgr.h"
#include "ui/widgets/RichTextEx.h"

namespace vr {

VR_REGISTER_COMPONENT(CollectItemShowAlert)

namespace {

constexpr std::string_view kAppearSound = "MainScene/SFX_PropAppear";
constexpr std::string_view kDoubleSound = "MainScene/SFX_PropFlyButton";
constexpr std::string_view kJumpSound = "MainScene/Tag_Jump";
// These times are in seconds. kLightIn is both the length of the light's fade and the delay of the
// glow, so the glow appears as the light becomes full. In a doubled run the number changes at
// 70/60, about 1.17, and is handed over at 1.6, which leaves about 0.43 to read it.
constexpr float kLightIn = 1.0f / 6;
constexpr float kJumpAt = 28.0f / 60;
constexpr float kDoubleAt = 70.0f / 60;
constexpr float kHandOverDoubled = 1.6f;
constexpr float kHandOver = 0.6f;
constexpr float kHandOverFade = 29.0f / 60;
const glm::vec4 kGreenTop{210 / 255.0f, 1, 15 / 255.0f, 1};
const glm::vec4 kGreenBottom{170 / 255.0f, 1, 0, 1};

// Without a module manager the reward counts as not doubled.
bool DoubleRewardRunning() {
    ModuleMgr* modules = ModuleMgr::instance();
    return modules && modules->isDoubleReward;
}

Tweens& GetTweens() { return CoreState::Current().GetEngine()->GetTweens(); }

}  // namespace

void CollectItemShowAlert::Start() {
    Super::Start();
    InitView();
}

void CollectItemShowAlert::InitView() {
    const int32_t count = StageRewardLogic::Instance().levelCollectNum;
    if (count <= 0) return;
    if (Node* number = numObj.Get()) number->SetLocalScale(1.0f);
    const bool red = StageRewardLogic::IsCollecting_Red();
    if (!red && !StageRewardLogic::IsCollecting_Plane()) return CloseUnused();
    if (Node* icon = redObj.Get()) icon->SetActive(red);
    if (Node* icon = planeObj.Get()) icon->SetActive(!red);

    // Read once, so that the sounds loaded here and the steps scheduled below follow the same
    // answer.
    const bool doubled = DoubleRewardRunning();
    AudioMgr::PreLoadSound(kAppearSound);
    if (doubled) {
        AudioMgr::PreLoadSound(kDoubleSound);
        AudioMgr::PreLoadSound(kJumpSound);
    }
    if (CanvasGroup* light = lightEffObj.Get()) {
        light->alpha = 0;
        light->GetNode().SetActive(true);
        GetTweens().Fade(light, 1, kLightIn);
    }
    if (Node* root = bgEffRoot.Get())
        AssetUEx::Instantiate(*this, bgEffPath, root, InstanceCallback(*this, [this](const std::string&, Node* node) {
            // A failed load leaves bgEffObj empty. A loaded glow stays hidden until the delayed
            // call below shows it together with the sound.
            if (!node) return;
            bgEffObj = Ref<Node>(*node);
            node->SetActive(false);
        }));
    if (ClipPlayer* clips = animator.Get()) clips->SetTrigger("active");
    DelayedCall(kLightIn, [this] {
        if (Node* glow = bgEffObj.Get()) glow->SetActive(true);
        AudioMgr::PlaySound(kAppearSound);
    });
    if (Label* text = numTxt.Get()) text->SetText(std::to_string(count));
    // Set only once there is something to hand over, and not cleared in this class, so OnEscape
    // holds Back for as long as the window lives.
    handOverDue = true;
    if (!doubled) {
        DelayedCall(kHandOver, [this] { HandOver(); });
        return;
    }
    DelayedCall(kJumpAt, [this] {
        AudioMgr::PlaySound(kJumpSound);
        if (Node* jump = aniObj.Get()) jump->SetActive(true);
        if (ClipPlayer* clips = doubleAnim.Get()) clips->SetTrigger("active1");
    });
    // The count is captured by value, so the doubled number matches the one shown first: 7 becomes
    // 14.
    DelayedCall(kDoubleAt, [this, count] { Double(count); });
    DelayedCall(kHandOverDoubled, [this] { HandOver(); });
}

void CollectItemShowAlert::Double(int32_t count) {
    AudioMgr::PlaySound(kDoubleSound);
    if (ClipPlayer* clips = animator.Get()) clips->SetTrigger("active1");
    if (Node* jump = aniObj.Get()) jump->SetActive(false);
    if (Node* effect = numEff.Get()) effect->SetActive(true);
    Label* text = numTxt.Get();
    if (!text) return;
    text->SetText(std::to_string(2 * count));
    text->gradient = true;
    text->gradientTop = kGreenTop;
    text->gradientBottom = kGreenBottom;
    if (auto* rich = text->GetNode().Get<RichTextEx>())
        rich->SetOutlineColorType(RichOutlineType_Old::Outline1_ButtonTextOutline_Green, true);
}

void CollectItemShowAlert::OnEscape() {
    if (!handOverDue) Super::OnEscape();
}

void CollectItemShowAlert::HandOver() {
    // The clips stop before the fades begin, so that they cannot write over what the tweens
    // change.
    if (ClipPlayer* clips = animator.Get()) clips->SetEnabled(false);
    if (Label* text = numTxt.Get()) GetTweens().Fade(text, 0, kHandOverFade);
    if (CanvasGroup* light = lightEffObj.Get()) GetTweens().Fade(light, 0, kHandOverFade);
    // The receiver gets the Refs themselves and not copies of the nodes, so the window has to
    // outlive its use of them. The glow's path goes along with its node.
    ObserverMgr::Notify_WithArray("MainSceneUI_CollectActivityItems", numObj, bgEffObj, bgEffPath);
}

void CollectItemShowAlert::CloseUnused() {
    OnCloseBtn();
    if (AlertMgr* mgr = AlertMgr::Instance())
        if (auto* mainScreen = mgr->GetAlert<MainSceneUI>(std::string(MainSceneUI::kPath)))
            mainScreen->ShowCollectItemsView(false);
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

}  // namespace vr
