// A tip explaining a double-reward time: a description with the multiplier in it, and a row per running activity
// whose items are multiplied, each with the activity's icon and "x2".
#pragma once
#include "engine/text/Label.h"
#include "rewards/tips/ContentBaseTip.h"

#include <string>
#include <vector>

namespace vr {

class DoubleRewardContentTip : public ContentBaseTip {
    VR_COMPONENT(DoubleRewardContentTip, ContentBaseTip)
public:
    // The multiplier labels; each one's parent is its row, which holds the row's picture as "Icon".
    std::vector<Ref<Label>> tmpTxts;
    VR_FIELDS(tmpTxts)

public:
    using ContentBaseTip::Init;
    // An empty str keeps the description the tip was authored with.
    void Init(const std::string& str, int32_t multiple, DirectionType direction);

private:
    void ShowRow(size_t row, std::string_view icon);
};

}  // namespace vr
