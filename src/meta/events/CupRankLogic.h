// The cup-rank tournament's rules: the periodic refresh, when the feature is open, the cups of won levels, and the
// ranking of the player among the round's opponents.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vr {

// One line of the ranking.
struct CupRankInfo {
    int32_t avatar = 0;
    int32_t avatarFrame = 0;
    std::string name;
    int32_t cupNum = 0;
    bool isSelf = false;
    int64_t getCupTime = 0;
};

class CupRankLogic : public BaseLogic<CupRankLogic> {
    VR_COMPONENT(CupRankLogic, BaseLogic<CupRankLogic>)
public:
    // The highest unlocked level above which the cup rank opens, and above which its module is fetched.
    static constexpr int32_t kOpenAboveLevel = 20;
    static constexpr int32_t kDownloadAboveLevel = 8;

    // The round's upkeep, the opponents and the ranking; nothing at all for a time below 1 or while the network or
    // the device clock cannot be trusted.
    void RefreshLogic(int64_t now);
    // Late opponents join, the opponents' wins are counted, and the ranking is rebuilt.
    void CheckStatus();
    // Switched on, downloaded, past its level, inside the season and either inside the round or with the round's
    // reward waiting.
    bool IsModuleOpen();
    // The preview entry shows before the cup rank opens: switched on and downloaded, inside the round's window, and
    // the highest unlocked level from 12 to 20.
    bool IsNeedShowPreviewBtn();
    // A won level's cups, by the multiplier of its difficulty.
    void CollectActivityItems();
    // Cups for the player, doubled in the double time; lost when the feature is closed, the round's reward waits,
    // or the network or the clock cannot be trusted.
    void AddCupItems(int32_t num);
    // Places the player among the opponents by cups and the time they were won.
    void RefreshRankInfo(int32_t selfCupNum, int64_t selfGetCupTime);
    // 0 for first, -1 when no ranking has been built.
    int32_t GetSelfRankIndex() const;
    // The player's line, or null.
    const CupRankInfo* GetSelfRankInfo() const;

    // Cups won in the last level before doubling, and not shown yet.
    int32_t cupAddNum = 0;
    // Best first.
    std::vector<CupRankInfo> rankInfoList;
    // The initial cup times of the opponents of the latest addition that started with one cup.
    std::vector<int64_t> robotInitGetOneCupTimeList;
};

}  // namespace vr
