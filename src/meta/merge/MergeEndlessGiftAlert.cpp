/*
 * Runs a window of reused cards over an endless chain of gifts. On start it fits the content to
 * the screen and fills the cards with consecutive chain positions, beginning at MergeData's
 * MergeEndlessGiftCount. A card calls back when its claim begins, which puts up the mask, and
 * again when it ends, which starts the slide; the slide takes the mask down. The cards keep their
 * order in cellList: curRewardIdx says which of them stands at the first place, and curIdx holds
 * the last chain position dealt out.
 */
#include "meta/merge/MergeEndlessGiftAlert.h"

#include "app/items/RewardU.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeLogic.h"
#include "rewards/OneRewardTip.h"
#include "rewards/PopRewards.h"
#include "services/ads/ADU.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(MergeEndlessGiftAlert)

namespace {

constexpr std::string_view kIcons[] = {"Icon_CoinMore",     "Icon_Coin",
                                       "Icon_ItemArrow",    "Icon_ItemCannon",
                                       "Icon_ItemExchange", "Icon_ItemHammer",
                                       "Icon_Life",         "Icon_LifeEndless2",
                                       "Icon_SpecialBomb",  "Icon_SpecialBombEndless",
                                       "Icon_SpecialColor", "Icon_SpecialColorEndless",
                                       "Icon_SpecialRow",   "Icon_SpecialRowEndless",
                                       "Icon_SpecialPlane"};
constexpr float kFullHeight = 2400.0f;
constexpr float kShortHeight = 2040.0f;
constexpr float kShortScale = 0.9f;
// The card area sits lower when no banner takes the screen's foot.
constexpr float kNoBannerFoot = -140.0f;
constexpr float kTakenOut = 0.25f;
constexpr double kBeat = 0.05;
// 34 frames at 60 a second, about 0.57 seconds. Slide also waits this long after starting its last
// move, so the mask stays up until that card has landed.
constexpr float kMove = 34.0f / 60.0f;
constexpr double kBetweenMoves = 0.2;

std::string_view ThemedBox() {
    switch (MergeData::Instance().Theme) {
        case ActivityTheme::Halloween:
            return "Icon_Box";
        case ActivityTheme::ThanksgivingDay:
            return "Icon_ThanksgivingBox";
        default:
            return "Icon_MedicalKit";
    }
}

}  // namespace

AssetQueuePtr MergeEndlessGiftAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    for (std::string_view icon : kIcons) AssetUEx_AssetQueue::LoadSprite(queue, RewardU::kIconSheet, icon);
    AssetUEx_AssetQueue::LoadSprite(queue, RewardU::kIconSheet, ThemedBox());
    // The boxes the chain's gifts come in.
    std::vector<std::string> chests;
    // Several gifts can share a box picture, so each name is queued once; rows of other types or
    // without a picture are passed over.
    for (const auto& [key, row] : EndlessGiftExcel::Instance().items)
        if (row && row->GiftType == 1 && !row->ChestIcon.empty() &&
            std::find(chests.begin(), chests.end(), row->ChestIcon) == chests.end())
            chests.push_back(row->ChestIcon);
    for (const std::string& chest : chests) AssetUEx_AssetQueue::LoadSprite(queue, RewardU::kChestSheet, chest);
    AssetUEx_AssetQueue::LoadAsset(queue, PopRewards::kPath);
    AssetUEx_AssetQueue::LoadAsset(queue, OneRewardTip::kPath2);
    return queue;
}

// Linear between the two heights: at 2220, halfway from 2040 to 2400, the scale is 0.9 + 0.1 * (1
// - 180 / 360) = 0.95. Heights outside the range get 0.9 or 1.
float MergeEndlessGiftAlert::ContentScale(float designHeight) {
    if (designHeight >= kFullHeight) return 1.0f;
    if (designHeight <= kShortHeight) return kShortScale;
    return kShortScale + (1.0f - kShortScale) * (1.0f - (kFullHeight - designHeight) / (kFullHeight - kShortHeight));
}

// --- Opening ------------------------------------------------------------------------------------------------------

void MergeEndlessGiftAlert::OnEnable() {
    Super::OnEnable();
    MergeData& d = MergeData::Instance();
    if (d.endlessSaleAutoShowCount < 1) {
        d.endlessSaleAutoShowCount = 1;
        d.SaveData();
    }
}

void MergeEndlessGiftAlert::Start() {
    Super::Start();
    FitScreen();
    Fill();
}

void MergeEndlessGiftAlert::FitScreen() {
    if (RectTransform* top = topContent.Get())
        top->SetAnchoredPosition({0.0f, -static_cast<float>(ScreenU::GetNotchHeight())});
    RectTransform* area = content.Get();
    if (!area) return;
    area->GetNode().SetLocalScale(ContentScale(static_cast<float>(ScreenU::DesignSize_Height())));
    const glm::vec2 foot = area->OffsetMin();
    area->SetOffsetMin({foot.x, ADU::IsMatchAdShowEnv_Banner() ? 0.0f : kNoBannerFoot});
}

void MergeEndlessGiftAlert::Fill() {
    MergeLogic& logic = MergeLogic::Instance();
    logic.CheckMergeEndlessGiftActivity();
    const MergeData& d = MergeData::Instance();
    if (Text_Time* time = cdTxt.Get()) {
        if (logic.IsModuleOpen())
            time->SetEndTime(d.endTime);
        else
            time->SetEnabled(false);
    }
    curRewardIdx = 0;
    // Starts one short because the loop counts up before it fills each card. With the chain at 3,
    // six cards get positions 3 to 8 and curIdx ends at 8, so the next slide deals out 9.
    curIdx = d.MergeEndlessGiftCount - 1;
    for (size_t i = 0; i < cellList.size(); ++i) {
        MergeEndlessGiftCell* card = cellList[i].Get();
        if (!card) continue;
        if (i < kCards) card->GetNode().SetLocalPosition(glm::vec3(cellPosList[i], 0.0f));
        ++curIdx;
        card->Init(
            curIdx, OwnedCallback<>(*this, [this] { ClickBuyBtn(); }), OwnedCallback<>(*this, [this] { ShowNext(); }),
            OwnedCallback<glm::vec3, std::string, int32_t>(
                *this,
                [this](glm::vec3 pos, const std::string& rewardStr, int32_t idx) { ShowBoxTip(pos, rewardStr, idx); }));
    }
}

// --- Cards --------------------------------------------------------------------------------------------------------

void MergeEndlessGiftAlert::ClickBuyBtn() { Show(Mask, true); }

void MergeEndlessGiftAlert::ShowNext() { StartRoutine(Slide()); }

// Counts places from the card that now stands first and wraps round the list: with six cards and
// curRewardIdx at 4, place 3 is cellList[1]. The result is null when the list is empty or the slot
// holds no card.
MergeEndlessGiftCell* MergeEndlessGiftAlert::CardAt(size_t place) const {
    if (cellList.empty()) return nullptr;
    return cellList[(static_cast<size_t>(curRewardIdx) + place) % cellList.size()].Get();
}

// By the time this runs the taken gift is granted and MergeEndlessGiftCount has moved on, so the
// card at place 1 already counts as the current one.
Routine MergeEndlessGiftAlert::Slide() {
    Show(Mask, true);
    if (RewardBoxContentTip* tip = rewardTip.Get(); tip && tip->isOnShow) tip->Hide(false);
    MergeEndlessGiftCell* taken = CardAt(0);
    // Held as a Ref and looked up again after the waits, so the later steps are skipped if the
    // card is gone by then.
    const Ref<MergeEndlessGiftCell> takenRef(taken);
    if (taken) TweenEx::ScaleToU(&taken->GetNode(), 0.0f, kTakenOut);
    co_await Seconds(kBeat);

    const size_t last = std::min(cellList.size(), kCards) - 1;
    for (size_t place = 1; place <= last; ++place) {
        if (MergeEndlessGiftCell* card = CardAt(place)) {
            TweenEx::LocalMoveToU(&card->GetNode(), glm::vec3(cellPosList[place - 1], 0.0f), kMove).SetEase(moveCurve);
            // The -1 asks for no new gift: the card that has become current plays its unlock, and
            // the others stay as they are.
            card->UpdateView(-1);
        }
        if (place < last) co_await Seconds(kBetweenMoves);
    }

    if (MergeEndlessGiftCell* card = takenRef.Get()) {
        const glm::vec2 end = cellPosList[last];
        Node& node = card->GetNode();
        // No earlier tween may go on driving the card while it is placed by hand. It is refilled
        // beyond the last place, at x 540 when that place is at 270, and then grows and moves in
        // from there.
        TweenEx::KillTweensU(&node);
        node.SetLocalPosition(glm::vec3(2.0f * end.x, end.y, 0.0f));
        node.SetAsLastSibling();
        ++curIdx;
        card->UpdateView(curIdx);
    }
    co_await Seconds(kBeat);

    if (MergeEndlessGiftCell* card = takenRef.Get()) {
        Node& node = card->GetNode();
        TweenEx::ScaleToU(&node, 1.0f, kMove).SetEase(moveCurve);
        TweenEx::LocalMoveToU(&node, glm::vec3(cellPosList[last], 0.0f), kMove).SetEase(moveCurve);
    }
    co_await Seconds(kMove);

    Show(Mask, false);
    // Moved on only now, because the CardAt calls above count from the old first card. With six
    // cards, 5 wraps to 0.
    curRewardIdx = static_cast<int32_t>((static_cast<size_t>(curRewardIdx) + 1) % cellList.size());
}

void MergeEndlessGiftAlert::ShowBoxTip(glm::vec3 pos, const std::string& rewardStr, int32_t idx) {
    RewardBoxContentTip* tip = rewardTip.Get();
    if (rewardStr.empty() || !tip) return;
    tip->GetNode().SetWorldPosition(pos);
    // Here idx is the card's distance from the current gift, not its chain position.
    tip->Init(RewardConfigSet::Create(rewardStr), true, MergeEndlessGiftCell::BoxTipDirection(idx), nullptr);
}

void MergeEndlessGiftAlert::OnCloseBtn() {
    Super::OnCloseBtn();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0.0f);
}

}  // namespace vr
