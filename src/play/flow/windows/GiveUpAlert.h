// Giving a level up: the window the level screen's exit opens, which warns of the life it costs (or shows the
// unlimited-lives clock) and the loss tip; and the leave-level road it shares with the out-of-moves offer: a life, an
// interstitial when one is due, the failure in the statistics, and the retry window over the level.
#pragma once
#include "play/flow/windows/LevelQuitTip.h"
#include "ui/BaseAlert.h"

namespace vr {

// The two ways out of an unfinished level.
VR_ENUM(LevelLeaveWay, int32_t, OutOfStep = 0, GiveUp = 1)

struct LevelLeaveU {
    static constexpr float kInterDelay = 0.3f;
    static constexpr float kBarsAwayDelay = 0.13333334f;
    static constexpr int kInterExp = 100;

    // The road from a life taken to the retry window; `window` is the window left from, which this closes as its
    // way does.
    static void LeaveLevel(LevelLeaveWay way, BaseAlert& window);
    // Counts today's loss once per attempt, however many roads report it (running out of moves, the offer given up,
    // the level left); true when this call counted it.
    static bool RecordLevelFail();

private:
    static void Fail(LevelLeaveWay way, const Ref<BaseAlert>& window);
    static void OpenRetry(LevelLeaveWay way, const Ref<BaseAlert>& window);
};

class GiveUpAlert : public BaseAlert {
    VR_COMPONENT(GiveUpAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/LevelScene/GiveUp/GiveUpAlert";

    Ref<Node> TitleBg;
    Ref<Label> title;
    Ref<Label> desc;
    Ref<Label> btnTxt;
    Ref<Node> timeLifeObj;
    Ref<Node> LifeIcon;
    Ref<LevelQuitTip> levelQuitTip;
    VR_FIELDS(TitleBg, title, desc, btnTxt, timeLifeObj, LifeIcon, levelQuitTip)
    VR_HANDLERS(OnExitButtonPressed, OnCloseButtonPressed, OnResumeButtonPressed)
public:
    bool closed = false;

    // The background and title of the running level's difficulty.
    static AssetQueuePtr PreLoad();
    // Opens the window over the level, as the level screen's exit does.
    static void Open();

    void OnExitButtonPressed();
    void OnCloseButtonPressed() { OnCloseBtn(); }
    void OnResumeButtonPressed() { OnCloseBtn(); }

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace vr
