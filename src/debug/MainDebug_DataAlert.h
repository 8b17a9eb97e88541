// The developer's window for editing the player's state by hand: lives, coins, stars and boosters, the highest
// level, and the records of the daily and seasonal features; it also opens any level's start window, lists the
// levels that use three colours, and wipes the local save. Most economy buttons end by pushing the local save over
// the account's cloud copy. A release build closes it as it opens.
//
// Where it is careful: the highest level, the weekly collection's stage and the pass level stay at 1 or above, as
// no table has a row below; the bell button takes coins but leaves none below zero; a level that has no layout is
// skipped by the three-colour survey and opens nothing.
#pragma once
#include "engine/text/Label.h"
#include "engine/widgets/TextInput.h"
#include "ui/BaseAlert.h"

#include <cstdint>
#include <string_view>

namespace vr {

class MainDebug_DataAlert : public BaseAlert {
    VR_COMPONENT(MainDebug_DataAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Debug/MainDebugDataAlert";
    static constexpr int32_t kCoinStep = 10'000;
    static constexpr int32_t kStarStep = 100;
    static constexpr int32_t kBoosterStep = 100;
    static constexpr int32_t kSurveyLastLevel = 1000;
    static constexpr int32_t kLivesAfterClear = 5;

    Ref<TextInput> level;
    Ref<Label> levelTestCount;
    Ref<Label> battlePassTheme;
    Ref<Label> mergeTheme;
    Ref<Label> stageCollectTheme;
    VR_FIELDS(level, levelTestCount, battlePassTheme, mergeTheme, stageCollectTheme)
    VR_HANDLERS(AddLives, ReduceLives, ClearLife, AddCoin, ReduceCoin, AddBell, AddStars, ReduceStars, AddBooster,
                ClearBooster, AddLevel1, AddLevel10, AddLevel100, ReduceLevel1, ReduceLevel10, ReduceLevel100,
                StartWithLevel, PrintColor3LevelId, ResetSignData, RefreshDailySpin, DayRefresh,
                ChangeStageCollectTarge, AddCollectStage, ReduceCollectStage, ResetCollectStage, ResetBpStage,
                AddBpStage, ReduceBpStage, AddBpCake10, AddBpCake100, ResetMerge, ResetDream, ResetCupRank,
                ChangeMergeTheme, ChangeBattlePassTheme, ClearData, AddLevelTestCount, ReduceLevelTestCount, Hide,
                SetLevelPass2, SetLevelPass3, AddLevelProgress, ResetLevelProgress, AddMergeBox, AddMergeLevel,
                ReduceMergeLevel, ShowAllMergeItems, ResetNewFriendTask, UnlockWorld, LockCurScene, UnlockNextScene,
                BackLastScene)
public:
    // The position in the weekly collection's type cycle: 0 the day's, 1 red, 2 planes.
    int32_t stageCollectIndex = 0;

    // Opens the window on the main screen's canvas, with no open animation and no dim.
    static void Open();

    void AddLives();
    void ReduceLives();
    void ClearLife();
    void AddCoin();
    void ReduceCoin();
    void AddBell();
    void AddStars();
    void ReduceStars();
    void AddBooster();
    void ClearBooster();

    void AddLevel1() { MoveLevel(1); }
    void AddLevel10() { MoveLevel(10); }
    void AddLevel100() { MoveLevel(100); }
    void ReduceLevel1() { MoveLevel(-1); }
    void ReduceLevel10() { MoveLevel(-10); }
    void ReduceLevel100() { MoveLevel(-100); }
    void StartWithLevel();
    void PrintColor3LevelId();

    void ResetSignData();
    void RefreshDailySpin();
    void DayRefresh();
    void ChangeStageCollectTarge();
    void AddCollectStage() { MoveCollectStage(1, false); }
    void ReduceCollectStage() { MoveCollectStage(-1, false); }
    void ResetCollectStage() { MoveCollectStage(0, true); }
    void ResetBpStage();
    void AddBpStage() { MoveBpStage(1); }
    void ReduceBpStage() { MoveBpStage(-1); }
    void AddBpCake(int32_t num);
    void AddBpCake10() { AddBpCake(10); }
    void AddBpCake100() { AddBpCake(100); }
    void ResetMerge();
    void ResetDream();
    void ResetCupRank();
    void ChangeActivityTheme(int32_t activityType);
    void ChangeMergeTheme();
    void ChangeBattlePassTheme();

    void ClearData();
    void AddLevelTestCount();
    void ReduceLevelTestCount();
    void Hide() { OnCloseBtn(); }

    // Buttons of the window that change nothing.
    void SetLevelPass2() {}
    void SetLevelPass3() {}
    void AddLevelProgress() {}
    void ResetLevelProgress() {}
    void AddMergeBox() {}
    void AddMergeLevel() {}
    void ReduceMergeLevel() {}
    void ShowAllMergeItems() {}
    void ResetNewFriendTask() {}
    void UnlockWorld() {}
    void LockCurScene() {}
    void UnlockNextScene();
    void BackLastScene();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveLevel(int32_t by);
    // By steps from the current stage, or back to stage 1 with the round's finished mark cleared.
    void MoveCollectStage(int32_t by, bool reset);
    void MoveBpStage(int32_t by);
    void AfterBpChange();
    void ShowStageCollectTheme();
    Routine SurveyColours();
};

}  // namespace vr
