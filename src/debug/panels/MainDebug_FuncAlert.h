// The developer's window of debug switches and tools: the level editor's entry, the level screen's debug buttons,
// items that are never used up, the memory report, the native ads' test unit, the forced A/B group and device tier,
// the super-colour state, a reset of the water challenge's run, batch level pictures and a screen-size override.
// A release build closes it as it opens.
#pragma once
#include "engine/text/Label.h"
#include "engine/widgets/TextInput.h"
#include "ui/BaseAlert.h"

#include <cstdint>

namespace vr {

class MainDebug_FuncAlert : public BaseAlert {
    VR_COMPONENT(MainDebug_FuncAlert, BaseAlert)
public:
    static constexpr int32_t kSuperPlain = -1;
    static constexpr int32_t kSuperMax = 10;
    static constexpr int32_t kShotFirstDefault = 1;
    static constexpr int32_t kShotLastDefault = 1000;

    Ref<Node> levelEditOpenBtn;
    Ref<Node> showLevelTestBtn;
    Ref<Node> itemDoNotCost;
    Ref<Node> MemoryTestModeBtn;
    Ref<Node> adUseTestIdBtn;
    Ref<Node> ForceLowModeBtn;
    Ref<Node> abTestBtn;
    Ref<Label> abTestText;
    Ref<Node> SuperColorTestB;
    Ref<Label> SuperColorText;
    Ref<Node> clearDreamBtn;
    Ref<Node> levelShotBtn;
    Ref<TextInput> levelShot_startLevel;
    Ref<TextInput> levelShot_endLevelId;
    Ref<TextInput> levelEditShot_startLevel;
    Ref<TextInput> levelEditShot_endLevelId;
    // The group whose buttons each name a screen size by their label.
    Ref<Node> sizeButtons;
    VR_FIELDS(levelEditOpenBtn, showLevelTestBtn, itemDoNotCost, MemoryTestModeBtn, adUseTestIdBtn, ForceLowModeBtn,
              abTestBtn, abTestText, SuperColorTestB, SuperColorText, clearDreamBtn, levelShotBtn, levelShot_startLevel,
              levelShot_endLevelId, levelEditShot_startLevel, levelEditShot_endLevelId, sizeButtons)
    VR_HANDLERS(OnLevelEditOpen, OnShowLevelSceneUITestBtn, OnItemNotCost, OnMemoryTestModeOpen, OnAdUseTestIdBtn,
                OnForceLowModeOpen, onABTestBtnClick, DebugLevelScreenShot, DebugLevelEditScreenShot)
public:
    int32_t width = 0;
    int32_t height = 0;

    void OnLevelEditOpen();
    void RefershLevelEditOpen();
    void OnShowLevelSceneUITestBtn();
    void RefreshShowLevelSceneUITestBtn();
    void OnItemNotCost();
    void RefreshItemNotCost();
    void OnMemoryTestModeOpen();
    void RefreshMemoryTestModeOpen();
    void OnAdUseTestIdBtn();
    void RefreshAdUseTestIdBtn();
    void OnForceLowModeOpen();
    void RefreshForceLowModeOpen();
    void onABTestBtnClick();
    void updateABTxt();

    void DebugSuperColorB();
    // The super-colour index the record stands for: -1 plain, 0 to 9 a streak, 10 the most.
    static int32_t GetSuper();
    void SuperIndexShow(int32_t index);
    static void SetSuper(int32_t index);

    void DebugDreamAdventure();
    // Logs the water challenge's run and clears it.
    static void ClearDreamRun();
    void DebugLevelScreenShot();
    void DebugLevelEditScreenShot();
    void OnBtnClick(const std::string& label);

protected:
    void Start() override;

private:
    int32_t superIndex_ = kSuperPlain;
};

}  // namespace vr
