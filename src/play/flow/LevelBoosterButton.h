// One booster button of the level screen (hammer, row arrow, column cannon, glove): it shows whether the booster is
// unlocked, how many the player owns or how long unlimited use lasts, and a free tag when the level grants one use.
// A press selects the booster for the board and opens the item-use window; with nothing left it opens the item-buy
// window instead. The first time the player reaches the booster's unlock level the button plays its unlock.
#pragma once
#include "core/BaseMono.h"
#include "core/DelayCallU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Toggle.h"

#include <functional>
#include <memory>

namespace vr {

class LevelConfig;
struct ItemInfo;
struct ItemVo;

class LevelBoosterButton : public BaseMono {
    VR_COMPONENT(LevelBoosterButton, BaseMono)
public:
    static constexpr std::string_view kItemUseAlert = "Prefabs/UI/LevelScene/ItemUse/ItemUseAlert";
    static constexpr std::string_view kItemBuyAlert = "Prefabs/UI/CommonUI/ItemBuy/ItemBuyAlert";
    static constexpr std::string_view kUnlockClip = "BoosterInLevelUnlockClip";
    static constexpr float kLockTipTime = 2.0f;

    // Raised over the board while the item-use window is open, and then deaf to presses; by default the canvas
    // and the group on the button's own node, as is the clip player of its unlock.
    Ref<Canvas> canvas;
    Ref<CanvasGroup> raycaster;
    int itemId = 0;
    Ref<Image> itemIcon;
    Ref<Node> itemValueBg;
    Ref<Label> itemNum;
    Ref<Label> timeNum;
    Ref<Label> unlockTips;
    Ref<Node> txtAdd;
    Ref<Node> freeFlag;
    Ref<Node> timeBgIcon;
    Ref<Node> timeObj;
    Ref<Node> numObj;
    Ref<Node> lockObj;
    Ref<Node> unlockObj;
    Ref<Toggle> toggle;
    Ref<Node> unlockTipObj;
    Ref<Button> lockBtn;
    Ref<ClipPlayer> animator;
    Ref<Label> unlockLvText;
    VR_FIELDS(canvas, raycaster, itemId, itemIcon, itemValueBg, itemNum, timeNum, unlockTips, txtAdd, freeFlag,
              timeBgIcon, timeObj, numObj, lockObj, unlockObj, toggle, unlockTipObj, lockBtn, animator, unlockLvText)
    VR_HANDLERS(OnButtonPressed)

public:
    // Set by the level screen: hides the lock tips of all its booster buttons.
    std::function<void()> HideOtherTipFunc;
    std::shared_ptr<const ItemVo> itemVo;
    bool isUnlock = false;
    // Epoch ms of the end of unlimited use; 0 while locked.
    int64_t endlessEndTime = 0;
    bool needHideEndlessInfo = false;
    std::shared_ptr<LevelConfig> levelConfig;
    // Free uses left in this level: 1 when the level grants this booster one.
    int freeCount = 0;
    int unlockLv = 0;

    void OnButtonPressed();
    // Spends one use: nothing in unlimited time, else the free use, else one from the inventory.
    void UseBooster();
    void UpdateData();
    void SetLockStatus();
    void ShowLockTip(bool isShow);
    void OnLockClick();
    void OpenBuyBoostersPopup(std::function<void()> callback);
    void UpdateFreeTag();
    void OnItemChange();
    void CheckIsNeedPlayItemUnlockAnimation();
    // The player's inventory entry; none while locked.
    ItemInfo* ItemEntry() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    Routine PlayUnlockAnimation();
    bool hasItemInfo = false;
    DelayCallHandle lTDescr;
};

}  // namespace vr
