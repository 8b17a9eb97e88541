/*
 * Tells the player about a booster unlocked at a level and hands it over. InitByLevelId turns the
 * level into itemId and fills the window, whose picture PreLoad can queue beforehand. A confirming
 * press runs GetButtonCallback, which sets granted and calls OnCloseBtn. That flag decides whether
 * closing flies the reward before MainScene_CheckAutoShowAlert is sent or sends it straight away.
 */
#include "rewards/overlays/UnlockItemAlert.h"

#include "app/items/ItemMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/tables/BoardTables.h"
#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <charconv>

namespace vr {

VR_REGISTER_COMPONENT(UnlockItemAlert)

AssetQueuePtr UnlockItemAlert::PreLoad(const std::string& levelId) {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    int32_t level = 0;
    // Text that does not parse leaves level at 0, while "12" gives 12. The queue is returned
    // either way, with no picture added when the lookup gives no item above 0.
    std::from_chars(levelId.data(), levelId.data() + levelId.size(), level);
    if (const int32_t item = ItemMgr::GetItemIdByUnlockLevelId(level); item > 0)
        AssetUEx::LoadItemSprite(queue, item, true, {});
    return queue;
}

void UnlockItemAlert::InitData(int32_t levelId) { itemId = ItemMgr::GetItemIdByUnlockLevelId(levelId); }

void UnlockItemAlert::InitByLevelId(int32_t levelId) {
    InitData(levelId);
    if (ButtonEx* button = getBtn.Get()) button->AddListener(OwnedCallback<>(*this, [this] { GetButtonCallback(); }));
    if (Label* title = Title_Text.Get()) title->SetText(TextU::GetText("3000011"));
    if (Label* confirm = ConfirmBtn_Text.Get()) confirm->SetText(TextU::GetText("1001008"));
    if (Label* count = ItemCount_Text.Get()) count->SetText("x" + std::to_string(QMC::kItemInitCount));
    // A level that unlocks nothing has no row to show: the window stays plain and confirming gives nothing.
    auto vo = itemId > 0 ? ItemMgr::GetItemVo(itemId) : nullptr;
    if (!vo) {
        if (itemId <= 0) Log::Error("UnlockItemAlert: level {} unlocks no booster", levelId);
        if (Image* image = ItemImg.Get()) image->GetNode().SetActive(false);
        return;
    }
    if (Label* name = ItmeName_Text.Get()) name->SetText(TextU::GetText(vo->Name));
    if (Label* desc = Desc_Text.Get()) desc->SetText(TextU::GetText(vo->Description));
    if (Image* image = ItemImg.Get()) AssetUEx::LoadItemSprite(*image, *this, itemId, true);
}

void UnlockItemAlert::GetButtonCallback() {
    // After a successful grant, further presses neither grant nor close again. A failed grant
    // leaves this false, yet the window still closes.
    if (granted) return;
    if (itemId > 0 && ItemMgr::GetItemVo(itemId)) {
        PlayerData& player = PlayerData::Instance();
        player.SetMaxLevelIdPickItemUnlockReward(player.MaxLevelIdCheckLevelItem());
        granted = RewardU::PickReward(itemId, QMC::kItemInitCount, kSource);
    }
    OnCloseBtn();
}

void UnlockItemAlert::OnCloseBtn() {
    // Stops a repeated close on a window already going away, which would notify or fly the reward
    // twice.
    if (IsDestroyed() || GetNode().Destroying()) return;
    Super::OnCloseBtn();
    // Only what was given flies; either way the queue of pop-ups goes on once this window has had its say.
    if (!granted) {
        ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
        return;
    }
    // The callback captures nothing of the window, so it does not need the window to outlive the
    // flight.
    RewardU::FlyReward(CommonRewardConfig{itemId, QMC::kItemInitCount, 0},
                       OwnedCallback<>([] { ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0); }));
}

}  // namespace vr
