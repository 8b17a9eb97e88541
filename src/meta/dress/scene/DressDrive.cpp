// The dress-up in the driver: `state` adds `dress` (the chapter, the finished steps in the order they were done,
// what the model wears, the guide's step and whether dress mode is on); `dress-chapter N` moves the player to
// chapter N with nothing of it done, `dress-finish STEP INDEX` does a step as the task window would (paid, recorded,
// saved), `dress-model [SCALE]` dresses the model as the record says, in the dress-up room when it is open or else
// on a canvas of her own over the screen, so that a script can take her picture, and `dress-put-on ID` puts an
// outfit on her with the effect and sound of confirming it. The gallery pictures each part of an outfit worn by the
// model of the main screen, on the holder that the part's layer goes on and with the outfit's other layers, the outfit
// picker of the chapter's first three-choice task as the task's dress button opens it, and the chapter reward's tip
// over the task window's chest; and each of the effects that the model plays as an outfit is chosen, put on or
// finished, on that model where she plays it, at its height.
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ObserverMgr.h"
#include "engine/Engine.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressLogic.h"
#include "meta/dress/DressRole.h"
#include "meta/dress/DressU.h"
#include "meta/dress/scene/DressPerfumeEffect.h"
#include "meta/dress/scene/DressSceneUI.h"
#include "meta/dress/task/DressTaskAlert.h"
#include "ui/AlertMgr.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <vector>

namespace vr {
namespace {

constexpr std::string_view kCanvasName = "Canvas_DressModel";
// Over the main screen's canvases, under nothing the game opens.
constexpr int32_t kCanvasOrder = 90;

bool Number(const std::string& word, int32_t& out) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size();
}

bool Chapter(const std::vector<std::string>& args, std::string& error) {
    int32_t chapter = 0;
    if (args.size() != 1 || !Number(args[0], chapter) || chapter < 1 || chapter > DressLogic::kLastChapter) {
        error = "dress-chapter needs a chapter from 1 to 9";
        return false;
    }
    DressData& data = DressData::Instance();
    data.finishedStepIdList.clear();
    data.selectedDressIndexDic.Clear();
    data.SaveData();
    PlayerData::Instance().SetDressChapterId(chapter);
    DressLogic::Instance().RefreshFinishedDressIdList();
    return true;
}

bool Finish(const std::vector<std::string>& args, std::string& error) {
    int32_t stepId = 0, index = 0;
    if (args.size() != 2 || !Number(args[0], stepId) || !Number(args[1], index)) {
        error = "dress-finish needs a step id and the index of the chosen outfit";
        return false;
    }
    DressChapterPtr chapter = DressConfig::CurrentChapter();
    DressStepPtr step = chapter ? chapter->GetStepConfig(stepId) : nullptr;
    if (!step || index < 0 || static_cast<size_t>(index) >= std::max<size_t>(1, step->dressIdList.size())) {
        error = "the chapter has no such step or choice";
        return false;
    }
    if (!DressLogic::FinishAndPayDressStep(*step, index)) {
        error = "the step is done already, or the stars cannot pay for it";
        return false;
    }
    return true;
}

// The room's model while the dress-up room is open, so that she is seen where the player sees her.
DressRole* RoomModel() {
    DressSceneUI* room = DressSceneUI::Instance();
    DressScene* scene = room ? room->dressScene.Get() : nullptr;
    return scene ? scene->dressRole.Get() : nullptr;
}

bool Model(const std::vector<std::string>& args, std::string& error) {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) {
        error = "no game is running";
        return false;
    }
    float scale = 1;
    if (!args.empty()) {
        const auto [end, failed] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), scale);
        if (failed != std::errc() || end != args[0].data() + args[0].size() || scale <= 0) {
            error = "dress-model takes a scale above 0";
            return false;
        }
    }
    DressLogic& logic = DressLogic::Instance();
    logic.RefreshFinishedDressIdList();
    World& world = engine->GetWorld();
    Canvas& canvas = Canvas::Screen(world, kCanvasName, kCanvasOrder);
    // A destroyed node leaves its parent's list at once: the list is copied before any goes.
    std::vector<Node*> shown;
    for (const auto& child : canvas.GetNode().Children()) shown.push_back(child.get());
    for (Node* child : shown) world.Destroy(*child);
    if (DressRole* room = RoomModel()) {
        room->Init(logic.finishedDressIdList, DressRoleType::DressScene);
        return true;
    }
    Node* node = AddressU::GetTemplates().InstantiateNow(DressRole::kPath, &canvas.GetNode());
    DressRole* role = node ? node->Get<DressRole>() : nullptr;
    if (!role) {
        error = "the model's template does not build";
        return false;
    }
    node->SetLocalScale({scale, scale, 1});
    role->Init(logic.finishedDressIdList, DressRoleType::DressScene);
    return true;
}

bool PutOn(const std::vector<std::string>& args, std::string& error) {
    int32_t dressId = 0;
    if (args.size() != 1 || !Number(args[0], dressId) || DressU::GetDressType(dressId) == DressItemType::None) {
        error = "dress-put-on needs an outfit id";
        return false;
    }
    DressRole* role = RoomModel();
    Engine* engine = CoreState::Current().GetEngine();
    if (!role && engine) {
        Canvas& canvas = Canvas::Screen(engine->GetWorld(), kCanvasName, kCanvasOrder);
        if (!canvas.GetNode().Children().empty()) role = canvas.GetNode().Children().back()->Get<DressRole>();
    }
    if (!role) {
        error = "dress-put-on needs the model on screen: the dress-up room, or dress-model first";
        return false;
    }
    role->AddToRolePartDic(DressU::GetDressType(dressId));
    role->RefreshRolePart(dressId);
    role->PlayDressConfirmEffet(dressId);
    return true;
}

constexpr std::string_view kRolePartFolder = "Prefabs/UI/Dress/RolePart_";

// The parts the gallery put on the model, taken off after their picture.
struct WornPart {
    std::vector<Ref<Node>> parts;
};

WornPart& Worn() { return CoreState::Current().Store<WornPart>(); }

// The holder of the model that a part's template goes on: the kind's own, or that of the layer its name ends in
// ("201001_back"); the closed-eye shadow has one of its own.
Node* HolderOf(DressRole& role, DressItemType kind, std::string_view layer) {
    if (layer == "_close") return role.eyeShadow_close.Get();
    DressRole::PartDic* dic = layer.empty()        ? &role.rolePartDic
                              : layer == "_back"   ? &role.rolePartDic_back
                              : layer == "_middle" ? &role.rolePartDic_middle
                              : layer == "_front"  ? &role.rolePartDic_front
                                                   : nullptr;
    const Ref<Node>* holder = dic ? dic->Find(kind) : nullptr;
    return holder ? holder->Get() : nullptr;
}

// Puts the template at `address` on its holder, in place of what she wears there.
bool WearOnHolder(DressRole& role, DressItemType kind, const std::string& address, std::string_view layer) {
    Node* holder = HolderOf(role, kind, layer);
    if (!holder) return false;
    holder->SetActive(true);
    // Brows of her own are drawn by the brows' holder, and a worn pair takes their place.
    if (kind == DressItemType::Eyebrow)
        if (auto* bare = holder->Get<Image>()) bare->SetEnabled(false);
    for (const auto& child : holder->Children()) child->SetActive(false);
    Node* part = AddressU::GetTemplates().InstantiateNow(address, holder);
    if (!part) return false;
    Worn().parts.emplace_back(*part);
    return true;
}

// The layers an outfit's parts come in, each on a holder of its own; the closed-eye shadow shows only as she blinks.
constexpr std::string_view kOutfitLayers[] = {"", "_back", "_middle", "_front"};

// An outfit's part worn by the model with the outfit's other layers, as the game dresses her: a hair's front with
// its own back, where a front alone stood over the brown back hair she wears, and a back under the brown front.
std::optional<double> WearPart(const std::string& address) {
    if (!address.starts_with(kRolePartFolder)) return std::nullopt;
    DressRole* role = RoomModel();
    if (!role) {
        Log::Error("gallery: no model on the main screen to wear '{}'", address);
        return std::nullopt;
    }
    const size_t nameAt = address.rfind('/') + 1;
    const std::string_view name = std::string_view(address).substr(nameAt);
    const std::string_view idText = name.substr(0, name.find('_'));
    int32_t dressId = 0;
    if (!Number(std::string(idText), dressId)) return std::nullopt;
    const DressItemType kind = DressU::GetDressType(dressId);
    if (kind == DressItemType::None) return std::nullopt;
    role->AddToRolePartDic(kind);
    const std::string_view layer = name.substr(idText.size());
    if (!WearOnHolder(*role, kind, address, layer)) return std::nullopt;
    if (std::find(std::begin(kOutfitLayers), std::end(kOutfitLayers), layer) == std::end(kOutfitLayers)) return 0.0;
    const std::string base = address.substr(0, nameAt + idText.size());
    // A layer the outfit has no part for is left bare, as the game clears it: a bun has no back hair.
    for (std::string_view other : kOutfitLayers) {
        if (other == layer) continue;
        const std::string sibling = base + std::string(other);
        if (AddressU::IsAssetExist(sibling))
            WearOnHolder(*role, kind, sibling, other);
        else if (Node* holder = HolderOf(*role, kind, other))
            for (const auto& child : holder->Children()) child->SetActive(false);
    }
    return 0.0;
}

// The model's effects, played on her as she plays them (under her, at her place, each placing itself on her); the
// star that flies to the task window's button plays there instead. The perfume's mist and the face mask's sheet
// take the first of the looks that she picks from at random.
constexpr std::string_view kModelEffects = "Effects/Particle/UI/Dress/";
constexpr std::string_view kTaskButtonStar = "Effects/Particle/UI/Dress/StarHitButtonParticle";
constexpr double kEffectShown = 0.5;

struct PlayedEffect {
    Ref<Node> effect;
};
PlayedEffect& Played() { return CoreState::Current().Store<PlayedEffect>(); }

std::optional<double> PlayOnModel(const std::string& address) {
    if (!address.starts_with(kModelEffects) || address == kTaskButtonStar) return std::nullopt;
    DressRole* role = RoomModel();
    if (!role) return std::nullopt;
    Node* effect = AddressU::GetTemplates().InstantiateNow(address, &role->GetNode());
    if (!effect) return std::nullopt;
    if (auto* mist = effect->Get<DressPerfumeEffect>()) mist->Init("active_blue");
    if (Node* sheet = address.ends_with("FaceMaskEffect") ? effect->Find("Spine") : nullptr)
        if (auto* clips = sheet->Get<ClipPlayer>()) clips->Play("active_black", {.loop = false});
    Played().effect = Ref<Node>(*effect);
    return kEffectShown;
}

void TakeEffectAway() {
    if (Node* effect = Played().effect.Get(); effect && !effect->Destroying())
        effect->GetWorld().DestroyImmediate(*effect);
    Played().effect = {};
}

// The model dressed again as the record says.
void TakeOffPart() {
    for (const Ref<Node>& worn : Worn().parts)
        if (Node* part = worn.Get()) part->GetWorld().DestroyImmediate(*part);
    Worn().parts.clear();
    if (DressRole* role = RoomModel()) {
        DressLogic& logic = DressLogic::Instance();
        logic.RefreshFinishedDressIdList();
        role->Init(logic.finishedDressIdList, DressRoleType::DressScene);
    }
}

void State(JsonValue state) {
    Json dress = Json::Object();
    dress.Set("chapter", Json(PlayerData::Instance().DressChapterId()));
    Json finished = Json::Array();
    for (int32_t stepId : DressData::Instance().finishedStepIdList) finished.Append(Json(stepId));
    dress.Set("finished", finished);
    Json worn = Json::Array();
    if (DressLogic* logic = DressLogic::Live())
        for (int32_t id : *logic->finishedDressIdList) worn.Append(Json(id));
    dress.Set("worn", worn);
    dress.Set("guideStep", Json(static_cast<int32_t>(DressData::Instance().guideStep)));
    dress.Set("dressMode", Json(GameMgr::isInDressMode()));
    state.Set("dress", dress);
}

// The outfit picker a three-choice task opens once its star has flown: the buttons of the main screen go, the room
// zooms in on her and the tray of choices slides up. Closed unpicked, the room zooms out again.
constexpr double kChoicesUp = 2.0;

std::optional<double> OpenChoices(const std::string& address) {
    if (address != DressSceneUI::kSelectAlertPath || !DressSceneUI::Instance()) return std::nullopt;
    const DressChapterPtr chapter = DressConfig::CurrentChapter();
    if (!chapter) return std::nullopt;
    const auto choice = std::find_if(chapter->stepConfigList.begin(), chapter->stepConfigList.end(),
                                     [](const DressStepPtr& step) { return step && step->IsNeedSelectBtn(); });
    if (choice == chapter->stepConfigList.end()) return std::nullopt;
    const DressStepPtr& step = *choice;
    ObserverMgr::Notify_WithArray("MainSceneUI_HideBtn", true, true);
    ObserverMgr::Notify_Object("Dress_PreloadDressSelectAlert", step);
    ObserverMgr::Notify_Object("Dress_EnterDressMode", step);
    return kChoicesUp;
}

void CloseChoices() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
    ObserverMgr::Notify("Dress_ExitDressMode");
}

// The price of a special outfit, opened as the picker's confirm opens it: the first special choice of the chapters,
// with its icon and its cost in coins.
constexpr std::string_view kSpecialPricePath = "Prefabs/UI/Dress/SpecialDressAlert";
constexpr double kPriceUp = 1.0;

std::optional<double> OpenSpecialPrice(const std::string& address) {
    if (address != kSpecialPricePath) return std::nullopt;
    for (const auto& [id, chapter] : DressConfig::Instance().dressConfigDic) {
        if (!chapter) continue;
        for (const DressStepPtr& step : chapter->stepConfigList) {
            if (!step || step->specialOptNo < 1 || static_cast<size_t>(step->specialOptNo) > step->dressIdList.size())
                continue;
            const int32_t dressId = step->dressIdList[static_cast<size_t>(step->specialOptNo - 1)];
            ObserverMgr::Notify_WithArray("Dress_OpenSpecialDressAlert", dressId, step->specialOptCost);
            return kPriceUp;
        }
    }
    Log::Error("gallery: no chapter has a special outfit to price");
    return std::nullopt;
}

void ClosePrice() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
}

// The chapter reward's tip: the task window opens as the main screen's dress button opens it, and a tap on its
// chest brings the tip up beside the chest.
constexpr std::string_view kRewardTipPath = "Prefabs/UI/MainScene/Reward/RewardBoxContentTip";
constexpr float kChestTappedAt = 0.6f;
constexpr double kRewardTipUp = 1.2;

std::optional<double> OpenChestTip(const std::string& address) {
    if (address != kRewardTipPath || !AlertMgr::Instance()) return std::nullopt;
    ObserverMgr::Notify_WithArray("Dress_OpenDressTaskAlert");
    DelayCallU::DelayCall(kChestTappedAt, [] {
        AlertMgr* mgr = AlertMgr::Instance();
        DressTaskAlert* window = mgr ? mgr->GetAlert<DressTaskAlert>(std::string(DressTaskAlert::kPath)) : nullptr;
        if (window) window->OnClickBox();
    });
    return kRewardTipUp;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the outfit picker of a three-choice task", {OpenChoices, CloseChoices});
    DriveRegistry::RegisterShowcase("the chapter reward's tip over the task window's chest",
                                    {OpenChestTip, ClosePrice});
    DriveRegistry::RegisterShowcase("a special outfit's price", {OpenSpecialPrice, ClosePrice});
    DriveRegistry::RegisterStep("dress-chapter",
                                "dress-chapter N: moves the player to dress-up chapter N, with none of its tasks done",
                                &Chapter);
    DriveRegistry::RegisterStep(
        "dress-finish", "dress-finish STEP INDEX: does a step of the chapter with that choice, paid in stars", &Finish);
    DriveRegistry::RegisterStep(
        "dress-model", "dress-model [SCALE]: dresses the model as saved, in the room or on a canvas of her own",
        &Model);
    DriveRegistry::RegisterStep(
        "dress-put-on", "dress-put-on ID: puts the outfit on the model of dress-model, with its effect and sound",
        &PutOn);
    DriveRegistry::RegisterState("dress", &State);
    DriveRegistry::RegisterShowcase("outfit parts on the model", {WearPart, TakeOffPart, true});
    DriveRegistry::RegisterShowcase("the model's effects, played on her", {PlayOnModel, TakeEffectAway});
    return true;
}();

}  // namespace
}  // namespace vr
