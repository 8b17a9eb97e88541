#include "meta/merge/MergeNewItem.h"

#include "core/AddressU.h"
#include "core/NameAlert.h"
#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(MergeNewItem)

bool MergeNewItem::IsShipped() { return AddressU::IsAssetExist(NameAlert::Alert_MergeNewItem()); }

void MergeNewItem::SetData(int32_t, OwnedCallback<Node*>) { Unbuilt(); }

}  // namespace vr
