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
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(DressReviewAlert)

namespace {

constexpr std::string_view kFinishSound = "MainScene/Dress_Finish";
constexpr float kFlashInTime = 1;
constexpr float kFlashOutTime = 0.5f;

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
    DelayedCall(kOldLookAt, [] { ObserverMgr::Notify_Bool("Dress_ResetOriginalDress", false); });
    DelayedCall(kEffectAt, [this] {
        if (RectTransform* shine = effect.Get()) shine->GetNode().SetActive(true);
    });
    DelayedCall(kNewLookAt, [] { ObserverMgr::Notify("Dress_RefreshFinishedDress"); });
    DelayedCall(kSoundAt, [] { AudioMgr::PlaySound(kFinishSound); });
    DelayedCall(kCloseAt, [this] { CloseAndGoOn(); });
}

void DressReviewAlert::CloseAndGoOn() {
    const int32_t chapter = PlayerData::Instance().DressChapterId();
    float wait = 0;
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
