// Four small tools of developer builds: the screen-size panel, which lays the game out for another screen; the GM
// copy panel, which takes another player's cloud save onto this device and starts the game again with it; the level
// tester's panel beside the debug hub; and the video-making panel, which sets what the level screen shows for a
// recording.
#pragma once
#include "core/BaseMono.h"
#include "engine/base/Json.h"
#include "engine/text/Label.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "ui/BaseAlert.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace vr {

enum class LevelTestMode : int32_t;

// The screen size a size button names: "默认" is none (0 by 0), else width "x" height; nothing for another label.
std::optional<std::pair<int32_t, int32_t>> ParseScreenSizeLabel(const std::string& label);
// Takes the size for this run, fits the cameras again, and a moment later the fitted rectangles and the pad scales;
// then `done` runs, unless its owner has gone.
void ApplyDebugScreenSize(int32_t width, int32_t height, OwnedCallback<> done);

class MainDebugResolutionAlert : public BaseAlert {
    VR_COMPONENT(MainDebugResolutionAlert, BaseAlert)
public:
    static constexpr float kRefitDelay = 0.1f;
    static constexpr std::string_view kDefaultLabel = "默认";

    // The group whose buttons each name a size by their label.
    Ref<Node> sizeButtons;
    VR_FIELDS(sizeButtons)
    VR_HANDLERS(D)
public:
    int32_t width = 0;
    int32_t height = 0;

    void OnBtnClick(const std::string& label);
    // Hides the picture of the third alert canvas.
    void D();

protected:
    void Start() override;
};

// The size button's press of a window: takes the size the label names into width and height, applies it and closes
// the window once all is fitted; a label that names no size is logged and changes nothing.
void ApplySizeLabel(BaseAlert& window, const std::string& label, int32_t& width, int32_t& height);
// Wires every button under the group to `onLabel` with the button's own label; dropped with the owner.
void WireSizeButtons(const Node* group, const Object& owner, const std::function<void(const std::string&)>& onLabel);

class MainDebug_GMAlert : public BaseAlert {
    VR_COMPONENT(MainDebug_GMAlert, BaseAlert)
public:
    Ref<TextInput> playerId_InputField;
    VR_FIELDS(playerId_InputField)
    VR_HANDLERS(OnDebugSynchronousPlayerData)
public:
    void OnDebugSynchronousPlayerData();
    // What the copy does with the read: a toast for a failure or an empty save, else the save replaces this one.
    void TakePlayerData(bool ok, const Json& map);

protected:
    void Start() override;
};

// What a level test is started with: the panel's inputs, read as they are typed (0 for what does not read).
struct LevelTestSetup {
    LevelTestMode mode;
    int32_t firstLevel = 0;
    int32_t lastLevel = 0;
    int32_t playsEach = 0;
    float minDuration = 0;
    float maxDuration = 0;
    int32_t speed = 0;
    bool usefulMatch = true;
    bool newElementsOnly = false;
};

class MainDebug_LevelTest : public BaseMono {
    VR_COMPONENT(MainDebug_LevelTest, BaseMono)
public:
    Ref<TextInput> inputFrom;
    Ref<TextInput> inputTo;
    Ref<TextInput> inputTimes;
    Ref<TextInput> inputMinDuration;
    Ref<TextInput> inputMaxDuration;
    Ref<TextInput> runSpeed;
    Ref<Toggle> usefulMatch;
    Ref<Toggle> testElement;
    VR_FIELDS(inputFrom, inputTo, inputTimes, inputMinDuration, inputMaxDuration, runSpeed, usefulMatch, testElement)
    VR_HANDLERS(StartLevelTest_Normal, StartLevelTest_Loop, StartLevelTest_Random, StopLevelTest)
public:
    void StartLevelTest_Normal();
    void StartLevelTest_Loop();
    void StartLevelTest_Random();
    void StartLevelTest(LevelTestMode mode);
    void StopLevelTest();
    // Sets the tester up and switches it on, the tutorial off and the level screen's debug buttons on (not saved),
    // then opens the test's first level: in Random mode one drawn from the range. Nothing in a release build.
    static void Start(const LevelTestSetup& setup);
};

class MainDebug_VideoMakeAlert : public BaseAlert {
    VR_COMPONENT(MainDebug_VideoMakeAlert, BaseAlert)
public:
    Ref<Label> videoMakeModeText;
    Ref<Label> flyPurpleJewelText;
    Ref<Label> gameBgColorText;
    Ref<Label> showTopUIText;
    Ref<Label> showBottomUIText;
    Ref<Label> showTapContinueText;
    Ref<TextInput> chessBoardInputField;
    VR_FIELDS(videoMakeModeText, flyPurpleJewelText, gameBgColorText, showTopUIText, showBottomUIText,
              showTapContinueText, chessBoardInputField)
    VR_HANDLERS(OnVideoMakeModeBtn, OnFlyPurpleJewelBtn, OnGameBgColorBtn, OnShowTopUIBtn, OnShowBottomUIBtn,
                OnShowTapContinueBtn)
public:
    void OnVideoMakeModeBtn();
    void OnFlyPurpleJewelBtn();
    void OnGameBgColorBtn();
    void OnShowTopUIBtn();
    void OnShowBottomUIBtn();
    void OnShowTapContinueBtn();
    // Stores the typed board scale; a text that is no scale of at least 1 % is left unstored.
    void OnValueChanged(const std::string& text);

protected:
    void Start() override;

private:
    void ShowLabels();
};

}  // namespace vr
