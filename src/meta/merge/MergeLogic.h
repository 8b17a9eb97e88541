// The merge mini-game's rules: its season's start and end, the items won in levels, the entry's red dot, the gift
// chain, the big reward and what an ended season pays.
#pragma once
#include "app/items/RewardConfig.h"
#include "app/modules/BaseLogic.h"
#include "app/tables/MetaTables.h"
#include "engine/scene/Callback.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <cstdint>

namespace vr {

class MergeLogic : public BaseLogic<MergeLogic> {
    VR_COMPONENT(MergeLogic, BaseLogic<MergeLogic>)
public:
    // The activity opens above this highest unlocked level; its download is asked for from kDownloadFromLevel.
    static constexpr int32_t kOpenAboveLevel = 1423;
    static constexpr int32_t kDownloadFromLevel = 1418;
    // The items a season opened from no season on record starts with.
    static constexpr int32_t kStartItems = 5;
    // The sewing chain's top, the row of the top pieces' hand-outs, the piece a bubble becomes, the big reward.
    static constexpr int32_t kMaxLevel = 11;
    static constexpr int32_t kHandoutRow = 12;
    static constexpr int32_t kBubblePiece = 13;
    static constexpr int32_t kBigRewardRow = 22;
    // The most free gifts one end of season pays.
    static constexpr int32_t kMostLeftOverGifts = 10;
    // The level-start rocket that leftover items turn into.
    static constexpr int32_t kRocketItem = 21;

    // The season and day refresh, then the season's status. Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    // Starts, snapshots or (with isFinished, when the board closes after the season) closes the season, and asks
    // for the activity's download.
    void CheckStatus(bool isFinished);
    bool IsModuleOpen();
    // Builds the gift chain once.
    void CheckMergeEndlessGiftActivity();
    // Shown by itself fewer than twice a season.
    bool IsNeedAutoShowAlert();
    // Merge items held (less the last level's with needlevelNum), a gown on the board, or two equal pieces.
    bool CheckMergeRedPoint(bool needlevelNum);
    // Grants the free gifts from the player's chain position up to the next paid one, once the season is over.
    bool GetMergeUnClaimEndlessGifts();
    // A won level's merge items, times multiplier (twice as many in the double time).
    void AddMergeActivityItems(int32_t multiplier);
    // The end of season's first stage, the last layout's rewards; `callback` runs once they have been shown (or at
    // once when there are none).
    bool ShowPreMergeRewards(OwnedCallback<> callback = {});
    // The second stage: leftover items become rocket time, then the leftover free gifts.
    bool ShowPreMergeBoxRewards();
    // The reward text of the last layout's reward pieces and boxes, and of those waiting in cells.
    std::string GetPreMergeRewards() const;

    // The big reward, granted and marked in one save when the season's first gown is made, or when the board opens
    // with a gown made and the reward unpaid. What was granted, to show; nothing when it was paid already or the
    // save failed.
    std::optional<RewardConfigSet> GetBigReward();
    // The gift of a chain position; null without a chain or a paid gift to repeat from.
    const EndlessGiftVo* GiftAt(int32_t position) const;
    // A new season arrived while the record still holds something of the last one: pays its board, stock and
    // free gifts past the first paid one, inside the caller's save.
    void PayOutOldSeason();

    // Merge items collected in the current level.
    int32_t levelMergeNum = 0;
    // The ended season's stock and board, until paid.
    int32_t preMergeItemNum = 0;
    std::string preMergeSaveID{};
    std::string preMergeShowScore{};
    std::vector<std::shared_ptr<const EndlessGiftVo>> mergeEndlessGiftVos{};
    int32_t mergeEndlessGiftFirstIdx = -1;
    int32_t mergeEndlessGiftLastIdx = -1;

private:
    std::string LeftOverGiftRewards(int32_t position) const;
};

}  // namespace vr
