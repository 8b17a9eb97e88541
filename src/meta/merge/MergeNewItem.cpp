/*
 * Reveals a newly made merge piece and hands its picture back when the player taps on. SetData
 * hides or shrinks the animated parts and asks for the sprite; the load's callback starts Present,
 * which brings the parts in one after another. Present sets canClose part-way and enables the tap
 * button at its end, and OnCloseBtn does nothing until canClose is set.
 */
#include "meta/merge/MergeNewItem.h"

#include "app/AudioMgr.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/NameAlert.h"
#include "meta/merge/MergeData.h"
#include "ui/tween/TweenEx.h"

#include <fmt/format.h>

namespace vr {

VR_REGISTER_COMPONENT(MergeNewItem)

namespace {

constexpr std::string_view kSound = "LevelScene/SFX_UnlockElement";
constexpr std::string_view kContinueText = "1002013";
constexpr float kTitleMargin = 40.0f;
// Present counts its waits in steps of 1/60 s: 11 * kTick is about 0.18 s.
constexpr double kTick = 1.0 / 60.0;

void Shrink(Node* node) {
    if (node) node->SetLocalScale(0.0f);
}

}  // namespace

bool MergeNewItem::IsShipped() { return AddressU::IsAssetExist(NameAlert::Alert_MergeNewItem()); }

std::string MergeNewItem::PictureFolder() {
    switch (MergeData::Instance().Theme) {
        case ActivityTheme::Halloween:
            return "NotAtlas/Merge_Halloween_remote";
        case ActivityTheme::ThanksgivingDay:
            return "NotAtlas/Merge_Thanksgiving_remote";
        default:
            return "NotAtlas/Merge_remote";
    }
}

void MergeNewItem::SetData(int32_t, OwnedCallback<Node*> callback) {
    AudioMgr::PlaySound(kSound);
    if (Label* hint = txtNewPageContinue.Get()) hint->SetText(TextU::GetText(kContinueText));
    if (ClipPlayer* hint = tapToContinueAnimator.Get()) hint->GetNode().SetActive(false);
    closeCallback = std::move(callback);
    if (ButtonEx* b = newPageBtn.Get()) b->SetInteractable(false);
    Image* icon = newIcon.Get();
    if (icon) icon->GetNode().SetActive(false);
    Shrink(txtNewPageTile.Get() ? &txtNewPageTile->GetNode() : nullptr);
    if (Node* glow = newPageEff.Get()) {
        glow->SetLocalScale(0.0f);
        glow->SetActive(false);
    }
    Shrink(aniPos.Get());
    if (!icon) return;
    // The sprite is named by the plain level number: level 7 loads "7" from the folder
    // PictureFolder picks for the theme.
    const std::string picture = fmt::format("{}", MergeData::Instance().MergeShowLevel);
    AssetUEx::LoadSprite(*icon, *this, PictureFolder(), picture, OwnedCallback<>(*this, [this] {
        if (Image* shown = newIcon.Get()) {
            shown->GetNode().SetActive(true);
            shown->SetNativeSize();
        }
        // Started from the load's callback so that the group does not scale in around an empty
        // picture.
        StartRoutine(Present());
    }));
}

Routine MergeNewItem::Present() {
    if (Node* group = aniPos.Get())
        TweenEx::ScaleToU(group, 1.0f, static_cast<float>(17 * kTick)).SetEase(Ease::OutBack);
    co_await Seconds(11 * kTick);
    if (RichTextEx* title = txtNewPageTile.Get())
        TweenEx::ScaleToU(&title->GetNode(), title->CheckLimitScale(kTitleMargin), static_cast<float>(35 * kTick))
            .SetEase(Ease::OutBack);
    co_await Seconds(9 * kTick);
    // Set 20 ticks in, about 0.33 s; the tap button follows 13 ticks and 0.2 s later.
    canClose = true;
    if (Node* glow = newPageEff.Get()) {
        glow->SetActive(true);
        TweenEx::ScaleToU(glow, 1.0f, 1.0f);
    }
    co_await Seconds(13 * kTick);
    if (ClipPlayer* hint = tapToContinueAnimator.Get()) {
        hint->GetNode().SetActive(true);
        hint->SetTrigger("showtaptxt");
    }
    co_await Seconds(0.2);
    if (ButtonEx* b = newPageBtn.Get()) b->SetInteractable(true);
}

void MergeNewItem::OnCloseBtn() {
    if (!canClose) return;
    // Cleared first, so a second call cannot run the callback again.
    canClose = false;
    // Runs before the base class closes the page, so the receiver can move the icon's node out of
    // it.
    if (closeCallback && newIcon.Get()) closeCallback(&newIcon->GetNode());
    Super::OnCloseBtn();
}

}  // namespace vr
