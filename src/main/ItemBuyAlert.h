// The purchase window of one booster: its picture, what it does, how many one pack gives and its price in coins.
// Buying takes the coins and grants the pack; too few coins lead to the coin store. Opened from the level-start
// window it returns there afterwards, and from a booster button of the level screen it simply closes.
#pragma once
#include "core/AssetQueue.h"
#include "core/ElementTypes.h"
#include "core/EventBus.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "main/bars/CoinBar.h"
#include "ui/BaseAlert.h"

#include <functional>
#include <memory>

namespace vr {

class LevelConfig;
struct ItemVo;

class ItemBuyAlert : public BaseAlert {
    VR_COMPONENT(ItemBuyAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/CommonUI/ItemBuy/ItemBuyAlert";
    static constexpr int kCoinItemId = 2;

    Ref<Image> ItemImg;
    Ref<Label> itemCountText;
    Ref<Label> itemDescText;
    Ref<Label> priceText;
    Ref<Node> buyButton;
    Ref<CoinBar> coinBar;
    VR_FIELDS(ItemImg, itemCountText, itemDescText, priceText, buyButton, coinBar)
    VR_HANDLERS(BuyItem)

public:
    int itemId = 0;
    std::shared_ptr<const ItemVo> itemVo;
    std::shared_ptr<LevelConfig> levelConfig;
    bool isReStart = false;
    bool isLevelPass = false;
    bool createFromGameStart = false;
    // Run after a purchase.
    std::function<void()> closeCallback;

    // Loads the item's picture and the look of the difficulty before the window opens.
    static AssetQueuePtr PreLoad(int itemId, LevelDifficultyType levelDifficultyType);
    void Init(int itemId, bool isRestart, bool isLevelPass, bool createFromGameStart,
              std::shared_ptr<LevelConfig> levelConfig, std::function<void()> callback);
    void BuyItem();
    void OnCloseBtn() override;
    // Opens the level-start window again for the level.
    void BackGameStartView(int buyItemId, bool isNeedBlack);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    static void OpenGameStart(const std::shared_ptr<LevelConfig>& level, bool isReStart, bool isLevelPass,
                              bool isNeedBlack);
    void OpenCoinStore();
    void CloseKeepingDim();
    void ApplyLook();
    void OnCoinShowChange(const EventArgs&);
};

}  // namespace vr
