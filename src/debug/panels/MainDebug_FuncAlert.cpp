/*
 * Start paints every row from stored state and wires the buttons whose listeners are added in
 * code. After that a switch follows one path: flip the DebugData field, save, then repaint from
 * the stored value, so a label shows what is stored and not what was pressed. The A/B group lives
 * in DebugData, the device tier in PrefsDB, and the super-colour and water-challenge tools write
 * straight into the game's own records. The picture and screen-size tools hand their work to
 * helpers outside the window.
 */
#include "debug/panels/MainDebug_FuncAlert.h"

#include "app/save/PrefsDB.h"
#include "core/ScreenU.h"
#include "core/StrU.h"
#include "debug/DebugAssetPrinter.h"
#include "debug/DebugData.h"
#include "debug/DebugMgr.h"
#include "debug/LevelScreenshot.h"
#include "debug/panels/DebugLabels.h"
#include "debug/panels/MainDebugRmTestAlert.h"
#include "debug/panels/SmallDebugPanels.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "meta/events/WaterChallegeData.h"
#include "play/SuperColorData.h"
#include "services/OpenMgr.h"
#include "ui/widgets/ButtonEx.h"

#include <array>
#include <string>

namespace vr {

VR_REGISTER_COMPONENT(MainDebug_FuncAlert)

namespace {

// An on/off switch's label: white while on, grey while off.
void ShowSwitch(const Ref<Node>& button, bool on) {
    DebugLabels::Colour(DebugLabels::Of(button.Get()), on ? debugcolor::kWhite : debugcolor::kGrey);
}

// Takes the field by reference but always saves DebugData, so it must be given a field of that
// record; any other bool would flip without being stored.
void Flip(bool& field) {
    field = !field;
    DebugData::Instance().SaveData();
}

struct ABLabel {
    const char* text;
    glm::vec4 color;
};
// Indexed by mDebugABForce, so the order is fixed: 0 is the default, 1 group A and 2 group B. A
// new group needs a row here and a higher limit in onABTestBtnClick.
constexpr std::array<ABLabel, 3> kABLabels{{
    {"AB组默认", debugcolor::kWhite},
    {"AB组A", debugcolor::kGreen},
    {"AB组B", debugcolor::kYellow},
}};

// A field that is not assigned and text that does not parse as an integer both give the fallback.
// The number is returned as typed, with no range check.
int32_t ReadLevel(const Ref<TextInput>& input, int32_t fallback) {
    const TextInput* field = input.Get();
    return field ? StrU::TryParseInt(field->Text()).value_or(fallback) : fallback;
}

}  // namespace

void MainDebug_FuncAlert::Start() {
    Super::Start();
    // The return matters as much as the close: without it a release build would go on to paint
    // rows and attach listeners to a window that is closing.
    if constexpr (DebugMgr::IsReleaseMode()) {
        OnCloseBtn();
        return;
    }
    RefershLevelEditOpen();
    RefreshForceLowModeOpen();
    RefreshMemoryTestModeOpen();
    RefreshItemNotCost();
    // The size starts from the design size and is replaced once a size button is pressed.
    width = ScreenU::DesignSize_Width();
    height = ScreenU::DesignSize_Height();
    DebugSuperColorB();
    DebugDreamAdventure();
    RefreshAdUseTestIdBtn();
    updateABTxt();
    RefreshShowLevelSceneUITestBtn();
    WireSizeButtons(sizeButtons.Get(), *this, [this](const std::string& label) { OnBtnClick(label); });
}

// On/off switches.

void MainDebug_FuncAlert::OnLevelEditOpen() {
    Flip(DebugData::Instance().LevelEditorOpen);
    RefershLevelEditOpen();
}
void MainDebug_FuncAlert::RefershLevelEditOpen() {
    ShowSwitch(levelEditOpenBtn, DebugData::Instance().LevelEditorOpen);
}

void MainDebug_FuncAlert::OnShowLevelSceneUITestBtn() {
    Flip(DebugData::Instance().ShowTopDebugBtn);
    RefreshShowLevelSceneUITestBtn();
}
void MainDebug_FuncAlert::RefreshShowLevelSceneUITestBtn() {
    ShowSwitch(showLevelTestBtn, DebugData::Instance().ShowTopDebugBtn);
}

void MainDebug_FuncAlert::OnItemNotCost() {
    Flip(DebugData::Instance().ItemDoNotCost);
    RefreshItemNotCost();
}
void MainDebug_FuncAlert::RefreshItemNotCost() { ShowSwitch(itemDoNotCost, DebugData::Instance().ItemDoNotCost); }

void MainDebug_FuncAlert::OnMemoryTestModeOpen() {
    Flip(DebugData::Instance().MemoryTestModeOpen);
    RefreshMemoryTestModeOpen();
    // Only the change to on starts the report; turning the switch off ends here with the flag
    // saved and the label repainted.
    if (!DebugData::Instance().MemoryTestModeOpen) return;
    if (DebugAssetPrinter* printer = DebugAssetPrinter::Instance()) printer->StartPrintMemoryInfo();
}
void MainDebug_FuncAlert::RefreshMemoryTestModeOpen() {
    ShowSwitch(MemoryTestModeBtn, DebugData::Instance().MemoryTestModeOpen);
}

void MainDebug_FuncAlert::OnAdUseTestIdBtn() {
    Flip(DebugData::Instance().AD_UseTestId);
    RefreshAdUseTestIdBtn();
}
void MainDebug_FuncAlert::RefreshAdUseTestIdBtn() { ShowSwitch(adUseTestIdBtn, DebugData::Instance().AD_UseTestId); }

// The forced tier and group.

void MainDebug_FuncAlert::OnForceLowModeOpen() {
    // Cycle stores the next tier itself, so it has to run before the refresh, which reads the tier
    // back from PrefsDB.
    ForcedTierLabel::Cycle();
    RefreshForceLowModeOpen();
}

void MainDebug_FuncAlert::RefreshForceLowModeOpen() {
    // The last argument asks for the words without localisation, as this window is for developers.
    ForcedTierLabel::Show(DebugLabels::Of(ForceLowModeBtn.Get()), PrefsDB::ForcePerformLevel(), false);
}

void MainDebug_FuncAlert::onABTestBtnClick() {
    DebugData& debug = DebugData::Instance();
    // Steps 0, 1, 2 and back to 0: at 2 the next value would be 3, which is over the limit and
    // wraps.
    debug.mDebugABForce = debug.mDebugABForce + 1 > 2 ? 0 : debug.mDebugABForce + 1;
    updateABTxt();
    debug.SaveData();
}

void MainDebug_FuncAlert::updateABTxt() {
    const int32_t force = DebugData::Instance().mDebugABForce;
    // A stored value with no row in the table leaves the label's text as it was, and keeps the
    // index below in bounds.
    if (force < 0 || force >= static_cast<int32_t>(kABLabels.size())) return;
    const ABLabel& shown = kABLabels[static_cast<size_t>(force)];
    DebugLabels::Set(abTestText.Get(), shown.text, shown.color);
}

// Super colour.

int32_t MainDebug_FuncAlert::GetSuper() {
    // The state is tested first and the counts matter only in state 1. There the current streak
    // wins over the recorded one: a streak of 4 gives 4, while a streak of 0 with a record of 3
    // gives 3.
    const SuperColorData& record = SuperColorData::Instance();
    if (record.SuperColorState < 1) return kSuperPlain;
    if (record.SuperColorState >= 2) return kSuperMax;
    if (record.SuperColorWinStreakCount != 0) return record.SuperColorWinStreakCount;
    if (record.SuperColorRecordWinStreakCount > 0) return record.SuperColorRecordWinStreakCount;
    return 0;
}

void MainDebug_FuncAlert::SuperIndexShow(int32_t index) {
    Label* label = SuperColorText.Get();
    if (index < 0)
        DebugLabels::Set(label, "普通彩球", debugcolor::kGrey);
    else if (index < kSuperMax)
        DebugLabels::Set(label, "超级彩球 " + std::to_string(index), debugcolor::kWhite);
    else
        DebugLabels::Set(label, "超级彩球 Max", debugcolor::kWhite);
}

// Writes all four fields together so that GetSuper reads the same index back. Index 5 gives state
// 1 with a streak of 5, which reads as 5.
void MainDebug_FuncAlert::SetSuper(int32_t index) {
    SuperColorData& record = SuperColorData::Instance();
    if (index < 0) {
        record.status = 0;
        record.SuperColorState = 0;
        record.SuperColorWinStreakCount = 0;
        record.SuperColorRecordWinStreakCount = 0;
    } else if (index < kSuperMax) {
        record.status = 1;
        record.SuperColorState = 1;
        record.SuperColorWinStreakCount = index;
        // The recorded streak must be cleared: at index 0 the current streak is 0, so GetSuper
        // would fall through to an old record of 3 and return 3.
        record.SuperColorRecordWinStreakCount = 0;
    } else {
        record.status = 1;
        record.SuperColorState = 2;
        record.SuperColorWinStreakCount = kSuperMax;
        record.SuperColorRecordWinStreakCount = kSuperMax;
    }
    record.SaveData();
}

void MainDebug_FuncAlert::DebugSuperColorB() {
    superIndex_ = GetSuper();
    SuperIndexShow(superIndex_);
    ButtonEx* button = SuperColorTestB.Get() ? SuperColorTestB.Get()->Get<ButtonEx>() : nullptr;
    if (!button) return;
    // The listener is tied to this window as its owner because it captures this and uses
    // superIndex_.
    button->AddListener(OwnedCallback<>(*this, [this] {
        // Starting from plain, presses run -1, 0, 1 and so on up to 10, then return to -1.
        superIndex_ = superIndex_ >= kSuperMax ? kSuperPlain : superIndex_ + 1;
        SuperIndexShow(superIndex_);
        SetSuper(superIndex_);
    }));
}

// The water challenge's run.

void MainDebug_FuncAlert::ClearDreamRun() {
    WaterChallegeData& run = WaterChallegeData::Instance();
    // Logged before the reset, since the old values are gone from the record afterwards.
    Log::Info("水上冲冲冲数据状态 State：{0} WinCount：{1} NextTime：{2} InGame：{3}", run.status, run.currentStageId,
              run.gameCoolOverTime, run.inGame);
    run.status = 0;
    run.currentStageId = 0;
    run.gameCoolOverTime = 0;
    run.inGame = false;
    run.SaveData();
}

void MainDebug_FuncAlert::DebugDreamAdventure() {
    Node* button = clearDreamBtn.Get();
    if (!button) return;
    // While the water challenge is not open the button is hidden and gets no listener, so its run
    // cannot be cleared from here.
    if (!OpenMgr::IsWaterChallengeOpen()) {
        button->SetActive(false);
        return;
    }
    if (ButtonEx* press = button->Get<ButtonEx>()) press->AddListener(OwnedCallback<>(*this, [] { ClearDreamRun(); }));
}

// Batch pictures and the screen size.

void MainDebug_FuncAlert::DebugLevelScreenShot() {
    LevelScreenshot* tool = LevelScreenshot::Open();
    if (!tool) return;
    // The routine is started on the screenshot tool, not on this window. Fields that cannot be
    // read give the range 1 to 1000.
    tool->StartRoutine(tool->Capture_Range(ReadLevel(levelShot_startLevel, kShotFirstDefault),
                                           ReadLevel(levelShot_endLevelId, kShotLastDefault)));
}

void MainDebug_FuncAlert::DebugLevelEditScreenShot() {
    LevelScreenshot* tool = LevelScreenshot::Open();
    if (!tool) return;
    // Same fallbacks as the other batch, but with its own pair of fields and the tool's second
    // capture routine.
    tool->StartRoutine(tool->Capture_Range2(ReadLevel(levelEditShot_startLevel, kShotFirstDefault),
                                            ReadLevel(levelEditShot_endLevelId, kShotLastDefault)));
}

void MainDebug_FuncAlert::OnBtnClick(const std::string& label) { ApplySizeLabel(*this, label, width, height); }

}  // namespace vr
