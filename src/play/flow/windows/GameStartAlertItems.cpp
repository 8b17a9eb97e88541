// The start boosters as the level-start window opens.
#include "app/AudioMgr.h"
#include "app/player/PlayerData.h"
#include "core/DelayCallU.h"
#include "play/flow/windows/GameStartAlert.h"

#include <array>

namespace vr {

namespace {
// Frames each toggle waits before its unlock, or its appear animation; the last also serves any later toggle.
constexpr std::array<int, 3> kUnlockDelays{15, 22, 25};
constexpr std::array<int, 3> kAppearDelays{2, 9, 12};
constexpr int kUnlockSoundFrame = 15;
constexpr std::string_view kStartBoostersUnlockSound = "MainScene/Story_Unlock";

int DelayOf(const std::array<int, 3>& delays, size_t index) { return delays[std::min(index, delays.size() - 1)]; }
}  // namespace

void GameStartAlert::CheckIsNeedPlayItemUnlockAnimation(bool isFormItemBuy) {
    // Done before any way out is chosen, so the animators are off even when the function returns
    // early below.
    for (const Ref<GameStartItem>& ref : startItemList)
        if (GameStartItem* item = ref.Get())
            if (ClipPlayer* clips = item->animator.Get()) clips->SetEnabled(false);
    // After a purchase the toggles are simply made opaque. The return comes before the level
    // check, so a due unlock stays unrecorded and can still play at a later opening.
    if (isFormItemBuy) {
        for (const Ref<GameStartItem>& ref : startItemList)
            if (GameStartItem* item = ref.Get())
                if (CanvasGroup* fade = item->canvasGroup.Get()) fade->alpha = 1;
        return;
    }
    PlayerData& player = PlayerData::Instance();
    const int highest = player.MaxUnlockLevelId();
    // The unlock plays once: the level is stored before the animations start, so the next opening
    // at the same highest level fails the second test and takes the ordinary loop below.
    if (highest == GameStartItem::kUnlockLevel && player.MaxLevelIdCheckStartItem() != highest) {
        player.SetMaxLevelIdCheckStartItem(highest);
        for (size_t i = 0; i < startItemList.size(); ++i) {
            GameStartItem* item = startItemList[i].Get();
            if (!item) continue;
            item->SetLockStatus();
            item->SetFree(true);
            item->SetSelected(true);
            item->UpdateUI();
            item->PlayUnlockAni(DelayOf(kUnlockDelays, i));
        }
        // One sound serves the whole row, timed with the first toggle's delay of 15 frames.
        DelayedCall(FixedFramesToSeconds(kUnlockSoundFrame), [] { AudioMgr::PlaySound(kStartBoostersUnlockSound, 1); });
        return;
    }
    for (size_t i = 0; i < startItemList.size(); ++i) {
        GameStartItem* item = startItemList[i].Get();
        if (!item) continue;
        if (highest < GameStartItem::kUnlockLevel) {
            item->SetLockStatus();
            continue;
        }
        item->UpdateUI();
        // Reached at the unlock level once its presentation has been recorded, so the free mark
        // set there is taken off again.
        if (highest == GameStartItem::kUnlockLevel) item->SetFree(false);
        item->PlayInitAni(DelayOf(kAppearDelays, i));
    }
}

}  // namespace vr
