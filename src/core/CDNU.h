// Where downloaded modules come from and what each holds. RemotePathU keeps which of the two content servers is in
// use: after a failed attempt the download switches every later load to the other by rewriting the beginning of
// its location. CDNU builds, per module and per dress-up chapter, the addresses whose files make up the module.
#pragma once
#include "core/Answer.h"
#include "core/ModuleTypes.h"
#include "core/Singleton.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class RemoteCatalog;

// The four base addresses: a setting's host joined with its fixed path. A developer build without a development
// server of its own ("cdnDev") uses the release pair.
enum class CDNBase : int32_t { ReleaseFirst, ReleaseSecond, DevFirst, DevSecond };

// Made on first use (Instance()); making it hooks TransformURL into the download's location transforms.
class RemotePathU : public SingletonClass<RemotePathU> {
public:
    // The base address, empty when its host is not set.
    static std::string BaseAddress(CDNBase base);
    // The backup server is in use (for this run only).
    static bool togglePath();

    void TogglePath();
    // The location to load for a location id: unchanged until a failure, then with the primary address of the
    // build's pair replaced by its backup; a location of anything else is never rewritten.
    static std::string TransformURL(std::string_view location);

    // The remote catalogue, made on first use once a server is set; null without one.
    static RemoteCatalog* Catalog();

protected:
    void OnInstance() override;
};

struct CDNU {
    // A module the list below does not name holds what its feature registered in moduleAssets.
    static std::vector<std::string> GetModuleAssetPathList(HDModuleType moduleType);
    static std::vector<std::string> GetSceneAssetPathList_Core(int32_t chapterId);
    // A chapter's high-resolution art has no list.
    static std::vector<std::string> GetSceneAssetPathList_NotCore(int32_t chapterId);

    static std::vector<std::string> GetModuleAssetPathList_NewBieGift();
    static std::vector<std::string> GetModuleAssetPathList_WeekendGift();
    static std::vector<std::string> GetModuleAssetPathList_WeekendGift_Friday();
    static std::vector<std::string> GetModuleAssetPathList_SuperColor();
    static std::vector<std::string> GetModuleAssetPathList_UnlockElement();
    static std::vector<std::string> GetModuleAssetPathList_NewFriendTask();
    static std::vector<std::string> GetModuleAssetPathList_CupRank();
    static std::vector<std::string> GetModuleAssetPathList_WaterChallenge();
    static std::vector<std::string> GetModuleAssetPathList_Merge();
    static std::vector<std::string> GetModuleAssetPathList_Merge_Halloween();
    static std::vector<std::string> GetModuleAssetPathList_Merge_ThanksgivingDay();
    static std::vector<std::string> GetModuleAssetPathList_BattlePass();
    static std::vector<std::string> GetModuleAssetPathList_BattlePass_Halloween();
    static std::vector<std::string> GetModuleAssetPathList_BattlePass_ThanksgivingDay();
    static std::vector<std::string> GetModuleAssetPathList_BattlePass_Christmas();

    // What a feature adds to its module's list from its own configuration (the water challenge's pictures and
    // templates), or the whole list of a module that the fixed lists do not name; each feature answers for itself.
    static inline constinit AnswerBy<HDModuleType, std::vector<std::string>()> moduleAssets{};
    // A chapter's core art, as the dress-up's configuration and the story name it.
    static inline constinit Answer<std::vector<std::string>(int32_t)> chapterCoreAssets{};
};

}  // namespace vr
