/*
 * Draws one line of the cup table, either as a reused row of the ring list or as the pinned line
 * of the player. Rows pull their data from CupRankLogic by index in Refresh, while the pinned line
 * is handed its data through SetData. The entry slide moves only goRoot, around a home position
 * remembered once, so a slide can be cut short and the line put back.
 */
#include "meta/events/CupRankCell.h"

#include "core/AssetQueue.h"
#include "meta/events/CupRankLogic.h"
#include "meta/events/CupRankU.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"

#include <algorithm>
#include <string>

namespace vr {

VR_REGISTER_COMPONENT(CupRankCell)

namespace {

constexpr std::string_view kCupRankPictures = "NotAtlas_Activity/CupRankAlert_remote";
constexpr std::string_view kHeadIcons = "NotAtlas/HeadIcon";
constexpr std::string_view kHeadBorders = "NotAtlas/HeadBorder";
constexpr int32_t kMedals = 3;
constexpr float kMinWidth = 100.0f;
constexpr float kStartSpread = 0.3f;
constexpr float kFrame = 1.0f / 60.0f;

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

}  // namespace

void CupRankCell::SetRewardHandler(OwnedCallback<> handler) {
    ButtonEx* button = btnReward.Get();
    if (!button) return;
    // Cells are reused and get a handler at each filling. With the old one left in place a single
    // tap would run both, opening the tip and closing it at once.
    button->RemoveAllListeners();
    button->AddListener(std::move(handler));
}

void CupRankCell::SetData(const CupRankInfo& rankInfo, int32_t index) {
    // The window hides this root on the player's own row while the pinned line shows; a cell
    // reused for another row would otherwise stay blank.
    Show(goRoot, true);
    if (ChangeSprite* medal = csIcon.Get()) {
        medal->GetNode().SetActive(index >= 0 && index < kMedals);
        if (index >= 0 && index < kMedals) medal->ChangeImageToIndex(index, false);
    }
    Show(txtReward, false);
    Show(rewardTip, false);
    const int32_t gift = CupRankU::GetGiftIconId(index);
    Show(imgReward, gift != 0);
    if (Image* picture = imgReward.Get(); picture && gift != 0)
        AssetUEx::LoadSprite(*picture, *this, kCupRankPictures, "lcr_reward" + std::to_string(gift));
    if (Image* head = headIcon.Get()) AssetUEx::LoadSprite(*head, *this, kHeadIcons, std::to_string(rankInfo.avatar));
    if (Image* border = headBorderIcon.Get())
        AssetUEx::LoadSprite(*border, *this, kHeadBorders, std::to_string(rankInfo.avatarFrame));
    SetText(txtID, std::to_string(index + 1));
    SetText(txtName, rankInfo.name);
    SetText(txtNameOutline, rankInfo.name);
    SetText(txtCupNum, std::to_string(rankInfo.cupNum));
    Show(goBg2, rankInfo.isSelf);
    Show(goBg1, !rankInfo.isSelf);
    if (Label* name = txtName.Get()) {
        name->color = fontColor1;
        name->outlineColor = fontColor1;
    }
}

void CupRankCell::Refresh() {
    Super::Refresh();
    const int index = scrollDataIndex();
    const auto& lines = CupRankLogic::Instance().rankInfoList;
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    SetData(lines[static_cast<size_t>(index)], index);
    // Moving on to 2 makes the slide play once per request, however often the row is refreshed.
    if (playEnterAnim == 1) {
        playEnterAnim = 2;
        ShowEntryAni(index);
    }
}

glm::vec3 CupRankCell::RootHome(const Node& root) {
    // The first call must come before the root is ever moved, or a mid-slide position would be
    // kept as home.
    if (!rootHome_) rootHome_ = root.LocalPosition();
    return *rootHome_;
}

void CupRankCell::ShowEntryAni(int32_t index) {
    Node* root = goRoot.Get();
    if (!root) return;
    const glm::vec3 home = RootHome(*root);
    auto* box = root->Get<RectTransform>();
    const float width = std::max(kMinWidth, box ? box->Width() : kMinWidth);
    TweenEx::KillTweensU(root);
    // Lower rows start farther out and take longer, which staggers them: at a width of 1000, index
    // 0 starts 1300 to the right and takes 20 frames, index 3 starts 2200 away and takes 26. Each
    // passes to leftPos from home, then settles back in 7 frames.
    root->SetLocalPosition(home + glm::vec3(width + width * static_cast<float>(index + 1) * kStartSpread, 0, 0));
    const float slide = static_cast<float>(2 * index + 20) * kFrame;
    Ref<Node> moved(*root);
    TweenEx::LocalMoveToU(root, home + glm::vec3(leftPos, 0.0f), slide).OnComplete(*this, [moved, home] {
        if (Node* n = moved.Get()) TweenEx::LocalMoveToU(n, home, 7 * kFrame);
    });
}

void CupRankCell::ResetState() {
    Super::ResetState();
    Node* root = goRoot.Get();
    if (!root) return;
    const glm::vec3 home = RootHome(*root);
    // The tween is stopped before the root is put home, or it would carry on moving it.
    TweenEx::KillTweensU(root);
    root->SetLocalPosition(home);
}

}  // namespace vr
