/*
 * Shows the rules window as a timed sequence. Awake shrinks the blocks to nothing and hides the
 * tap hint, then OnEnable fills in the numbers, sets the spacing and starts PopIn. PopIn scales
 * the blocks up in list order, triggers the hint and only then switches off the mask that OnEnable
 * put up.
 */
#include "meta/events/water/WaterChallengeInfoAlert.h"

#include "app/DeviceU.h"
#include "app/text/TextU.h"
#include "core/ScreenU.h"
#include "engine/widgets/Canvas.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/water/WaterChallengeArt.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(WaterChallengeInfoAlert)

namespace {

constexpr float kPopTime = 0.5f;
constexpr float kHintAfter = 0.2f;
constexpr float kMaskAfter = 0.083333336f;
constexpr float kBestSpacing = 120.0f;

}  // namespace

AssetQueuePtr WaterChallengeInfoAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    for (std::string_view picture : {"WaterChallengeIcon1", "WaterChallengeIcon2"})
        if (std::string name = WaterChallengeArt::TierPicture(picture, false); !name.empty())
            AssetUEx_AssetQueue::LoadSprite(queue, WaterChallengeArt::kFolder, name);
    return queue;
}

void WaterChallengeInfoAlert::Awake() {
    Super::Awake();
    for (const Ref<Node>& block : aniObjs)
        if (Node* node = block.Get()) node->SetLocalScale(0.0f);
    if (ClipPlayer* hint = tapToContinue.Get())
        if (auto* group = hint->GetNode().Get<CanvasGroup>()) group->alpha = 0;
    if (Button* close = closeBtn.Get()) close->AddListener(OwnedCallback<>(*this, [this] { OnClose(); }));
    const std::pair<Ref<Image>*, std::string_view> pictures[] = {{&image1, "WaterChallengeIcon1"},
                                                                 {&image3, "WaterChallengeIcon2"}};
    for (auto [image, picture] : pictures)
        if (Image* target = image->Get())
            if (std::string name = WaterChallengeArt::TierPicture(picture, false); !name.empty())
                AssetUEx::LoadSprite(*target, *this, WaterChallengeArt::kFolder, name);
}

void WaterChallengeInfoAlert::OnEnable() {
    Super::OnEnable();
    if (Label* players = msgTex1.Get())
        players->SetText(TextU::GetFormatText("2016010", WaterChallegeData::kPlayerCount));
    if (Label* pot = msgTex3.Get()) pot->SetText(TextU::GetFormatText("2016012", WaterChallegeData::kPotCoins));
    SetUIPosition();
    if (Node* blocker = mask.Get()) blocker->SetActive(true);
    StartRoutine(PopIn());
}

// Without a banner the spacing runs smoothly from 60 at the UI height to 120 at the best height;
// halfway between them it is 60 + 60 * 0.5 = 90. With a banner it grows from 40 towards 80, so
// halfway gives 60, and it steps to 120 at the best height and to 20 at or below the UI height.
float WaterChallengeInfoAlert::SpacingFor(float h, bool bannerAllowed) {
    const float best = ScreenU::DesignBestSize.y;
    const float ui = ScreenU::DesignUISize.y;
    if (h >= best) return kBestSpacing;
    if (h > ui) {
        const float d = bannerAllowed ? 40.0f : 60.0f;
        return d + d * (h - ui) / (best - ui);
    }
    return bannerAllowed ? 20.0f : 60.0f;
}

void WaterChallengeInfoAlert::SetUIPosition() {
    if (VerticalLayoutGroup* column = laytouGroup.Get())
        column->spacing =
            SpacingFor(static_cast<float>(ScreenU::DesignSize_Height()), WaterChallengeArt::BannerAllowed());
}

Routine WaterChallengeInfoAlert::PopIn() {
    for (size_t i = 0; i < aniObjs.size(); ++i) {
        // The wait runs from the start of the previous block's pop, not its end, so blocks whose
        // delay is under kPopTime overlap. A block with no delay listed starts at once.
        co_await Seconds(i < aniDelays.size() ? aniDelays[i] : 0.0f);
        TweenEx::ScaleToU(aniObjs[i].Get(), 1.0f, kPopTime).SetEase(Ease::OutBack);
    }
    co_await Seconds(kHintAfter);
    if (ClipPlayer* hint = tapToContinue.Get()) {
        StandTapLineOverFoot(hint->GetNode());
        hint->SetTrigger("showtaptxt");
    }
    // The mask goes about 0.28 s after the last block starts, while that block's 0.5 s pop is
    // still running.
    co_await Seconds(kMaskAfter);
    if (Node* blocker = mask.Get()) blocker->SetActive(false);
}

void WaterChallengeInfoAlert::OnClose() { OnCloseBtn(); }

}  // namespace vr
