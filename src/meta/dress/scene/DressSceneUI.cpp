#include "meta/dress/scene/DressSceneUI.h"

#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "engine/Engine.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "main/MainSceneMgr.h"
#include "main/MainSceneUI.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressLogic.h"
#include "meta/dress/DressU.h"
#include "meta/dress/StoryData.h"
#include "meta/dress/StoryLogic.h"
#include "meta/dress/scene/DressDialogBoxUI.h"
#include "meta/dress/select/DressSelectAlert.h"
#include "services/ads/ADMgr.h"

namespace vr {

VR_REGISTER_COMPONENT(DressSceneUI)

namespace {

struct DressSceneUISlot {
    Ref<DressSceneUI> room;
};

constexpr std::string_view kBodySprite = "Body";

PictureLibrary* Pictures() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? &engine->Pictures() : nullptr;
}

std::string BodyAddress() { return AddressU::SpriteAddress(ResScaleU::GetDressRoleBodyPngPath(), kBodySprite); }

// The body is shown at the tier's role scale. Where that is under 1 (the top tier draws a body of twice her size at
// half) its pixels are drawn at that scale, one texel to a pixel, but while a zoom shows her closer; a tier that
// draws its body larger than its picture keeps the small picture it has.
bool BodyDrawnSmaller() { return ResScaleU::GetDressRoleScale() < 1; }

void AskBodyPixels(bool zoomed) {
    PictureLibrary* pictures = Pictures();
    if (!pictures || !BodyDrawnSmaller()) return;
    pictures->SetRasterScale(BodyAddress(), zoomed ? 1 : ResScaleU::GetDressRoleScale());
}

bool ZoomsOn(DressItemType type) { return DressU::IsNeedScaleHead(type) || DressU::IsNeedScaleHand(type); }

void ShowBodyPixels() {
    if (PictureLibrary* pictures = Pictures(); pictures && BodyDrawnSmaller()) pictures->TakeRasterScale(BodyAddress());
}

}  // namespace

DressSceneUI* DressSceneUI::Instance() { return CoreState::Current().Store<DressSceneUISlot>().room.Get(); }

AssetQueuePtr DressSceneUI::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    DressU::LoadOriginDressRes(queue);
    DressU::LoadFaceUglyRes(queue);
    DressU::LoadFinishedDressRes(queue);
    AssetUEx_AssetQueue::LoadSprite(queue, kBgFolder, ResScaleU::GetDressBgName());
    AssetUEx_AssetQueue::LoadSprite(queue, ResScaleU::GetDressRoleBodyPngPath(), kBodySprite);
    return queue;
}

void DressSceneUI::PrefetchPictures() {
    PictureLibrary* pictures = Pictures();
    if (!pictures) return;
    AskBodyPixels(false);
    const std::string backdrop = AddressU::SpriteAddress(kBgFolder, ResScaleU::GetDressBgName());
    // A new player's room opens behind the launch story, which covers it whole: its two pictures are drawn once the
    // story shows (StoryLaunchAlert), not as part of the start-up.
    if (!StoryData::Instance().hasShowLaunchStory) {
        pictures->Defer(backdrop);
        pictures->Defer(BodyAddress());
        return;
    }
    pictures->Prefetch(backdrop);
    pictures->Prefetch(BodyAddress());
}

DressStepPtr DressSceneUI::StepOf(const std::any& payload) {
    const DressStepPtr* step = std::any_cast<DressStepPtr>(&payload);
    return step ? *step : nullptr;
}

void DressSceneUI::Awake() {
    Super::Awake();
    CoreState::Current().Store<DressSceneUISlot>().room = Ref<DressSceneUI>(*this);
    selectAlertAssetQueue = AssetQueueU::ApplyQueue();
}

void DressSceneUI::Start() {
    Super::Start();
    // The room stands behind everything: the back key is for the windows over it.
    supportEscapeClose = false;
    RefreshDressBg();
    DressScene* scene = dressScene.Get();
    DressRole* role = scene ? scene->dressRole.Get() : nullptr;
    if (Image* body = role ? role->bodyImage.Get() : nullptr) {
        const float scale = ResScaleU::GetDressRoleScale();
        AskBodyPixels(false);
        ShowBodyPixels();
        AssetUEx::LoadSprite(*body, *this, ResScaleU::GetDressRoleBodyPngPath(), kBodySprite, {}, true);
        body->GetNode().SetLocalScale(scale);
    }
}

void DressSceneUI::RefreshDressBg() {
    DressScene* scene = dressScene.Get();
    Image* bg = scene ? scene->bgImage.Get() : nullptr;
    if (!bg) return;
    AssetUEx::LoadSprite(*bg, *this, kBgFolder, ResScaleU::GetDressBgName(), {}, true);
    bg->GetNode().SetLocalScale(ResScaleU::GetDressBgScale());
}

void DressSceneUI::OnEnable() {
    Super::OnEnable();
    ObserverMgr::Add_Object("Dress_EnterDressMode", this, &DressSceneUI::OnEnterDressMode);
    ObserverMgr::Add("Dress_ExitDressMode", this, &DressSceneUI::OnExitDressMode);
    ObserverMgr::Add_Object("Dress_PreloadDressSelectAlert", this, &DressSceneUI::OnPreloadDressSelectAlert);
    ObserverMgr::Add_WithArray("Dress_CheckDressDialog", this, &DressSceneUI::OnCheckDressDialog);
    ObserverMgr::Add_WithArray("Story_DressStartStoryEnd", this, &DressSceneUI::OnDressStartStoryEnd);
    ObserverMgr::Add_WithArray("Story_DressFinishStoryEnd", this, &DressSceneUI::OnDressFinishStoryEnd);
}

void DressSceneUI::OnDisable() {
    ObserverMgr::Remove_Object("Dress_EnterDressMode", this, &DressSceneUI::OnEnterDressMode);
    ObserverMgr::Remove("Dress_ExitDressMode", this, &DressSceneUI::OnExitDressMode);
    ObserverMgr::Remove_Object("Dress_PreloadDressSelectAlert", this, &DressSceneUI::OnPreloadDressSelectAlert);
    ObserverMgr::Remove_WithArray("Dress_CheckDressDialog", this, &DressSceneUI::OnCheckDressDialog);
    ObserverMgr::Remove_WithArray("Story_DressStartStoryEnd", this, &DressSceneUI::OnDressStartStoryEnd);
    ObserverMgr::Remove_WithArray("Story_DressFinishStoryEnd", this, &DressSceneUI::OnDressFinishStoryEnd);
    Super::OnDisable();
}

void DressSceneUI::OnDestroy() {
    auto& slot = CoreState::Current().Store<DressSceneUISlot>();
    if (slot.room.Get() == this) slot.room = {};
    // A room that goes in dress mode (a scene switch) leaves no dress mode behind it.
    GameMgr::isInDressMode() = false;
    if (selectAlertAssetQueue) AssetQueueU::ReturnQueue(selectAlertAssetQueue);
    Super::OnDestroy();
}

void DressSceneUI::OnPreloadDressSelectAlert(const std::any& payload) {
    DressStepPtr step = StepOf(payload);
    if (!step) return;
    stepConfig = step;
    // The zoom comes once the task's star has flown: time enough to draw her sharp copy on its own thread.
    if (ZoomsOn(DressU::GetDressType(step->FirstDressId()))) AskBodyPixels(true);
    if (!step->IsNeedSelectBtn()) return;
    if (selectAlertAssetQueue) AssetQueueU::ReturnQueue(selectAlertAssetQueue);
    selectAlertAssetQueue = DressSelectAlert::PreLoad(*step);
}

void DressSceneUI::OnEnterDressMode(const std::any& payload) {
    DressStepPtr step = StepOf(payload);
    if (!step) {
        Log::Error("DressSceneUI: dress mode asked for without a step");
        return;
    }
    // One task at a time: a second start while one is dressed is the same start heard twice.
    if (GameMgr::isInDressMode()) return;
    stepConfig = step;
    const int32_t firstDress = step->FirstDressId();
    dressItemType = DressU::GetDressType(firstDress);
    GameMgr::isInDressMode() = true;
    ADMgr::HideBanner();
    ZoomRole(true);
    if (dressItemType != DressItemType::Review) AssetUEx::LoadAsset(*this, DressU::GetEffectPath(firstDress), {});

    if (step->IsNeedSelectBtn())
        OpenSelectAlert(step);
    else if (dressItemType == DressItemType::Review)
        PlayReviewStep(step);
    else
        DelayedCall(kSingleDressDelay, [this, step] { PutOnSingleDress(step); });
}

void DressSceneUI::OpenSelectAlert(const DressStepPtr& step) {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    AssetQueuePtr queue = selectAlertAssetQueue;
    // The queue now belongs to the window's opening; the next task takes a fresh one.
    selectAlertAssetQueue = AssetQueueU::ApplyQueue();
    alerts->ShowAlert(std::string(kSelectAlertPath), AlertOpenAnim::None, AlertDim::None,
                      OpenedAs<DressSelectAlert>(*this, [step](DressSelectAlert& alert) { alert.Init(step); }), queue);
}

void DressSceneUI::PlayReviewStep(const DressStepPtr& step) {
    ObserverMgr::Notify_WithArray("Dress_OpenDressReviewAlert");
    DressLogic::FinishAndPayDressStep(*step, 0);
    ObserverMgr::Notify_WithArray("MainSceneUI_RefreshDressTaskBtn_NormalView");
}

void DressSceneUI::PutOnSingleDress(const DressStepPtr& step) {
    const int32_t dressId = step->FirstDressId();
    ObserverMgr::Notify_Int("Dress_SelectDressId", dressId);
    ObserverMgr::Notify_WithArray("Dress_ConfirmDressId", step, dressId, 0);
}

void DressSceneUI::OnCheckDressDialog(const EventArgs&) {
    // An effect that ends after dress mode (or a second one) has no dialogue to show.
    if (!GameMgr::isInDressMode() || !stepConfig || dialogBox) return;
    if (stepConfig->textId.empty()) {
        ObserverMgr::Notify("Dress_ExitDressMode");
        return;
    }
    Node* parent = dialogRoot.Get();
    if (!parent) {
        ObserverMgr::Notify("Dress_ExitDressMode");
        return;
    }
    const std::string textId = stepConfig->textId;
    AssetUEx::Instantiate(*this, kDialogBoxPath, parent,
                          InstanceCallback(*this, [this, textId](const std::string&, Node* box) {
                              DressDialogBoxUI* dialog = box ? box->Get<DressDialogBoxUI>() : nullptr;
                              if (!dialog) {
                                  // Without its box the step must still end.
                                  ObserverMgr::Notify("Dress_ExitDressMode");
                                  return;
                              }
                              dialogBox = Ref<Node>(*box);
                              dialog->SetTextId(textId);
                          }));
}

void DressSceneUI::OnExitDressMode() {
    if (!GameMgr::isInDressMode()) return;
    UnloadCacheAsset(kDialogBoxPath);
    dialogBox = {};
    GameMgr::isInDressMode() = false;
    if (StoryLogic::Instance().storyType == StoryType::None) ADMgr::ShowBanner();
    ZoomRole(false);
    ObserverMgr::Notify_WithArray("MainSceneUI_HideBtn", false, true);
    DelayedCall(kGuideFollowUpDelay, [this] { GuideFollowUp(); });
}

void DressSceneUI::ZoomRole(bool zoomIn) {
    const bool head = DressU::IsNeedScaleHead(dressItemType);
    const bool hand = !head && DressU::IsNeedScaleHand(dressItemType);
    if (!head && !hand) return;
    if (zoomIn) {
        AskBodyPixels(true);
        ShowBodyPixels();
    } else {
        // Drawn small again as she zooms out, and shown so once she stands at her size, unless a zoom came back.
        AskBodyPixels(false);
        DelayedCall(DressScene::kZoomTime, [] {
            if (!GameMgr::isInDressMode()) ShowBodyPixels();
        });
    }
    ObserverMgr::Notify_Bool(head ? "Dress_ScaleRoleHead" : "Dress_ScaleRoleHand", zoomIn);
    DressScene* scene = dressScene.Get();
    if (!scene) return;
    if (zoomIn)
        scene->PauseLoopTween();
    else
        scene->ResumeLoopTween();
}

void DressSceneUI::GuideFollowUp() {
    if (MainSceneMgr::nowDressGuideStep() == DressGuideStep::Step9) {
        MainSceneMgr::nowDressGuideStep() = DressGuideStep::None;
        GameMgr::isNeedAutoStartLevel() = false;
        ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
        return;
    }
    const DressGuideStep step = DressData::Instance().guideStep;
    const bool noStarLeft = PlayerData::Instance().StarCount() <= 0;
    if (step == DressGuideStep::Step7 || (step == DressGuideStep::Step2 && noStarLeft)) {
        MainSceneUI* mainUI = MainSceneUI::instance();
        StartGameBtn* start = mainUI ? mainUI->startGameBtn.Get() : nullptr;
        DressU::ShowDressGuide(DressGuideStep::Step8, start ? &start->GetNode() : nullptr);
    } else if (step == DressGuideStep::Step2) {
        ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
    }
}

void DressSceneUI::OnDressStartStoryEnd(const EventArgs&) { DressLogic::Instance().OnDressStartStoryEnd(); }

void DressSceneUI::OnDressFinishStoryEnd(const EventArgs&) { DressLogic::Instance().OnDressFinishStoryEnd(); }

}  // namespace vr
