/*
 * Turns the tutorial table into lookups by scene, window and activity that hold only each guide's
 * first row. Later steps are not indexed; NextStep finds them by scanning all rows.
 */
#include "main/guide/GuideConfig.h"

#include "app/ConfigMgr.h"
#include "app/tables/BoardTables.h"
#include "core/StrU.h"

namespace vr {

VR_FEATURE_CONFIG(GuideConfig)

void GuideConfig::ReloadConfig() {
    std::vector<GuideVoPtr> copies;
    for (const auto& row : GuideExcel::Instance().items)
        if (row) copies.push_back(std::make_shared<GuideVo>(*row));
    ReloadConfig(std::move(copies));
}

// The shared pointers are the rows' identity, so after a table reload a step held from before no
// longer equals any row here.
void GuideConfig::ReloadConfig(std::vector<GuideVoPtr> tableRows) {
    rows = std::move(tableRows);
    sceneGuideVoDic.clear();
    uiGuideVoDic.clear();
    guideVo_ActivityDic.clear();
    for (const GuideVoPtr& row : rows) {
        if (row->Step != 1) continue;
        switch (row->Type) {
            case kTypeScene:
                sceneGuideVoDic[row->TriggerScene].push_back(row);
                // Such a row sits in both maps, so opening its window and entering its scene can
                // each lead to it.
                if (!StrU::IsNullOrEmptyOrZero(row->TriggerUI)) uiGuideVoDic[row->TriggerUI].push_back(row);
                break;
            case kTypeSpecialClick:
                // A later row replaces an earlier one here, unlike the activity rows, where
                // emplace keeps the first.
                specialClickVo = row;
                break;
            case kTypeSpecialCombine:
                specialCombineVo = row;
                break;
            case kTypeActivity:
                guideVo_ActivityDic.emplace(StrU::ToInt(row->TriggerValue), row);
                break;
            default:
                break;
        }
    }
}

// Step numbers must have no gaps: with steps 1, 2 and 4, the guide ends after 2.
GuideVoPtr GuideConfig::NextStep(const GuideVo& step) const {
    for (const GuideVoPtr& row : rows)
        if (row->Id == step.Id && row->Step == step.Step + 1) return row;
    return nullptr;
}

}  // namespace vr
