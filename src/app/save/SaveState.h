// The save's state for one running game: the device store, the caches in front of it, the device settings, the cloud
// mirrors and every loaded data block. The app makes one and installs it; the static save helpers (PrefsU, DBU,
// PrefsDB, ServerData, DataMgr and the blocks' Instance) reach it through Current(), so killing the app and starting
// it again on the same data folder starts from what is on disk.
#pragma once
#include "engine/base/OrderedMap.h"
#include "engine/storage/DataFolder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vr {

class KeyValueStore;
class CloudStore;
class ServerValue_Base;
class PlayerData;

// One device setting as PrefsDB holds it: the value and whether it is known to match the store.
template <typename T>
struct HeldSetting {
    T value{};
    bool known = false;
};

class SaveState {
public:
    // The store must outlive the state; the cloud may be null (no cloud saves at all).
    explicit SaveState(KeyValueStore& store, CloudStore* cloud = nullptr);
    ~SaveState();
    SaveState(const SaveState&) = delete;
    SaveState& operator=(const SaveState&) = delete;

    // The installed state. Using the save with none installed is a programming error and throws.
    static SaveState& Current();
    static bool HasCurrent();
    static void Install(SaveState* state);

    KeyValueStore& Store() { return store_; }
    CloudStore* Cloud() { return cloud_; }

    // PrefsU's caches, keyed by store key.
    std::unordered_map<std::string, bool> hasKeyDic;
    std::unordered_map<std::string, int32_t> catchIntDic;
    std::unordered_map<std::string, float> catchFloatDic;
    std::unordered_map<std::string, std::string> catchStringDic;

    // PrefsDB's held settings.
    HeldSetting<std::string> language;
    HeldSetting<bool> isBGMOn, isSoundOn, isTipOn, isVibrateOn, isPlayerDataSyncEverSuccess, isReleaseTestOpen;
    HeldSetting<std::string> downloadsModule, downloadsSceneCore, downloadsSceneHD;
    HeldSetting<float> adTroasCache;
    HeldSetting<int32_t> forcePerformLevel{-1, false};

    // ServerData's registry.
    bool isInit = false;
    bool isLoadFromCloudSuccess = false;
    OrderedMap<std::string, std::shared_ptr<ServerValue_Base>> dataSyncDic_Player;
    OrderedMap<std::string, std::shared_ptr<ServerValue_Base>> dataSyncDic_GM;

    // DataMgr's state and the loaded objects.
    bool isLoadDataFinish = false;
    // Why this run's save lives in memory only (the data folder could not be written), or None.
    FolderProblem folderProblem = FolderProblem::None;
    // SaveBatches open now, the outermost counted too.
    int32_t openBatches = 0;
    // The player has been told that a change could not be written, and no write has worked since: the next failure
    // is not told again until one has.
    bool failedSaveTold = false;
    // The objects of the last few loads that a failed save replaced. A member function of one may still be running
    // when its change fails and the save is loaded again, so they live on for a while.
    std::vector<std::shared_ptr<void>> replaced;
    std::shared_ptr<PlayerData> player;
    // The current object of each data block class.
    std::unordered_map<std::type_index, std::shared_ptr<void>> blocks;

    // The last time text of DBU::GetTimeNowString and the second it was made for.
    int64_t timeTextSecond = -1;
    std::string timeText;

private:
    KeyValueStore& store_;
    CloudStore* cloud_;
};

// Installs a state for a scope and puts back the one before.
class ScopedSaveState {
public:
    explicit ScopedSaveState(SaveState& state);
    ~ScopedSaveState();
    ScopedSaveState(const ScopedSaveState&) = delete;
    ScopedSaveState& operator=(const ScopedSaveState&) = delete;

private:
    SaveState* previous_;
};

}  // namespace vr
