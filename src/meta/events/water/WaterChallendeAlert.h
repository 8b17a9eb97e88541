// The water challenge's main window: eight floating platforms from the start to the goal, linked by bridge piers
// over the water, with up to eleven heads standing on the platform of the stage reached, the stage and survivors
// counters and the countdown to the end of the day's round. It opens as a still view of the run or plays the result
// of the level just played: the heads jump on, three of them fall into the water and the platform left behind
// sinks, tilts or is struck by a boxing glove or a chain hammer. After the last stage it collects the pot share and
// hands over to the result window. Whoever opens it may leave what its continue prompt does in staticCallback().
#pragma once
#include "core/AssetQueue.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "meta/events/WaterChallengeOpenType.h"
#include "meta/events/water/WaterChallengeArt.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/TimeLabels.h"

#include <functional>
#include <string_view>
#include <vector>

namespace vr {

// One platform: the places its heads stand on and the points in the water where those who miss the jump land.
class JumpPlatform : public Component {
    VR_COMPONENT(JumpPlatform, Component)
public:
    static constexpr size_t kPlaces = 11;
    static constexpr size_t kLandings = 3;
    Ref<Node> root;
    Ref<ClipPlayer> animtor;
    // Head j stands at posArr[10 - j]: the player's head (0) at the last place.
    std::vector<Ref<Node>> posArr;
    std::vector<Ref<Node>> loseArr;
    VR_FIELDS(root, animtor, posArr, loseArr)
};

// One head: a face in its frame that jumps between platforms.
class HeadItem : public Component {
    VR_COMPONENT(HeadItem, Component)
public:
    Ref<Node> root;
    Ref<ClipPlayer> animtor;
    Ref<Image> icon;
    Ref<Image> border;
    Ref<Button> btn;
    VR_FIELDS(root, animtor, icon, border, btn)
};

class WaterChallendeAlert : public BaseAlert {
    VR_COMPONENT(WaterChallendeAlert, BaseAlert)
public:
    static constexpr std::string_view kName = "WaterChallengeAlert";
    static constexpr std::string_view kInfoPath = "Prefabs_remote/UI/WaterChallenge/WaterChallengeInfoAlert";
    static constexpr std::string_view kGuidePath = "Prefabs_remote/UI/WaterChallenge/WaterChallengeGuideView";
    static constexpr std::string_view kSplashPath = "Effects/Particle/UI/WaterChallenge/FallInWaterPartical";
    static constexpr std::string_view kBurstPath = WaterChallengeArt::kBurstPath;
    static constexpr std::string_view kHeadIconFolder = WaterChallengeArt::kHeadIconFolder;
    static constexpr std::string_view kHeadBorderFolder = WaterChallengeArt::kHeadBorderFolder;
    static constexpr std::string_view kPlayerBorder = WaterChallengeArt::kPlayerBorder;
    static constexpr int32_t kPlatformCount = 8;
    static constexpr int32_t kHeadCount = 11;

    Ref<ClipPlayer> BoxingGloveSpine_Left;
    Ref<ClipPlayer> BoxingGloveSpine_Right;
    Ref<ClipPlayer> ChainHammerSpine_Left;
    Ref<ClipPlayer> ChainHammerSpine_Right;
    // The piers made at start-up, in the order they arrived; element 0 is the one of the first stage shown.
    std::vector<Ref<ClipPlayer>> bridgePierSpinList;
    Ref<CanvasGroup> HeadCanvasGroup;
    // Where each stage's pier (0 to 6) is made.
    std::vector<Ref<Node>> briggePierRootObjList;
    Ref<Node> exSpinRootObj;
    std::vector<Ref<JumpPlatform>> platforms;
    std::vector<Ref<HeadItem>> heads;
    Ref<Node> tapToContinue;
    Ref<Button> tapToContinueBtn;
    Ref<CanvasGroup> headsGroup;
    Ref<Node> BottomLayout;
    Ref<Node> BottomLayout2;
    Ref<Node> TopLayout;
    Ref<Node> TopAnimRoot;
    Ref<Image> backGroundImage;
    Ref<Node> winPage;
    Ref<ButtonEx> infoBtn;
    Ref<ButtonEx> winCloseBtn;
    Ref<Label> winMsgTex;
    Ref<Label> stepTex;
    Ref<Label> playerTex;
    Ref<Text_Time> timeTex;
    Ref<Label> finishTex;
    Ref<Node> numParticleRoot1;
    Ref<Node> numParticleRoot2;
    Ref<Button> BoxBtn;
    Ref<Node> losePage;
    Ref<ButtonEx> loseCloseBtn;
    Ref<Label> loseMsgTex;
    // How the heads jump: a clip and a tween, or one hop.
    bool playHeadIconAnim = true;
    Ref<Node> debugRoot;
    VR_FIELDS(BoxingGloveSpine_Left, BoxingGloveSpine_Right, ChainHammerSpine_Left, ChainHammerSpine_Right,
              HeadCanvasGroup, briggePierRootObjList, exSpinRootObj, platforms, heads, tapToContinue, tapToContinueBtn,
              headsGroup, BottomLayout, BottomLayout2, TopLayout, TopAnimRoot, backGroundImage, winPage, infoBtn,
              winCloseBtn, winMsgTex, stepTex, playerTex, timeTex, finishTex, numParticleRoot1, numParticleRoot2,
              BoxBtn, losePage, loseCloseBtn, loseMsgTex, playHeadIconAnim, debugRoot)

public:
    // What the continue prompt runs instead of closing, kept for the class: it outlives the window.
    static std::function<void()>& staticCallback();
    // Records the requested look in the record and queues what the window needs for it.
    static AssetQueuePtr Preload(WaterChallengeOpenType type);
    // Opens the window over its own dim, without open animation, laid out for the type.
    static void Open(WaterChallengeOpenType type);

    void SetOpenType(WaterChallengeOpenType type);
    void InitStep(int32_t step);
    void InitHeadIcon(int32_t step, bool isInitFail);
    void OnEnd();
    void ShowContinueBtn();
    void OnContinueClick();
    void OnWinCloseClick();
    void OnLoseCloseClick();
    // Back is the shown way out, the prompt to continue after a stage's result or else the page's close, while it
    // can be pressed: each goes on with what waits on the window, where a bare close left it waiting.
    void OnEscape() override;
    void OnInfoClick();
    // Collects the pot share at the end of the last stage and hands the pending action to the result window.
    void AutoGetRewards();
    int32_t CurStep() const { return _curStep; }
    // How much smaller than a phone's layout a short screen draws the map: 1 on a phone.
    float MapShrink() const { return mapShrink_; }

    // The stage animations.
    void PlayShowStep();
    void PlayShowPlayerCount();
    void PlayJumpWin(int32_t step);
    void PlayJumpFail(int32_t step);
    void PlayPlatformAnim(int32_t step);
    void PlayStartPlatformAnim();
    void PlayAnimation(ClipPlayer* graphic, std::string_view animationName, bool loop, std::function<void()> onComplete,
                       int32_t trackIndex);
    void playSindParticle(Node* particleParent, float offsetY);
    // The wait before the platform left behind at a stage moves.
    static float GetHeadJumpDelayTime(int32_t stage);

    float openBlackMaskAlphaValue() const override { return 0; }
    bool useAutoOpenGuide() const override { return false; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The first stage whose platform the window shows: one below the stage won while a win plays.
    static int32_t FirstShownStage(WaterChallengeOpenType type, int32_t currentStageId);
    void MakePiersAndObstacle();
    void LayOutForScreen();
    void OpenGuide();
    void PreAddAllNeedUnloadPath(WaterChallengeOpenType type);
    void PreLoadNumParticle();
    void PrepareContinue(const Ref<ButtonEx>& hiddenClose);
    void PopContinue(float delay);
    void ShowPage(bool win);
    void StartCountdown();
    void ShowHead(HeadItem& head, int32_t avatar, std::string_view border, Node& place);
    Node* PlatformPlace(int32_t platform, int32_t place) const;
    Node* LandingPoint(int32_t platform, int32_t point) const;
    // On the last stage the heads are drawn over the whole window.
    void RaiseHeadsAtLastStage(int32_t step);
    // Whether the stage's platform has places for the heads, and landing points in the water; an error when not.
    bool HasPlaces(int32_t step) const;
    bool HasLandings(int32_t step) const;
    HeadItem* Head(int32_t index) const;
    void JumpHead(int32_t head, Node& target, float delay);
    void FallHeads(int32_t step, std::vector<int32_t> drawnHeads, bool lost);
    void FlyIntoWater(int32_t head, Node& landing, bool hideAfter);
    void LogTap(std::string_view textId);
    void CheckLayout() const;
    Routine PlayerCountStartChange();

    WaterChallengeOpenType openType = WaterChallengeOpenType::None;
    int32_t _curStep = 0;
    float mapShrink_ = 1;
};

}  // namespace vr
