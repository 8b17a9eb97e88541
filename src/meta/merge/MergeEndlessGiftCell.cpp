/*
 * Shows one gift of the chain and carries it from tap to claim. A free gift is granted on the tap;
 * a paid one is granted by the purchase's record step, and the card waits for the
 * CoinStore_PaySuccess notice. Both ways then run AfterGrant and the Claim routine, whose last act
 * is the callback that makes the window slide. MergeData's MergeEndlessGiftCount is the state
 * shared by all cards: it decides which card is current, and it has already moved on when a claim
 * starts to play. The window later reuses the card by refilling it through UpdateView.
 */
#include "meta/merge/MergeEndlessGiftCell.h"

#include "app/AudioMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/save/ServerData.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/ObserverMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "meta/daily/shop/IapMgr.h"
#include "meta/daily/shop/PayLoadingAlert.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeLogic.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"
#include "ui/widgets/TipU.h"

namespace vr {

VR_REGISTER_COMPONENT(MergeEndlessGiftCell)

namespace {

constexpr std::string_view kFreeText = "1001006";
constexpr std::string_view kInOrderText = "2011009";
constexpr std::string_view kLockSound = "MainScene/Lock_Swing";
constexpr std::string_view kHitSound = "MainScene/Prop_Hit3";
constexpr std::string_view kOpenSound = "MainScene/Endless_Gift_Lock_Open";
constexpr std::string_view kSlideSound = "MainScene/Endless_Gift_Card_Slide";
constexpr std::string_view kHitEffect = "Effects/Particle/UI/MainScene/MergeEndlessParticle_Hit";
constexpr std::string_view kUnlockEffect = "Effects/Particle/UI/MainScene/BpLvParticle_Hit";
constexpr float kSoundDelay = 0.05f;
constexpr float kButtonOut = 0.1f;
constexpr float kMarkFrom = 0.1f;
// Several delays are counted in frames of 60 a second: 16 make about 0.27 seconds and 28 about
// 0.47.
constexpr double kTick = 1.0 / 60.0;
constexpr float kMarkGrow = static_cast<float>(16 * kTick);
constexpr float kBgFadeDelay = static_cast<float>(16 * kTick);
constexpr float kBgFade = 0.3f;
constexpr float kUnlockDelay = static_cast<float>(28 * kTick);
// The pop-ups of a claim: the spread of two and of three rewards, and their rise.
constexpr float kBoxOffset2 = 80.0f;
constexpr float kBoxOffset3 = 120.0f;
constexpr float kOffset2 = 100.0f;
constexpr float kOffset3 = 140.0f;
constexpr float kPopRise = 160.0f;
constexpr float kWideSpacing = 0.0f;
constexpr float kNarrowSpacing = -24.0f;

void SetAlpha(const Ref<Image>& image, float alpha) {
    if (Image* i = image.Get()) i->color.a = alpha;
}

int32_t Count(const std::string& rewardStr) {
    return static_cast<int32_t>(RewardConfigSet::Create(rewardStr).rewardConfigList.size());
}

EndlessGiftVo GiftOrEmpty(const EndlessGiftVo* gift) { return gift ? *gift : EndlessGiftVo(); }

void Grant(const std::string& rewardStr) {
    if (!rewardStr.empty())
        RewardU::PickReward(RewardConfigSet::Create(rewardStr), MergeEndlessGiftCell::kRewardSource);
}

}  // namespace

// --- Rules --------------------------------------------------------------------------------------------------------

bool MergeEndlessGiftCell::GrantGift(int32_t position, const EndlessGiftVo& gift) {
    SaveBatch batch;
    Grant(gift.Reward1);
    Grant(gift.Reward2);
    MergeData& d = MergeData::Instance();
    // A gift bought at position 4 moves a chain that stands at 4 on to 5. If the chain has since
    // gone back to 0, the rewards are still paid but the count stays 0, so no gift is skipped.
    if (d.MergeEndlessGiftCount == position) {
        d.MergeEndlessGiftCount = position + 1;
        d.SaveData();
    } else {
        Log::Warn("The merge gift of position {} was paid while the chain stood at {}; the chain stays there", position,
                  d.MergeEndlessGiftCount);
    }
    return batch.Commit();
}

// Two rewards in Reward1 give 15 + 14 = 29 frames, and three in Reward2 give 40 + 14 = 54. When
// both are filled, the Reward2 figure replaces the other rather than adding to it.
int32_t MergeEndlessGiftCell::ClaimWaitFrames(const EndlessGiftVo& gift) {
    int32_t frames = 0;
    if (!gift.Reward1.empty()) frames = (Count(gift.Reward1) - 1) * 15 + 14;
    if (!gift.Reward2.empty()) frames = (Count(gift.Reward2) - 1) * 20 + 14;
    return frames;
}

// Offsets 1, 2 and 5 are the places in the right-hand column of the window's snake, at x 270; the
// left-hand places get Up.
DirectionType MergeEndlessGiftCell::BoxTipDirection(int32_t offset) {
    return offset == 1 || offset == 2 || offset == 5 ? DirectionType::RightUp : DirectionType::Up;
}

float MergeEndlessGiftCell::RewardSpacing(int32_t iconCount) { return iconCount < 3 ? kWideSpacing : kNarrowSpacing; }

// Read from the shared count on each call, so the answer changes the moment GrantGift moves the
// chain: the card just taken stops being current before its claim plays.
bool MergeEndlessGiftCell::IsCurrent() const { return curIdx == MergeData::Instance().MergeEndlessGiftCount; }

// --- Life ---------------------------------------------------------------------------------------------------------

void MergeEndlessGiftCell::OnEnable() {
    Super::OnEnable();
    ObserverMgr::Add_Object("CoinStore_PaySuccess", this, &MergeEndlessGiftCell::OnBuySuccess);
}

void MergeEndlessGiftCell::OnDisable() {
    ObserverMgr::Remove_Object("CoinStore_PaySuccess", this, &MergeEndlessGiftCell::OnBuySuccess);
    Super::OnDisable();
}

void MergeEndlessGiftCell::Init(int32_t idx, OwnedCallback<> click, OwnedCallback<> buy,
                                OwnedCallback<glm::vec3, std::string, int32_t> boxTipCallback) {
    clickCallback = std::move(click);
    buyCallback = std::move(buy);
    showBoxTipCallback = std::move(boxTipCallback);
    InitView(idx);
}

// --- Showing ------------------------------------------------------------------------------------------------------

void MergeEndlessGiftCell::ShowLocked(bool locked) {
    SetAlpha(bg1, locked ? 1.0f : 0.0f);
    SetAlpha(bg2, locked ? 0.0f : 1.0f);
    if (ClipPlayer* lock = unlockObj.Get()) {
        lock->GetNode().SetActive(locked);
        lock->SetTrigger("idle");
    }
    // Unlock raises this canvas for its animation, and a reused card must not keep it raised.
    if (Canvas* canvas = unlockCanvas.Get()) canvas->SetOverrideSorting(false);
}

void MergeEndlessGiftCell::InitView(int32_t idx) {
    // Cards are reused, so whatever the last gift left behind is reset here: the product, the
    // purchase flag, the grown mark, the button that Claim switched off and the reward pictures.
    curIdx = idx;
    giftVo = MergeLogic::Instance().GiftAt(idx);
    iapProduct.reset();
    awaitingPurchase_ = false;
    const EndlessGiftVo* gift = giftVo;
    if (!gift) {
        // No chain, or one with no paid gift to go on from: an empty card, as the chain has nothing to give.
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    std::string buttonText;
    if (gift->IapProduct.empty()) {
        buttonText = TextU::GetText(kFreeText);
    } else {
        iapProduct = IapMgr::Instance().GetProductByName(gift->IapProduct);
        if (iapProduct)
            buttonText = iapProduct->GetLocalPriceStr();
        else
            Log::Error("The merge gift {} is sold as {}, which the shop does not list; it cannot be taken", gift->Id,
                       gift->IapProduct);
    }
    if (Label* label = buyTxt.Get()) label->SetText(buttonText);
    if (Node* mark = completeTran.Get()) {
        TweenEx::KillTweensU(mark);
        mark->SetLocalScale(0.0f);
    }
    if (ButtonEx* button = buyBtn.Get()) {
        button->GetNode().SetActive(true);
        button->GetNode().SetLocalScale(kButtonScale);
    }
    ShowLocked(!IsCurrent());
    // Help is offered only for a gift that is a box and nothing else; with anything in Reward2 the
    // button is hidden.
    Show(helpBtn.Get() ? Ref<Node>(helpBtn->GetNode()) : Ref<Node>(), !gift->Reward1.empty() && gift->Reward2.empty());

    for (const Ref<MergeEndlessGiftReward>& picture : rewardObjList)
        if (MergeEndlessGiftReward* p = picture.Get()) p->GetNode().SetActive(false);
    const RewardConfigSet plain = RewardConfigSet::Create(gift->Reward2);
    // However many rewards Reward1 holds, it shows as one box picture at index 0, and the rewards
    // of Reward2 follow from index 1. A box with two plain rewards makes 3 icons, a number that
    // also sets the size of the pictures and the narrow spacing.
    const int32_t boxes = gift->Reward1.empty() ? 0 : 1;
    const int32_t icons = static_cast<int32_t>(plain.rewardConfigList.size()) + boxes;
    const auto picture = [this](size_t i) -> MergeEndlessGiftReward* {
        // Pictures are made only when a gift needs more than the card already has, and they stay
        // for later gifts, which is why all were hidden first. Null means the sample, the row or
        // the picture itself is missing, and the callers then skip it.
        while (rewardObjList.size() <= i) {
            Node* sample = rewardTemp.Get();
            Node* row = layoutGroup.Get() ? &layoutGroup->GetNode() : nullptr;
            if (!sample || !row) return nullptr;
            Node& made = GetWorld().Instantiate(*sample, row);
            MergeEndlessGiftReward* reward = made.Get<MergeEndlessGiftReward>();
            if (!reward) return nullptr;
            rewardObjList.emplace_back(*reward);
        }
        return rewardObjList[i].Get();
    };
    if (boxes == 1)
        if (MergeEndlessGiftReward* box = picture(0)) {
            box->Init(icons, gift->Reward1, gift->ChestIcon);
            box->GetNode().SetActive(true);
        }
    for (size_t i = 0; i < plain.rewardConfigList.size(); ++i)
        if (MergeEndlessGiftReward* reward = picture(static_cast<size_t>(boxes) + i)) {
            reward->Init(icons, plain.rewardConfigList[i]);
            reward->GetNode().SetActive(true);
        }
    if (HorizontalLayoutGroup* row = layoutGroup.Get()) row->spacing = RewardSpacing(icons);
}

// A current card unlocks whatever idx is given. Otherwise a positive idx refills the card, and
// zero or less leaves it untouched.
void MergeEndlessGiftCell::UpdateView(int32_t idx) {
    if (IsCurrent()) {
        Unlock();
        return;
    }
    if (idx > 0) InitView(idx);
}

void MergeEndlessGiftCell::Unlock() {
    After(kBgFadeDelay, [this] {
        // The locked background bg1 stays opaque until bg2 has fully faded in, so the card does
        // not turn see-through midway.
        if (Image* lit = bg2.Get())
            TweenEx::FadeToU(lit, 1.0f, kBgFade).OnComplete(*this, [this] { SetAlpha(bg1, 0.0f); });
    });
    After(kUnlockDelay, [this] {
        ClipPlayer* lock = unlockObj.Get();
        if (!lock) return;
        Node* parent = lock->GetNode().Parent();
        const glm::vec3 at = unlockCanvas ? unlockCanvas->GetNode().LocalPosition() : lock->GetNode().LocalPosition();
        AssetUEx::Instantiate(*this, kUnlockEffect, parent,
                              InstanceCallback(*this, [at](const std::string&, Node* made) {
                                  if (!made) return;
                                  made->SetLocalScale(1.0f);
                                  made->SetLocalPosition(at);
                              }));
        if (Canvas* canvas = unlockCanvas.Get()) canvas->SetOverrideSorting(true);
        lock->SetTrigger("unlock");
        AudioMgr::PlaySound(kOpenSound);
        AudioMgr::PlaySound(kSlideSound);
    });
}

// --- Taking -------------------------------------------------------------------------------------------------------

void MergeEndlessGiftCell::OnBuyClick() {
    const EndlessGiftVo* gift = giftVo;
    // Taps are ignored while this card's claim plays, as giftVo is still the gift already taken
    // until the slide refills the card.
    if (!gift || claiming_) return;
    if (!IsCurrent()) {
        TipU::ShowTip(TextU::GetText(kInOrderText));
        After(kSoundDelay, [this] {
            AudioMgr::PlaySound(kLockSound);
            if (ClipPlayer* lock = unlockObj.Get()) lock->SetTrigger("click");
        });
        return;
    }
    if (gift->IapProduct.empty()) {
        ClaimFree();
        return;
    }
    // A gift sold as a product the shop does not list cannot be taken; it was logged when the card was filled.
    if (!iapProduct) return;
    awaitingPurchase_ = true;
    const int32_t position = curIdx;
    // Position and gift are copied and the card itself is not captured, so the purchase can still
    // grant what was bought after the card has been refilled or destroyed.
    const EndlessGiftVo bought = *gift;
    PurchaseSteps steps;
    steps.record = [position, bought](IapProduct&) { GrantGift(position, bought); };
    PayLoadingAlert::Buy(iapProduct->productName, std::move(steps));
}

void MergeEndlessGiftCell::ClaimFree() {
    // When the save fails, no claim plays and the window does not slide.
    if (!GrantGift(curIdx, *giftVo)) return;
    AfterGrant();
    claiming_ = true;
    StartRoutine(Claim());
}

// Both ways of taking a gift come through here after the grant is recorded and before the claim
// plays.
void MergeEndlessGiftCell::AfterGrant() {
    PlayerData::Instance().SaveCoinAndItem();
    ServerData::SaveData_Player_ToCloud();
    ObserverMgr::Notify_WithArray("Coin_ShowChange");
    ObserverMgr::Notify_WithArray("Life_ShowReward");
}

void MergeEndlessGiftCell::OnBuySuccess(const std::any& obj) {
    const IapProduct* product = IapProduct::FromPayload(obj);
    // Each enabled card hears the report, so the flag and the product name narrow it to the card
    // that offered this purchase.
    if (!awaitingPurchase_ || claiming_ || !giftVo || !product || product->productName != giftVo->IapProduct) return;
    // The purchase granted the gift and moved the chain on in its own save: this card is the one just passed.
    if (curIdx + 1 != MergeData::Instance().MergeEndlessGiftCount) return;
    awaitingPurchase_ = false;
    AfterGrant();
    claiming_ = true;
    StartRoutine(Claim());
}

Routine MergeEndlessGiftCell::Claim() {
    // Puts up the window's mask before the first wait; it stays up through the claim and the slide
    // that follows.
    clickCallback();
    const EndlessGiftVo gift = GiftOrEmpty(giftVo);
    Node* card = &GetNode();
    // The pop-ups hang two levels above the card where that is possible. Slide shrinks the card to
    // 0, and pop-ups hung under it would shrink along with it.
    Node* hangFrom = card->Parent() && card->Parent()->Parent() ? card->Parent()->Parent() : card->Parent();
    const glm::vec3 from = layoutGroup ? layoutGroup->GetNode().WorldPosition() : card->WorldPosition();
    if (!gift.Reward1.empty())
        RewardU::PopUpBoxRewards(*this, gift.Reward1, hangFrom, from, kBoxOffset2, kBoxOffset3, kPopRise, false);
    if (!gift.Reward2.empty())
        RewardU::PopUpRewards2(*this, gift.Reward2, hangFrom, from, kOffset2, kOffset3, kPopRise, false);
    const int32_t wait = ClaimWaitFrames(gift);
    if (ButtonEx* button = buyBtn.Get()) TweenEx::ScaleToU(&button->GetNode(), 0.0f, kButtonOut);
    co_await Seconds(kButtonOut);

    if (ButtonEx* button = buyBtn.Get()) {
        button->GetNode().SetActive(false);
        button->GetNode().SetLocalScale(kButtonScale);
    }
    if (Node* mark = completeTran.Get()) {
        mark->SetLocalScale(kMarkFrom);
        TweenEx::ScaleToU(mark, 1.0f, kMarkGrow).SetEase(Ease::OutBack);
    }
    co_await Seconds(kMarkGrow);

    const glm::vec3 markAt = completeTran ? completeTran->LocalPosition() : glm::vec3(0.0f);
    Node* markParent = completeTran ? completeTran->Parent() : card;
    AssetUEx::Instantiate(*this, kHitEffect, markParent,
                          InstanceCallback(*this, [markAt](const std::string&, Node* made) {
                              if (!made) return;
                              made->SetLocalScale(1.0f);
                              made->SetLocalPosition(markAt);
                          }));
    After(kSoundDelay, [] { AudioMgr::PlaySound(kHitSound); });
    // Counted from here, after the button and the mark have taken about 0.37 seconds. Three plain
    // rewards wait another 54 frames, 0.9 seconds, before the cards move.
    co_await Seconds(wait * kTick);

    // Cleared first, because the callback starts the slide that will refill this same card with
    // its next gift.
    claiming_ = false;
    buyCallback();
}

void MergeEndlessGiftCell::OnHelpClick() {
    const EndlessGiftVo* gift = giftVo;
    if (!gift || !helpTip) return;
    // The window expects the distance from the current gift: a card at 7 with the chain at 5
    // passes 2, a place in the right-hand column.
    showBoxTipCallback(helpTip->WorldPosition(), gift->Reward1, curIdx - MergeData::Instance().MergeEndlessGiftCount);
}

}  // namespace vr
