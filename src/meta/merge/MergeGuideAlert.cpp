#include "meta/merge/MergeGuideAlert.h"

#include "core/AddressU.h"
#include "core/NameAlert.h"
#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(MergeGuideAlert)

bool MergeGuideAlert::IsShipped() { return AddressU::IsAssetExist(NameAlert::Alert_MergeGuide()); }

void MergeGuideAlert::ShowFirstGuide(MergeView&, Node*, Node*, Node*, Node*) { Unbuilt(); }
void MergeGuideAlert::FinishFirstGuide() { Unbuilt(); }
void MergeGuideAlert::FinishSecondGuide() { Unbuilt(); }
void MergeGuideAlert::ShowThirdGuide() { Unbuilt(); }
void MergeGuideAlert::ShowRewardGuide(MergeView&, Node*) { Unbuilt(); }
void MergeGuideAlert::ShowItemMaxLevelGuide(MergeView&, Node*) { Unbuilt(); }

}  // namespace vr
