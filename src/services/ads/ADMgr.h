// The one entry to ads for the rest of the game: ad consent at start-up, the networks' start once the launch screen
// has gone, the two ad slots driven each frame, the choice of slot for each interstitial and rewarded video, the
// pacing points of interstitials, the banner, and the black cover shown while a full-screen ad opens. It sits on the
// launch scene and lives as long as the game runs.
#pragma once
#include "core/MonoSingleton.h"
#include "engine/scene/Callback.h"
#include "services/ads/ADTypes.h"
#include "services/ads/LocalAdPanel.h"

#include <functional>
#include <string>

namespace vr {

class LocalAdNetwork;
enum class AdFormat : int32_t;

class ADMgr : public MonoSingleton<ADMgr> {
    VR_COMPONENT(ADMgr, MonoSingleton<ADMgr>)
public:
    // A full-screen black cover under the manager, normally hidden; the local networks' ad screen and banner.
    Ref<Node> blackBg;
    Ref<LocalAdPanel> adPanel;
    Ref<Node> banner;
    VR_FIELDS(blackBg, adPanel, banner)
public:
    // Interstitials come once this many pacing points have gathered.
    static constexpr int kInterExpNeeded = 100;
    // The networks report a video's reward after its close, so a reward reaches its action a moment after the close
    // action has run; a close action that waits this long knows whether the video paid.
    static constexpr float kRewardAfterCloseSeconds = 0.3f;
    static constexpr int64_t kInitWindowMs = 300'000;

    struct Data {
        bool hadInitConsent = false;
        InitStatus adInitStatus = InitStatus::None;
        int64_t adInitBegintime = 0;
        int exp_Inter = 0;
    };
    static Data& State();

    // The manager once made, else null.
    static ADMgr* Instance() { return instance(); }
    // Ad consent; runs once. The networks hear the player's real answer once the form step has reported.
    static void InitConsent();
    // Starts the ad networks; runs once.
    static void InitSDK();
    static bool IsInitFinish();
    static bool isInitNotFinishAndIn5Minute();
    // Asks both slots to have an interstitial and a rewarded video ready.
    static void LoadITRV();
    static void LoadInter();
    static void LoadRV();
    static bool IsRV_Loaded();
    static bool IsInter_Loaded();
    static bool isInter_Loading_Any();
    static bool isRV_Loading_Any();
    // Shows a rewarded video; onReward runs once it pays out, onClose when it has gone (with or without a reward).
    // False when none could be shown.
    static bool ShowRV(const std::string& eventName, OwnedCallback<> onReward, OwnedCallback<> onClose = {});
    // An interstitial whatever the pacing; onClose runs when it has gone.
    static bool ShowInter_Force(const std::string& eventName, OwnedCallback<> onClose = {});
    // An interstitial unless the player is ad-free or the device may not show one.
    static bool ShowInter_CheckRemove(const std::string& eventName, OwnedCallback<> onClose = {});
    // Pacing points towards the next interstitial, unless ad-free or interstitials may not load.
    static void AddInter_Exp(int points);
    static bool IsNeedShowInter_ByExp();
    // A due interstitial; the points are cleared when it shows, and a load is asked for when it does not.
    static bool ShowInter_Exp(const std::string& eventName, OwnedCallback<> onClose = {});
    static void ShowBanner();
    static void HideBanner();
    // For a player who has become ad-free.
    static void RemoveBanner();
    static bool IsBannerLogicShowing();
    static bool IsBannerRealyShowing();
    // The black cover for a tenth of a second.
    static void ShowBlackBg_Auto();
    static void HideBlackBg();
    // A delayed call of the ad layer: on the game's clock, bound to the manager, so that it survives scene switches.
    static void DelayCall(float seconds, std::function<void()> action);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;

private:
    static void OnInitFinish();
    static void OnInitFinish_();
    void Present(LocalAdNetwork& network, AdFormat format, bool showing);
    void SetPresenters(bool on);
};

}  // namespace vr
