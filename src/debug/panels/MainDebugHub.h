// The developer's strip of buttons on the main screen: it opens the debug windows, shows and hides the tool panels
// beside it, fires test pop-ups, drives the ads by hand, pulls and pushes the cloud save and starts the memory and
// asset reports. The main screen shows it only in a developer build, and in a release build every operation returns
// at once.
#pragma once
#include "core/BaseMono.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string_view>

namespace vr {

class MainDebugHub : public BaseMono {
    VR_COMPONENT(MainDebugHub, BaseMono)
public:
    static constexpr std::string_view kDebugFolder = "Prefabs/UI/MainScene/Debug/";
    static constexpr std::string_view kModuleAlert = "Prefabs/UI/MainScene/Debug/MainDebugModuleAlert";
    static constexpr std::string_view kFuncAlert = "Prefabs/UI/MainScene/Debug/MainDebugFuncAlert";
    static constexpr std::string_view kGMAlert = "Prefabs/UI/MainScene/Debug/MainDebugGMAlert";
    static constexpr std::string_view kVideoMakeAlert = "Prefabs/UI/MainScene/Debug/MainDebugVideoMakeAlert";
    static constexpr std::string_view kAdAlert = "Prefabs/UI/MainScene/Debug/MainDebugAdAlert";
    static constexpr std::string_view kLoadTestSprite = "Textures/Atlas/Element_Large_NeonBox1/NeonBox2";

    Ref<Node> debugLevelGo;
    Ref<Node> dressDebugHub;
    Ref<Node> dropTest;
    Ref<Node> dropEndTest;
    Ref<Node> planeFlyTest;
    Ref<Node> autoRunTest;
    Ref<Node> adSwitchBtn;
    Ref<Node> bannerSwitchBtn;
    Ref<Node> debugAssetPrintBtn;
    VR_FIELDS(debugLevelGo, dressDebugHub, dropTest, dropEndTest, planeFlyTest, autoRunTest, adSwitchBtn,
              bannerSwitchBtn, debugAssetPrintBtn)
    VR_HANDLERS(OnDebugShowBtn, OnDebugDressBtn, OnDebugDropEndBtn, OnDebugDropBtn, OnDebugAutoTestLevelBtn,
                OnDebugHelpGameBtn, OnDebugModuleBtn, OnSebugDataBtn, OnDebugFuncBtn, OnDebugGMBtn, OnDebugVideoMakeBtn,
                OnDebugLevelBtn, OnDebugAdFuncBtn, OnDebugBtn4, OnAdLoadBtn, OnAdShowInterBtn, OnAdShowVideoBtn,
                OnAdSwitchBtn, OnBannerSwitchBtn, OnAdShowBannerBtn, OnAdHideBannerBtn, OnDebugMemoryBtn,
                OnDebugPrintAssetInfoBtn, OnDebugMemoryCleanBtn, OnDebugBtn5, OnDebugBtn1, OnDebugDeletHdBtn,
                OnDataQuery, OnDataCommit, OnDataForceQuery, OnDataForceCommit, OnDataDelete, OnPickRewardBtn,
                OnDebugBtn2, OnDebugBtn3, OnDebugDailySignBtn, OnDebugReviewBtn, OnDebugReviewBtn2,
                OnPrintCurAutoShowAlert, OnDebugReEnterSceneBtn)
public:
    // The ad mode shown: 0 normal, 1 forced on, 2 forced off.
    int32_t switchState = 0;
    // The banner shown: 0 shown, 1 hidden.
    int32_t bannerSwitchState = 0;
    // The total of sign-in days that the next sign-in test plays.
    int32_t total = 0;

    void OnDebugShowBtn();
    void InitGM();
    void OnDebugDressBtn();
    void OnDebugDropEndBtn();
    void OnDebugDropBtn();
    void OnDebugAutoTestLevelBtn();
    void OnDebugHelpGameBtn();

    void OnDebugModuleBtn();
    void OnSebugDataBtn();
    void OnDebugFuncBtn();
    void OnDebugGMBtn();
    void OnDebugVideoMakeBtn();
    void OnDebugLevelBtn();
    void OnDebugAdFuncBtn();
    void OnDebugBtn4();

    void OnAdLoadBtn();
    void OnAdShowInterBtn();
    void OnAdShowVideoBtn();
    void OnAdSwitchBtn();
    void OnBannerSwitchBtn();
    void OnAdShowBannerBtn();
    void OnAdHideBannerBtn();
    void UpdateAdBtnState();

    void OnDebugMemoryBtn();
    void OnDebugPrintAssetInfoBtn();
    void OnDebugMemoryCleanBtn();
    void OnDebugBtn5();
    void OnDebugBtn1();
    void OnDebugDeletHdBtn();

    void OnDataQuery();
    void OnDataCommit();
    void OnDataForceQuery();
    void OnDataForceCommit();
    void OnDataDelete();

    void OnPickRewardBtn();
    void OnDebugBtn2();
    void OnDebugBtn3();
    void OnDebugDailySignBtn();
    void OnDebugReviewBtn();
    void OnDebugReviewBtn2();
    void OnPrintCurAutoShowAlert();
    void OnDebugReEnterSceneBtn();

protected:
    void Start() override;

private:
    // Opens a debug window with its open animation over a dim.
    static void OpenDebugAlert(std::string_view path);
    // Flips the panel; when it is now shown, hides the others named.
    static void FlipPanel(const Ref<Node>& panel, std::initializer_list<const Ref<Node>*> others);
    void QueueRateAlert();
};

}  // namespace vr
