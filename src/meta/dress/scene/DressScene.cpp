/*
 * Keeps the model alive on the stage and carries out what the dress-up screen asks for by observer
 * events. Three tweens run side by side: breathing scales the model's node, the zoom scales the
 * stage above it, and blinking is a chain of short sequences that start one another. A confirmed
 * outfit is recorded and paid for first, then its effect is played, and last the art it replaces
 * is released. The listeners live from OnEnable to OnDisable.
 */
#include "meta/dress/scene/DressScene.h"

#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "core/CDNMgr.h"
#include "core/CosmeticRandom.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "core/ScreenU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "meta/dress/DressLogic.h"
#include "meta/dress/DressU.h"
#include "meta/dress/scene/DressSceneUI.h"
#include "services/EventMgr.h"
#include "ui/tween/TweenMakeU.h"

namespace vr {

VR_REGISTER_COMPONENT(DressScene)

namespace {

constexpr float kBlinkMinWait = 2;
constexpr float kBlinkMaxWait = 4;
// The stage is this tall in design pixels, whatever the screen: a head zoom lifts it by its pivot's move.
constexpr float kStageHeight = 2400;
constexpr float kFaceReleaseDelay = 5;
constexpr float kDotsMaxHalfWidth = 350;
constexpr float kDotsFallbackX = 360;
constexpr float kDotsDelay = 0.1f;
// On the shortest screens (a 4:3 tablet) the main screen's counters and the weekly collection's bar take as much
// height as on a phone, so she stands smaller and lower, her face below the bar, and the head zoom's pivot follows
// her face down.
constexpr float kShortRoleScale = 0.66f;
constexpr float kShortRoleLift = -50;
constexpr float kShortHeadPivot = 0.17f;

Tweens* TweenEngine() { return TweenMakeU::Engine(); }

// How far above the middle of the stage the face is, as a share of its height, on this screen.
float HeadPivotOffset() { return ScreenU::GetFloatByDSHeight(kShortHeadPivot, 0.38f, 0.36f); }

}  // namespace

void DressScene::Start() {
    Super::Start();
    if (DressRole* role = dressRole.Get()) {
        Node& node = role->GetNode();
        node.SetLocalScale(ScreenU::GetFloatByDSHeight(kShortRoleScale, 1, 1));
        glm::vec3 at = node.LocalPosition();
        at.y += ScreenU::GetFloatByDSHeight(kShortRoleLift, 30, 0);
        node.SetLocalPosition(at);
        if (Tweens* tweens = TweenEngine()) {
            // Breathing starts from the scale set above, so the screen's scale has to be applied
            // first: on a short screen the height swings between 0.66 and 0.66 * 1.005 = 0.6633.
            // The loop has no end.
            glm::vec3 breathIn = node.LocalScale();
            breathIn.y *= kBreathScale;
            loopTween = tweens->Scale(&node, breathIn, kBreathTime);
            loopTween.SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        }
    }
    ScheduleBlink();
    RefreshDressRoleShow();
}

void DressScene::OnEnable() {
    Super::OnEnable();
    // Each listener added here is removed in OnDisable by the matching Remove variant with the
    // same event name, so a new one needs a line in both.
    ObserverMgr::Add_WithArray("Dress_ConfirmDressId", this, &DressScene::OnConfirmDressId);
    ObserverMgr::Add_Bool("Dress_ScaleRoleHead", this, &DressScene::OnScaleRoleHead);
    ObserverMgr::Add_Bool("Dress_ScaleRoleHand", this, &DressScene::OnScaleRoleHand);
    ObserverMgr::Add("LanguageChange", this, &DressScene::OnLanguageChange);
}

void DressScene::OnDisable() {
    ObserverMgr::Remove_WithArray("Dress_ConfirmDressId", this, &DressScene::OnConfirmDressId);
    ObserverMgr::Remove_Bool("Dress_ScaleRoleHead", this, &DressScene::OnScaleRoleHead);
    ObserverMgr::Remove_Bool("Dress_ScaleRoleHand", this, &DressScene::OnScaleRoleHand);
    ObserverMgr::Remove("LanguageChange", this, &DressScene::OnLanguageChange);
    Super::OnDisable();
}

// One half of the blink loop: waits a random 2 to 4 seconds, then calls Blink, which opens the
// eyes again and comes back here. A new wait is drawn for each blink, so the rhythm does not
// repeat.
void DressScene::ScheduleBlink() {
    Tweens* tweens = TweenEngine();
    if (!tweens) return;
    blinkTween = tweens->MakeSequence();
    blinkTween.AppendInterval(CosmeticRandom::Float(kBlinkMinWait, kBlinkMaxWait));
    blinkTween.AppendCallback(*this, [this] { Blink(); });
    blinkTween.SetUnscaled().SetTarget(*this);
}

void DressScene::Blink() {
    DressRole* role = dressRole.Get();
    Node* closed = role ? role->eyeShadow_close.Get() : nullptr;
    Tweens* tweens = TweenEngine();
    // Returning here also ends the loop, since the next blink is scheduled only by the callback
    // below.
    if (!closed || !tweens) return;
    closed->SetActive(true);
    Ref<Node> eyes(*closed);
    blinkTween = tweens->MakeSequence();
    blinkTween.AppendInterval(kBlinkTime);
    blinkTween.AppendCallback(*this, [this, eyes] {
        if (Node* node = eyes.Get()) node->SetActive(false);
        ScheduleBlink();
    });
    blinkTween.SetUnscaled().SetTarget(*this);
}

void DressScene::RefreshDressRoleShow() {
    // Once she has been dressed with the chapter's art, further calls do nothing.
    if (hasInitDressRole) return;
    if (Label* tips = downloadingTips.Get()) tips->GetNode().SetActive(false);
    if (RectTransform* dots = dotText.Get()) dots->GetNode().SetActive(false);
    DressRole* role = dressRole.Get();
    if (!role) return;
    role->GetNode().SetActive(true);
    if (CDNMgr::IsSceneDownloadFinish_Core(PlayerData::Instance().DressChapterId())) {
        DressLogic& logic = DressLogic::Instance();
        logic.RefreshFinishedDressIdList();
        role->Init(logic.finishedDressIdList, DressRoleType::DressScene);
        hasInitDressRole = true;
    } else {
        // Without the chapter's art she is set up with an empty outfit list and the flag stays
        // false, so a later call can still dress her properly.
        role->Init(std::vector<int32_t>{}, DressRoleType::DressScene);
    }
}

void DressScene::PauseLoopTween() { loopTween.Pause(); }

void DressScene::ResumeLoopTween() { loopTween.Play(); }

void DressScene::OnConfirmDressId(const EventArgs& args) {
    // The event carries the step, the outfit's id and the zero-based choice, in this order.
    // DressSceneUI::PutOnSingleDress sends the same three, with choice 0.
    const std::any* first = args.empty() ? nullptr : &args[0];
    DressStepPtr step = first ? DressSceneUI::StepOf(*first) : nullptr;
    const int32_t* dressId = EventArg<int32_t>(args, 1);
    const int32_t* index = EventArg<int32_t>(args, 2);
    if (!step || !dressId || !index) {
        Log::Error("DressScene: an outfit confirmed without its step, outfit or choice");
        return;
    }
    // Only a step recorded now is paid for and played: a second confirm of a step (a double tap, an event heard
    // twice) changes nothing.
    if (!DressLogic::FinishAndPayDressStep(*step, *index)) return;
    if (DressRole* role = dressRole.Get()) role->PlayDressConfirmEffet(*dressId);
    ObserverMgr::Notify_WithArray("MainSceneUI_RefreshDressTaskBtn_NormalView");
    // Only a step with a real choice is reported. The choice is counted from 1 there: chapter 3
    // with index 0 gives "3_", the kind's name and "_1".
    if (step->dressIdList.size() > 1) {
        const std::string kind = EnumName(DressU::GetDressType(*dressId));
        EventMgr::FibEvent(
            "Dress", "k2",
            std::to_string(PlayerData::Instance().DressChapterId()) + "_" + kind + "_" + std::to_string(*index + 1));
    }
    ReleaseReplacedDress(*step, *dressId);
}

// Unloads what the confirmed outfit makes needless: the step's other choices, then the starting
// piece of the same type.
void DressScene::ReleaseReplacedDress(const DressStepConfig& step, int32_t dressId) {
    DressRole* role = dressRole.Get();
    if (!role) return;
    for (int32_t other : step.dressIdList)
        if (other != dressId) role->UnloadRolePartAsset(other);

    DressChapterPtr chapter = DressConfig::CurrentChapter();
    if (!chapter) return;
    const DressItemType type = DressU::GetDressType(dressId);
    for (int32_t origin : chapter->originDressIdList) {
        if (DressU::GetDressType(origin) == type) {
            role->UnloadRolePartAsset(origin);
            break;
        }
    }
    // A special face part is unloaded only after 5 seconds, and by its path, which is worked out
    // now. The role is looked up again when the time comes, and if it is gone nothing is unloaded.
    if (DressU::IsFaceSpecialPart(type)) {
        const std::string path = ResScaleU::GetDressRolePartPrefabPath(dressId);
        Ref<DressRole> held(*role);
        DelayCallU::DelayCall(&GetNode(), kFaceReleaseDelay, [held, path] {
            if (DressRole* live = held.Get()) live->UnloadAsset(path);
        });
    } else if (type == DressItemType::SetCloth) {
        // A set takes the place of both the upper and the lower piece, whose types differ from its
        // own, so the search above does not find them. This loop has no break, as both have to go.
        for (int32_t origin : chapter->originDressIdList) {
            const DressItemType originType = DressU::GetDressType(origin);
            if (originType == DressItemType::UpCloth || originType == DressItemType::DownCloth)
                role->UnloadRolePartAsset(origin);
        }
    }
}

void DressScene::OnScaleRoleHead(bool zoomIn) { ZoomStage(zoomIn, true); }

void DressScene::OnScaleRoleHand(bool zoomIn) { ZoomStage(zoomIn, false); }

void DressScene::ZoomStage(bool zoomIn, bool aroundHead) {
    RectTransform* stage = sceneRoot.Get();
    Tweens* tweens = TweenEngine();
    if (!stage || !tweens) return;
    Node& node = stage->GetNode();
    // Stops a zoom still under way, so that two tweens do not drive the stage's scale at once.
    zoomTween.Kill();
    const float p = HeadPivotOffset();
    if (zoomIn) {
        // Moving the pivot alone would shift the picture, so the stage is moved by the same
        // distance: an offset of 0.36 puts the pivot at 0.86 and the stage 0.36 * 2400 = 864
        // higher. A pivot off 0.5 is already raised, for instance when a zoom out was cut short,
        // and must not be raised twice.
        if (aroundHead && stage->Pivot().y == 0.5f) {
            stage->SetPivot({0.5f, 0.5f + p});
            glm::vec2 at = stage->AnchoredPosition();
            at.y += p * kStageHeight;
            stage->SetAnchoredPosition(at);
        }
        zoomTween = tweens->Scale(&node, glm::vec3(kZoomScale, kZoomScale, 1), kZoomTime);
        zoomTween.SetEase(Ease::OutSine);
        return;
    }
    zoomTween = tweens->Scale(&node, glm::vec3(1, 1, 1), kZoomTime);
    zoomTween.SetEase(Ease::OutSine);
    // The pivot goes back only when the zoom out has completed. At scale 1 the move of the pivot
    // and that of the position cancel out; while the stage is still larger, the same distance
    // would be too short and the picture would jump. A hand zoom leaves the pivot alone.
    if (!aroundHead || stage->Pivot().y == 0.5f) return;
    Ref<RectTransform> held(*stage);
    zoomTween.OnComplete(*this, [held, p] {
        RectTransform* live = held.Get();
        if (!live) return;
        live->SetPivot({0.5f, 0.5f});
        glm::vec2 at = live->AnchoredPosition();
        at.y -= p * kStageHeight;
        live->SetAnchoredPosition(at);
    });
}

void DressScene::OnLanguageChange() {
    Ref<Label> tips = downloadingTips;
    Ref<RectTransform> dots = dotText;
    DelayCallU::DelayCall(&GetNode(), kDotsDelay, [tips, dots] {
        Label* label = tips.Get();
        RectTransform* box = dots.Get();
        if (!label || !box) return;
        const float half = label->PreferredWidth() / 2;
        glm::vec2 at = box->AnchoredPosition();
        // The dots sit half the text's width from the middle, at its end: a text 600 wide puts
        // them at 300. Once the half passes 350 they stop at 360, so a text 800 wide gives 360,
        // not 400.
        at.x = half > kDotsMaxHalfWidth ? kDotsFallbackX : half;
        box->SetAnchoredPosition(at);
    });
}

}  // namespace vr
