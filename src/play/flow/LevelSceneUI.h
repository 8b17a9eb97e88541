// The level screen: the move counter and the goal panel over the board, the booster buttons under it, the anchors
// of the top and bottom bars that place the board on the screen, the settings panel, and "tap to continue" over a
// won level. It declares the win when the last goal item lands, and turns the goal panel into the coin counter as
// the celebration begins.
#pragma once
#include "board/level/LevelConfig.h"
#include "core/EventBus.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Toggle.h"
#include "play/flow/GoalItem.h"
#include "play/flow/LevelBoosterButton.h"
#include "ui/BaseAlert.h"
#include "ui/tween/UIEnableMove.h"
#include "ui/widgets/ButtonEx.h"

#include <glm/vec3.hpp>

#include <utility>
#include <vector>

namespace vr {

class ElementSprite;

class LevelSceneUI : public BaseAlert {
    VR_COMPONENT(LevelSceneUI, BaseAlert)
public:
    static constexpr std::string_view kRefreshTargetEvent = "LevelUI_RefreshTarget";

    // The screen's scaled root; its scale sizes the goal items as they land.
    Ref<Node> aspectRoot;
    Ref<Label> stepText;
    // The counter's clips ("Idle", "DigitalBreathing", and the pops of extra moves counting up) and the sparkle of
    // each extra move, the burst of the last.
    Ref<ClipPlayer> stepAnimation;
    Ref<Node> stepSmallEffect;
    Ref<Node> stepBigEffect;
    // The goal panel and its slots.
    Ref<Node> uiGoalTran;
    std::vector<Ref<GoalItem>> uiGoalItems;
    // The anchors of the two bars: their children "TopUIPos" and "BottomUIPos" frame the board.
    Ref<Node> topHubPos;
    Ref<Node> bottomHubPos;
    // Stops presses on the bars once the level is decided.
    Ref<Node> forbidClickBtnLayer;
    // The booster buttons under the board.
    std::vector<Ref<LevelBoosterButton>> levelBoosterList;
    // The top bar, which slides away over a given-up level, and where the heroine's portrait is made in it.
    Ref<Node> topHub;
    Ref<Node> topHubHeadRoot;
    // The sliders of the two bars: they wait off screen for the board and slide in with it.
    Ref<UIEnableMove> topMove;
    Ref<UIEnableMove> bottomMove;
    // The pictures that wear the level's difficulty, in the order of fileNameList and resNameList.
    std::vector<Ref<Image>> levelTypeChangeList;
    // Where the celebration of a won level is made.
    Ref<Node> congratulateRoot;
    // The winning streak's gift box: hidden until it opens, the layer its boosters fly in, its animator, its back
    // and front pictures, the back's canvas, its opening effect, and per slot the animator, icon, flying object and
    // trail.
    Ref<Node> winningStreakRoot;
    Ref<Node> winningStreakFlyRoot;
    Ref<ClipPlayer> winningStreakAni;
    Ref<Image> winningStreakBack;
    Ref<Image> winningStreakFront;
    Ref<Canvas> winningStreakBoxBack;
    Ref<Node> winningStreakBoxEff;
    std::vector<Ref<ClipPlayer>> winningStreakItemAnis;
    std::vector<Ref<Image>> winningStreakItemImgs;
    std::vector<Ref<Node>> winningStreakItemObjs;
    std::vector<Ref<Node>> winningStreakItemTrails;
    // The bottom bar, which slides away with the top one at the end of a level.
    Ref<Node> bottomHub;
    // The captions of the two counters, outlined in the level's difficulty, and the level's number.
    Ref<Label> goalText;
    Ref<Label> movesText;
    Ref<Label> levelIdText;
    // The settings: the gear, the panel of switches it unfolds, the dim behind it (which closes it when pressed),
    // the parts that unfold (the panel and the gear first, then each button in turn) and the three switches with
    // their icons, and the way out of the level.
    Ref<ButtonEx> settingsButton;
    Ref<Node> setting;
    Ref<Image> imgSettingMask;
    Ref<ButtonEx> btnSettingMask;
    Ref<ClipPlayer> animSettingMask;
    std::vector<Ref<ClipPlayer>> animationOpenList;
    std::vector<Ref<ClipPlayer>> animationCloseList;
    Ref<Toggle> vibrateButton;
    Ref<Toggle> soundButton;
    Ref<Toggle> musicButton;
    Ref<Image> imgVibrateIcon;
    Ref<Image> imgVoiceIcon;
    Ref<Image> imgMusicIcon;
    Ref<ButtonEx> exitButton;
    // "Tap to continue" over a won level: a tap skips the bonus phase to the rewards.
    Ref<Label> tapToContinueTxt;
    Ref<ButtonEx> tapToContinueButton;
    Ref<ClipPlayer> tapToContinueAnimator;
    // The weekly collection's layer (a StageRewardItemPanel).
    Ref<Node> collectItemPanel;
    // Developer builds: the way back to the level editor; the debug strip's two backs, its lock of the first cell
    // and the game's speed; the level tester's pause and its words.
    Ref<ButtonEx> backLevelEditLayerBtn;
    Ref<Node> debugSettingBg;
    Ref<Node> debugSettingBg2;
    Ref<ButtonEx> debugBtn1;
    Ref<ButtonEx> debugBtn2;
    Ref<ButtonEx> debugStopLevelTestBtn;
    Ref<Label> debugPausetext;
    VR_FIELDS(aspectRoot, stepText, stepAnimation, stepSmallEffect, stepBigEffect, uiGoalTran, uiGoalItems, topHubPos,
              bottomHubPos, forbidClickBtnLayer, levelBoosterList, topHub, topHubHeadRoot, topMove, bottomMove,
              levelTypeChangeList, congratulateRoot, winningStreakRoot, winningStreakFlyRoot, winningStreakAni,
              winningStreakBack, winningStreakFront, winningStreakBoxBack, winningStreakBoxEff, winningStreakItemAnis,
              winningStreakItemImgs, winningStreakItemObjs, winningStreakItemTrails, bottomHub, goalText, movesText,
              levelIdText, settingsButton, setting, imgSettingMask, btnSettingMask, animSettingMask, animationOpenList,
              animationCloseList, vibrateButton, soundButton, musicButton, imgVibrateIcon, imgVoiceIcon, imgMusicIcon,
              exitButton, tapToContinueTxt, tapToContinueButton, tapToContinueAnimator, collectItemPanel,
              backLevelEditLayerBtn, debugSettingBg, debugSettingBg2, debugBtn1, debugBtn2, debugStopLevelTestBtn,
              debugPausetext)
    VR_HANDLERS(OpenSettingButton, OnExitBtn, TapToContinueButtonCallback, OpenLevelEditLayer, OnDebugLockTile,
                OnDebugSpeed, OnDebugPauseTest)
public:
    static constexpr std::string_view kSwitchIconFolder = "NotAtlas/LevelSceneUI";
    // The clip names of the unfolding parts: the panel and the gear (entry 1), then the buttons.
    static inline const std::vector<std::string> animationOpenNameList{"SettingLevelOpen",     "SettingLevelOpen",
                                                                       "SettingLevelQuitOpen", "SettingLevelQuitOpen",
                                                                       "SettingLevelQuitOpen", "SettingLevelQuitOpen"};
    static inline const std::vector<std::string> animationCloseNameList{
        "SettingLevelClose",     "SettingLevelClose",     "SettingLevelQuitClose",
        "SettingLevelQuitClose", "SettingLevelQuitClose", "SettingLevelQuitClose"};
    // The difficulty's pictures: picture i of levelTypeChangeList is "NotAtlas/" + fileNameList[i] + "/" +
    // resNameList[i] + the difficulty's name (a coin level wears the normal look).
    static inline const std::vector<std::string> fileNameList{
        "LevelSceneBgUINew", "LevelSceneBgUINew", "LevelSceneBgUINew", "LevelSceneBgUINew",
        "LevelSceneBgUI",    "LevelSceneBgUI",    "LevelSceneUI",      "LevelSceneUI",
        "LevelSceneBgUINew", "LevelSceneBgUINew", "LevelSceneBgUINew"};
    static inline const std::vector<std::string> resNameList{"Top1_",   "Top1_",    "Top2_",      "Top2_",
                                                             "Bottom_", "Bottom2_", "SettingBG_", "Setting_",
                                                             "HeadBG_", "LabelBg_", "LabelBg_"};
    static constexpr std::string_view kRoleHeadHigh = "Prefabs/UI/LevelScene/Main/RoleHead_high/RoleAnimation";
    static constexpr std::string_view kRoleHeadLow = "Prefabs/UI/LevelScene/Main/RoleHead_low/RoleAnimation";
    // The switch icons, on and off: vibration, sound, music.
    static inline const std::vector<std::string> spriteName{"VibrateOpen", "VibrateClose", "SoundOpen",
                                                            "SoundClose",  "MusicOpen",    "MusicClose"};

    // The open level screen; none outside the level scene.
    static LevelSceneUI* Instance();

    // The point midway between the anchors of the top and bottom bars, on the board's plane.
    glm::vec3 GetMapCenterPoint();
    // The height between the anchors of the top and bottom bars, on the board's plane: the room the board fits in.
    float GetBoardRoomHeight();
    // The world heights of the top bar's lower edge and of the bottom bar's upper one where the bars stand once
    // they have slid in, wherever they are now: what a window drawn between the bars must clear.
    std::pair<float, float> BarEdgesAtRest() const;
    // The board-plane y of the screen's local point (0, pixle).
    float ConvertScreenToWorld(float pixle);
    // Shows the moves left.
    void UpdateStep_Change(int remainStep);
    // The moves the counter shows.
    int remainStep = 0;
    // Shows remainStep, breathing while few are left.
    void UpdateStepCount();
    // Lays out the goal panel for the level's goals.
    void InitLevelTargetUI();
    // The counter takes count more moves, with its add animation.
    void UpdateStep_AddExtra(int count);
    // A weekly-collection item flies in from the cell, with a number.
    void ShowCollectItemAni(int tileIndex, int num);
    // Where goal slot index of the goal panel lies on the board's plane (depth 0): what a piece flies to.
    glm::vec3 GetGoalSlotWorldPosition(int index);
    // The scale of the screen's root (1 without one).
    float AspectRootScale() const;
    // Refreshes the goal slots: none, [slot] or [slot, with animation]; declares the win once every goal is met.
    void UpdateLevelTargetUI(const EventArgs& args);
    // The exit: opens the give-up window, unless the level is already decided.
    void OnExitButtonPressed(bool isEsc);
    // The bars slide away as the retry window opens over a given-up level.
    void FailHideUI();
    // The celebration over the board as the bonus phase begins; the controller hears 3 s later that it is over.
    void ShowLevelDoneCongratulateAlert();

    // A point of the interface's world as the board camera sees it, at depth 0.
    static glm::vec3 ToBoard(glm::vec3 onScreen);
    // The winning streak's boosters fly in and turn the chosen pieces into their specials, in the same order.
    void ShowWinningStreakBooster(const std::vector<int>& items, const std::vector<Ref<ElementSprite>>& pieces);

    bool isAllLevelTargetFinish = false;
    LevelDifficultyType levelDifficultyType = LevelDifficultyType::Normal;

    // === The end of a won level ===================================================================================
    // The coins goal slot 0 shows once the level is won; each coin that lands adds one.
    int levelRewardCoin = 0;
    // The bars slide away for the result windows.
    void HideUI();
    // Opens or closes the settings panel; with no moves left it no longer opens.
    void OpenSettingButton();
    // The panel unfolds (true) or folds away.
    void OnShowLevelSetting(bool state);
    // True while the panel is closed: the next press opens it.
    bool isSettingOpen = true;
    // The goal panel has become the level's coin counter.
    bool isGameOver = false;
    // The celebration has begun: the goal panel turns into the coin counter, from the reward's base coins.
    void GameOver();
    void ShowTapToContinueText();
    void HideTapToContinueText();
    // A tap over the won level: the bonus phase stops and the rewards are handed out at once.
    void TapToContinueButtonCallback();
    // The coins the level paid, once counted ([coins]).
    void OnLevelFinalRewardCoin(const EventArgs& args);
    // The moves ran out with goals open.
    void OnFailed(const EventArgs&);
    // The bottom bar slides in (true) or away, after delay seconds.
    void ShowBottomUI(bool isShow, float delay);
    // Ends the level as won at once, with its rewards (a developer's shortcut).
    void PassGame();
    void ForbidClickBottomAndLeftButton();
    void HideAllGameStartItemTip();
    // The move counter: no argument shows the moves left, [count] shows count, [count, true] adds count with the
    // count-up.
    void InitLevelStepUI(const EventArgs& args);
    // The heroine's portrait that a guide step lifts over its dim, and the clip player of the portrait made in it
    // (none on a device short of power, whose portrait is still).
    Ref<Node> newHead;
    Ref<ClipPlayer> headAnim;
    // A guide step's or a lost level's request for a mood of the portrait; she keeps her own idle sway.
    void PlayAvatarAnimation(const std::string&) {}
    // Places the bars for the screen's shape: down out of a notch's way, and the bottom bar (with the gear and the
    // tap layer) up over the bottom inset and a banner.
    void SetUiPosition();
    // Developer builds: the debug strip is shown.
    bool isShowGM = false;
    // Back to the level editor, the goals counted afresh.
    void OpenLevelEditLayer();
    // The debug strip: the first cell locks and unlocks; the game's speed steps from 0.5 to 1.5 by tenths; the
    // level tester pauses and goes on.
    void OnDebugLockTile();
    void OnDebugSpeed();
    void OnDebugPauseTest();
    // The board build has been asked for: it starts once the screen's fitter has laid the screen out.
    bool isLevelMapCreated = false;
    // Where the bottom bar and its anchor stood before the layout.
    glm::vec3 bottomHub_Pos{0.0f};
    glm::vec3 bottom_Pos{0.0f};
    // Where the move counter lies on the board's plane (depth 0): the bonus phase's lights start there.
    glm::vec3 GetStepCounterWorldPosition();
    // A special fired in the bonus phase flies its coins to slot 0 ([special]); a coin broken on a coin level flies
    // to it from its cell.
    void OnLevelRewardCoin(const EventArgs& args);
    void OnCoinLvCoin(int32_t tileIndex);
    // One coin from the point to slot 0, the i-th of a burst.
    void ShowAnimation(glm::vec3 position, int i);
    void ShowAnimationCoinLv(int tileIndex);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update(float dt) override;

private:
    // The back key in a level goes to the topmost window only: the level screen's own exit when no other is open.
    void OnBackKey();
    float GetMapOffsetY();
    Routine CountUpSteps(int step);
    Routine WinningStreakFlyIn(std::vector<int> items, std::vector<Ref<ElementSprite>> pieces, int layout);
    // Once laid out, asks the controller to build the board.
    Routine StartBoard();
    RoutineHandle startBoard;
    bool ScreenFitted() const;
    void ShowAvatar();
    // The bars wait off screen and slide in with the board.
    void ArmBarSlides(float topDown, float bottomUp);
    void ShowStepEffects(bool small, bool big);
    void ShowDeveloperControls();
    // Brings the top of the board's room down below the back-to-editor button where the board would reach under it.
    void KeepBoardClearOfBackButton();
    void ShowDebugSpeed();
    void OnExitBtn() { OnExitButtonPressed(false); }
    void InitSettings();
    void ShowSwitches();
    void ShowFoldingParts(bool shown);
    void OnVibrateChange(bool);
    void OnSoundChange(bool);
    void OnMusicChange(bool);
    void ApplyDifficultyLook();
    Routine SettingPanelRoutine(bool state);
    RoutineHandle settingRoutine;
    void SlideBar(Node* bar, float by, float duration);
    bool hasMapOffsetY = false;
    float mapOffsetY = 0;
    glm::vec3 centerPoint{0.0f};
    RoutineHandle countUp;
    // Coin-level flights: the frame of the last one, how many started in it, and the distance range that scales
    // their times (computed with the first).
    int coinCollectFrame = -1;
    int coinCollectFrameIndex = 0;
    float mindis = 0;
    float maxdis = 0;
    void LandRewardCoin();
};

}  // namespace vr
