/*
 * Runs the review as a fixed timeline that Start sets up in one go. The two looks are asked for by
 * observer events, while the rays are put straight on the room's stage and taken away again in
 * OnDestroy. The last timer calls CloseAndGoOn, which chooses between the story and a download,
 * and sends the event that ends dress mode.
 */
#include "meta/dress/scene/DressReviewAlert.h"

#include "app/AudioMgr.h"
#include "app/player/PlayerData.h"
#include "core/CDNMgr.h"
#include "core/DelayCallU.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "meta/dress/DressLogic.h"
#include "meta/dress/DressU.h"
#include "meta/dress/StoryLogic.h"
#include "meta/dress/scene/DressScene.h"
#include "meta/dress/scene/DressSceneUI.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(DressReviewAlert)

namespace {

constexpr std::string_view kFinishSound = "MainScene/Dress_Finish";
constexpr float kFlashInTime = 1;
constexpr float kFlashOutTime = 0.5f;
// The rays' middle, on the stage: behind her shoulders.
constexpr glm::vec3 kRaysAt{0, 60, 0};

}  // namespace

AssetQueuePtr DressReviewAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    DressU::LoadOriginDressRes_All(queue);
    DressU::LoadFaceUglyRes_All(queue);
    return queue;
}

void DressReviewAlert::Start() {
    Super::Start();
    supportEscapeClose = false;
    if (Image* flash = bgImg.Get()) {
        flash->color.a = 0;
        Tween in = TweenEx::FadeToU(flash, 1, kFlashInTime);
        Ref<Image> held = bgImg;
        in.OnComplete(*this, [held] { TweenEx::FadeToU(held.Get(), 0, kFlashOutTime); });
    }
    if (RectTransform* shine = effect.Get()) shine->GetNode().SetActive(false);
    // The flash is at its fullest at 1 s, just as the old look is asked for, so it covers the
    // change. It has faded by 1 + 0.5 = 1.5 s, when the effect and the rays come on.
    DelayedCall(kOldLookAt, [] { ObserverMgr::Notify_Bool("Dress_ResetOriginalDress", false); });
    DelayedCall(kEffectAt, [this] {
        if (RectTransform* shine = effect.Get()) shine->GetNode().SetActive(true);
        RaysBehindModel();
    });
    DelayedCall(kNewLookAt, [] { ObserverMgr::Notify("Dress_RefreshFinishedDress"); });
    DelayedCall(kSoundAt, [] { AudioMgr::PlaySound(kFinishSound); });
    DelayedCall(kCloseAt, [this] { CloseAndGoOn(); });
}

void DressReviewAlert::RaysBehindModel() {
    DressSceneUI* room = DressSceneUI::Instance();
    DressScene* scene = room ? room->dressScene.Get() : nullptr;
    RectTransform* stage = scene ? scene->sceneRoot.Get() : nullptr;
    DressRole* model = scene ? scene->dressRole.Get() : nullptr;
    if (!stage || !model) return;
    Ref<Node> modelNode(model->GetNode());
    AssetUEx::Instantiate(*this, kRaysPath, &stage->GetNode(),
                          InstanceCallback(*this, [this, modelNode](const std::string&, Node* rays) {
                              if (!rays) return;
                              stageRays = Ref<Node>(*rays);
                              rays->SetLocalPosition(kRaysAt);
                              // Taking the model's own place among the stage's children puts the
                              // rays right behind her.
                              if (Node* behind = modelNode.Get()) rays->SetSiblingIndex(behind->SiblingIndex());
                          }));
}

void DressReviewAlert::OnDestroy() {
    // The rays are a child of the room's stage, not of this window, so they would outlast it if
    // they were not destroyed here.
    if (Node* rays = stageRays.Get()) rays->GetWorld().Destroy(*rays);
    Super::OnDestroy();
}

void DressReviewAlert::CloseAndGoOn() {
    const int32_t chapter = PlayerData::Instance().DressChapterId();
    float wait = 0;
    // Past the last chapter there is no story and no wait. Before it, the story plays only if the
    // next chapter's scene is already downloaded, and dress mode ends 0.5 s later; otherwise the
    // download is started and the wait stays 0.
    if (chapter < DressLogic::kLastChapter) {
        if (CDNMgr::IsSceneDownloadFinish_Core(chapter + 1)) {
            StoryLogic::Instance().PlayDressFinishStory();
            wait = kStoryWait;
        } else {
            CDNMgr::Instance().DownloadScene_Next2();
        }
    }
    // Dress mode ends after the window, which closes now: the call outlives it.
    DelayCallU::DelayCall(wait, [] { ObserverMgr::Notify("Dress_ExitDressMode"); });
    OnCloseBtn();
}

}  // namespace vr
