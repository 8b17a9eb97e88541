/*
 * Chooses which guide row runs, hands it to the guide window and moves on when the window reports
 * a step done. The current step lives in shared state as a pointer to the config's own row, and
 * several answers depend on comparing that pointer. Scene guides start through CheckGuide; board
 * and activity guides go through ShowSpecialGuideAlert, and both paths end in ShowGuideAlert.
 * Finishing a guide records it and runs CheckGuide again, so guides of one scene can follow each
 * other.
 */
#include "main/guide/GuideMgr.h"

#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/shell/SceneMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "core/CoroutineU.h"
#include "core/QMC.h"
#include "core/StrU.h"
#include "main/guide/GuideAlert.h"
#include "main/guide/GuideData.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneUI.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vr {

namespace {
struct GuideState {
    bool isGuideEnable = true;
    int32_t currTriggerScene = 0;
    GuideVoPtr currGuideVo;
    std::string currOpenAlert;
    std::vector<int32_t> guideTiles;
    bool storyMapGuide = false;
};

// The state belongs to the current CoreState, and the accessors below return references into it,
// so assigning to their result changes it for everyone.
GuideState& State() { return CoreState::Current().Store<GuideState>(); }
}  // namespace

bool& GuideMgr::IsGuideEnable() { return State().isGuideEnable; }
int32_t& GuideMgr::currTriggerScene() { return State().currTriggerScene; }
GuideVoPtr& GuideMgr::currGuideVo() { return State().currGuideVo; }
std::string& GuideMgr::currOpenAlert() { return State().currOpenAlert; }
std::vector<int32_t>& GuideMgr::guideTiles() { return State().guideTiles; }

namespace {
// The tap and swap tips stand above the board's lower half and below its upper half.
constexpr float kTipAbove = 400.0f;
constexpr float kTipBelow = -400.0f;
constexpr int32_t kTappingHand = 3;
constexpr int32_t kSwipingHand = 2;
constexpr int32_t kVerticalSwipe = 1;
constexpr int32_t kHorizontalSwipe = 3;
constexpr int32_t kBoardTiles = 3;

// Of 9 rows, row 5 gives 0.56 and puts the tip at 400, row 4 gives 0.44 and puts it at -400. A row
// count of 0 counts as the upper half.
float TipYForRow(int32_t row, int32_t rowCount) {
    const float share = rowCount > 0 ? static_cast<float>(row) / static_cast<float>(rowCount) : 0.0f;
    return share >= 0.5f ? kTipAbove : kTipBelow;
}

std::string TileText(int32_t row, int32_t col) { return std::to_string(row) + "_" + std::to_string(col); }

// Falls back to the largest board when no level is loaded or its row count is not positive.
int32_t LevelRowCount() {
    LevelLogic* logic = LevelLogic::Instance();
    if (logic && logic->levelConfig && logic->levelConfig->mapRow > 0) return logic->levelConfig->mapRow;
    return QMC::kRowMax;
}

bool IsFinished(const GuideVo& row) { return GuideData::Instance().IsFinished(row.Id); }

bool InLevelScene() {
    SceneMgr* scenes = SceneMgr::Instance();
    return scenes && scenes->IsInLevelScene();
}

// The callback owns a share of the row, so the row outlives a config reload until the window has
// received it.
void OpenGuideWindow(GuideVoPtr guideVo) {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    const CanvasType canvas = InLevelScene() ? CanvasType::SceneLevelAlert : CanvasType::Alert2;
    alerts->ShowAlert_Canvas(
        std::string(GuideMgr::kGuideView), canvas, AlertOpenAnim::None, AlertDim::None,
        OpenedAs<GuideAlert>([guideVo = std::move(guideVo)](GuideAlert& alert) { alert.SetData(guideVo); }));
}
}  // namespace

// Drops the current step even if nothing new matches. With the switch off it returns first,
// leaving both the step and the remembered scene as they were.
void GuideMgr::CheckGuide(int32_t scene) {
    if (!IsGuideEnable()) return;
    currGuideVo() = nullptr;
    currTriggerScene() = scene;
    const auto& scenes = GuideConfig::Instance().sceneGuideVoDic;
    auto found = scenes.find(scene);
    if (found == scenes.end()) return;
    // Table order is priority: the first row that is unfinished and matches wins.
    for (const GuideVoPtr& row : found->second) {
        if (IsFinished(*row) || !IsMatchTrigger(*row)) continue;
        currGuideVo() = row;
        break;
    }
    if (currGuideVo()) ShowGuideAlert(currGuideVo());
}

void GuideMgr::CheckOnAlertOpen(const std::string& uiName) {
    // The name has to be stored before the check, because IsMatchTrigger compares a row's window
    // with it.
    currOpenAlert() = uiName;
    if (GuideConfig::Instance().uiGuideVoDic.contains(uiName)) CheckGuide(currTriggerScene());
}

void GuideMgr::ShowGuideAlert(const GuideVoPtr& guideVo) {
    if (!guideVo) return;
    // The cells of the step before are no longer the ones to touch; the new step lists its own when it comes up.
    guideTiles().clear();
    // One frame later, so that a window that has just closed is gone and the step's own window can open.
    CoroutineU::StartCoroutine(CoroutineU::DelayFixedOneFrame([guideVo] { OpenGuideWindow(guideVo); }));
}

// Advances the current step before anything opens; without a next row it becomes null and the
// guide is closed as a group.
void GuideMgr::OnGuideStepFinish(const GuideVoPtr& guideVo) {
    if (!guideVo) return;
    guideTiles().clear();
    GuideVoPtr next = GuideConfig::Instance().NextStep(*guideVo);
    currGuideVo() = next;
    if (next)
        ShowGuideAlert(next);
    else
        OnGuideGroupFinish(guideVo);
}

void GuideMgr::OnGuideGroupFinish(const GuideVoPtr& guideVo) {
    if (!guideVo) return;
    GuideData& data = GuideData::Instance();
    // The id must be recorded before CheckGuide runs, or the guide just finished could match and
    // start again. The save is skipped when the id was already there.
    if (data.AddFinished(guideVo->Id)) data.SaveData();
    CheckGuide(currTriggerScene());
}

bool GuideMgr::IsMatchTrigger(const GuideVo& guideVo) {
    // In a level the selected level counts, so replaying an old level can match; elsewhere it is
    // the highest unlocked one.
    const int32_t level =
        guideVo.TriggerScene == kLevelScene ? GameMgr::LastSelectLevelId() : PlayerData::Instance().MaxUnlockLevelId();
    if (StrU::IsNotNullOrEmptyOrZero(guideVo.TriggerUI) && guideVo.TriggerUI != currOpenAlert()) return false;
    switch (static_cast<GuideTriggerType>(guideVo.TriggerType)) {
        case GuideTriggerType::LevelId:
            return level == StrU::ToInt(guideVo.TriggerValue);
        // Both ends are included: "3_8" matches levels 3 to 8. A missing second number reads as 0,
        // so "5" alone matches nothing.
        case GuideTriggerType::LevelRange: {
            const std::vector<int32_t> parts = StrU::Split_ToIntList(guideVo.TriggerValue, "_");
            const int32_t first = parts.empty() ? 0 : parts[0];
            const int32_t last = parts.size() > 1 ? parts[1] : 0;
            return first <= level && level <= last;
        }
        // A row with any other trigger type never matches.
        default:
            return false;
    }
}

// Rewrites the config's own row to point at this cell before showing it. Cell (4,2) puts "4_2"
// into both Target and ParameterValue.
bool GuideMgr::CheckSpecialClickGuide(int32_t tileIndex) {
    const GuideVoPtr& row = GuideConfig::Instance().specialClickVo;
    if (!IsGuideEnable() || !row || GuideData::Instance().totalClickSpecialCount >= 1) return false;
    // The step is already running, so its row is left alone instead of being moved to another
    // cell.
    if (currGuideVo() == row) return true;
    const int32_t r = TileU::GetRow(tileIndex);
    const int32_t c = TileU::GetCol(tileIndex);
    row->TipY = TipYForRow(r, QMC::kRowMax);
    row->TargetType = kBoardTiles;
    row->Target = row->ParameterValue = TileText(r, c);
    row->ArrowType = kTappingHand;
    ShowSpecialGuideAlert(row);
    // Handled whatever the answer: while no special has been tapped yet, the swap guide waits its turn.
    return true;
}

// Fills the row for a swap of the two cells, in whichever order they are given. Here the row must
// not be the current step, so a running swap guide keeps its cells.
void GuideMgr::CheckSpecialCombineGuide(int32_t tileIndex1, int32_t tileIndex2) {
    const GuideVoPtr& row = GuideConfig::Instance().specialCombineVo;
    if (!IsGuideEnable() || !row || GuideData::Instance().totalCombineSpecialCount >= 1 || currGuideVo() == row) return;
    row->TargetType = kBoardTiles;
    row->ArrowType = kSwipingHand;
    const int32_t r1 = TileU::GetRow(tileIndex1), c1 = TileU::GetCol(tileIndex1);
    const int32_t r2 = TileU::GetRow(tileIndex2), c2 = TileU::GetCol(tileIndex2);
    const int32_t rows = LevelRowCount();
    if (r1 == r2) {
        row->ArrowDirect = kHorizontalSwipe;
        // Cells (4,2) and (4,3) give the target "4_3,4_2", right cell first, while ParameterValue
        // reads left to right as "4_2,4_3".
        if (std::abs(c1 - c2) == 1) {
            const int32_t left = std::min(c1, c2), right = std::max(c1, c2);
            row->Target = TileText(r1, right) + "," + TileText(r1, left);
            row->ParameterValue = TileText(r1, left) + "," + TileText(r1, right);
        }
        row->TipY = TipYForRow(r1, rows);
    } else if (c1 == c2) {
        row->ArrowDirect = kVerticalSwipe;
        // In a column both texts run downwards, as "4_2,5_2", and the upper cell decides the tip:
        // row 4 of 9 puts it at -400.
        if (std::abs(r1 - r2) == 1) {
            const int32_t upper = std::min(r1, r2), lower = std::max(r1, r2);
            row->Target = row->ParameterValue = TileText(upper, c1) + "," + TileText(lower, c1);
            row->TipY = TipYForRow(upper, rows);
        } else {
            row->TipY = TipYForRow(r1, rows);
        }
    }
    ShowSpecialGuideAlert(row);
}

// Checks neither the finished list nor the row's scene; those are tested when the guide is
// actually shown.
bool GuideMgr::IsHaveCombineSpecialElementsGuide() {
    const GuideVoPtr& row = GuideConfig::Instance().specialCombineVo;
    return IsGuideEnable() && row && GuideData::Instance().totalCombineSpecialCount < 1 && currGuideVo() != row &&
           IsMatchTrigger(*row);
}

// Asks without side effects; ShowActiviyGuide runs the same test again and then starts the guide.
bool GuideMgr::IsHaveShowActiviyGuide(int32_t activityType) {
    const auto& activities = GuideConfig::Instance().guideVo_ActivityDic;
    auto found = activities.find(activityType);
    return found != activities.end() && IsHaveSpecialGuide(found->second);
}

bool GuideMgr::ShowActiviyGuide(int32_t activityType) {
    const auto& activities = GuideConfig::Instance().guideVo_ActivityDic;
    auto found = activities.find(activityType);
    return found != activities.end() && ShowSpecialGuideAlert(found->second);
}

// The shared gate for guides started outside CheckGuide. The row's scene must equal the one
// CheckGuide last stored, so before that call nothing for a scene can pass.
bool GuideMgr::IsHaveSpecialGuide(const GuideVoPtr& newGuideStep) {
    if (!IsGuideEnable() || !newGuideStep || IsFinished(*newGuideStep)) return false;
    if (newGuideStep->TriggerScene != currTriggerScene() || newGuideStep->Step != 1) return false;
    return IsMatchTrigger(*newGuideStep);
}

// True means the step is now current and its window is scheduled, not that it is already open. The
// step becomes current before the other windows are closed, so IsInGuide already holds during the
// closing.
bool GuideMgr::ShowSpecialGuideAlert(const GuideVoPtr& newGuideStep) {
    if (!IsHaveSpecialGuide(newGuideStep)) return false;
    currGuideVo() = newGuideStep;
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CloseAllAlert(std::string(kGuideView), false);
    LevelLogic* logic = LevelLogic::Instance();
    if (LevelSceneUI* screen = LevelSceneUI::Instance(); screen && logic && logic->isOpenSetting)
        screen->OpenSettingButton();
    ShowGuideAlert(newGuideStep);
    return true;
}

bool GuideMgr::IsInGuide() { return currGuideVo() != nullptr; }

// Without a step every cell is free. With one, only listed cells are, and as ShowGuideAlert
// empties the list, no cell can be touched until the new step fills it.
bool GuideMgr::IsInTileInGuide(int32_t tileIndex) {
    if (!currGuideVo()) return true;
    const auto& tiles = guideTiles();
    return std::find(tiles.begin(), tiles.end(), tileIndex) != tiles.end();
}

// Depends on the hand type and scene, so any swipe step in a level counts, not just the swap of
// two specials.
bool GuideMgr::IsInSwapTileGuide() {
    const GuideVoPtr& step = currGuideVo();
    return step && step->TriggerScene == kLevelScene && step->ArrowType == 2;
}

// Compares pointers, which works because CheckSpecialCombineGuide hands over the config's own row
// and that same pointer becomes the current step.
bool GuideMgr::IsInCombineSpecialGuide() {
    const GuideVoPtr& step = currGuideVo();
    return step && step == GuideConfig::Instance().specialCombineVo;
}

bool GuideMgr::IsStoryMapGuide() { return State().storyMapGuide; }
void GuideMgr::SetStoryMapGuide(bool value) { State().storyMapGuide = value; }

}  // namespace vr
