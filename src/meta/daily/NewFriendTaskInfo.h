// The strip at the foot of the level-start and level-win windows that shows the new player's current task: on the
// start window a collect button when a reached task's reward waits, or the next task's progress; on the win window
// the current task's bar moving up by the level just won.
#pragma once
#include "core/BaseMono.h"
#include "core/ElementTypes.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/ProgressEx.h"

#include <string>
#include <string_view>
#include <vector>

namespace vr {

class NewFriendTaskInfo : public BaseMono {
    VR_COMPONENT(NewFriendTaskInfo, BaseMono)
public:
    static constexpr std::string_view kPath = "Prefabs_remote/UI/NewFriendTask/NewFriendTaskObj";
    static constexpr std::string_view kGameStartPath = "Prefabs/UI/CommonUI/GameStartAlert/GameStartAlert";
    static constexpr std::string_view kCollectTextId = "2104030";
    static constexpr std::string_view kClaimTextId = "2104035";
    static constexpr float kWinBarDelay = 1.4f;

    Ref<Image> Bg;
    Ref<Image> taskIcon;
    Ref<Label> lvText;
    Ref<Label> descTxt;
    Ref<Node> btnObj;
    Ref<Node> progressObj;
    Ref<ButtonEx> claimBtn;
    Ref<ProgressEx> progress;
    Ref<Image> bottomLine;
    Ref<Label> bottomTxt;
    VR_FIELDS(Bg, taskIcon, lvText, descTxt, btnObj, progressObj, claimBtn, progress, bottomLine, bottomTxt)

public:
    std::vector<std::string> unloadPathList;

    // Colours the strip for a level's difficulty.
    void Init(LevelDifficultyType difficultyType);
    // The start window's display: the collect button or the next task's progress.
    void ShowNormal();
    // The win window's display: the current task's bar, one step back, moving up after a moment.
    void ShowLevelSuccess();
    // A lost level's display: the first task not reached.
    void ShowLevelFail();
    // Opens the level-start window again for the highest unlocked level, over a dim of the given kind.
    static void OpenGameStart(int32_t showBlackBgType);
    void AddNeedUnloadPath(const std::string& path);
    void OnClaimBtnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowTask(const NewFriendOneTaskConfig& task);
    void ShowProgressPage(bool progressPage);
};

}  // namespace vr
