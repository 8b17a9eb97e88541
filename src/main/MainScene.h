// The main scene's controller. Each visit of the main screen is one load of this scene: it opens the dress-up room
// behind and the main screen in front, plays the launch story on the very first open, and then says the scene is
// ready ("Scene_Prepared", then isReady, which the scene switch waits for). While the player stays it refreshes every
// feature once a game day starts, and it runs the visit's queue of pop-ups. In a developer build it can open a level
// straight after the launch instead.
#pragma once
#include "core/DelayCallU.h"
#include "core/EventBus.h"
#include "core/MonoSingleton.h"
#include "engine/scene/Routine.h"
#include "main/AutoShowAlertType.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class BaseAlert;
class DressSceneUI;
class MainSceneUI;
class LevelConfig;

class MainScene : public MonoSingleton<MainScene> {
    VR_COMPONENT(MainScene, MonoSingleton<MainScene>)
public:
    // The setting that holds the level `--level N` opens after the launch.
    static constexpr std::string_view kStartLevelSetting = "startLevel";
    static constexpr std::string_view kAutoShowEvent = "MainScene_CheckAutoShowAlert";
    // The game's day grid: days start at 08:00 UTC, counted from this one (2025-03-17).
    static constexpr int64_t kDayAnchor = 1742198400000;
    // A low device lets each screen settle this long before counting it ready.
    static constexpr float kLowDeviceReadyDelay = 0.1f;

    // The two screens once they have opened; null before, or when one opened as something else.
    Ref<MainSceneUI> mainSceneUI;
    Ref<DressSceneUI> dressSceneUI;
    // The day check runs on frames that are a multiple of this.
    int32_t frameRate = 60;
    // Both screens are open and the launch story, when due, has opened.
    bool isReady = false;
    // The day check's reference: the scene's start, then the last refresh it made.
    int64_t sceneOpenTime = 0;

    // The visit's pop-ups: the kinds still to look at, the kinds due, the kind looked at last, the pending delayed
    // check, and whether the due list has been built.
    std::deque<AutoShowAlertType> autoShowAlertQueue;
    std::vector<AutoShowAlertType> mNeedAutoAlertList;
    AutoShowAlertType curCheckAutoShowAlertType = AutoShowAlertType::None;
    DelayCallHandle autoShowLTweenCB;
    bool autoAlertChecked = false;

public:
    // Shows or hides both screens, each when it is there; full-screen feature windows hide the scene behind them.
    void ShowMainUI(bool isShow);

    // The queue of pop-ups (MainSceneAutoShow.cpp).
    void InitAutoShowQueue();
    // Builds the due list on the visit's first call; true while anything is due.
    bool Check_AutoShowAlert();
    // The handler of the float event "MainScene_CheckAutoShowAlert": its payload is a delay in seconds.
    void CheckAndShow_AutoShowAlert(float delayTime);
    bool IsNeedAutoShow(AutoShowAlertType type) const;
    // One pass: shows the next due pop-up, or ends the chain.
    void Show_AutoShowAlert();
    // A pop-up that was asked for never opened: the touches come back and the queue goes on.
    void OnAutoShowOpenFailed(const std::string& alertName);
    // Watches an open request of the queue until its window opens, or tells OnAutoShowOpenFailed.
    Routine WatchAutoShowOpen(std::string alertName, std::shared_ptr<bool> opened);

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Start-up.
    void OpenDressSceneUI();
    void OpenMainSceneUI(const std::shared_ptr<LevelConfig>& config);
    void OnDressSceneUIOpened(BaseAlert& alert);
    void OnMainSceneUIOpened(BaseAlert& alert);
    // A screen has opened; the second one to do so runs the launch check.
    void MarkScreenReady(bool isDressScene);
    void SetScreenReady(bool isDressScene);
    void CheckLaunchStory();
    void PlayLaunchStory();
    void SetSceneReady();
    void CheckDayRefresh();

    void OpenStartLevel(const EventArgs&);

    bool isDressSceneReady = false;
    bool isMainSceneUIReady = false;
    bool launchChecked = false;
};

}  // namespace vr
