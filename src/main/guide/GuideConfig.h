// The index of the tutorial table: where each guide starts. The guide keeps its own copy of the table's rows,
// because the tap-a-special and swap-two-specials rows are rewritten in place before they show, and the manager
// compares rows by identity.
#pragma once
#include "app/tables/BoardTables.h"
#include "core/Singleton.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vr {

using GuideVoPtr = std::shared_ptr<GuideVo>;

class GuideConfig : public SingletonClass<GuideConfig> {
public:
    // Guide kinds, the table's Type column.
    static constexpr int32_t kTypeScene = 0;
    static constexpr int32_t kTypeSpecialClick = 1;
    static constexpr int32_t kTypeSpecialCombine = 2;
    static constexpr int32_t kTypeActivity = 3;

    // Copies the table's rows and rebuilds the index. A table without a tap or swap row keeps the ones found by the
    // previous load.
    void ReloadConfig();
    // Builds the index from these rows (the table's, or a test's).
    void ReloadConfig(std::vector<GuideVoPtr> tableRows);

    // The first row of the table with the guide's id and the next step number; null when the guide ends there.
    GuideVoPtr NextStep(const GuideVo& step) const;

    // Every row, in table order.
    std::vector<GuideVoPtr> rows;
    // Step-1 rows of scene guides by scene, in table order; and those that name a window, by the window.
    std::map<int32_t, std::vector<GuideVoPtr>> sceneGuideVoDic;
    std::map<std::string, std::vector<GuideVoPtr>, std::less<>> uiGuideVoDic;
    GuideVoPtr specialClickVo;
    GuideVoPtr specialCombineVo;
    // Step-1 rows of activity guides by the activity's module type (the first row of a type wins).
    std::map<int32_t, GuideVoPtr> guideVo_ActivityDic;
};

}  // namespace vr
