/*
 * Shows one task on the strip, chosen by the window's situation, and leads from its button to the
 * tasks' window. ShowNormal, ShowLevelSuccess and ShowLevelFail each pick the task by their own
 * rule, then share ShowTask for its content and ShowProgressPage for the button or the bar.
 * Nothing is paid here: the button closes the level-start window and opens the tasks' window,
 * whose close callback brings the level-start window back.
 */
#include "meta/daily/NewFriendTaskInfo.h"

#include "app/ConfigMgr.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/QMColor.h"
#include "meta/daily/NewFriendTaskAlert.h"
#include "play/flow/windows/GameStartAlert.h"
#include "ui/AlertMgr.h"
#include "ui/DifficultyUIU.h"
#include "ui/ShowRef.h"
#include "ui/widgets/RichTextEx.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(NewFriendTaskInfo)

namespace {

// Follows the dictionary's order, ids 1 to 11 with rising targets, and gives null once all are
// reached. The pointer leads into the configuration and must not be kept across a ReloadConfig.
const NewFriendOneTaskConfig* FirstUnreached() {
    for (const auto& [id, task] : NewFriendTaskConfig::Instance().normalTaskConfigDic)
        if (!NewFriendTaskLogic::IsReached(task)) return &task;
    return nullptr;
}

}  // namespace

void NewFriendTaskInfo::Awake() {
    Super::Awake();
    ButtonEx* button = claimBtn.Get();
    if (!button) return;
    button->AddListener(OwnedCallback<>(*this, [this] { OnClaimBtnClick(); }));
    if (Node* caption = button->GetNode().Find("Label"))
        if (auto* label = caption->Get<Label>()) label->SetText(TextU::GetText(kClaimTextId));
}

void NewFriendTaskInfo::OnDestroy() {
    if (ButtonEx* button = claimBtn.Get()) button->RemoveAllListeners();
    unloadPathList.clear();
    Super::OnDestroy();
}

// Keeps each path once, so showing the same task twice adds its icon's path a single time; an
// empty path is ignored.
void NewFriendTaskInfo::AddNeedUnloadPath(const std::string& path) {
    if (path.empty() || std::find(unloadPathList.begin(), unloadPathList.end(), path) != unloadPathList.end()) return;
    unloadPathList.push_back(path);
}

// Sets only backgrounds and colours; the task's own content comes from one of the Show methods.
void NewFriendTaskInfo::Init(LevelDifficultyType difficultyType) {
    const std::string_view folder = DifficultyUIU::kNewFriendTaskFolder;
    if (Image* back = Bg.Get())
        AddNeedUnloadPath(AssetUEx::LoadSprite(*back, *this, folder, DifficultyUIU::GetWSBGName(difficultyType)));
    if (Image* line = bottomLine.Get())
        AddNeedUnloadPath(
            AssetUEx::LoadSprite(*line, *this, folder, DifficultyUIU::GetBannerLineBGName(difficultyType)));
    if (Label* desc = descTxt.Get())
        if (auto* rich = desc->GetNode().Get<RichTextEx>())
            rich->SetOutlineColorType(DifficultyUIU::GetTitleTextColorType(difficultyType));
    if (Label* caption = bottomTxt.Get()) caption->color = ColorU::GetBannerTextColor(difficultyType);
}

void NewFriendTaskInfo::ShowTask(const NewFriendOneTaskConfig& task) {
    if (Label* level = lvText.Get()) {
        level->GetNode().SetActive(task.taskType == NewFriendTaskType::PassLevel);
        level->SetText(std::to_string(task.targetNum));
    }
    if (Image* icon = taskIcon.Get())
        AddNeedUnloadPath(AssetUEx::LoadSprite(*icon, *this, NewFriendTaskConfig::kIconFolder, task.icon));
    if (Label* desc = descTxt.Get()) desc->SetText(TextU::GetFormatText(task.languageId, task.targetNum));
}

void NewFriendTaskInfo::ShowProgressPage(bool progressPage) {
    Show(btnObj, !progressPage);
    Show(progressObj, progressPage);
}

// A waiting reward comes before progress, lowest id first. With level 12 the highest unlocked,
// tasks 1 to 3 are reached: if only 3 is uncollected, it gets the button; if all three are
// collected, task 4 shows its bar at 12 of 15.
void NewFriendTaskInfo::ShowNormal() {
    const NewFriendOneTaskConfig* unreached = nullptr;
    for (const auto& [id, task] : NewFriendTaskConfig::Instance().normalTaskConfigDic) {
        if (NewFriendTaskLogic::IsReached(task)) {
            if (NewFriendTaskLogic::IsCollected(id)) continue;
            ShowTask(task);
            ShowProgressPage(false);
            // Must follow ShowTask, which writes the task's own text into this same label.
            if (Label* desc = descTxt.Get()) desc->SetText(TextU::GetText(kCollectTextId));
            return;
        }
        // Only the first unreached task is kept, and the loop goes on, because a reached and
        // uncollected one further along would still take precedence.
        if (!unreached) unreached = &task;
    }
    if (!unreached) return;
    ShowTask(*unreached);
    ShowProgressPage(true);
    const int32_t p = NewFriendTaskLogic::GetNowLevel(unreached->taskType);
    if (ProgressEx* bar = progress.Get()) bar->SetData(std::min(p, unreached->targetNum), unreached->targetNum);
}

// curTaskId dates from the last CheckStatus, not from the level just won. A task completed by this
// win is therefore still the one shown, as long as no refresh came in between.
void NewFriendTaskInfo::ShowLevelSuccess() {
    const NewFriendTaskConfig& config = NewFriendTaskConfig::Instance();
    const int32_t last = static_cast<int32_t>(config.normalTaskConfigDic.Size());
    // curTaskId is 12 once all eleven are reached; the limit keeps the last normal task on show.
    const NewFriendOneTaskConfig* task = config.GetTaskConfig(std::min(NewFriendTaskLogic::Instance().curTaskId, last));
    if (!task) return;
    ShowTask(*task);
    ShowProgressPage(true);
    const int32_t p = NewFriendTaskLogic::GetNowLevel(task->taskType), t = task->targetNum;
    ProgressEx* bar = progress.Get();
    if (!bar) return;
    // Starts one step short of the end value. For target 4, winning level 3 moves the bar from 2
    // to 3, and winning level 4 from 3 to 4; beyond the target it still goes from 3 to 4.
    bar->SetData(p < t ? p - 1 : t - 1, t);
    // The delayed call looks the bar up again through the Ref, so no raw pointer is held over the
    // wait.
    const Ref<ProgressEx> held(*bar);
    const int32_t to = p < t ? p : t;
    bar->After(kWinBarDelay, [held, to] {
        if (ProgressEx* shown = held.Get()) shown->SetProgress(to);
    });
}

// Ignores waiting rewards, unlike ShowNormal, and sets the bar without movement. With every task
// reached, the strip is left as it was.
void NewFriendTaskInfo::ShowLevelFail() {
    const NewFriendOneTaskConfig* task = FirstUnreached();
    if (!task) return;
    ShowTask(*task);
    ShowProgressPage(true);
    const int32_t p = NewFriendTaskLogic::GetNowLevel(task->taskType);
    if (ProgressEx* bar = progress.Get()) bar->SetData(std::min(p, task->targetNum), task->targetNum);
}

void NewFriendTaskInfo::OnClaimBtnClick() {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    alerts->CallBaseAlert_OnCloseBtn(std::string(kGameStartPath), true);
    alerts->ShowAlert(std::string(NewFriendTaskAlert::kPath), AlertOpenAnim::Play, AlertDim::TakeOver,
                      OpenedAs<NewFriendTaskAlert>([](NewFriendTaskAlert& window) {
                          // The callback captures nothing of this strip, which belongs to the
                          // window just closed; that is why OpenGameStart is static.
                          window.closeCallback = [](int32_t dim) { OpenGameStart(dim); };
                      }),
                      NewFriendTaskAlert::PreLoad());
}

void NewFriendTaskInfo::OpenGameStart(int32_t showBlackBgType) {
    ConfigMgr::Instance().GetMaxUnlockLevelConfig([showBlackBgType](const std::shared_ptr<LevelConfig>& cfg) {
        AlertMgr* alerts = AlertMgr::Instance();
        if (!cfg || !alerts) return;
        // The tasks' window passes 2 or 1, and the number is cast straight to AlertDim, so its
        // close constants and that enum must be changed together.
        alerts->ShowAlert(std::string(kGameStartPath), AlertOpenAnim::Play, static_cast<AlertDim>(showBlackBgType),
                          OpenedAs<GameStartAlert>(
                              [cfg](GameStartAlert& start) { start.Init(cfg, false, true, false, false, false); }),
                          GameStartAlert::PreLoad(cfg, false));
    });
}

}  // namespace vr
