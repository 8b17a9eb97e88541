// The start-up: from a bare process to the main scene. It fits the game to the device, asks the time server, then
// runs one routine that resumes frame by frame: fonts and language, the design tables, the local save, the online
// services, the cloud copy, the module downloads, and the main scene's load while the launch screen's percentage
// climbs. It also restarts the game after a cloud restore. Its node survives the switch, as its routine runs on.
#pragma once
#include "app/shell/LaunchSceneUI.h"
#include "core/EventBus.h"
#include "engine/scene/Component.h"

namespace vr {

class LaunchScene : public Component {
    VR_COMPONENT(LaunchScene, Component)
public:
    Ref<LaunchSceneUI> launchSceneUI;
    VR_FIELDS(launchSceneUI)

public:
    static LaunchScene* Instance();

    // Back to the main scene after the save was replaced by a cloud copy.
    Routine RestartGame();
    // Reads every design table; ends when CfgInitReady is set.
    Routine LoadConfig();
    void OnScenePrepared();
    void StartPrintMemoryInfo_();

    bool CfgInitReady = false;

    // The frame rate, quality and resolution the device's tier asks for.
    struct Performance {
        int targetFrameRate = 120;
        int qualityLevel = 2;
        int screenWidthCap = 0;  // 0: none
    };
    static Performance PerformanceFor(int tier, bool lowDevice, bool googleAndroid);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Launch();
    // The steps of Launch, in order.
    Routine LogDevice();
    Routine MakeAssetQueues();
    Routine LoadFonts();
    Routine LoadLanguage();
    Routine LoadTables();
    Routine RecordItems();
    Routine StartCloud();
    Routine ShowProgressStep();
    Routine StartAttribution();
    Routine StartTweens();
    Routine StartAdConsent();
    Routine LoadSave();
    Routine StartDownloads();
    Routine ResetScreenScale();
    Routine LoadMainSceneStep();
    Routine CloseWindows();
    Routine UnloadDelayed();
    Routine FinishLaunch();
    Routine AwaitMainScene();
    Routine StartAds();

    Routine FirstOpenOrCloudLoad();
    Routine LoadMainScene();
    void ShowProgress();
    void ApplyPerformanceSettings();

    int64_t launchStartMs_ = 0;
    int progress_ = 0;
    int pendingTables_ = 0;
};

}  // namespace vr
