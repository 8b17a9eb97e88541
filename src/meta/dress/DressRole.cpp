/*
 * Dresses the character model by turning outfit ids into prefab parts under the model's layer
 * holders, and plays the effects of trying on and confirming an outfit. AddToRolePartDic has to
 * register a kind's holders before RefreshRolePart can empty and fill them; a full redress clears
 * everything, puts on the chapter's original look and then the finished outfits. Parts may arrive
 * after they were asked for, so wantedParts keeps the latest request of each holder and decides
 * whether an arriving part stays. While the model is enabled, ObserverMgr events drive the
 * previews, resets and refreshes; confirming an outfit starts a chain of effects that ends in the
 * dialogue check.
 */
#include "meta/dress/DressRole.h"

#include "app/AudioMgr.h"
#include "app/player/PlayerData.h"
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/CDNMgr.h"
#include "core/CosmeticRandom.h"
#include "core/DelayCallU.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressU.h"
#include "meta/dress/scene/DressPerfumeEffect.h"
#include "meta/dress/scene/DressSceneUI.h"
#include "ui/tween/SceneBits.h"
#include "ui/tween/TweenMakeU.h"

#include <array>
#include <utility>
#include <vector>

namespace vr {

VR_REGISTER_COMPONENT(DressRole)

namespace {

constexpr std::string_view kEffectFolder = "Effects/Particle/UI/Dress/";
constexpr std::string_view kFinishSound = "MainScene/Dress_Finish";
// An effect that has no timer of its own is let go after this long.
constexpr float kDefaultEffectTime = 2;
// A treated blemish fades out over this long from the moment the treatment takes it, while the treatment's glow and
// sparkles are over the face, rather than vanishing between two frames.
constexpr float kBlemishFade = 0.4f;
// An outfit tried on crosses over from the one it replaces in this long, under the kind's sparkles, rather than
// changing between two frames before the sparkles have risen.
constexpr float kTryOnFade = 0.25f;

// The layers a kind draws on, each a holder of the model: main, back, middle, front.
struct KindHolders {
    DressItemType kind;
    // Pointers to members, so that one table serves every DressRole: each model applies them to
    // itself. A null pointer means that the kind does not draw on that layer.
    Ref<Node> DressRole::*main;
    Ref<Node> DressRole::*back;
    Ref<Node> DressRole::*middle;
    Ref<Node> DressRole::*front;
};

const std::array<KindHolders, 26>& HolderTable() {
    using enum DressItemType;
    using R = DressRole;
    // The array's size has to follow the rows. One row too many does not compile; one too few
    // leaves an entry with a null main, which HoldersOf passes over.
    static const std::array<KindHolders, 26> table = {{
        {FaceWash_Scene1, &R::faceWash_scene1, nullptr, nullptr, nullptr},
        {RemoveAcne, &R::removeAcne, nullptr, nullptr, nullptr},
        {FaceWash, &R::faceWash, nullptr, nullptr, nullptr},
        {FaceMask, &R::faceMask, nullptr, nullptr, nullptr},
        {EyeColor, &R::eyeColor, nullptr, nullptr, nullptr},
        {EyeShadow, &R::eyeShadow, nullptr, nullptr, nullptr},
        {Eyebrow, &R::eyebrow, nullptr, nullptr, nullptr},
        {Lipstick, &R::lipstick, nullptr, nullptr, nullptr},
        {Blush, &R::blush, nullptr, nullptr, nullptr},
        {FaceClean, &R::faceClean, nullptr, nullptr, nullptr},
        {EyeMask, &R::eyeMask, nullptr, nullptr, nullptr},
        {NailColor, &R::nailColor, &R::nailColor_back, nullptr, nullptr},
        {Hair, &R::hair, &R::hair_back, &R::hair_middle, &R::hair_front},
        {UpCloth, &R::upCloth, &R::upCloth_back, nullptr, &R::upCloth_front},
        {DownCloth, &R::downCloth, &R::downCloth_back, nullptr, &R::downCloth_front},
        {SetCloth, &R::setCloth, &R::setCloth_back, &R::setCloth_middle, nullptr},
        {Sock, &R::sock, nullptr, nullptr, nullptr},
        {Shoe, &R::shoe, &R::shoe_back, nullptr, nullptr},
        {Bracelet, &R::bracelet, nullptr, nullptr, nullptr},
        {Necklace, &R::necklace, nullptr, nullptr, nullptr},
        {HairAppend, &R::hairAppend, &R::hairAppend_back, &R::hairAppend_middle, nullptr},
        {Brooch, &R::brooch, nullptr, nullptr, nullptr},
        {Bag, &R::bag, nullptr, nullptr, &R::bag_front},
        {Earrings, &R::earrings, nullptr, nullptr, nullptr},
        {Tool, &R::tool, nullptr, nullptr, nullptr},
        // Perfume and the review have no art and no holder.
        {None, nullptr, nullptr, nullptr, nullptr},
    }};
    return table;
}

// Null for a kind with no row or no main holder. AddToRolePartDic then registers nothing, and
// RefreshRolePart finds no holder to put a part in.
const KindHolders* HoldersOf(DressItemType kind) {
    for (const auto& entry : HolderTable())
        if (entry.kind == kind && entry.main) return &entry;
    return nullptr;
}

// How long a preview waits before the blemish of a face treatment goes: the effect plays first.
float PreviewDelay(DressItemType kind) {
    using enum DressItemType;
    // Seconds by which OnNotifySelectDressId holds back RefreshRolePart; the sparkle effect is not
    // delayed. Kinds not listed, RemoveAcne among them, change without a wait.
    switch (kind) {
        case FaceWash_Scene1:
        case FaceWash:
        case FaceMask:
        case EyeMask:
            return 0.5f;
        case FaceClean:
            return 5.5f;
        default:
            return 0;
    }
}

std::string SelectEffectPath(DressItemType kind) {
    using enum DressItemType;
    // An empty result tells PlayDressSelectEffect that the kind has no try-on effect. Tops, skirts
    // and whole dresses share one.
    std::string_view name;
    switch (kind) {
        case Blush:
            name = "BlushParticle_Select";
            break;
        case Hair:
            name = "HairParticle_Select";
            break;
        case UpCloth:
        case DownCloth:
        case SetCloth:
            name = "ClothParticle_Select";
            break;
        case Shoe:
            name = "ShoeParticle_Select";
            break;
        default:
            return {};
    }
    return std::string(kEffectFolder).append(name);
}

// The face treatments whose confirmation is followed by the finish effect.
bool HasFinishEffect(DressItemType kind) {
    using enum DressItemType;
    return kind == FaceWash_Scene1 || kind == RemoveAcne || kind == FaceWash || kind == FaceMask || kind == FaceClean;
}

float EffectTime(Node* effect) {
    // An effect that did not arrive takes no time, so ReleaseEffectLater still goes on to its next
    // step, such as the dialogue check, with a delay of 0.
    if (!effect) return 0;
    if (auto* timer = effect->Get<AutoDisappearObject>()) return timer->disappearTime;
    return kDefaultEffectTime;
}

int32_t CurrentChapter() { return PlayerData::Instance().DressChapterId(); }

template <size_t N>
std::string_view PickOne(const std::array<std::string_view, N>& names) {
    // The upper bound is N - 1, which for three names keeps the draw within places 0 to 2.
    return names[static_cast<size_t>(CosmeticRandom::Int(0, static_cast<int32_t>(N) - 1))];
}

}  // namespace

void DressRole::Init(std::shared_ptr<const std::vector<int32_t>> dressIdList, DressRoleType type) {
    // The list is shared, not copied: when its owner refills it, as DressLogic does with
    // finishedDressIdList, the next RefreshDress shows the change.
    showDressIdList = std::move(dressIdList);
    dressRoleType = type;
    RefreshDress();
}

void DressRole::Init(const std::vector<int32_t>& dressIdList, DressRoleType type) {
    // This form takes a copy, so later changes to the caller's list do not reach the model.
    Init(std::make_shared<const std::vector<int32_t>>(dressIdList), type);
}

void DressRole::RefreshDress() {
    // The order matters. InitOriginalDress puts the blemishes on, and InitFinishedDress then takes
    // off those whose treatment is finished; the other way round they would come back.
    ClearAllDress();
    InitOriginalDress();
    InitFinishedDress();
}

void DressRole::OnEnable() {
    BaseMono::OnEnable();
    ObserverMgr::Add_Int("Dress_SelectDressId", this, &DressRole::OnNotifySelectDressId);
    ObserverMgr::Add_Bool("Dress_ResetOriginalDress", this, &DressRole::OnNotifyResetOriginalDress);
    ObserverMgr::Add("Dress_RefreshFinishedDress", this, &DressRole::OnNotifyRefreshFinishedDress);
}

void DressRole::OnDisable() {
    // The three removals mirror the three additions in OnEnable, name for name and method for
    // method. An event added there needs its removal here, or a disabled model would go on hearing
    // it.
    ObserverMgr::Remove_Int("Dress_SelectDressId", this, &DressRole::OnNotifySelectDressId);
    ObserverMgr::Remove_Bool("Dress_ResetOriginalDress", this, &DressRole::OnNotifyResetOriginalDress);
    ObserverMgr::Remove("Dress_RefreshFinishedDress", this, &DressRole::OnNotifyRefreshFinishedDress);
    BaseMono::OnDisable();
}

// --- Holders ------------------------------------------------------------------------------------------------------

void DressRole::AddToRolePartDic(DressItemType dressItemType) {
    // The main dictionary stands for all four: a kind found in it had its other layers entered in
    // the same call.
    if (rolePartDic.Contains(dressItemType)) return;
    const KindHolders* holders = HoldersOf(dressItemType);
    if (!holders) return;
    const std::pair<PartDic*, Ref<Node> DressRole::*> layers[] = {{&rolePartDic, holders->main},
                                                                  {&rolePartDic_back, holders->back},
                                                                  {&rolePartDic_middle, holders->middle},
                                                                  {&rolePartDic_front, holders->front}};
    for (auto [dic, member] : layers) {
        // A layer the kind does not use gets no entry, which is how RefreshRolePart knows to skip
        // it.
        if (!member) continue;
        const Ref<Node>& holder = this->*member;
        dic->Set(dressItemType, holder);
        // A dress hides the top and skirt holders; registering those kinds again after a clearing
        // shows them again.
        if (Node* node = holder.Get()) node->SetActive(true);
    }
}

void DressRole::RemoveOldPart(Node* rolePart, DressItemType dressItemType) {
    DestroyChildren(rolePart);
    // The closed-eye layer is in none of the dictionaries, so it has to be emptied along with its
    // kind here.
    if (dressItemType == DressItemType::EyeShadow) DestroyChildren(eyeShadow_close.Get());
}

void DressRole::DestroyChildren(Node* holder) {
    if (!holder) return;
    // With its request forgotten, a part still loading for this holder finds no entry when it
    // arrives, and CreatePart's callback destroys it.
    wantedParts.erase(holder);
    // A destroy takes the part out of its holder at once: walk a copy of the list.
    std::vector<Node*> parts;
    for (const auto& child : holder->Children()) parts.push_back(child.get());
    for (Node* part : parts) GetWorld().Destroy(*part);
}

// The part's own delayed call destroys it, so that a fade begun again on a part already fading (a second try-on
// within the fade) only hastens its end.
void DressRole::FadeOutChildren(Node* holder, float seconds) {
    Tweens* tweens = TweenMakeU::Engine();
    // Without a tween engine nothing can fade, so the parts go at once.
    if (!holder || !tweens) return DestroyChildren(holder);
    wantedParts.erase(holder);
    // Fading parts stay under the holder until their time is up, so they overlap the new part that
    // CreatePart adds beside them. That overlap is the cross-over.
    for (const auto& child : holder->Children()) {
        CanvasGroup* group = child->Get<CanvasGroup>();
        if (!group) group = &child->Add<CanvasGroup>();
        // A part may still be fading in when it is replaced. That tween is stopped first, or the
        // two would pull the alpha in opposite directions.
        tweens->KillTweensOf(*group);
        tweens->Fade(group, 0, seconds).SetEase(Ease::InQuad);
        // The delayed call holds a Ref and not a plain pointer, because the part may already have
        // been destroyed, for instance by a full clearing.
        Ref<Node> part(*child);
        DelayCallU::DelayCall(child.get(), seconds, [part] {
            if (Node* node = part.Get()) node->GetWorld().Destroy(*node);
        });
    }
}

void DressRole::ClearAllDress() {
    // The holders are emptied while the dictionaries still name them; clearing the dictionaries
    // first would leave the parts on the model with no record of where they hang.
    for (const auto& [kind, holder] : rolePartDic) {
        RemoveOldPart(holder.Get(), kind);
        for (PartDic* layer : {&rolePartDic_back, &rolePartDic_middle, &rolePartDic_front})
            if (const Ref<Node>* other = layer->Find(kind)) DestroyChildren(other->Get());
    }
    rolePartDic.Clear();
    rolePartDic_back.Clear();
    rolePartDic_middle.Clear();
    rolePartDic_front.Clear();
    // The bare brows come back with every clearing, and RefreshRolePart hides them again when an
    // eyebrow outfit goes on.
    SetBareBrowsShown(true);
}

void DressRole::SetBareBrowsShown(bool shown) {
    // The bare brows are an Image on the eyebrow holder itself. Only the Image is switched, since
    // deactivating the node would hide the eyebrow part hanging under it too.
    if (Node* brows = eyebrow.Get())
        if (auto* image = brows->Get<Image>()) image->SetEnabled(shown);
}

// --- Parts --------------------------------------------------------------------------------------------------------

// A part arrives in a later frame unless it was preloaded; one that a newer part or a clearing has replaced
// meanwhile is taken off again as it arrives. An eased part fades in as it arrives.
void DressRole::CreatePart(const std::string& path, Node* holder, bool ease) {
    if (!holder) return;
    // The path is noted when the part is asked for, not when it arrives, so ResetOriginalDress
    // also unloads parts that were still on their way.
    RememberPath(path);
    uint64_t request = ++lastPartRequest;
    // The number is stored before Instantiate because a preloaded part can arrive during that
    // call. If requests 7 and 8 go to the same holder, the part of 7 finds 8 on record and is
    // destroyed, whichever arrives first.
    wantedParts[holder] = request;
    AssetUEx::Instantiate(*this, path, holder,
                          InstanceCallback(*this, [this, holder, request, ease](const std::string&, Node* part) {
                              if (!part) return;
                              auto wanted = wantedParts.find(holder);
                              if (wanted == wantedParts.end() || wanted->second != request) {
                                  GetWorld().Destroy(*part);
                                  return;
                              }
                              if (ease) FadeIn(*part);
                          }));
}

void DressRole::FadeIn(Node& part) {
    Tweens* tweens = TweenMakeU::Engine();
    if (!tweens) return;
    CanvasGroup* group = part.Get<CanvasGroup>();
    if (!group) group = &part.Add<CanvasGroup>();
    // The alpha drops to 0 before the tween starts, so the part is not seen at full strength
    // first. Without a tween engine the method has already returned and the part simply shows.
    group->alpha = 0;
    tweens->Fade(group, 1, kTryOnFade);
}

void DressRole::ClearHolder(Node* holder, bool ease) {
    if (ease)
        FadeOutChildren(holder, kTryOnFade);
    else
        DestroyChildren(holder);
}

void DressRole::RememberPath(const std::string& path) {
    // Each path is kept once, however often its outfit is tried on, so a reset asks for each
    // unload once.
    if (std::ranges::find(rolePartPrefabPathList, path) == rolePartPrefabPathList.end())
        rolePartPrefabPathList.push_back(path);
}

void DressRole::RefreshRolePart(int32_t dressId, bool ease) {
    if (DressU::NotNeedRolePartRes(dressId)) return;
    DressItemType kind = DressU::GetDressType(dressId);
    if (kind == DressItemType::Eyebrow) SetBareBrowsShown(false);
    if (kind == DressItemType::SetCloth) {
        // The whole holders are hidden, not emptied: the top and skirt parts stay in place under
        // the dress.
        if (Node* top = upCloth.Get()) top->SetActive(false);
        if (Node* bottom = downCloth.Get()) bottom->SetActive(false);
    }
    const Ref<Node>* main = rolePartDic.Find(kind);
    Node* holder = main ? main->Get() : nullptr;
    // A finished treatment shows as the lack of its blemish, so the holder is emptied and no new
    // part is made. The fade runs here even when ease is false.
    if (DressU::IsFaceSpecialPart(kind)) {
        FadeOutChildren(holder, kBlemishFade);
        return;
    }
    ClearHolder(holder, ease);
    // A dress comes in at once: the top and the skirt it stands for are hidden at once above, and a dress fading in
    // would show the bare model through it.
    const bool fadeIn = ease && kind != DressItemType::SetCloth;

    std::string path = ResScaleU::GetDressRolePartPrefabPath(dressId);
    // The old part has been taken off by now. An outfit without a main prefab leaves this holder
    // empty and may still draw on the layers below.
    if (AssetU::IsAssetExist(path)) CreatePart(path, holder, fadeIn);
    const std::pair<PartDic*, std::string_view> layers[] = {
        {&rolePartDic_back, "_back"}, {&rolePartDic_middle, "_middle"}, {&rolePartDic_front, "_front"}};
    // Each layer's prefab is the main path with a suffix. Hair looks for the path itself and for
    // its _back, _middle and _front; a Sock has no such layers registered and looks only for the
    // path itself.
    for (auto [dic, suffix] : layers) {
        const Ref<Node>* layerHolder = dic->Find(kind);
        if (!layerHolder) continue;
        ClearHolder(layerHolder->Get(), ease);
        std::string layerPath = path + std::string(suffix);
        if (AssetU::IsAssetExist(layerPath)) CreatePart(layerPath, layerHolder->Get(), fadeIn);
    }
    // The closed-eye art follows the same naming with _close, but is handled apart because its
    // holder belongs to this kind alone.
    if (kind == DressItemType::EyeShadow) {
        ClearHolder(eyeShadow_close.Get(), ease);
        std::string closed = path + "_close";
        if (AssetU::IsAssetExist(closed)) CreatePart(closed, eyeShadow_close.Get(), fadeIn);
    }
}

// The blemish of a face treatment, which every treatment the dress tables name must have: a missing one is an error
// to see, told with the table that named it.
void DressRole::AddFaceUgly(int32_t dressId) {
    DressItemType kind = DressU::GetDressType(dressId);
    AddToRolePartDic(kind);
    const Ref<Node>* holder = rolePartDic.Find(kind);
    if (!holder) return;
    const std::string path = ResScaleU::GetDressRolePartPrefabPath(dressId);
    if (!AssetU::IsAssetExist(path)) {
        Log::Error("Exists 资源不存在:{} (outfit {} of DressStepExcel)", path, dressId);
        return;
    }
    // The holder is not emptied first, so a caller that wants only the blemish there has to clear
    // the model beforehand, as RefreshDress and ResetOriginalDress do.
    CreatePart(path, holder->Get());
}

void DressRole::InitOriginalDress() {
    DressChapterPtr chapter = DressConfig::CurrentChapter();
    if (!chapter) return;
    for (int32_t id : chapter->originDressIdList) {
        DressItemType kind = DressU::GetDressType(id);
        // Original clothes of a replaceable kind are left out here; ResetOriginalDress puts on the
        // originals of every kind.
        if (DressU::CanReplaceOriginDress(kind)) continue;
        AddToRolePartDic(kind);
        RefreshRolePart(id);
    }
    for (const auto& step : chapter->stepConfigList) {
        // The step's first outfit stands for the whole step. CanAddFaceUgly has to agree as well,
        // a question that ResetOriginalDress does not ask.
        int32_t first = step->FirstDressId();
        DressItemType kind = DressU::GetDressType(first);
        if (DressU::IsFaceSpecialPart(kind) && DressU::CanAddFaceUgly(kind)) AddFaceUgly(first);
    }
}

void DressRole::InitFinishedDress() {
    // There is no list until Init has run. RefreshRolePart replaces what a holder has, so of two
    // ids of the same kind the later one in the list is worn.
    if (!showDressIdList) return;
    for (int32_t id : *showDressIdList) {
        AddToRolePartDic(DressU::GetDressType(id));
        RefreshRolePart(id);
    }
}

void DressRole::ResetOriginalDress(bool isUnloadRes) {
    ClearAllDress();
    // The assets are unloaded only after the clearing has taken off the parts made from them, and
    // before the original look is loaded again.
    if (isUnloadRes)
        for (const std::string& path : std::vector<std::string>(rolePartPrefabPathList)) UnloadAsset(path);
    DressChapterPtr chapter = DressConfig::CurrentChapter();
    if (!chapter) return;
    for (int32_t id : chapter->originDressIdList) {
        AddToRolePartDic(DressU::GetDressType(id));
        RefreshRolePart(id);
    }
    int32_t chapterId = CurrentChapter();
    // Chapters 1 and 2 are not checked for a download. From chapter 3 on, blemishes wait for the
    // chapter's art, since AddFaceUgly would log an error for each prefab it could not find.
    if (chapterId >= 3 && !CDNMgr::IsSceneDownloadFinish_Core(chapterId)) return;
    for (const auto& step : chapter->stepConfigList)
        for (int32_t id : step->dressIdList)
            if (DressU::IsFaceSpecialPart(DressU::GetDressType(id))) AddFaceUgly(id);
}

void DressRole::UnloadRolePartAsset(int32_t dressId) {
    std::string path = ResScaleU::GetDressRolePartPrefabPath(dressId);
    UnloadAsset(path);
    // The main path alone is not enough: the other layers are prefabs of their own, each unloaded
    // by its own path.
    for (const std::string& layer : DressU::GetRolePartPrefabPathList_OtherLayer(path)) UnloadAsset(layer);
}

void DressRole::UnloadAsset(std::string_view path) {
    UnloadCacheAsset(path);
    // The room keeps an asset cache as well, so it is asked to let go of the same path when there
    // is a room.
    if (DressSceneUI* room = DressSceneUI::Instance()) room->UnloadCacheAsset(path);
}

namespace {

// The room dresses her again at its next refresh: she was reset by an event, not by the room.
void RoomMustRedress() {
    DressSceneUI* room = DressSceneUI::Instance();
    if (DressScene* scene = room ? room->dressScene.Get() : nullptr) scene->hasInitDressRole = false;
}

}  // namespace

// --- Previews and effects -----------------------------------------------------------------------------------------

void DressRole::OnNotifySelectDressId(int32_t dressId) {
    DressItemType kind = DressU::GetDressType(dressId);
    // Registering comes before the wait, because RefreshRolePart looks the holder up when the
    // delay ends.
    AddToRolePartDic(kind);
    Ref<DressRole> self(this);
    // The model may be gone when the delay ends, so the call goes through a Ref. For FaceClean the
    // blemish starts to fade after 5.5 seconds and is gone at about 5.9.
    DelayCallU::DelayCall(&GetNode(), PreviewDelay(kind), [self, dressId] {
        if (DressRole* role = self.Get()) role->RefreshRolePart(dressId, true);
    });
    PlayDressSelectEffect(kind);
}

void DressRole::OnNotifyResetOriginalDress(bool isUnloadRes) {
    if (dressRoleType == DressRoleType::StoryScene) return;
    // The reset leaves showDressIdList alone, so a later RefreshDress can put the finished outfits
    // back on.
    ResetOriginalDress(isUnloadRes);
    RoomMustRedress();
}

void DressRole::OnNotifyRefreshFinishedDress() {
    if (dressRoleType == DressRoleType::StoryScene) return;
    RefreshDress();
    RoomMustRedress();
}

void DressRole::PlayEffect(const std::string& path, OwnedCallback<Node*> arrived) {
    Ref<DressRole> self(this);
    // The effect hangs on the model's own node and not on a part holder, so changing or clearing
    // outfits does not remove it.
    AssetUEx::Instantiate(
        *this, path, &GetNode(),
        InstanceCallback(*this, [self, arrived = std::move(arrived)](const std::string&, Node* effect) {
            if (self.Get()) arrived(effect);
        }));
}

void DressRole::ReleaseEffectLater(const std::string& path, Node* effect, std::function<void()> then) {
    Ref<DressRole> self(this);
    // An effect whose AutoDisappearObject says 1.5 is waited for 1.5 seconds, one without that
    // component for 2. Then its asset leaves the cache and the next step, if one was given, runs.
    DelayCallU::DelayCall(&GetNode(), EffectTime(effect), [self, path, then = std::move(then)] {
        DressRole* role = self.Get();
        if (!role) return;
        role->UnloadCacheAsset(path);
        if (then) then();
    });
}

void DressRole::PlayDressSelectEffect(DressItemType dressItemType) {
    std::string path = SelectEffectPath(dressItemType);
    if (path.empty()) return;
    PlayEffect(path, OwnedCallback<Node*>(*this, [this, path](Node* effect) { ReleaseEffectLater(path, effect, {}); }));
}

void DressRole::PlayDressConfirmEffet(int32_t dressId) {
    DressItemType kind = DressU::GetDressType(dressId);
    std::string path = DressU::GetEffectPath(dressId);
    DressU::PlayDressSound(kind);
    PlayEffect(path, OwnedCallback<Node*>(*this, [this, path, kind](Node* effect) {
                   StartEffectAnimation(kind, effect);
                   Ref<DressRole> self(this);
                   ReleaseEffectLater(path, effect, [self, kind] {
                       DressRole* role = self.Get();
                       if (!role) return;
                       // Exactly one of the two ways sends Dress_CheckDressDialog: a treatment
                       // with a finish effect leaves it to the end of PlayDressFinishEffet, other
                       // kinds send it here. Sending it in both would check the dialogue twice for
                       // one outfit.
                       if (HasFinishEffect(kind)) {
                           role->PlayDressFinishEffet(kind);
                           AudioMgr::PlaySound(kFinishSound, 1);
                       } else {
                           ObserverMgr::Notify_WithArray("Dress_CheckDressDialog");
                       }
                   });
               }));
}

// The perfume's mist and the face mask's sheet come in three colours, one picked at random each time.
void DressRole::StartEffectAnimation(DressItemType kind, Node* effect) {
    if (!effect) return;
    if (kind == DressItemType::Perfume) {
        static constexpr std::array<std::string_view, 3> kMists = {"active_blue", "active_green", "active_red"};
        // The names picked have to match animations in the effect's prefab. The mist is started
        // through a component on the effect's root, the sheet through a ClipPlayer on its child
        // Spine, played once without looping.
        if (auto* spray = effect->Get<DressPerfumeEffect>()) spray->Init(std::string(PickOne(kMists)));
    } else if (kind == DressItemType::FaceMask) {
        static constexpr std::array<std::string_view, 3> kSheets = {"active_black", "active_green", "active_white"};
        Node* spine = effect->Find("Spine");
        if (auto* clips = spine ? spine->Get<ClipPlayer>() : nullptr)
            clips->Play(std::string(PickOne(kSheets)), {.loop = false});
    }
}

void DressRole::PlayDressFinishEffet(DressItemType dressItemType) {
    std::string path(kEffectFolder);
    path += dressItemType == DressItemType::RemoveAcne ? "DressLipstickOkParticle" : "DressFaceFinishStarParticle";
    PlayEffect(path, OwnedCallback<Node*>(*this, [this, path](Node* effect) {
                   // The dialogue check waits for the finish effect to run out, so the stylist's
                   // next words do not start over it.
                   ReleaseEffectLater(path, effect, [] { ObserverMgr::Notify_WithArray("Dress_CheckDressDialog"); });
               }));
}

}  // namespace vr
