// The registry of the save's data blocks. Each block class registers itself in its .cpp with its place in the load
// order and where it is kept; the load, the bulk save and the cloud document's player map all walk this one list,
// so a new block edits nothing but its own files.
#pragma once
#include "engine/base/Enum.h"

#include <functional>
#include <string>
#include <vector>

namespace vr {

// Device: on the device, stored again by the bulk save. Cloud: the same, and its text is also a value of the cloud
// document's player map. DeviceOwnSave: on the device, stored only by its own code, never by the bulk save.
VR_ENUM(BlockStorage, int32_t, Device = 0, Cloud = 1, DeviceOwnSave = 2)

// How the save reaches a block class it knows only by key.
struct DataBlockEntry {
    std::string key;
    int order = 0;  // its place in the load; the bulk save and the cloud document follow the same order
    BlockStorage storage = BlockStorage::Device;
    std::function<void()> load;  // LoadInstance
    std::function<void()> save;  // Instance().SaveData()

    bool InBulkSave() const { return storage != BlockStorage::DeviceOwnSave; }
    bool InCloud() const { return storage == BlockStorage::Cloud; }
};

// Called by VR_DATA_BLOCK at start-up.
bool RegisterDataBlock(DataBlockEntry entry);
// Every registered block, in load order.
const std::vector<DataBlockEntry>& DataBlocks();

}  // namespace vr
