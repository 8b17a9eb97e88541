/*
 * Hands a won level's gains to four activities in turn, asking each first whether its module is
 * open, so that a closed one gains nothing and saves nothing.
 */
#include "play/flow/LevelWinActivities.h"

#include "meta/daily/StageRewardLogic.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"
#include "meta/events/CupRankLogic.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeLogic.h"
#include "play/flow/LevelRewardConfig.h"

namespace vr {

void LevelWinActivities::RecordWin(LevelDifficultyType difficulty) {
    RecordBonus();
    if (CupRankLogic::Instance().IsModuleOpen()) CupRankLogic::Instance().CollectActivityItems();
    auto row = LevelRewardConfig::Instance().GetLevelRewardVo(difficulty);
    // A difficulty without a reward row counts once; a row with Multiply 2 hands 2 to both the
    // pass and the merge game, while the collection and the cup take no multiplier.
    const int32_t multiply = row ? row->Multiply : 1;
    // The pass and the merge game add in memory only; their records are saved here, with the win.
    BattlePassLogic& pass = BattlePassLogic::Instance();
    if (pass.IsModuleOpen()) {
        pass.AddBattlePassActivityItems(multiply);
        BattlePassData::Instance().SaveData();
    }
    MergeLogic& merge = MergeLogic::Instance();
    if (merge.IsModuleOpen()) {
        merge.AddMergeActivityItems(multiply);
        MergeData::Instance().SaveData();
    }
}

// RecordWin calls this as well, so the collection is asked once with the win and again at the
// bonus's end.
void LevelWinActivities::RecordBonus() {
    if (StageRewardLogic::Instance().IsModuleOpen()) StageRewardLogic::CollectActivityItems();
}

}  // namespace vr
