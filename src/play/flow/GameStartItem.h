// One start-booster toggle of the level-start window (rocket, bomb, colour ball): it shows the player's stock, a
// lock until the start boosters unlock, a free mark on the level where they unlock, and the countdown of unlimited
// use. Turning on a booster the player has none of opens its purchase window instead.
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

class GameStartItem : public BaseMono {
    VR_COMPONENT(GameStartItem, BaseMono)
public:
    // The highest unlocked level at which the start boosters unlock, and are free while it is the highest.
    static constexpr int kUnlockLevel = 6;
    static constexpr std::string_view kUnlockClip = "BoosterInStartUnlockClip";
    static constexpr std::string_view kAppearClip = "NewElementAppearClip";
    static constexpr int kUnlockFrames = 89;
    static constexpr int kAppearFrames = 62;
    static constexpr float kLockTipTime = 2.0f;

    int itemId = 0;
    Ref<Toggle> toggle;
    Ref<Button> lockBtn;
    Ref<Image> itemIcon;
    Ref<Image> imgBg_Select;
    // The animated booster shown while selected.
    Ref<ClipPlayer> skeleton;
    Ref<Label> itemNum;
    Ref<Label> timeNum;
    Ref<Label> unlockTips;
    Ref<Node> txtAdd;
    Ref<Label> unlockLvText;
    Ref<Node> lockObj, unlockObj, selectObj, unSelectObj, numObj, AddObj, timeObj, timeCountDownObj, freeObj,
        hightlightObj, unlockTipObj;
    Ref<Node> freeTex;
    // By default the clip player and the fade of the toggle's own node.
    Ref<ClipPlayer> animator;
    Ref<CanvasGroup> canvasGroup;
    bool loadIcon = false;
    bool isLevelPass = false;
    VR_FIELDS(itemId, toggle, lockBtn, itemIcon, imgBg_Select, skeleton, itemNum, timeNum, unlockTips, txtAdd,
              unlockLvText, lockObj, unlockObj, selectObj, unSelectObj, numObj, AddObj, timeObj, timeCountDownObj,
              freeObj, hightlightObj, unlockTipObj, freeTex, animator, canvasGroup, loadIcon, isLevelPass)

public:
    bool isRestart = false;
    // Set by the start window: hides every toggle's lock tip.
    std::function<void()> HideOtherTipFunc;
    bool isUnlock = false;
    bool isFree = false;
    bool lastFrameIsInEndlessTime = false;
    std::shared_ptr<LevelConfig> lvCfg;

    // Taken along into the level.
    bool Selected() const { return _selected; }
    void SetSelected(bool value) { _selected = value; }
    void Init() {}
    void UpdateUI();
    void SetLockStatus();
    void SetFree(bool select);
    void PlayUnlockAni(int delayFrameNum);
    void PlayInitAni(int delayFrameNum);
    void ShowLockTip(bool isShow);
    void OnToggleValueChanged(bool on);
    void OnLockClick();
    void OpenBuyBoostersPopup();
    // The player's inventory entry of the booster, read afresh each time: a save chosen meanwhile replaces the
    // inventory it lives in.
    const ItemInfo& itemInfo() const;
    // The booster is in unlimited use now.
    bool IsInEndlessTime() const;
    // Count of the item the player owns.
    int Count() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    Routine AfterFrames(int frames, std::string clip, int endFrames, bool fadeIn);
    void UpdatePieces();
    void UpdateSelection();
    void UpdateTexts();
    bool _selected = false;
    DelayCallHandle lTDescr;
};

}  // namespace vr
