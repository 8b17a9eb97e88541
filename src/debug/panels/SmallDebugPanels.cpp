/*
 * Four small developer windows share this code, along with the screen-size helpers that the
 * function window also uses. A size press runs from the button's label through parsing to a stored
 * override, a camera refit and, after a delay, a refit of the layout and the close of the window.
 * The save copier loads an account's data from the cloud, writes it over the local save and
 * restarts the game. The level tester's panel fills in LevelTestMgr and opens the level scene,
 * while the video panel edits VideoMakeData through a table of switches.
 */
#include "debug/panels/SmallDebugPanels.h"

#include "app/GameMgr.h"
#include "app/save/DataMgr.h"
#include "app/save/ServerData.h"
#include "app/shell/LaunchScene.h"
#include "app/shell/SceneMgr.h"
#include "app/shell/WaitingAlert.h"
#include "backends/CloudStore.h"
#include "core/CoreState.h"
#include "core/ScreenU.h"
#include "core/StrU.h"
#include "debug/DebugData.h"
#include "debug/DebugMgr.h"
#include "debug/LevelTestMgr.h"
#include "debug/VideoMakeData.h"
#include "debug/panels/DebugLabels.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "main/guide/GuideData.h"
#include "main/guide/GuideMgr.h"
#include "services/CloudMgr.h"
#include "ui/AlertMgr.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/ScreenFitters.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(MainDebugResolutionAlert)
VR_REGISTER_COMPONENT(MainDebug_GMAlert)
VR_REGISTER_COMPONENT(MainDebug_LevelTest)
VR_REGISTER_COMPONENT(MainDebug_VideoMakeAlert)

namespace {

constexpr float kToastRise = 100;
constexpr float kRestartFadeDelay = 1;

// Null when there is no engine yet, so callers must check before touching the scene.
World* CurrentWorld() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? &engine->GetWorld() : nullptr;
}

// Every fitter of a kind in the scene and among what survives scenes, shown or not.
template <typename T>
std::vector<T*> AllLoaded(World& world) {
    // The true argument includes inactive nodes, so hidden windows are refitted too and are right
    // when next shown.
    std::vector<T*> found = world.SceneRoot().GetAllInChildren<T>(true);
    for (T* kept : world.PersistentRoot().GetAllInChildren<T>(true)) found.push_back(kept);
    return found;
}

void Toast(const std::string& text) {
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->ShowTipAlert(text, 0, kToastRise);
}

// An unassigned field reads as empty text, which leaves the parsing to decide what it means.
std::string TextOf(const Ref<TextInput>& input) {
    const TextInput* field = input.Get();
    return field ? field->Text() : std::string();
}

}  // namespace

// Screen sizes.

std::optional<std::pair<int32_t, int32_t>> ParseScreenSizeLabel(const std::string& label) {
    // The default label gives 0 by 0, which is a valid result and differs from nullopt, the answer
    // for a label that cannot be read.
    if (label == MainDebugResolutionAlert::kDefaultLabel) return std::pair<int32_t, int32_t>{0, 0};
    const size_t x = label.find('x');
    if (x == std::string::npos) return std::nullopt;
    // Splits at the first x: "1080x1920" gives 1080 and 1920. A second x stays in the height part,
    // which then has to parse as a number by itself. Negative sides are refused, but 0 is
    // accepted.
    auto width = StrU::TryParseInt(std::string_view(label).substr(0, x));
    auto height = StrU::TryParseInt(std::string_view(label).substr(x + 1));
    if (!width || !height || *width < 0 || *height < 0) return std::nullopt;
    return std::pair<int32_t, int32_t>{*width, *height};
}

// Works in two stages: the size is stored and the cameras refitted at once, then the layout
// follows after kRefitDelay. The done callback runs last. With no world the size stays stored, but
// nothing is refitted and done is not called.
void ApplyDebugScreenSize(int32_t width, int32_t height, OwnedCallback<> done) {
    DebugData::DebugScreenWidth() = width;
    DebugData::DebugScreenHeight() = height;
    World* world = CurrentWorld();
    if (!world) return;
    for (FitCamera* camera : AllLoaded<FitCamera>(*world)) camera->SetResolution();
    // The delayed step looks the world up again instead of capturing the pointer, because the
    // scene may have changed by then. The lambda is mutable since it owns done, which was moved
    // into it.
    world->Calls().After(MainDebugResolutionAlert::kRefitDelay, [done = std::move(done)]() mutable {
        if (World* now = CurrentWorld())
            for (AspectScaleFitter* fitter : AllLoaded<AspectScaleFitter>(*now)) fitter->UpdateRect();
        ScreenU::ResetPadScale();
        done();
    });
}

// Each button keeps a copy of its label's text from the moment of wiring, so a label changed later
// does not change the size it asks for. Buttons without a label are skipped, and hidden ones are
// wired as well.
void WireSizeButtons(const Node* group, const Object& owner, const std::function<void(const std::string&)>& onLabel) {
    if (!group) return;
    for (ButtonEx* button : group->GetAllInChildren<ButtonEx>(true)) {
        const Label* label = DebugLabels::Of(&button->GetNode());
        if (!label) continue;
        const std::string text = label->Text();
        button->AddListener(OwnedCallback<>(owner, [onLabel, text] { onLabel(text); }));
    }
}

void MainDebugResolutionAlert::Start() {
    Super::Start();
    if constexpr (DebugMgr::IsReleaseMode()) {
        OnCloseBtn();
        return;
    }
    width = ScreenU::DesignSize_Width();
    height = ScreenU::DesignSize_Height();
    WireSizeButtons(sizeButtons.Get(), *this, [this](const std::string& label) { OnBtnClick(label); });
}

void ApplySizeLabel(BaseAlert& window, const std::string& label, int32_t& width, int32_t& height) {
    auto size = ParseScreenSizeLabel(label);
    // A label that cannot be read leaves the caller's width and height untouched and the window
    // open.
    if (!size) {
        Log::Error("debug: '{}' names no screen size", label);
        return;
    }
    width = size->first;
    height = size->second;
    // The callback fires after a delay, by which time the window may be gone, so it goes through a
    // Ref and checks it before closing.
    Ref<BaseAlert> shown(&window);
    ApplyDebugScreenSize(width, height, OwnedCallback<>(window, [shown] {
                             if (BaseAlert* alert = shown.Get()) alert->OnCloseBtn();
                         }));
}

void MainDebugResolutionAlert::OnBtnClick(const std::string& label) { ApplySizeLabel(*this, label, width, height); }

void MainDebugResolutionAlert::D() {
    World* world = CurrentWorld();
    Node* canvas = world ? world->FindActive("Canvas_Alert3") : nullptr;
    if (Node* image = canvas ? canvas->Find("Image") : nullptr) image->SetActive(false);
}

// Copying another player's save.

void MainDebug_GMAlert::Start() {
    Super::Start();
    if constexpr (DebugMgr::IsReleaseMode()) OnCloseBtn();
}

void MainDebug_GMAlert::OnDebugSynchronousPlayerData() {
    // Start already closes the window in a release build; this second check keeps the handler
    // itself from requesting a save there.
    if constexpr (DebugMgr::IsReleaseMode()) return;
    const std::string accountId = TextOf(playerId_InputField);
    Log::Info("玩家ID：{0}", accountId);
    // The id names one document of the store and nothing else.
    if (!CloudStore::IsSafeId(accountId)) {
        Log::Warn("debug: '{}' is no account id", accountId);
        Toast("requst PlayerData Fail，Please check PlayerId");
        return;
    }
    // The answer arrives later, so the callback holds a Ref and not a bare this. If the panel has
    // gone by then, the data is dropped and the local save stays as it was.
    Ref<MainDebug_GMAlert> self(this);
    CloudMgr::LoadFromServer(accountId, [self](bool ok, const Json& map) {
        if (MainDebug_GMAlert* panel = self.Get())
            panel->TakePlayerData(ok, map);
        else if (ok && map.IsObject() && map.Size() > 0)
            Log::Warn("debug: a player's save arrived after its panel closed; nothing was copied");
    });
}

// Both checks come before the first write, so a failed request or an empty answer leaves the
// player's current save alone.
void MainDebug_GMAlert::TakePlayerData(bool ok, const Json& map) {
    if (!ok) {
        Toast("Connect server Fail");
        return;
    }
    if (!map.IsObject() || map.Size() == 0) {
        Toast("requst PlayerData Fail，Please check PlayerId");
        return;
    }
    // The order matters: the map fills ServerData, that is saved locally, and only then does
    // DataMgr load everything from the local copy. Loading before the save would bring back the
    // old data.
    ServerData::LoadData_FromDic(map);
    ServerData::SetLoadFromCloudSuccess(true);
    ServerData::SaveData_ToLocal();
    DataMgr::LoadAll_FromLocal();
    GameMgr::RecordItemNumber();
    GuideData& guide = GuideData::Instance();
    // Set after LoadAll_FromLocal so that the load cannot put other values over them, and saved
    // before the restart so that they last through it.
    guide.gameStartBtnHadClick = true;
    guide.getStarBtnClick = true;
    guide.SaveData();
    if (WaitingAlert* waiting = WaitingAlert::Instance()) waiting->ShowLoading(false, kRestartFadeDelay);
    if (LaunchScene* launch = LaunchScene::Instance()) launch->StartRoutine(launch->RestartGame());
}

// The level tester's panel.

void MainDebug_LevelTest::StartLevelTest_Normal() { StartLevelTest(LevelTestMode::Normal); }
void MainDebug_LevelTest::StartLevelTest_Loop() { StartLevelTest(LevelTestMode::Loop); }
void MainDebug_LevelTest::StartLevelTest_Random() { StartLevelTest(LevelTestMode::Random); }

// Turns the panel's text and toggles into one LevelTestSetup. A toggle that is not assigned leaves
// the setup's own default in place. The numbers are passed on as parsed, without checking that the
// first level comes before the last.
void MainDebug_LevelTest::StartLevelTest(LevelTestMode mode) {
    LevelTestSetup setup{.mode = mode};
    setup.firstLevel = StrU::ToInt(TextOf(inputFrom));
    setup.lastLevel = StrU::ToInt(TextOf(inputTo));
    setup.playsEach = StrU::ToInt(TextOf(inputTimes));
    setup.minDuration = StrU::ToFloat(TextOf(inputMinDuration));
    setup.maxDuration = StrU::ToFloat(TextOf(inputMaxDuration));
    setup.speed = StrU::ToInt(TextOf(runSpeed));
    if (const Toggle* useful = usefulMatch.Get()) setup.usefulMatch = useful->isOn;
    if (const Toggle* element = testElement.Get()) setup.newElementsOnly = element->isOn;
    Start(setup);
}

void MainDebug_LevelTest::Start(const LevelTestSetup& setup) {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    LevelTestMgr* tester = LevelTestMgr::Instance();
    if (!tester) return;
    // The tester is switched off while its fields change and on again only when all are set, so it
    // is never marked open with half of an old setup.
    tester->isFuncOpen = false;
    tester->mode = setup.mode;
    tester->startLevelId = setup.firstLevel;
    // Normal and loop runs begin at the first level; a random run replaces this value further
    // down.
    tester->currentLevelId = tester->startLevelId;
    tester->endLevelId = setup.lastLevel;
    tester->eachLevelPlayCount = setup.playsEach;
    tester->SetInputDuration(setup.minDuration, setup.maxDuration);
    tester->SetSpeed(setup.speed);
    tester->usefulMatch = setup.usefulMatch;
    tester->onlyTestNewElementLevel = setup.newElementsOnly;
    tester->isFuncOpen = true;
    GuideMgr::IsGuideEnable() = false;
    DebugData::Instance().ShowTopDebugBtn = true;
    // Drawn only after the level range and the new-element filter are in place, so that the draw
    // can go by the new setup.
    if (setup.mode == LevelTestMode::Random) tester->currentLevelId = tester->RandomLevel();
    // Must come before the scene loads and after the random draw, so that the level selected is
    // the one the tester holds.
    GameMgr::SetLastSelectLevelId(tester->currentLevelId);
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::LevelScene);
}

void MainDebug_LevelTest::StopLevelTest() {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    // The check avoids asking for the disposal of a tester that was never created.
    if (LevelTestMgr::IsInstanced()) LevelTestMgr::Dispose();
}

// The video-making switches.

namespace {

struct VideoSwitch {
    bool VideoMakeData::*field;
    Ref<Label> MainDebug_VideoMakeAlert::*label;
    const char* onText;
    const char* offText;
    // A switch that is on by default shows red when off, and the other way round.
    bool defaultOn;
};

// The position of a row is its identity: the button handlers pass 0 to 4 to FlipSwitch, so moving
// a row here without changing them would make a button flip another setting.
constexpr std::array<VideoSwitch, 5> kVideoSwitches{{
    {&VideoMakeData::videoMakeMode, &MainDebug_VideoMakeAlert::videoMakeModeText, "视频制作模式:开",
     "视频制作模式:默认关", false},
    {&VideoMakeData::flyPurpleJewel, &MainDebug_VideoMakeAlert::flyPurpleJewelText, "钻石收集时飞动画:强制飞",
     "钻石收集时飞动画:默认不飞", false},
    {&VideoMakeData::showTopUI, &MainDebug_VideoMakeAlert::showTopUIText, "关卡上UI:正常", "关卡上UI:隐藏", true},
    {&VideoMakeData::showBottomUI, &MainDebug_VideoMakeAlert::showBottomUIText, "关卡下UI:正常", "关卡下UI:隐藏", true},
    {&VideoMakeData::showTapContinue, &MainDebug_VideoMakeAlert::showTapContinueText, "过关烟花和点击继续按钮:正常",
     "过关烟花和点击继续按钮:隐藏", true},
}};

struct BgColorLabel {
    const char* text;
    glm::vec4 color;
};
// Indexed by the stored gameBgColor. The length also sets where the button's cycle wraps, so a new
// row joins the cycle by itself.
constexpr std::array<BgColorLabel, 3> kBgColorLabels{{
    {"关卡棋盘背景颜色:正常", debugcolor::kWhite},
    {"关卡棋盘背景颜色:黑色", debugcolor::kRed},
    {"关卡棋盘背景颜色:绿色", debugcolor::kRed},
}};

void ShowSwitch(const MainDebug_VideoMakeAlert& panel, const VideoSwitch& row) {
    const bool on = VideoMakeData::Instance().*row.field;
    // White means the setting is at its default and red that it is changed. The top UI is on by
    // default, so on is white; the video mode is off by default, so on is red.
    DebugLabels::Set((panel.*row.label).Get(), on ? row.onText : row.offText,
                     on == row.defaultOn ? debugcolor::kWhite : debugcolor::kRed);
}

void FlipSwitch(const MainDebug_VideoMakeAlert& panel, size_t index) {
    const VideoSwitch& row = kVideoSwitches[index];
    VideoMakeData& data = VideoMakeData::Instance();
    data.*row.field = !(data.*row.field);
    // Saved on each flip, so the label painted next shows a value that has already been handed to
    // storage.
    data.SaveData();
    ShowSwitch(panel, row);
}

void ShowBgColor(const Ref<Label>& label) {
    const int32_t colour = VideoMakeData::Instance().gameBgColor;
    // An unknown stored colour leaves the label alone and never reaches the table.
    if (colour < 0 || colour >= static_cast<int32_t>(kBgColorLabels.size())) return;
    const BgColorLabel& shown = kBgColorLabels[static_cast<size_t>(colour)];
    DebugLabels::Set(label.Get(), shown.text, shown.color);
}

}  // namespace

void MainDebug_VideoMakeAlert::Start() {
    Super::Start();
    if constexpr (DebugMgr::IsReleaseMode()) {
        OnCloseBtn();
        return;
    }
    ShowLabels();
    if (TextInput* input = chessBoardInputField.Get()) {
        // Filled without notifying, and before the listener is added, so that showing the stored
        // scale is not taken for an edit and saved again.
        input->SetTextWithoutNotify(std::to_string(VideoMakeData::Instance().chessBoardScale));
        input->AddListener(
            OwnedCallback<const std::string&>(*this, [this](const std::string& text) { OnValueChanged(text); }));
    }
}

void MainDebug_VideoMakeAlert::ShowLabels() {
    for (const VideoSwitch& row : kVideoSwitches) ShowSwitch(*this, row);
    ShowBgColor(gameBgColorText);
}

void MainDebug_VideoMakeAlert::OnVideoMakeModeBtn() { FlipSwitch(*this, 0); }
void MainDebug_VideoMakeAlert::OnFlyPurpleJewelBtn() { FlipSwitch(*this, 1); }
void MainDebug_VideoMakeAlert::OnShowTopUIBtn() { FlipSwitch(*this, 2); }
void MainDebug_VideoMakeAlert::OnShowBottomUIBtn() { FlipSwitch(*this, 3); }
void MainDebug_VideoMakeAlert::OnShowTapContinueBtn() { FlipSwitch(*this, 4); }

void MainDebug_VideoMakeAlert::OnGameBgColorBtn() {
    VideoMakeData& data = VideoMakeData::Instance();
    // With three rows the colour goes 0, 1, 2 and back to 0.
    data.gameBgColor = (data.gameBgColor + 1) % static_cast<int32_t>(kBgColorLabels.size());
    ShowBgColor(gameBgColorText);
    data.SaveData();
}

void MainDebug_VideoMakeAlert::OnValueChanged(const std::string& text) {
    // A cleared or half-typed field would shrink the board to nothing.
    const int32_t scale = StrU::ToInt(text);
    // The last accepted scale stays stored, even though the field goes on showing what was typed.
    if (scale < 1) return;
    VideoMakeData& data = VideoMakeData::Instance();
    data.chessBoardScale = scale;
    data.SaveData();
}

}  // namespace vr
