/*
 * Forces feature modules to a normal, open or closed state from one static table, which ties a
 * module to its stored value, its download, its activity window and its three buttons. A press
 * goes to Normal, Open or Close; these change the tutorial switch or the window times where
 * needed, then call UpdateModuleInfo to store the value, recolour the row and save. Start sends
 * the stored values through that same function, so opening the window also saves the debug block.
 * A further module needs a table row, since a type without one is ignored.
 */
#include "debug/panels/MainDebugModuleAlert.h"

#include "app/shell/SceneMgr.h"
#include "app/text/TextU.h"
#include "core/CDNMgr.h"
#include "core/TimeU.h"
#include "debug/DebugData.h"
#include "debug/DebugMgr.h"
#include "debug/panels/DebugLabels.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "main/guide/GuideMgr.h"
#include "services/OnlineConfigMgr.h"
#include "ui/AlertMgr.h"

#include <algorithm>
#include <array>

namespace vr {

VR_REGISTER_COMPONENT(MainDebugModuleAlert)

namespace {

constexpr float kToastFrom = 233;
constexpr float kToastRise = 200;

// A row: where its value is stored, the download its opening needs, the activity window it moves, and its buttons.
struct ModuleRow {
    DebugModuleType type;
    // A member pointer, so one row can both read and write its own field of the single debug
    // block.
    int32_t DebugData::*value;
    HDModuleType download;                // None: nothing to download
    int64_t OnlineConfigMgr::*startTime;  // null: the tutorial, which has no window
    int64_t OnlineConfigMgr::*endTime;
    Ref<Node> MainDebugModuleAlert::*normal;
    Ref<Node> MainDebugModuleAlert::*open;
    Ref<Node> MainDebugModuleAlert::*close;
};

using M = MainDebugModuleAlert;
// Start and the two all-buttons walk the rows in this order, and RowOf takes the first match, so a
// type should appear once.
const std::array<ModuleRow, 7> kRows{{
    {DebugModuleType::Guide, &DebugData::ForeceOpen_Guide, HDModuleType::None, nullptr, nullptr, &M::guideBtnNormal,
     &M::guideBtnOpen, &M::guideBtnClose},
    {DebugModuleType::WaterChallenge, &DebugData::ForceMode_WaterChallenge, HDModuleType::WaterChallenge,
     &OnlineConfigMgr::WaterChallegeStartTime, &OnlineConfigMgr::WaterChalegeEndTime, &M::waterChallengeBtnNormal,
     &M::waterChallengeBtnOpen, &M::waterChallengeBtnClose},
    {DebugModuleType::SuperColor, &DebugData::ForceMode_SuperColor, HDModuleType::SuperColor,
     &OnlineConfigMgr::SuperColorOpenStartTime, &OnlineConfigMgr::SuperColorOpenEndTime, &M::superColorBtnNormal,
     &M::superColorBtnOpen, &M::superColorBtnClose},
    {DebugModuleType::BattlePass, &DebugData::ForceMode_BattlePass, HDModuleType::BattlePass,
     &OnlineConfigMgr::BattlePassOpenStartTime, &OnlineConfigMgr::BattlePassOpenEndTime, &M::battlePassBtnNormal,
     &M::battlePassBtnOpen, &M::battlePassBtnClose},
    {DebugModuleType::Merge, &DebugData::ForceMode_Merge, HDModuleType::Merge, &OnlineConfigMgr::MergeOpenStartTime,
     &OnlineConfigMgr::MergeOpenEndTime, &M::mergeBtnNormal, &M::mergeBtnOpen, &M::mergeBtnClose},
    {DebugModuleType::WinStreak, &DebugData::ForceMode_WinningStreak, HDModuleType::None,
     &OnlineConfigMgr::WinningStreakOpenStartTime, &OnlineConfigMgr::WinningStreakOpenEndTime, &M::winStreakBtnNormal,
     &M::winStreakBtnOpen, &M::winStreakBtnClose},
    {DebugModuleType::Collect, &DebugData::ForceMode_StageReward, HDModuleType::None,
     &OnlineConfigMgr::CollectOpenStartTime, &OnlineConfigMgr::CollectOpenEndTime, &M::collectBtnNormal,
     &M::collectBtnOpen, &M::collectBtnClose},
}};

// Gives null for a type without a row, such as None; the callers then return before changing
// anything.
const ModuleRow* RowOf(DebugModuleType type) {
    for (const ModuleRow& row : kRows)
        if (row.type == type) return &row;
    return nullptr;
}

// The season's end; its start is kept at or before the end and now, as the forces of a later answer keep it.
void SetEndTime(const ModuleRow& row, int64_t endTime) {
    // The guide row holds null member pointers, which must not be applied to the configuration.
    if (!row.endTime || !row.startTime) return;
    OnlineConfigMgr& config = OnlineConfigMgr::Instance();
    config.*row.endTime = endTime;
    // With now at 5,000 and an end of 9,000, a stored start of 7,000 becomes 5,000, so the window
    // is already running; a start of 3,000 stays.
    config.*row.startTime = std::min({config.*row.startTime, TimeU::Now(), endTime});
    config.SaveData();
}

}  // namespace

void MainDebugModuleAlert::Start() {
    Super::Start();
    // The panel's forces act in a developer build only; a release build has no way to them.
    if constexpr (DebugMgr::IsReleaseMode()) {
        // Names the base close outright, so the reload of the main screen in this class's own
        // OnCloseBtn is skipped.
        Super::OnCloseBtn();
        return;
    }
    const DebugData& debug = DebugData::Instance();
    for (const ModuleRow& row : kRows) UpdateModuleInfo(row.type, debug.*row.value);
}

// Leaves the window times as they stand; the value 0 makes UpdateModuleInfo ask for the server
// configuration.
void MainDebugModuleAlert::Normal(DebugModuleType type) {
    if (type == DebugModuleType::Guide) GuideMgr::IsGuideEnable() = true;
    UpdateModuleInfo(type, 0);
}

void MainDebugModuleAlert::Open(DebugModuleType type) {
    const ModuleRow* row = RowOf(type);
    if (!row) return;
    if (type == DebugModuleType::Guide) {
        GuideMgr::IsGuideEnable() = true;
        UpdateModuleInfo(type, 1);
        return;
    }
    // Checked before anything is changed, so a refused module keeps its stored value, window and
    // colours. In OnOpenAllBtn the loop simply goes on to the next row.
    if (row->download != HDModuleType::None && !CDNMgr::IsDownloadFinish(row->download)) {
        if (AlertMgr* alerts = AlertMgr::Instance())
            alerts->ShowTipAlert(TextU::GetText(kNotDownloadedText), kToastFrom, kToastRise);
        return;
    }
    // The span of 259,200,000 ms is 72 hours, counted from the press; pressing again moves the end
    // later.
    SetEndTime(*row, TimeU::Now() + kForcedSpanMs);
    UpdateModuleInfo(type, 1);
}

// Needs no download check. The end goes 100 ms into the past and takes a later start with it: at
// now 5,000 the end is 4,900, and a start of 4,950 also becomes 4,900.
void MainDebugModuleAlert::Close(DebugModuleType type) {
    const ModuleRow* row = RowOf(type);
    if (!row) return;
    if (type == DebugModuleType::Guide)
        GuideMgr::IsGuideEnable() = false;
    else
        SetEndTime(*row, TimeU::Now() - kClosedAgoMs);
    UpdateModuleInfo(type, 2);
}

void MainDebugModuleAlert::OnOpenAllBtn() {
    for (const ModuleRow& row : kRows) Open(row.type);
}

void MainDebugModuleAlert::OnCloseAllBtn() {
    for (const ModuleRow& row : kRows) Close(row.type);
}

void MainDebugModuleAlert::UpdateModuleInfo(DebugModuleType type, int32_t value) {
    const ModuleRow* row = RowOf(type);
    if (!row) return;
    DebugData& debug = DebugData::Instance();
    // Stored before the range is looked at: a value outside 0 to 2 is still kept and saved, but
    // leaves the button colours alone.
    debug.*row->value = value;
    // The tutorial's switch is the guide row's alone: the other rows leave it as it is.
    const Ref<Node>* chosen = value == 0   ? &(this->*row->normal)
                              : value == 1 ? &(this->*row->open)
                              : value == 2 ? &(this->*row->close)
                                           : nullptr;
    if (chosen) {
        // Compares the addresses of the reference fields, not the nodes they hold, so exactly one
        // button of the row counts as chosen even if several are unassigned.
        for (const Ref<Node>* button : {&(this->*row->normal), &(this->*row->open), &(this->*row->close)})
            changeBtnColor(*button, button == chosen ? debugcolor::kGreen : debugcolor::kBlue);
    }
    if (value == 0) OnlineConfigMgr::RequestServerConfig();
    debug.SaveData();
}

// An empty reference or a node without an Image is passed over, so a layout may leave buttons out.
void MainDebugModuleAlert::changeBtnColor(const Ref<Node>& button, glm::vec4 color) {
    const Node* node = button.Get();
    if (Image* image = node ? node->Get<Image>() : nullptr) image->color = color;
}

void MainDebugModuleAlert::OnCloseBtn() {
    Super::OnCloseBtn();
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::MainScene);
}

}  // namespace vr
