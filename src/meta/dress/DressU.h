// Small rules of the dress-up: an outfit's kind and what its kind asks of the view, the addresses of its part
// template (with its layer variants), its icon and its effect, which outfits the model wears now and which of them
// cover her starting outfit, the preloads of the screens that show her, her dressing sounds, and the dress-up guide.
#pragma once
#include "core/AssetQueue.h"
#include "core/DressTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class BaseMono;
class Node;

struct DressU {
    // --- Kinds ----------------------------------------------------------------------------------------------------
    static DressItemType GetDressType(int32_t dressItemId) { return DressItemKind(dressItemId); }
    // The face treatments, whose art is the blemish that their task removes.
    static bool IsFaceSpecialPart(DressItemType type);
    // Perfume and the review have no part art.
    static bool NotNeedRolePartRes(int32_t dressId);
    // The view zooms to the head, or to the hand, while the kind is dressed; never both.
    static bool IsNeedScaleHead(DressItemType type);
    static bool IsNeedScaleHand(DressItemType type);
    // The bags carried on the right, whose effect has a mirrored copy.
    static bool IsRightBag(int32_t dressId);
    // The chapters whose start story shows the model in her work outfit.
    static bool IsChapterUseFixedWorkDress(int32_t chapterId) { return chapterId == 7 || chapterId == 9; }

    // --- Addresses ------------------------------------------------------------------------------------------------
    // "Common/" for the shared items, else the kind's number and "/".
    static std::string GetDirName(int32_t dressId) { return DressItemFolder(dressId); }
    // The icon's picture folder ("NotAtlas/Dress_RolePartIcon/201") and name ("201009_Icon").
    static std::string GetIconPath(int32_t dressId);
    static std::string GetIconName(int32_t dressId);
    static std::string GetIconFullPath(int32_t dressId);
    // The kind's effect when an outfit is put on: "Effects/Particle/UI/Dress/HairParticle".
    static std::string GetEffectPath(int32_t dressId);
    // "Effect" for the kinds whose effect is a whole animation, "Particle" for the rest.
    static std::string_view GetNameSuffix(DressItemType type);
    // The layer variants of a part template that exist: "_back", "_front", "_close" and "_middle", in that order.
    static std::vector<std::string> GetRolePartPrefabPathList_OtherLayer(std::string_view path);
    // The work outfit's part templates that exist, each followed by its layer variants.
    static std::vector<std::string> GetWorkDressResPathList();

    // --- What she wears -------------------------------------------------------------------------------------------
    // The work outfit during the start story of a chapter that uses it; else the current chapter's chosen outfits
    // once its art is here; else none.
    static std::vector<int32_t> GetShowDressIdList();
    static std::vector<DressItemType> GetShowDressTypeList();
    // The untreated face part of this kind must be drawn: its task is not done (false while the chapter's art is
    // missing, from chapter 3).
    static bool CanAddFaceUgly(DressItemType type);
    // A worn outfit covers the starting outfit of this kind (a set covers the top and the bottom).
    static bool CanReplaceOriginDress(DressItemType type);

    // --- Preloads -------------------------------------------------------------------------------------------------
    // Queues the part template when it exists, then each of its layer variants that exists.
    static void LoadRolePart(const AssetQueuePtr& assetQueue, std::string_view path);
    // The same loads, held by the owner.
    static void LoadRolePart(BaseMono& owner, std::string_view path);
    // The starting outfit's parts that no worn outfit covers; every one of them; the blemishes still to treat; all
    // the chapter's blemishes; the worn outfits.
    static void LoadOriginDressRes(const AssetQueuePtr& queue);
    static void LoadOriginDressRes_All(const AssetQueuePtr& queue);
    static void LoadFaceUglyRes(const AssetQueuePtr& queue);
    static void LoadFaceUglyRes_All(const AssetQueuePtr& queue);
    static void LoadFinishedDressRes(const AssetQueuePtr& queue);

    // --- Sounds ---------------------------------------------------------------------------------------------------
    // The sound of dressing a kind; some play in several beats over the effect.
    static void PlayDressSound(DressItemType type);

    // --- The dress-up guide ---------------------------------------------------------------------------------------
    // Opens the guide at the step, pointing at the node.
    static void ShowDressGuide(DressGuideStep guideStep, Node* highLightChild);
    // Closes the guide window when it is open.
    static void HideDressGuide();
};

}  // namespace vr
