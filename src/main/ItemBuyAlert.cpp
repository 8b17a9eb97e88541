/*
 * Sells one pack of an item for coins. Init stores the caller's choices, fills in the texts and
 * icon, and fetches a level config when none was given, since the level decides the window's look.
 * BuyItem pays and grants in one save batch, or hands over to the coin store when coins are short.
 * When the window was opened from the level-start window, buying, closing and the store all lead
 * back there, and the dim is passed along from window to window rather than dropped and drawn
 * anew.
 */
#include "main/ItemBuyAlert.h"

#include "app/ConfigMgr.h"
#include "app/GameMgr.h"
#include "app/items/ItemMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/tables/BoardTables.h"
#include "app/text/TextU.h"
#include "board/level/LevelConfig.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "engine/scene/Node.h"
#include "meta/daily/CoinStoreAlert.h"
#include "play/flow/windows/GameStartAlert.h"
#include "ui/DifficultyUIU.h"

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(ItemBuyAlert)

namespace {

// A passed level or a missing config gives the Normal look, so a SuperHard level that is already
// passed shows as Normal.
LevelDifficultyType LookOf(bool isLevelPass, const std::shared_ptr<LevelConfig>& level) {
    return isLevelPass || !level ? LevelDifficultyType::Normal : level->levelDifficultyType;
}

}  // namespace

AssetQueuePtr ItemBuyAlert::PreLoad(int itemId, LevelDifficultyType levelDifficultyType) {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    AssetUEx::LoadItemSprite(queue, itemId, false, {});
    AssetUEx_AssetQueue::LoadSprite(queue, BaseAlert::kBgFolder, DifficultyUIU::GetBGName(levelDifficultyType));
    AssetUEx_AssetQueue::LoadAsset(queue,
                                   std::string(kTitleFolder) + DifficultyUIU::GetTitleName_1Line(levelDifficultyType));
    return queue;
}

void ItemBuyAlert::Awake() {
    Super::Awake();
    // What the player can spend here is what they have, not a count still catching up with flying coins.
    if (CoinBar* bar = coinBar.Get()) bar->Refresh_Real();
}

void ItemBuyAlert::Start() {
    Super::Start();
    // The shift is relative to the bar's present position: with a notch height of 80, a bar at y
    // 900 moves to 820. Running it twice would lower the bar twice.
    if (CoinBar* bar = coinBar.Get())
        bar->GetNode().SetLocalPosition(bar->GetNode().LocalPosition() -
                                        glm::vec3(0, static_cast<float>(ScreenU::GetNotchHeight()), 0));
}

void ItemBuyAlert::OnEnable() {
    Super::OnEnable();
    ObserverMgr::Add_WithArray("Coin_ShowChange", this, &ItemBuyAlert::OnCoinShowChange);
}

// Mirrors the registration in OnEnable, so a disabled window gets no coin events.
void ItemBuyAlert::OnDisable() {
    ObserverMgr::Remove_WithArray("Coin_ShowChange", this, &ItemBuyAlert::OnCoinShowChange);
    Super::OnDisable();
}

void ItemBuyAlert::OnCoinShowChange(const EventArgs&) {
    // The presented count jumps to the real one first, because Refresh shows the presented count.
    GameMgr::currShowCoinCount() = PlayerData::Instance().CoinCount();
    if (CoinBar* bar = coinBar.Get()) bar->Refresh();
}

void ItemBuyAlert::Init(int id, bool isRestart, bool levelPass, bool fromGameStart, std::shared_ptr<LevelConfig> level,
                        std::function<void()> callback) {
    itemId = id;
    isReStart = isRestart;
    isLevelPass = levelPass;
    createFromGameStart = fromGameStart;
    levelConfig = std::move(level);
    closeCallback = std::move(callback);
    // Looked up before ApplyLook can run, because the title is made from the item's name; the
    // flags above must be set by then too.
    itemVo = ItemMgr::GetItemVo(itemId);
    if (levelConfig) {
        ApplyLook();
    } else {
        Ref<ItemBuyAlert> self(*this);
        // The config may arrive after the window has gone, hence the Ref. Until then levelConfig
        // is empty and the texts below are filled in without waiting for it.
        ConfigMgr::Instance().GetMaxUnlockLevelConfig([self](std::shared_ptr<LevelConfig> config) {
            ItemBuyAlert* alert = self.Get();
            if (!alert) return;
            alert->levelConfig = std::move(config);
            alert->ApplyLook();
        });
    }
    // An unknown item still gets its background and an empty title, but no texts, icon or price.
    if (!itemVo) return;
    if (Label* desc = itemDescText.Get()) desc->SetText(TextU::GetText(itemVo->Description));
    if (Label* count = itemCountText.Get()) {
        count->SetText("x" + std::to_string(itemVo->GetNum));
        // Count and icon stay hidden until the sprite has loaded and then appear together, so a
        // count such as "x3" never stands beside an empty picture.
        count->GetNode().SetActive(false);
    }
    if (Image* image = ItemImg.Get()) {
        image->GetNode().SetActive(false);
        Ref<ItemBuyAlert> self(*this);
        AssetUEx::LoadItemSprite(*image, *this, itemId, false, true, OwnedCallback<>(*this, [self] {
            ItemBuyAlert* alert = self.Get();
            if (!alert) return;
            if (Image* img = alert->ItemImg.Get()) img->GetNode().SetActive(true);
            if (Label* c = alert->itemCountText.Get()) c->GetNode().SetActive(true);
        }));
    }
    // The price is written for coin items only; BuyItem turns down other currencies as well.
    if (itemVo->CostId == kCoinItemId)
        if (Label* price = priceText.Get()) price->SetText(std::to_string(itemVo->CostNum));
}

void ItemBuyAlert::ApplyLook() {
    const LevelDifficultyType look = LookOf(isLevelPass, levelConfig);
    // Other difficulties keep the background the window already has; only the title is set for
    // every look.
    if (look == LevelDifficultyType::Hard || look == LevelDifficultyType::SuperHard)
        UpdateAlertBg(DifficultyUIU::GetBGName(look));
    UpdateAlertTitle(DifficultyUIU::GetTitleName_1Line(look), itemVo ? TextU::GetText(itemVo->Name) : std::string());
}

void ItemBuyAlert::BuyItem() {
    if (!itemVo || itemVo->CostId != kCoinItemId) return;
    // Having exactly the price is enough: at a cost of 900, a player with 900 coins buys and one
    // with 899 is sent to the store.
    if (PlayerData::Instance().CoinCount() < itemVo->CostNum) {
        OpenCoinStore();
        return;
    }
    {
        // The coins and the pack are one purchase: they reach the save together or not at all, and a purchase that
        // did not go through leaves the window open as it was.
        SaveBatch purchase;
        // The order matters: the pack is granted only if the coins could be taken.
        const bool bought = RewardU::CostItem(kCoinItemId, itemVo->CostNum, "ItemBuy") &&
                            RewardU::PickReward(itemVo->Id, itemVo->GetNum, "ItemBuy");
        // Commit stands first so that it runs whatever bought says; the other way round, a failed
        // purchase would skip it.
        if (!purchase.Commit() || !bought) return;
    }
    // Copied to a local so that the call at the end does not depend on the window's field after
    // the close.
    std::function<void()> callback = closeCallback;
    if (createFromGameStart) {
        CloseKeepingDim();
        BackGameStartView(itemId, false);
    } else {
        Super::OnCloseBtn();
    }
    if (callback) callback();
}

// The base's keep-the-dim close goes through OnCloseBtn, which this window overrides to lead back to the start window.
void ItemBuyAlert::CloseKeepingDim() {
    blackBgShowHideType = AlertDim::None;
    Super::OnCloseBtn();
}

// Opened from elsewhere, the window simply closes. Opened from the level-start window, it leaves
// the dim up and reopens that window, which takes the dim over.
void ItemBuyAlert::OnCloseBtn() {
    if (!createFromGameStart) {
        Super::OnCloseBtn();
        return;
    }
    CloseKeepingDim();
    BackGameStartView(itemId, false);
}

void ItemBuyAlert::BackGameStartView(int, bool isNeedBlack) {
    OpenGameStart(levelConfig, isReStart, isLevelPass, isNeedBlack);
}

// Static, with all it needs passed in, so the coin store's close callback can call it after this
// window has gone. Without a level nothing opens.
void ItemBuyAlert::OpenGameStart(const std::shared_ptr<LevelConfig>& level, bool isReStart, bool isLevelPass,
                                 bool isNeedBlack) {
    if (!level) return;
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    AssetQueuePtr queue = GameStartAlert::PreLoad(level, isReStart);
    alerts->ShowAlert(std::string(GameStartAlert::kPath), AlertOpenAnim::Play,
                      isNeedBlack ? AlertDim::Own : AlertDim::TakeOver,
                      OpenedAs<GameStartAlert>([level, isReStart, isLevelPass](GameStartAlert& alert) {
                          alert.Init(level, isReStart, false, true, false, isLevelPass);
                      }),
                      std::move(queue));
}

// Too few coins: the coin store takes this window's place and its dim, and a purchase begun at the level-start window
// leads back there once the store closes.
void ItemBuyAlert::OpenCoinStore() {
    AlertMgr* alerts = AlertMgr::Instance();
    // Leaves before anything is closed, so without a store the player stays in this window.
    if (!alerts || !CoinStoreAlert::IsShipped()) return;
    std::function<void()> back;
    // The values are copied into the callback rather than reached through this window, which
    // closes below while the store is still open. For other callers back stays empty and the store
    // gets no callback.
    if (createFromGameStart)
        back = [level = levelConfig, restart = isReStart, pass = isLevelPass] {
            OpenGameStart(level, restart, pass, false);
        };
    alerts->ShowAlert(std::string(CoinStoreAlert::kPath), AlertOpenAnim::None, AlertDim::TakeOver,
                      OpenedAs<CoinStoreAlert>([back](CoinStoreAlert& store) {
                          store.SetCoinLink();
                          if (back) store.AddCloseCallback(back);
                      }),
                      CoinStoreAlert::PreLoad());
    ObserverMgr::Notify("GameStart_Close");
    // Goes past this class's OnCloseBtn, which would reopen the level-start window at once, on top
    // of the store.
    CloseKeepingDim();
}

}  // namespace vr
