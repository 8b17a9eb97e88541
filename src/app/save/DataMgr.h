// The moment the player's save comes into memory, and the one bulk save. Loading makes a new player when the device
// holds no save, reads the profile and then every registered data block in its registered order (a missing or
// unreadable block is replaced by its default, on its own), and runs the after-load repairs. Between loads the save is
// written through: every profile setter and every block's SaveData writes its key at once.
#pragma once
#include <string>
#include <vector>

namespace vr {

struct DataMgr {
    // Every block key, in the order they load.
    static std::vector<std::string> BlockKeys();

    // True when this call made a new player.
    static bool LoadAll_FromLocal();
    static void CreateNewPlayer();
    static void DoAfterLoad();
    // Stores the loaded blocks again (going to the background); nothing before the first load. False when the store
    // could not write them.
    static bool SaveAll_ToLocal();
    // Forgets what memory holds of the save, caches included, and loads it again from the store: after a change that
    // could not be written, so that memory is never ahead of the disk.
    static void ReloadFromStore();
    static bool IsLoadDataFinish();
};

}  // namespace vr
