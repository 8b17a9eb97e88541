/*
 * Turns an outfit id into its kind, and from the kind and id into the addresses of its part art,
 * icon and effect, then uses those addresses to preload art and to list what a chapter's download
 * must hold. Nothing is cached here: each question about what she wears reads the current chapter,
 * the running story and the finished outfits afresh, so the answers change with that state. The
 * preloads of starting clothes and blemishes filter a chapter's table through those answers. The
 * download list at the end works from the chapter id it is given instead, so that it stays the
 * same whatever is playing.
 */
#include "meta/dress/DressU.h"

#include "app/AudioMgr.h"
#include "app/player/PlayerData.h"
#include "core/AddressU.h"
#include "core/CDNMgr.h"
#include "core/CDNU.h"
#include "core/DelayCallU.h"
#include "core/PathU.h"
#include "core/QMC.h"
#include "engine/base/Log.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressLogic.h"
#include "meta/dress/StoryConfig.h"
#include "meta/dress/StoryLogic.h"

#include <algorithm>
#include <array>

namespace vr {
namespace {

// The order here is the order in which every list of layers, preload queue and download list built
// from it names the variants.
constexpr std::array<std::string_view, 4> kLayerSuffixes = {"_back", "_front", "_close", "_middle"};

}  // namespace

// The bare path is never in the result, and whether it exists is not looked at: callers test it
// themselves, so an item drawn only through its layers still gets them.
std::vector<std::string> DressU::GetRolePartPrefabPathList_OtherLayer(std::string_view path) {
    std::vector<std::string> list;
    for (std::string_view suffix : kLayerSuffixes) {
        std::string layer = std::string(path).append(suffix);
        if (AssetU::IsAssetExist(layer)) list.push_back(std::move(layer));
    }
    return list;
}

bool DressU::NotNeedRolePartRes(int32_t dressId) {
    DressItemType type = GetDressType(dressId);
    return type == DressItemType::Perfume || type == DressItemType::Review;
}

bool DressU::IsFaceSpecialPart(DressItemType type) {
    using enum DressItemType;
    return type == FaceWash_Scene1 || type == RemoveAcne || type == FaceWash || type == FaceMask || type == FaceClean ||
           type == EyeMask;
}

bool DressU::IsNeedScaleHead(DressItemType type) {
    using enum DressItemType;
    auto value = static_cast<int32_t>(type);
    // Both ends belong to the range, which goes by the enum's numeric values: a kind added or
    // renumbered between 100 and 108 zooms to the head without being named below.
    if (value >= 100 && value <= 108) return true;
    return type == FaceClean || type == EyeMask || type == Hair || type == Necklace || type == HairAppend ||
           type == Brooch || type == Earrings;
}

bool DressU::IsNeedScaleHand(DressItemType type) {
    return type == DressItemType::Bracelet || type == DressItemType::NailColor;
}

bool DressU::IsRightBag(int32_t dressId) { return dressId >= 211004 && dressId <= 211006; }

std::string DressU::GetIconPath(int32_t dressId) {
    std::string dir = GetDirName(dressId);
    // Drops the folder's closing slash: 201009 gives "201/", hence
    // "NotAtlas/Dress_RolePartIcon/201". GetIconFullPath keeps the slash, since the icon's name
    // follows it there.
    dir.pop_back();
    return "NotAtlas/Dress_RolePartIcon/" + dir;
}

std::string DressU::GetIconName(int32_t dressId) { return std::to_string(dressId) + "_Icon"; }

std::string DressU::GetIconFullPath(int32_t dressId) {
    return "Textures/NotAtlas/Dress_RolePartIcon/" + GetDirName(dressId) + GetIconName(dressId);
}

std::string_view DressU::GetNameSuffix(DressItemType type) {
    using enum DressItemType;
    bool whole = type == RemoveAcne || type == FaceMask || type == Perfume || type == FaceClean || type == EyeMask ||
                 type == Review;
    return whole ? "Effect" : "Particle";
}

std::string DressU::GetEffectPath(int32_t dressId) {
    DressItemType type = GetDressType(dressId);
    std::string path = "Effects/Particle/UI/Dress/";
    // The enumerator's own name is part of the address, so renaming a DressItemType value changes
    // which effect is asked for. The "_Right" of a right-hand bag comes after the suffix, at the
    // very end.
    path.append(EnumName(type)).append(GetNameSuffix(type));
    if (IsRightBag(dressId)) path += "_Right";
    return path;
}

std::vector<int32_t> DressU::GetShowDressIdList() {
    int32_t chapter = PlayerData::Instance().DressChapterId();
    StoryLogic* story = StoryLogic::Live();
    // Comes before the download test, so in the start story of such a chapter the work outfit is
    // answered even while the chapter's art is still missing.
    if (story && story->storyType == StoryType::DressStart && IsChapterUseFixedWorkDress(chapter))
        return DressConfig::Instance().workDressIdList;
    if (!CDNMgr::IsSceneDownloadFinish_Core(chapter)) return {};
    DressLogic& logic = DressLogic::Instance();
    // Must run before the list is read on the next line. The caller gets a copy, which later
    // refreshes do not touch.
    logic.RefreshFinishedDressIdList();
    return *logic.finishedDressIdList;
}

std::vector<DressItemType> DressU::GetShowDressTypeList() {
    std::vector<DressItemType> types;
    // One kind per worn id, in the same order, with repeats kept; the callers below only search
    // it.
    for (int32_t id : GetShowDressIdList()) types.push_back(GetDressType(id));
    return types;
}

namespace {

// From chapter 3 on the art comes in a download; until it is here the chapter shows its starting look alone.
bool ChapterArtMissing() {
    int32_t chapter = PlayerData::Instance().DressChapterId();
    return chapter > CDNMgr::kShippedChapters && !CDNMgr::IsSceneDownloadFinish_Core(chapter);
}

bool Shows(const std::vector<DressItemType>& shown, DressItemType type) {
    return std::ranges::find(shown, type) != shown.end();
}

}  // namespace

bool DressU::CanAddFaceUgly(DressItemType type) {
    // Without this test, missing art would mean an empty list of worn outfits, every treatment
    // would look undone, and blemishes that are not there yet would be asked for.
    if (ChapterArtMissing()) return false;
    return !Shows(GetShowDressTypeList(), type);
}

bool DressU::CanReplaceOriginDress(DressItemType type) {
    // The worn list alone does not settle this: in a work outfit chapter's start story it is
    // filled even when the art is missing. Answering false keeps the starting clothes on her until
    // the download is here.
    if (ChapterArtMissing()) return false;
    std::vector<DressItemType> shown = GetShowDressTypeList();
    bool clothes = type == DressItemType::UpCloth || type == DressItemType::DownCloth;
    // Works one way only: a worn set hides a starting top or bottom, but a worn top does not hide
    // a starting set, which only another set replaces.
    if (clothes && Shows(shown, DressItemType::SetCloth)) return true;
    return Shows(shown, type);
}

void DressU::LoadRolePart(const AssetQueuePtr& assetQueue, std::string_view path) {
    if (AssetU::IsAssetExist(path)) AssetUEx_AssetQueue::LoadAsset(assetQueue, path);
    for (const std::string& layer : GetRolePartPrefabPathList_OtherLayer(path))
        AssetUEx_AssetQueue::LoadAsset(assetQueue, layer);
}

void DressU::LoadRolePart(BaseMono& owner, std::string_view path) {
    if (AssetU::IsAssetExist(path)) AssetUEx::LoadAsset(owner, path, {});
    for (const std::string& layer : GetRolePartPrefabPathList_OtherLayer(path)) AssetUEx::LoadAsset(owner, layer, {});
}

namespace {

// The current chapter, quietly absent: the preloads of a chapter the table lacks load nothing (the screens that
// show it say so).
DressChapterPtr PreloadChapter() {
    // Find gives null for a chapter the table lacks, and that becomes a null chapter, which both
    // loaders below test before use.
    const DressChapterPtr* chapter =
        DressConfig::Instance().dressConfigDic.Find(PlayerData::Instance().DressChapterId());
    return chapter ? *chapter : nullptr;
}

void LoadOrigin(const AssetQueuePtr& queue, bool all) {
    DressChapterPtr chapter = PreloadChapter();
    if (!chapter) return;
    // With `all` set the worn outfits are not consulted. Otherwise each id asks again, and each
    // asking rebuilds the worn list.
    for (int32_t id : chapter->originDressIdList)
        if (all || !DressU::CanReplaceOriginDress(DressU::GetDressType(id)))
            DressU::LoadRolePart(queue, ResScaleU::GetDressRolePartPrefabPath(id));
}

void LoadFaceUgly(const AssetQueuePtr& queue, bool all) {
    DressChapterPtr chapter = PreloadChapter();
    if (!chapter) return;
    for (const auto& step : chapter->stepConfigList) {
        // The step's first outfit stands for the whole step: its kind tells whether this is a face
        // treatment, and its part is the only one of the step that is queued.
        int32_t first = step->FirstDressId();
        DressItemType type = DressU::GetDressType(first);
        if (!DressU::IsFaceSpecialPart(type)) continue;
        if (all || DressU::CanAddFaceUgly(type))
            DressU::LoadRolePart(queue, ResScaleU::GetDressRolePartPrefabPath(first));
    }
}

}  // namespace

void DressU::LoadOriginDressRes(const AssetQueuePtr& queue) { LoadOrigin(queue, false); }
void DressU::LoadOriginDressRes_All(const AssetQueuePtr& queue) { LoadOrigin(queue, true); }
void DressU::LoadFaceUglyRes(const AssetQueuePtr& queue) { LoadFaceUgly(queue, false); }
void DressU::LoadFaceUglyRes_All(const AssetQueuePtr& queue) { LoadFaceUgly(queue, true); }

void DressU::LoadFinishedDressRes(const AssetQueuePtr& queue) {
    DressLogic& logic = DressLogic::Instance();
    logic.RefreshFinishedDressIdList();
    // Perfume and the review can be among the finished ids but have no part to load, so they are
    // passed over.
    for (int32_t id : *logic.finishedDressIdList)
        if (!NotNeedRolePartRes(id)) LoadRolePart(queue, ResScaleU::GetDressRolePartPrefabPath(id));
}

namespace {

constexpr std::string_view kFaceWashSound = "MainScene/Dress_FaceWash";
constexpr std::string_view kRemoveAcneSound = "MainScene/Dress_RemoveAcne";
constexpr std::string_view kPerfumeSound = "MainScene/Dress_Perfume";
constexpr std::string_view kFinishSound = "MainScene/Dress_Finish";
// The dabs of the acne cream and the two sprays of the perfume, in frames of the effect.
constexpr std::array kAcneDabFrames = {12, 34, 62, 94, 130, 156, 180};
constexpr std::array kPerfumeSprayFrames = {32, 112};
constexpr float kPerfumeFinishSeconds = 3;

void PlayLater(std::string_view sound, float seconds) {
    // The sound plays after this function has returned, so the callback owns a copy of the name
    // rather than a view of the caller's text.
    std::string name(sound);
    DelayCallU::DelayCall(seconds, [name] { AudioMgr::PlaySound(name, 1); });
}

}  // namespace

void DressU::PlayDressSound(DressItemType type) {
    using enum DressItemType;
    switch (type) {
        case FaceWash_Scene1:
        case FaceWash:
        case FaceClean:
            AudioMgr::PlaySound(kFaceWashSound, 1);
            return;
        case RemoveAcne:
            // All the beats are scheduled at once, each counted from this call and not from the
            // beat before: the dab at frame 62 sounds 62 * QMC::kFrameTime seconds from now. No
            // handle is kept, so nothing here can call them back if the effect ends early.
            for (int frame : kAcneDabFrames) PlayLater(kRemoveAcneSound, static_cast<float>(frame) * QMC::kFrameTime);
            return;
        case Perfume:
            for (int frame : kPerfumeSprayFrames) PlayLater(kPerfumeSound, static_cast<float>(frame) * QMC::kFrameTime);
            // Perfume gets the finish sound as well, but 3 seconds late so that it follows the
            // sprays; the kinds under default play it at once, and the washes and the acne cream
            // do not play it here.
            PlayLater(kFinishSound, kPerfumeFinishSeconds);
            return;
        default:
            AudioMgr::PlaySound(kFinishSound, 1);
    }
}

std::vector<std::string> DressU::GetWorkDressResPathList() {
    std::vector<std::string> list;
    for (int32_t id : DressConfig::Instance().workDressIdList) {
        std::string part = ResScaleU::GetDressRolePartPrefabPath(id);
        if (AssetU::IsAssetExist(part)) list.push_back(part);
        // The loop keeps the returned list alive until it ends, so its strings can be moved out
        // instead of copied.
        for (auto& layer : GetRolePartPrefabPathList_OtherLayer(part)) list.push_back(std::move(layer));
    }
    return list;
}

namespace {

// Takes the source by value: a list fresh from a function is moved in and its strings are moved
// on, while a caller's named list would be copied and left whole.
void Append(std::vector<std::string>& to, std::vector<std::string> from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// A dress item's part template and its layers, each only when it exists.
void AddPartArt(std::vector<std::string>& list, int32_t dressId) {
    std::string part = ResScaleU::GetDressRolePartPrefabPath(dressId);
    if (AssetU::IsAssetExist(part)) list.push_back(part);
    Append(list, DressU::GetRolePartPrefabPathList_OtherLayer(part));
}

// What a chapter's core download holds: the starting outfit's parts, each step's parts and icons, the work outfit of
// the chapters that use one, and the pictures of the chapter's start and finish stories.
std::vector<std::string> ChapterCoreArt(int32_t chapterId) {
    std::vector<std::string> list;
    DressChapterPtr chapter = DressConfig::Instance().GetChapterConfig(chapterId);
    if (!chapter) return list;
    for (int32_t id : chapter->originDressIdList) AddPartArt(list, id);
    for (const auto& step : chapter->stepConfigList) {
        // Every outfit the step offers is listed, not just the first or the chosen one, since the
        // player may pick any of them.
        for (int32_t id : step->dressIdList) {
            // Skips the icon along with the part, so perfume and the review add nothing to the
            // list.
            if (DressU::NotNeedRolePartRes(id)) continue;
            AddPartArt(list, id);
            // Added without an existence test, unlike the parts: each outfit with part art is
            // expected to have its icon.
            list.push_back(DressU::GetIconFullPath(id));
        }
    }
    if (DressU::IsChapterUseFixedWorkDress(chapterId)) Append(list, DressU::GetWorkDressResPathList());
    // The chapter's own stories, both of them: a list that followed the story playing at the moment would change
    // between the asking and the checking, and a download checked against a changed list is never recorded.
    const StoryChapterConfig* stories = StoryConfig::Instance().GetStoryConfig(chapterId);
    // A chapter without stories still returns the outfit art gathered so far.
    if (!stories) return list;
    for (const auto* events : {&stories->dressStartEventList, &stories->dressFinishEventList})
        for (const StoryEventConfig& event : *events) {
            // An event may name a background, a role picture, both or neither; an empty id is
            // skipped because it would leave an address ending in a slash. A picture used by
            // several events is listed once for each.
            if (!event.bgId.empty())
                list.push_back("Textures/" + ResScaleU::GetStoryBgPath(event.bgId) + "/" + event.bgId);
            if (!event.rolePicId.empty())
                list.push_back("Textures/" + ResScaleU::GetStoryRolePath() + "/" + event.rolePicId);
        }
    return list;
}

}  // namespace

// ChapterCoreArt is local to this file, so this line is what offers it to CDNU; its signature has
// to keep matching what chapterCoreAssets expects.
VR_ANSWER(CDNU::chapterCoreAssets, &ChapterCoreArt)

}  // namespace vr
