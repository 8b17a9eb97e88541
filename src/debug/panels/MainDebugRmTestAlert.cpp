/*
 * Runs the release-test window, where a tester cycles the A/B group, the forced performance tier
 * and the forced tutorial, starts a download or leaves test mode. The settings live in three
 * stores: the group in ReleaseTestData, the tier in PrefsDB and the tutorial in DebugData. A press
 * writes the store first and then redraws the label from the stored value. The group also has a
 * working copy, abTestMode, which Start loads and the handlers must keep equal to the store.
 */
#include "debug/panels/MainDebugRmTestAlert.h"

#include "app/save/PrefsDB.h"
#include "app/shell/SceneMgr.h"
#include "app/text/TextU.h"
#include "core/CDNMgr.h"
#include "core/ObserverMgr.h"
#include "debug/DebugData.h"
#include "debug/ReleaseTestData.h"
#include "debug/panels/DebugLabels.h"
#include "services/ABMgr.h"
#include "services/ads/ADMgr.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(MainDebugRmTestAlert)

namespace {

// A label of a stored value: its text id and colour.
struct ValueLabel {
    const char* textId;
    glm::vec4 color;
};

// The tier's words where the window is a developer's own, in the words of the release-test panel's Chinese.
constexpr std::array<const char*, 5> kTierWords{"强制低配:默认", "强制低配:超低", "强制低配:低", "强制中配:中",
                                                "强制高配:高"};

// Indexed by the stored group, so the order of the entries is part of the saved data's meaning.
constexpr std::array<ValueLabel, 3> kABLabels{{
    {"2119001", debugcolor::kWhite},  // AB默认
    {"2119002", debugcolor::kGreen},  // AB组A
    {"2119003", debugcolor::kGreen},  // AB组B
}};

// Shares its index with kTierWords and supplies the colours for both wordings, so the two arrays
// must keep the same length and order.
constexpr std::array<ValueLabel, 5> kTierLabels{{
    {"2119004", debugcolor::kWhite},  // 强制低配:默认
    {"2119005", debugcolor::kRed},    // 强制低配:超低
    {"2119006", debugcolor::kRed},    // 强制低配:低
    {"2119007", debugcolor::kRed},    // 强制中配:中
    {"2119008", debugcolor::kRed},    // 强制高配:高
}};

constexpr ValueLabel kGuideOn{"2119009", debugcolor::kWhite};  // 强制引导:开
constexpr ValueLabel kGuideOff{"2119010", debugcolor::kGrey};  // 强制引导:关

template <size_t N>
bool ShowValue(Label* label, const std::array<ValueLabel, N>& labels, int32_t value) {
    // Tested while still signed: a value of -1 cast to size_t would become a huge index. On false
    // the label keeps its former text and colour.
    if (value < 0 || value >= static_cast<int32_t>(N)) return false;
    const ValueLabel& shown = labels[static_cast<size_t>(value)];
    DebugLabels::Set(label, TextU::GetText(shown.textId), shown.color);
    return true;
}

constexpr const char* kDownloadText = "2119011";
constexpr const char* kResetText = "2119012";
constexpr const char* kExitText = "2119013";
constexpr const char* kTitleText = "2119014";

// These limits are the last indexes of the label arrays, 3 - 1 and 5 - 1; a higher limit would let
// a press store a value that has no label.
constexpr int32_t kLastABGroup = 2;
constexpr int32_t kLastTier = 4;

}  // namespace

// Returns false and leaves the label untouched when the tier is outside 0 to 4, in either wording.
bool ForcedTierLabel::Show(Label* label, int32_t tier, bool localised) {
    if (localised) return ShowValue(label, kTierLabels, tier);
    if (tier < 0 || tier >= static_cast<int32_t>(kTierWords.size())) return false;
    DebugLabels::Set(label, kTierWords[static_cast<size_t>(tier)], kTierLabels[static_cast<size_t>(tier)].color);
    return true;
}

// Steps the stored tier and wraps: 3 gives 4, then 4 gives 5, which is past the last tier and
// becomes 0. The new tier is stored before it is returned.
int32_t ForcedTierLabel::Cycle() {
    int32_t tier = PrefsDB::ForcePerformLevel() + 1;
    if (tier > kLastTier) tier = 0;
    PrefsDB::SetForcePerformLevel(tier);
    return tier;
}

void MainDebugRmTestAlert::Start() {
    Super::Start();
    UpdateAlertTitle_Text(TextU::GetText(kTitleText));
    DebugLabels::Set(downloadHDResBtn.Get(), TextU::GetText(kDownloadText), debugcolor::kWhite);
    DebugLabels::Set(restoreAllSettingBtn.Get(), TextU::GetText(kResetText), debugcolor::kWhite);
    DebugLabels::Set(exitTestModeBtn.Get(), TextU::GetText(kExitText), debugcolor::kWhite);
    // Loaded before the row is drawn, because the next press counts on from this copy: a stored 1
    // leads to 2.
    abTestMode = ReleaseTestData::Instance().ABForceGroup;
    UpdateModuleInfo(DebugReleaseTestType::ABtest, abTestMode);
    ADMgr::HideBanner();
    RefreshForceLowModeOpen();
    RefreshForceGuideTextOpen();
}

void MainDebugRmTestAlert::UpdateModuleInfo(DebugReleaseTestType type, int32_t value) {
    if (type == DebugReleaseTestType::ABtest) ShowValue(abText.Get(), kABLabels, value);
    // Saves the debug block whatever the type. The group is not in that block, so callers that
    // change it save ReleaseTestData themselves.
    DebugData::Instance().SaveData();
}

// Cycles 0, 1, 2 and back to 0. The group is stored and saved ahead of the AB reload, so the new
// choice is already in place when that runs.
void MainDebugRmTestAlert::OnABTestBtn() {
    abTestMode = abTestMode + 1 > kLastABGroup ? 0 : abTestMode + 1;
    ReleaseTestData& release = ReleaseTestData::Instance();
    release.ABForceGroup = abTestMode;
    release.SaveData();
    ABMgr::ReloadOnMainMenuLayer(true);
    UpdateModuleInfo(DebugReleaseTestType::ABtest, release.ABForceGroup);
}

void MainDebugRmTestAlert::OnForceLowModeOpen() {
    ForcedTierLabel::Cycle();
    RefreshForceLowModeOpen();
}

// Reads the tier back from PrefsDB, so Start and a press share one path and the label shows what
// was stored.
void MainDebugRmTestAlert::RefreshForceLowModeOpen() {
    ForcedTierLabel::Show(DebugLabels::Of(forceLowModeBtn.Get()), PrefsDB::ForcePerformLevel(), true);
}

void MainDebugRmTestAlert::OnForceGuideOpen() {
    // Written with the next save of the debug block: a row refresh or the save of every block.
    int32_t& guide = DebugData::Instance().ForeceOpen_ReleaseGuide;
    // The second test must stay an else: as two separate tests, a 0 would turn to 1 and straight
    // back to 0. Any other value is left as it is.
    if (guide == 0)
        guide = 1;
    else if (guide == 1)
        guide = 0;
    RefreshForceGuideTextOpen();
}

void MainDebugRmTestAlert::RefreshForceGuideTextOpen() {
    const int32_t guide = DebugData::Instance().ForeceOpen_ReleaseGuide;
    // A value other than 0 or 1 has no wording, so the button keeps the label it had.
    if (guide != 0 && guide != 1) return;
    const ValueLabel& shown = guide == 1 ? kGuideOn : kGuideOff;
    DebugLabels::Set(DebugLabels::Of(forceReleaseGuideBtn.Get()), TextU::GetText(shown.textId), shown.color);
}

void MainDebugRmTestAlert::ChangeBtnColor(Label* label, glm::vec4 color) { DebugLabels::Colour(label, color); }

void MainDebugRmTestAlert::OnDownLoadHDRes() { CDNMgr::Instance().AddTaskByLaunch_Dev(); }

void MainDebugRmTestAlert::OnResetAllSettingsBtn() {
    // The working copy is cleared along with the store; left at 2, it would make the next press
    // give 0 again instead of 1.
    abTestMode = 0;
    ReleaseTestData& release = ReleaseTestData::Instance();
    release.ABForceGroup = 0;
    release.SaveData();
    ABMgr::ReloadOnMainMenuLayer(true);
    UpdateModuleInfo(DebugReleaseTestType::ABtest, 0);
}

void MainDebugRmTestAlert::OnExitTestModeBtn() {
    // Cleared before the observers are told and before OnCloseBtn loads the main scene, so both
    // come after test mode is off.
    PrefsDB::SetIsReleaseTestOpen(false);
    ObserverMgr::Notify_WithArray("MainSceneUI_RTABForce", false);
    OnCloseBtn();
}

void MainDebugRmTestAlert::OnCloseBtn() {
    Super::OnCloseBtn();
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::MainScene);
}

}  // namespace vr
