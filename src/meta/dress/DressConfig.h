// The dress-up chapters from their design table: each chapter's starting outfit, its steps (the tasks of the task
// window, each one outfit or three to choose from, paid in stars) and its reward, and the fixed work outfit that two
// chapters dress the model in during their start story. Read once at start-up and then only read: every window
// shares the same step objects, and steps travel in events as DressStepPtr.
#pragma once
#include "core/DressTypes.h"
#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vr {

struct DressStepConfig {
    // The step's 1-based place in its chapter.
    int32_t stepId = 1;
    // Steps unlock in groups: a group is offered once every step of the one before is done.
    int32_t unlockOrderId = 1;
    int32_t costStarCount = 0;
    // One outfit, three to choose from, or none when the table cell is malformed.
    std::vector<int32_t> dressIdList;
    // 0 for none, else the 1-based place of the choice that costs coins, and its price.
    int32_t specialOptNo = 0;
    int32_t specialOptCost = 0;
    // The line shown once the step is done; empty for none.
    std::string textId;

    // The choice window is needed: anything but exactly one outfit.
    bool IsNeedSelectBtn() const { return dressIdList.size() != 1; }
    // The first outfit, 0 when the step has none.
    int32_t FirstDressId() const { return dressIdList.empty() ? 0 : dressIdList.front(); }
};

using DressStepPtr = std::shared_ptr<const DressStepConfig>;

struct DressChapterConfig {
    int32_t chapterId = 1;
    std::vector<DressStepPtr> stepConfigList;
    OrderedMap<int32_t, DressStepPtr> stepConfigDic;
    std::vector<int32_t> originDressIdList;
    // The reward text, parsed where it is granted.
    std::string rewardStr;

    // The step, or null when the chapter has none of that id.
    DressStepPtr GetStepConfig(int32_t stepId) const;
    // The ids of the steps of that unlock order, in step order.
    std::vector<int32_t> GetStepIdList_ByUnlockOrder(int32_t unlockOrder) const;
};

using DressChapterPtr = std::shared_ptr<const DressChapterConfig>;

class DressConfig {
public:
    static DressConfig& Instance();
    // Rebuilds the chapters from the design table.
    static void ReloadConfig();

    // The chapter, or null (logged) when the table has no row for it.
    DressChapterPtr GetChapterConfig(int32_t chapterId) const;
    // The chapter the player is in now, or null (logged) when the table lacks it.
    static DressChapterPtr CurrentChapter();

    OrderedMap<int32_t, DressChapterPtr> dressConfigDic;
    std::vector<int32_t> workDressIdList = {201009, 202009, 203009, 206010, 207001, 208001, 211001,
                                            212001, 101001, 102001, 103001, 110001, 111001};
};

}  // namespace vr
