#include "core/CDNMgr.h"

#include "core/AddressU.h"
#include "core/CDNU.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "core/QMC.h"
#include "core/StrU.h"
#include "engine/Engine.h"
#include "engine/assets/RemoteCatalog.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/FileSystem.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(CDNMgr)
namespace {

// The class-wide part: the finished lists and the one manager.
struct CDNState {
    std::vector<std::string> mFinishList_Module;
    std::vector<int32_t> mFinishList_SceneCore;
    std::vector<int32_t> mFinishList_SceneHD;
    bool needShowSceneLoadAlert = false;
};

CDNState& S() { return CoreState::Current().Store<CDNState>(); }

template <typename T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <typename T>
std::string JoinList(const std::vector<T>& list) {
    std::string text;
    for (const auto& item : list) {
        if (!text.empty()) text += '_';
        if constexpr (std::is_same_v<T, std::string>)
            text += item;
        else
            text += std::to_string(item);
    }
    return text;
}

std::vector<int32_t> ReadIds(const std::string& text) {
    std::vector<int32_t> ids;
    if (!text.empty())
        for (const auto& piece : StrU::Split_Safe(text, '_')) ids.push_back(StrU::ToInt(piece));
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool Network() { return CDNMgr::networkAvailable.Ask(false); }

std::string Read(DownloadRecord record) { return CDNMgr::readRecord.Ask({}, record); }
void Write(DownloadRecord record, std::string_view list) { CDNMgr::writeRecord.Tell(record, list); }

int32_t DressChapter() { return ResScaleU::playerDressChapter.Ask(1); }

int64_t NowMs() { return CoreState::Current().Monotonic().NowMs(); }

// Bytes the address still needs by the catalogue in use: nothing while none is known, 0 with no server.
std::optional<int64_t> RemainingSize(const std::string& address) {
    RemoteCatalog* catalog = RemotePathU::Catalog();
    return catalog ? catalog->GetDownloadSize(address) : std::optional<int64_t>(0);
}

}  // namespace

// --- the task ---------------------------------------------------------------------------------------------------

void AssetDownloader::SetDownloadFinishCB(DownloadCallback callback) {
    downloadCallback = std::move(callback);
    if (!Network()) downloadCallback(false);
}

Routine AssetDownloader::TryDownload(std::string address, std::shared_ptr<bool> succeeded) {
    RemoteCatalog* catalog = RemotePathU::Catalog();
    if (!catalog) co_return;
    RemoteCatalog::OperationPtr operation =
        address.empty() ? catalog->FetchCatalog() : catalog->DownloadDependencies(address);
    int64_t began = NowMs();
    bool seenDone = false;
    while (true) {
        co_await NextFrame();
        if (operation->IsDone()) {
            seenDone = true;
            break;
        }
        if (NowMs() - began >= kAttemptTimeoutMs) break;
    }
    *succeeded = seenDone && operation->Succeeded();
    catalog->Release(operation);
}

Routine AssetDownloader::StartDownload() {
    state = DownloadState::Downloading;
    if (CDNMgr::IsDownloadFinish(moduleType)) {
        OnDowloadFinish(true);
        co_return;
    }
    if (assetType == HDAssetType::SceneHD)
        Log::Info("CDN: Task Start, SceneNotCore: {0}", sceneId);
    else if (assetType == HDAssetType::SceneCore)
        Log::Info("CDN: Task Start, SceneCore: {0}", sceneId);
    else
        Log::Info("CDN: Task Start, Module: {}", EnumName(moduleType));
    const size_t count = assetsList.size();
    if (count == 0) co_return;
    // Sizes are judged by the catalogue at hand, kept from an earlier run or fetched in this one, so that a module
    // whose files are all here is done at once and asks nothing of the server. Only with none known at all is the
    // run's one request for it waited for.
    if (!CDNMgr::IsCatalogKnown()) co_await CDNMgr::Instance().RefreshCatalog();
    size_t downloaded = 0;
    for (const auto& listed : assetsList) {
        std::string address = PathU::GetResLowHighPath(listed);
        std::optional<int64_t> size = RemainingSize(address);
        if ((!size || *size > 0) && CDNMgr::Instance().IsRefreshingCatalog()) {
            // Something must be fetched while a fresh catalogue is on its way: fetch by its sizes, after it, so
            // that the server sees one request at a time.
            co_await CDNMgr::Instance().RefreshCatalog();
            size = RemainingSize(address);
        }
        if (size && *size <= 0) {
            ++downloaded;
            continue;
        }
        if (size)
            Log::Info("{} size: {} KB", address, static_cast<double>(*size) / 1024.0);
        else
            Log::Info("{} size: not known before the catalogue arrives", address);
        auto first = std::make_shared<bool>(false);
        co_await TryDownload(address, first);
        if (*first) {
            ++downloaded;
            co_await NextFrame();
            continue;
        }
        Log::Warn("加载失败2: {} 使用备用地址重试...", address);
        RemotePathU::Instance().TogglePath();
        auto second = std::make_shared<bool>(false);
        co_await TryDownload(address, second);
        if (*second) {
            ++downloaded;
            co_await NextFrame();
        }
    }
    co_await NextFrame();
    OnDowloadFinish(downloaded == count && !MissedServerArt());
}

bool AssetDownloader::MissedServerArt() const {
    if (!listedWithoutCatalog) return false;
    std::vector<std::string> now = ListNow();
    bool missed = !CDNMgr::IsCatalogKnown() || std::ranges::any_of(now, [this](const std::string& address) {
        return std::ranges::find(assetsList, address) == assetsList.end();
    });
    if (missed)
        Log::Warn(
            "CDN: the list was made before the server's catalogue was known and lacks what it names; not "
            "recorded, so the next request lists it anew");
    return missed;
}

std::vector<std::string> AssetDownloader::ListNow() const {
    switch (assetType) {
        case HDAssetType::Normal:
            return CDNU::GetModuleAssetPathList(moduleType);
        case HDAssetType::SceneCore:
            return CDNU::GetSceneAssetPathList_Core(sceneId);
        case HDAssetType::SceneHD:
            return CDNU::GetSceneAssetPathList_NotCore(sceneId);
    }
    return {};
}

void AssetDownloader::OnDowloadFinish(bool isAllCompleted) {
    state = isAllCompleted ? DownloadState::Successed : DownloadState::Failed;
    // What came is loadable by address from now on: a callback may open the module's window at once.
    if (isAllCompleted && RemotePathU::Catalog()) AddressU::RefreshAddressCatalog();
    // Told before anything is recorded, so a callback asking after this module still hears it is missing.
    downloadCallback(isAllCompleted);
    if (!isAllCompleted) return;
    if (assetType == HDAssetType::SceneHD && sceneId != -1)
        CDNMgr::SetSceneDownloadFinish_HD(sceneId, sceneIsLaunchLoad);
    else if (assetType == HDAssetType::SceneCore && sceneId != -1)
        CDNMgr::SetSceneDownloadFinish_Core(sceneId, sceneIsLaunchLoad);
    else if (assetType == HDAssetType::Normal && moduleType != HDModuleType::None)
        CDNMgr::SetDownloadFinish(moduleType, false);
}

// --- class-wide records -------------------------------------------------------------------------------------------

CDNMgr& CDNMgr::Instance() {
    if (CDNMgr* manager = instance()) return *manager;
    World& world = CoreState::Current().GetEngine()->GetWorld();
    return world.CreateNode("CDNMgr", &world.PersistentRoot()).Add<CDNMgr>();
}

RemoteCatalog* CDNMgr::Catalog() {
    // Where downloaded files are kept, inside the data folder, and the last catalogue beside them: outside the
    // folder, which the store reads for assets.
    constexpr const char* kDownloadFolder = "Downloads";
    constexpr const char* kKeptCatalogue = "catalog.json";
    if (catalog_ || !IsRemote()) return catalog_.get();
    Engine& engine = *CoreState::Current().GetEngine();
    RemoteCatalog::Options options;
    options.loadPath = RemotePath();
    options.folder = (engine.DataFolder() / kDownloadFolder).string();
    options.keptFile = (engine.DataFolder() / kKeptCatalogue).string();
    catalog_ = std::make_shared<RemoteCatalog>(engine.Http(), RealFileSystem(), engine.Assets(), options);
    // Everything the server holds is known by address from now on, so that the lists built next can name it.
    RemoteCatalog* made = catalog_.get();
    made->SetListener([made] { AddressU::SetRemoteAddresses(made->Addresses()); });
    AddressU::SetRemoteAddresses(made->Addresses());
    return catalog_.get();
}

bool CDNMgr::IsCatalogKnown() {
    RemoteCatalog* catalog = RemotePathU::Catalog();
    return !catalog || catalog->HasCatalog();
}

Routine CDNMgr::RefreshCatalog() {
    RemoteCatalog* catalog = Catalog();
    if (!catalog || catalog->IsFresh() || !Network()) co_return;
    if (refreshingCatalog_) {
        while (refreshingCatalog_) co_await NextFrame();
        co_return;
    }
    // Once a run: once both servers have had their try, nobody waits for it again; tasks judge by the kept copy, or,
    // with none, ask for the catalogue as part of each address's own attempts.
    if (catalogAsked_) co_return;
    catalogAsked_ = true;
    refreshingCatalog_ = true;
    Log::Info("CDN: asking the server for its catalogue");
    auto arrived = std::make_shared<bool>(false);
    co_await AssetDownloader::TryDownload({}, arrived);
    if (!*arrived) {
        Log::Warn("CDN: the catalogue did not come; trying the other server");
        RemotePathU::Instance().TogglePath();
        co_await AssetDownloader::TryDownload({}, arrived);
    }
    if (!*arrived)
        Log::Warn("CDN: no fresh catalogue in this run; {}",
                  catalog->HasCatalog() ? "the kept copy stands" : "none is known");
    refreshingCatalog_ = false;
}

std::string CDNMgr::RemotePath() { return RemotePathU::BaseAddress(CDNBase::ReleaseFirst); }

bool CDNMgr::IsRemote() { return !RemotePath().empty(); }

bool CDNMgr::IsDownloadFinish(HDModuleType moduleType) {
    return !IsRemote() || Contains(S().mFinishList_Module, std::string(EnumName(moduleType)));
}

bool CDNMgr::IsSceneDownloadFinish_Core(int32_t id) { return !IsRemote() || Contains(S().mFinishList_SceneCore, id); }

bool CDNMgr::IsSceneDownloadFinish_HD(int32_t id) { return !IsRemote() || Contains(S().mFinishList_SceneHD, id); }

bool CDNMgr::IsNeedShowSceneLoadAlert() { return !IsSceneDownloadFinish_Core(DressChapter()); }

bool& CDNMgr::isNeedShowSceneLoadAlert() { return S().needShowSceneLoadAlert; }

const std::vector<std::string>& CDNMgr::FinishList_Module() { return S().mFinishList_Module; }
const std::vector<int32_t>& CDNMgr::FinishList_SceneCore() { return S().mFinishList_SceneCore; }
const std::vector<int32_t>& CDNMgr::FinishList_SceneHD() { return S().mFinishList_SceneHD; }

void CDNMgr::Init() {
    LoadDownloadFinishList();
    LoadDownloadFinishSceneList();
    // Making the catalogue puts the download folder in front of the store's roots, so that the modules recorded in
    // an earlier run are read from what it fetched, before anything new is asked of the server; and it reads the
    // catalogue kept from that run. Both join the known-asset list as the catalogue is made. The server's is asked
    // for at once, in the background: with a copy kept, tasks judge by it meanwhile and those that come after the
    // answer by the fresh one; with none kept, the lists built once it is in can name what only the server holds.
    if (!RemotePathU::Catalog()) return;
    if (Network()) Instance().StartRoutine(Instance().RefreshCatalog());
}

void CDNMgr::LoadDownloadFinishList() {
    std::string text = Read(DownloadRecord::Module);
    Log::Info("CDN: load download finish List: {}", text);
    auto& list = S().mFinishList_Module;
    list.clear();
    if (!text.empty())
        for (auto& piece : StrU::Split_Safe(text, '_')) list.push_back(std::move(piece));
    std::sort(list.begin(), list.end());
}

void CDNMgr::LoadDownloadFinishSceneList() {
    CDNState& state = S();
    state.mFinishList_SceneCore = ReadIds(Read(DownloadRecord::SceneCore));
    state.mFinishList_SceneHD = ReadIds(Read(DownloadRecord::SceneHD));
    bool added = false;
    for (int32_t id = 1; id <= kShippedChapters; ++id) {
        if (Contains(state.mFinishList_SceneCore, id)) continue;
        SetSceneDownloadFinish_Core(id, true);
        added = true;
    }
    if (!added) return;
    std::sort(state.mFinishList_SceneCore.begin(), state.mFinishList_SceneCore.end());
    SaveDownloadFinishSceneList();
}

void CDNMgr::SaveDownloadFinishList() { Write(DownloadRecord::Module, JoinList(S().mFinishList_Module)); }

void CDNMgr::SaveDownloadFinishSceneList() {
    Write(DownloadRecord::SceneCore, JoinList(S().mFinishList_SceneCore));
    Write(DownloadRecord::SceneHD, JoinList(S().mFinishList_SceneHD));
}

void CDNMgr::ClearDownloadFinishList() {
    Log::Info("CDN: clear download finish list");
    Write(DownloadRecord::Module, "");
    Write(DownloadRecord::SceneCore, "");
    Write(DownloadRecord::SceneHD, "");
}

void CDNMgr::SetDownloadFinish(HDModuleType moduleType, bool isInit) {
    auto& list = S().mFinishList_Module;
    std::string name(EnumName(moduleType));
    if (!Contains(list, name)) list.push_back(name);
    if (isInit) return;
    std::sort(list.begin(), list.end());
    SaveDownloadFinishList();
}

void CDNMgr::SetSceneDownloadFinish_Core(int32_t id, bool isLaunch) {
    Log::Info("Scene Core download success, sceneId: {}", id);
    auto& list = S().mFinishList_SceneCore;
    if (!Contains(list, id)) list.push_back(id);
    if (isLaunch) {
        // Reaches the store with the next save of the chapter records.
        if (CDNMgr* manager = instance()) manager->mCheckDownloadLaunchHelpSceneDone = true;
        return;
    }
    std::sort(list.begin(), list.end());
    SaveDownloadFinishSceneList();
}

void CDNMgr::SetSceneDownloadFinish_HD(int32_t id, bool isLaunch) {
    Log::Info("Scene HD download success, sceneId: {}", id);
    auto& list = S().mFinishList_SceneHD;
    if (!Contains(list, id)) list.push_back(id);
    if (isLaunch) return;
    std::sort(list.begin(), list.end());
    SaveDownloadFinishSceneList();
}

// --- requests --------------------------------------------------------------------------------------------------------

void CDNMgr::Enqueue(std::shared_ptr<AssetDownloader> task, bool atFront) {
    if (atFront)
        downloadQueue.push_front(std::move(task));
    else
        downloadQueue.push_back(std::move(task));
    if (downloadQueue.size() == 1) StartRoutine(StartAllDownloadTask());
}

void CDNMgr::AddDownloadTask(HDModuleType moduleType, DownloadCallback downloadCallback, bool /*isPriority*/) {
    if (IsDownloadFinish(moduleType)) {
        downloadCallback(true);
        return;
    }
    if (!Network()) {
        downloadCallback(false);
        return;
    }
    auto task = std::make_shared<AssetDownloader>();
    task->assetType = HDAssetType::Normal;
    task->moduleType = moduleType;
    task->listedWithoutCatalog = !IsCatalogKnown();
    task->AddAssetPaths(task->ListNow());
    task->SetDownloadFinishCB(std::move(downloadCallback));
    Enqueue(std::move(task), false);
}

void CDNMgr::AddSceneDownloadTask_Core(int32_t sceneId, DownloadCallback downloadCallback, bool isPriority,
                                       bool isLaunch) {
    if (IsSceneDownloadFinish_Core(sceneId)) {
        downloadCallback(true);
        return;
    }
    if (!Network()) {
        downloadCallback(false);
        if (isLaunch) mCheckDownloadLaunchHelpSceneDone = true;
        return;
    }
    auto task = std::make_shared<AssetDownloader>();
    task->assetType = HDAssetType::SceneCore;
    task->sceneId = sceneId;
    task->sceneIsLaunchLoad = isLaunch;
    task->listedWithoutCatalog = !IsCatalogKnown();
    task->AddAssetPaths(task->ListNow());
    task->SetDownloadFinishCB(std::move(downloadCallback));
    Enqueue(std::move(task), isPriority);
}

// A chapter's high-resolution art has no list, so with a network nothing is queued for it.
void CDNMgr::AddSceneDownloadTask_HD(int32_t sceneId, const DownloadCallback& downloadCallback, bool /*isPriority*/,
                                     bool isLaunch) {
    if (IsSceneDownloadFinish_HD(sceneId)) {
        downloadCallback(true);
        return;
    }
    if (!Network()) {
        downloadCallback(false);
        if (isLaunch) mCheckDownloadLaunchHelpSceneDone = true;
    }
}

void CDNMgr::DownloadScene_Current() {
    mCheckDownloadLaunchHelpSceneDone = false;
    if (!Network()) {
        mCheckDownloadLaunchHelpSceneDone = true;
        return;
    }
    int32_t id = DressChapter();
    if (id <= kShippedChapters || IsSceneDownloadFinish_Core(id)) {
        Log::Info("CDN: Task Already Finish, Scene: {0}", id);
        mCheckDownloadLaunchHelpSceneDone = true;
    } else {
        Log::Info(" Begin to download scene asset, sceneId: {}", id);
        if (IsCatalogKnown())
            AddSceneDownloadTask_Core(id, {}, true, true);
        else
            StartRoutine(QueueLaunchChapterAfterCatalog(id));
        Ref<CDNMgr> self(this);
        DelayCallU::DelayCall(kLaunchWaitSeconds, [self] {
            if (CDNMgr* manager = self.Get()) manager->mCheckDownloadLaunchHelpSceneDone = true;
        });
    }
    AddSceneDownloadTask_HD(id, {}, false, false);
}

Routine CDNMgr::QueueLaunchChapterAfterCatalog(int32_t sceneId) {
    co_await RefreshCatalog();
    AddSceneDownloadTask_Core(sceneId, {}, true, true);
}

void CDNMgr::DownloadScene_Next2() {
    if (!Network()) return;
    int32_t current = DressChapter();
    for (int64_t id = int64_t{current} + 1; id <= int64_t{current} + 2 && id <= kLastChapter; ++id) {
        AddSceneDownloadTask_Core(static_cast<int32_t>(id), {}, true, false);
        AddSceneDownloadTask_HD(static_cast<int32_t>(id), {}, false, false);
    }
}

void CDNMgr::AddTaskByLaunch_Release() {
    AddDownloadTask(HDModuleType::CoreHD);
    AddDownloadTask(HDModuleType::NewFriendTask);
}

void CDNMgr::AddTaskByLaunch_Dev() {
    for (HDModuleType module : {HDModuleType::CoreHD, HDModuleType::UnlockElement, HDModuleType::NewFriendTask,
                                HDModuleType::NewbieSale, HDModuleType::CupRank, HDModuleType::WaterChallenge})
        AddDownloadTask(module);
    for (int32_t chapter = kShippedChapters + 1; chapter <= kLastChapter; ++chapter)
        AddSceneDownloadTask_Core(chapter, {}, false, false);
}

// One task at a time, head first; a task is dropped from the queue (wherever priority insertions moved it) when its
// routine ends.
Routine CDNMgr::StartAllDownloadTask() {
    co_await NextFrame();
    while (!downloadQueue.empty()) {
        std::shared_ptr<AssetDownloader> task = downloadQueue.front();
        co_await task->StartDownload();
        downloadQueue.remove(task);
        if (task->state == DownloadState::Successed)
            ObserverMgr::Notify_WithArray("UpdateActivityBtn_OnDownload", task->moduleType);
    }
    Log::Info("全部CDN下载任务执行完毕!!!");
}

}  // namespace vr
