/*
 * Switches a milestone box between its closed and taken looks, and drives one reward bubble that
 * is refilled for whichever box it is shown over. Show fills the bubble before opening it, so the
 * scale-up starts with the new text and rows. Opening and closing both begin by cancelling the
 * running scale tween and the pending auto-close, so two of them never compete.
 */
#include "meta/daily/SignBoxItem.h"

#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"

namespace vr {

VR_REGISTER_COMPONENT(SignBoxItem)
VR_REGISTER_COMPONENT(TipsRewardsPage)

namespace {

constexpr float kBoxFade = 0.3f;

void SetShown(const Ref<Node>& node, bool shown) {
    if (Node* n = node.Get()) n->SetActive(shown);
}

}  // namespace

void SignBoxItem::SetGeted(bool taken) {
    if (ButtonEx* button = btn.Get()) button->SetInteractable(!taken);
    SetShown(box, !taken);
    if (Label* label = CountEx.Get()) label->GetNode().SetActive(!taken);
    SetShown(countTag, !taken);
    SetShown(geted, taken);
}

void SignBoxItem::SetMilestone(int32_t day) {
    if (Label* label = CountEx.Get()) label->SetText(std::to_string(day));
}

// Only the fade is changed here; the active flags and the button stay as they are until SetGeted
// switches them.
void SignBoxItem::PlayGet() {
    Tweens* tweens = Tweens::Of(GetWorld());
    if (!tweens) return;
    if (Node* closed = box.Get())
        if (auto* group = closed->Get<CanvasGroup>()) tweens->Fade(group, 0, kBoxFade);
    if (Label* label = CountEx.Get()) tweens->Fade(label, 0, kBoxFade);
}

// The bubble is hidden by zero scale, while the row is a template kept inactive; Fill activates
// its copies.
void TipsRewardsPage::Awake() {
    Super::Awake();
    if (Node* bubble = point.Get()) bubble->SetLocalScale(0);
    if (Node* row = itemGo.Get()) row->SetActive(false);
}

std::string_view TipsRewardsPage::MessageTextId(int32_t languageType, int32_t remaining) {
    const int32_t lastTwo = remaining % 100, last = remaining % 10;
    if (languageType == static_cast<int32_t>(LangType::RU)) {
        // The last digit picks the form, with 11 excepted: 21 takes the first text, but 11 falls
        // through to the last one.
        if (last == 1 && lastTwo != 11) return kOneMoreTextId;
        if (last >= 2 && last <= 4) return kFewMoreTextId;
        return kManyMoreTextId;
    }
    // This range test relies on the enum keeping these languages next to each other.
    if (languageType >= static_cast<int32_t>(LangType::ZHS) && languageType <= static_cast<int32_t>(LangType::KO))
        return kOneMoreTextId;
    return remaining == 1 ? kOneMoreTextId : kFewMoreTextId;
}

void TipsRewardsPage::Show(const Node& boxNode, int32_t remaining, const RewardConfigSet& rewards) {
    Fill(boxNode, remaining, rewards);
    Open();
}

void TipsRewardsPage::Fill(const Node& boxNode, int32_t remaining, const RewardConfigSet& rewards) {
    if (Node* bubble = point.Get()) bubble->SetWorldPosition(boxNode.WorldPosition());
    if (Label* message = tipsMsg.Get()) {
        const auto language = static_cast<int32_t>(LangMgr::CurrentLangType());
        message->SetText(TextU::GetFormatText(MessageTextId(language, remaining), remaining));
    }
    Node* parent = itemParent.Get();
    Node* row = itemGo.Get();
    const size_t needed = rewards.rewardConfigList.size();
    // Rows are pooled: copies are made only when this box needs more than any box before it.
    while (parent && row && itemList.size() < needed) {
        Node& made = GetWorld().Instantiate(*row, parent);
        auto* tip = made.Get<OneRewardTip>();
        // Without this exit the list would stop growing and the loop would never end.
        if (!tip) break;
        itemList.emplace_back(*tip);
    }
    // After a box with four rewards, one with two refills rows 0 and 1 and hides rows 2 and 3.
    for (size_t k = 0; k < itemList.size(); ++k) {
        OneRewardTip* tip = itemList[k].Get();
        if (!tip) continue;
        tip->GetNode().SetActive(k < needed);
        if (k < needed) tip->Init(rewards.rewardConfigList[k], -1, true);
    }
    SetShown(emptyBg, needed == 0);
}

// Dropping the old timer matters when a second box is tapped soon after the first, as it would
// otherwise close the new bubble early.
void TipsRewardsPage::CancelMotion() {
    if (Tweens* tweens = Tweens::Of(GetWorld()); tweens && point.Get()) tweens->KillTweensOf(*point.Get());
    if (autoClose) DelayCallU::CancelCall(autoClose);
    autoClose = {};
}

void TipsRewardsPage::Open() {
    if (UpdateAnchorPosYInRect* keep = rectTool.Get()) keep->UpdateRect();
    CancelMotion();
    isOnShow = true;
    Node* bubble = point.Get();
    Tweens* tweens = Tweens::Of(GetWorld());
    if (!bubble || !tweens) return;
    bubble->SetLocalScale(0);
    tweens->Scale(bubble, 1, kOpenTime).SetEase(Ease::OutBack);
    // The delay runs from the start of the scale-up, and the Ref yields null if the page has gone
    // by then.
    autoClose = DelayCallU::DelayCall(&GetNode(), kShowFor, [self = Ref<TipsRewardsPage>(*this)] {
        if (TipsRewardsPage* page = self.Get()) page->Close();
    });
}

// isOnShow drops at once, before the shrink ends; force, or a lack of tweens, snaps the bubble
// shut.
void TipsRewardsPage::Close(bool force) {
    CancelMotion();
    isOnShow = false;
    Node* bubble = point.Get();
    if (!bubble) return;
    Tweens* tweens = Tweens::Of(GetWorld());
    if (force || !tweens) {
        bubble->SetLocalScale(0);
        return;
    }
    tweens->Scale(bubble, 0, kCloseTime);
}

}  // namespace vr
