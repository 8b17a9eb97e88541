// Module downloads from the content server. Much of the art (the timed activities' windows, the pictures of newly
// unlocked pieces, the dress-up chapters from 3 on) is fetched after install, in modules. CDNMgr queues download
// tasks, runs them one at a time in a routine that resumes frame by frame, and records finished modules and chapters
// in the device store; features ask IsDownloadFinish before they show what a module holds.
//
// With no content server in the settings ("cdnRelease"), everything ships with the game: every module and chapter
// counts as finished and nothing is ever fetched.
#pragma once
#include "core/Answer.h"
#include "core/ModuleTypes.h"
#include "core/MonoSingleton.h"
#include "engine/base/Enum.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class RemoteCatalog;

// What a task fetches: a module, or a dress-up chapter's core or high-resolution art.
VR_ENUM(HDAssetType, int32_t, Normal = 1, SceneCore = 2, SceneHD = 3)
VR_ENUM(DownloadState, int32_t, None = 0, Start = 1, Downloading = 2, Successed = 3, Failed = 4)
// The three records of what has been downloaded, each a list joined by "_".
VR_ENUM(DownloadRecord, int32_t, Module = 1, SceneCore = 2, SceneHD = 3)

using DownloadCallback = OwnedCallback<bool>;

// One download task: a module or a chapter, its addresses in download order, and whom to tell the outcome.
class AssetDownloader {
public:
    virtual ~AssetDownloader() = default;

    // How long one attempt at an address may take before it is given up and tried on the other server.
    static constexpr int64_t kAttemptTimeoutMs = 10'000;

    HDAssetType assetType = HDAssetType::Normal;
    HDModuleType moduleType = HDModuleType::None;
    int32_t sceneId = -1;
    bool sceneIsLaunchLoad = false;
    std::vector<std::string> assetsList;
    // The list was made before the server's catalogue was known, so it may lack art that only the server holds
    // (lists keep only the addresses the game knows): the task then counts as complete only if listing it again
    // now would add nothing. A task that does not is not recorded, and the next request lists it anew.
    bool listedWithoutCatalog = false;
    DownloadCallback downloadCallback;
    DownloadState state = DownloadState::None;

    void AddAssetPaths(std::vector<std::string> paths) { assetsList = std::move(paths); }
    // With no network the callback hears false at once; the task stays queued.
    void SetDownloadFinishCB(DownloadCallback callback);
    // Fetches every address in turn, each tried once on the current server and once on the other.
    Routine StartDownload();
    virtual void OnDowloadFinish(bool isAllCompleted);
    // What the task's list would be if it were made now.
    std::vector<std::string> ListNow() const;

    // One attempt at the server in use: the address's files, or the catalogue alone when the address is empty.
    // `succeeded` is set when it finished with success within kAttemptTimeoutMs; it is released either way.
    static Routine TryDownload(std::string address, std::shared_ptr<bool> succeeded);

private:
    // A list made before the catalogue was known would hold more now; logs it.
    bool MissedServerArt() const;
};

class CDNMgr : public MonoSingleton<CDNMgr> {
    VR_COMPONENT(CDNMgr, MonoSingleton<CDNMgr>)
public:
    // The registered manager, made on first use on a node kept across scenes: screens queue tasks on it after the
    // launch.
    static CDNMgr& Instance();

    // The primary release address, which every remote location begins with.
    static std::string RemotePath();
    // A content server is set, so modules are fetched rather than shipped.
    static bool IsRemote();

    static bool IsDownloadFinish(HDModuleType moduleType);
    static bool IsSceneDownloadFinish_Core(int32_t id);
    static bool IsSceneDownloadFinish_HD(int32_t id);
    // The player's dress chapter has no core art yet.
    static bool IsNeedShowSceneLoadAlert();
    // False at start and never set here; while true, the main screen's pop-up queue waits.
    static bool& isNeedShowSceneLoadAlert();

    // Loads the records and, with a server set, opens what earlier runs downloaded to the store and, online, asks
    // for the server's catalogue in the background.
    static void Init();
    static void LoadDownloadFinishList();
    static void LoadDownloadFinishSceneList();
    static void SaveDownloadFinishList();
    static void SaveDownloadFinishSceneList();
    // Writes empty records; the lists in memory stay until the next Init.
    static void ClearDownloadFinishList();
    static void SetDownloadFinish(HDModuleType moduleType, bool isInit);
    static void SetSceneDownloadFinish_Core(int32_t id, bool isLaunch);
    static void SetSceneDownloadFinish_HD(int32_t id, bool isLaunch);
    // The finished lists, for the debug tools and tests.
    static const std::vector<std::string>& FinishList_Module();
    static const std::vector<int32_t>& FinishList_SceneCore();
    static const std::vector<int32_t>& FinishList_SceneHD();

    // Module tasks always join the end of the queue; isPriority is kept for callers and has no effect.
    void AddDownloadTask(HDModuleType moduleType, DownloadCallback downloadCallback = {}, bool isPriority = false);
    void AddSceneDownloadTask_Core(int32_t sceneId, DownloadCallback downloadCallback, bool isPriority, bool isLaunch);
    void AddSceneDownloadTask_HD(int32_t sceneId, const DownloadCallback& downloadCallback, bool isPriority,
                                 bool isLaunch);
    // Makes sure the current chapter's core art is present; the launch waits for it at most kLaunchWaitSeconds.
    void DownloadScene_Current();
    // Queues, at the front, the core art of the two chapters after the current one.
    void DownloadScene_Next2();
    void AddTaskByLaunch_Release();
    void AddTaskByLaunch_Dev();

    static constexpr float kLaunchWaitSeconds = 5;
    // The chapters whose art ships with the game, and the last chapter there is.
    static constexpr int32_t kShippedChapters = 2;
    static constexpr int32_t kLastChapter = 9;

    // The launch may go on: the current chapter's core art is present, or the launch stopped waiting for it.
    bool mCheckDownloadLaunchHelpSceneDone = false;

    size_t QueuedTaskCount() const { return downloadQueue.size(); }
    // No server is set, or its catalogue is known (kept from an earlier run or fetched in this one).
    static bool IsCatalogKnown();
    // Asks for a fresh catalogue once a run, unless one came already, no server is set or the device is offline: on
    // the server in use, then once on the other. Init starts it in the background. A refresh already running is
    // waited for, not doubled; once it has ended, later calls return at once whatever came of it.
    Routine RefreshCatalog();
    bool IsRefreshingCatalog() const { return refreshingCatalog_; }
    // The server's catalogue, made on first use once a server is set; null without one. It goes with the manager,
    // before the engine's HTTP client that it uses.
    RemoteCatalog* Catalog();

    // What the downloads ask of the game: whether the device has a network, and the device store's records of
    // what has been downloaded (read, and written).
    static inline constinit Answer<bool()> networkAvailable{};
    static inline constinit Answer<std::string(DownloadRecord)> readRecord{};
    static inline constinit Answer<void(DownloadRecord, std::string_view)> writeRecord{};

private:
    Routine StartAllDownloadTask();
    // The launch's chapter task, made once a catalogue has been asked for, so its list holds the server's art.
    Routine QueueLaunchChapterAfterCatalog(int32_t sceneId);
    void Enqueue(std::shared_ptr<AssetDownloader> task, bool atFront);

    std::list<std::shared_ptr<AssetDownloader>> downloadQueue;
    std::shared_ptr<RemoteCatalog> catalog_;
    bool refreshingCatalog_ = false;
    bool catalogAsked_ = false;
};

}  // namespace vr
