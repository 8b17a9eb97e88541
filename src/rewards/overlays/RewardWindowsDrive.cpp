// The reward windows in the driver, opened as their callers open them, over a grant made here:
// `reward-window one ITEM` grows one reward from the lower left into the middle; `reward-window booster LEVEL` grants
// and announces the booster that unlocks at LEVEL; `reward-window collect REWARDS [ACTIVITY] [nofly]` lays out a set
// under an activity's title; `reward-window collect-icon REWARD` flies one icon in from the lower left;
// `reward-window merge REWARDS [nofly]` and `reward-window merge-box COUNT REWARDS` show the merge board's rewards;
// `reward-window giftbox REWARDS [ACTIVITY]` flies a gift box up from the lower right, opens it and fans its rewards;
// `reward-window prizebox REWARDS [KIND]` brings a contest's (or KIND's) gift box to the middle and opens it, over
// the dim that the window which sent the box kept as it closed.
// The `state` line counts how often the main screen's queue of pop-ups was told to go on and the collection's
// rewards were said to be in. The gallery pictures each window once its rewards have settled, the effects of the
// prize box's landing and opening over that box at their height, the cup rank's prize boxes landed in it, and the
// weekly collection's stage chests landed in the self-opening box's window.
#include "app/items/ItemMgr.h"
#include "app/items/RewardU.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "engine/Engine.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Json.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "rewards/overlays/FlyOneRewardAlert.h"
#include "rewards/overlays/FlyRewardActivity.h"
#include "rewards/overlays/FlyRewardCollectActivity.h"
#include "rewards/overlays/FlyRewardGiftBox.h"
#include "rewards/overlays/FlyRewardGiftBoxAndOpen.h"
#include "rewards/overlays/FlyRewardMergeActivity.h"
#include "ui/AlertMgr.h"
#include "ui/ShowCanvas.h"

#include <array>
#include <cctype>
#include <cstdlib>

namespace vr {
namespace {

constexpr std::string_view kGrantSource = "Debug";
constexpr double kSettled = 1.5;
constexpr double kFanned = 2.2;
constexpr std::string_view kGiftBox = "Prefabs/UI/MainScene/Reward/GiftBox";
const glm::vec3 kLowerLeft{-300, -620, 0};

// What the driver has seen the reward windows say.
struct RewardWindowWatch : Object {
    int autoShow = 0;
    int collectFinished = 0;
    bool listening = false;
    // The dim that the prize box's sender left, until the box's window takes it away.
    Ref<Node> keptDim;

    void AutoShow(float) { ++autoShow; }
    void CollectFinished(const EventArgs&) { ++collectFinished; }
    void Listen() {
        if (listening) return;
        listening = true;
        ObserverMgr::Add_Float("MainScene_CheckAutoShowAlert", this, &RewardWindowWatch::AutoShow);
        ObserverMgr::Add_WithArray("MainSceneUI_CollectActivityRewardsFinished", this,
                                   &RewardWindowWatch::CollectFinished);
    }
};

RewardWindowWatch& Watch() { return CoreState::Current().Store<RewardWindowWatch>(); }

// A world position of the screen canvas, given in its design pixels.
glm::vec3 ScreenPoint(glm::vec3 local) {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return glm::vec3(0);
    World& world = engine->GetWorld();
    Node& probe = world.CreateNode("ScreenPoint", &Canvas::Screen(world).GetNode());
    probe.Add<RectTransform>();
    probe.SetLocalPosition(local);
    const glm::vec3 at = probe.WorldPosition();
    world.DestroyImmediate(probe);
    return at;
}

template <typename T>
bool Open(std::function<void(T&)> show, AssetQueuePtr queue = {}) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return false;
    Watch().Listen();
    mgr->ShowAlert(std::string(T::kPath), AlertOpenAnim::None, AlertDim::Own, OpenedAs<T>(*mgr, std::move(show)),
                   std::move(queue));
    return true;
}

std::optional<RewardConfigSet> Granted(std::string_view rewards) {
    RewardConfigSet set = RewardConfigSet::Create(rewards);
    if (set.rewardConfigList.empty()) return std::nullopt;
    RewardU::PickReward(set, kGrantSource);
    return set;
}

bool OpenOne(int32_t item) {
    const glm::vec3 from = ScreenPoint(kLowerLeft);
    return Open<FlyOneRewardAlert>(
        [item, from](FlyOneRewardAlert& w) {
            w.ShowRewardLayer(RewardConfig(item, 1), from, 0.64f, "2021001", "2021009", "1002022");
        },
        FlyOneRewardAlert::PreLoad(item));
}

bool OpenBooster(int level) {
    const int32_t item = ItemMgr::GetItemIdByUnlockLevelId(level);
    if (item <= 0) return false;
    RewardU::PickReward(item, 3, "UnlockBoosterItem");
    return Open<FlyRewardActivity>([item](FlyRewardActivity& w) {
        w.ShowRewardLayer(RewardConfig(item, 3), "", "",
                          OwnedCallback<>([] { ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0); }));
    });
}

bool OpenCollect(std::string_view rewards, ModuleType activity, bool fly) {
    const std::optional<RewardConfigSet> set = Granted(rewards);
    return Open<FlyRewardCollectActivity>(
        [set, activity, fly](FlyRewardCollectActivity& w) { w.ShowRewardLayer(set, activity, fly); });
}

bool OpenCollectIcon(std::string_view reward) {
    const std::optional<RewardConfigSet> set = Granted(reward);
    if (!set) return false;
    const RewardConfig shown = set->rewardConfigList.front();
    const glm::vec3 from = ScreenPoint(kLowerLeft);
    return Open<FlyRewardCollectActivity>([shown, from](FlyRewardCollectActivity& w) {
        Node* layer = w.rewardBoxLayer.Get();
        if (!layer) return w.ShowRewardLayer(nullptr, std::nullopt, false);
        Node* node = AddressU::GetTemplates().InstantiateNow(SingleReward::kPrefabPath, layer);
        SingleReward* icon = node ? node->Get<SingleReward>() : nullptr;
        if (icon) {
            node->SetWorldPosition(from);
            icon->SetData(shown, SingleRewardType::CollectActivity, {}, 0, true);
            if (Node* root = icon->root.Get()) root->SetActive(true);
        }
        w.ShowRewardLayer(node, std::nullopt, false);
    });
}

bool OpenMerge(std::string_view rewards, bool fly) {
    const std::optional<RewardConfigSet> set = Granted(rewards);
    return Open<FlyRewardMergeActivity>([set, fly](FlyRewardMergeActivity& w) {
        w.ShowRewardLayer(set, TextU::GetText("2018018"), TextU::GetText("2012026"), fly);
    });
}

bool OpenMergeBox(int count, std::string_view rewards) {
    const std::optional<RewardConfigSet> set = Granted(rewards);
    return Open<FlyRewardMergeActivity>(
        [count, set](FlyRewardMergeActivity& w) { w.ShowMergeBoxRewardLayer(count, set, true); });
}

bool OpenGiftBox(std::string_view rewards, ModuleType activity, std::string_view boxPath = kGiftBox) {
    Engine* engine = CoreState::Current().GetEngine();
    AlertMgr* mgr = AlertMgr::Instance();
    if (!engine || !mgr) return false;
    const std::optional<RewardConfigSet> set = Granted(rewards);
    Node* box =
        AddressU::GetTemplates().InstantiateNow(std::string(boxPath), &ShowCanvas(engine->GetWorld()).GetNode());
    if (!box) return false;
    box->SetLocalPosition({300, -640, 0});
    box->SetLocalScale(0.5f);
    Watch().Listen();
    const Ref<Node> shown(*box);
    mgr->ShowAlert(std::string(FlyRewardGiftBoxAndOpen::kPath), AlertOpenAnim::None, AlertDim::None,
                   OpenedAs<FlyRewardGiftBoxAndOpen>(*mgr, [shown, set, activity](FlyRewardGiftBoxAndOpen& w) {
                       w.ShowRewardLayer(shown.Get(), set, activity);
                   }));
    return true;
}

// Every sender of a prize box (the sign-in, the spin wheel, the cup rank) closes keeping its dim and the box flies
// over it, its own window opening with none: the dim is laid as such a window leaves it.
void KeepSendersDim(AlertMgr& mgr) {
    Canvas* canvas = mgr.GetCanvas(CanvasType::Alert1);
    if (!canvas) return;
    if (Node* dim = mgr.GetBlackBg(AlertDim::Own, false, *canvas)) Watch().keptDim = Ref<Node>(*dim);
}

// A box that wears the reward windows' gift box inside it (the cup rank's places) plays its clips on that box.
constexpr std::string_view kBoxInside = "Box";

bool OpenPrizeBox(std::string_view rewards, const std::string& kind, std::string_view boxPath = kGiftBox) {
    Engine* engine = CoreState::Current().GetEngine();
    AlertMgr* mgr = AlertMgr::Instance();
    if (!engine || !mgr) return false;
    const std::optional<RewardConfigSet> set = Granted(rewards);
    KeepSendersDim(*mgr);
    Node* box =
        AddressU::GetTemplates().InstantiateNow(std::string(boxPath), &ShowCanvas(engine->GetWorld()).GetNode());
    if (!box) return false;
    box->SetLocalPosition({-200, -500, 0});
    box->SetLocalScale(0.58f);
    Watch().Listen();
    Node* inside = box->Find(kBoxInside);
    const Ref<Node> shown(inside ? *inside : *box);
    mgr->ShowAlert(std::string(FlyRewardGiftBox::kPath), AlertOpenAnim::None, AlertDim::None,
                   OpenedAs<FlyRewardGiftBox>(
                       *mgr, [shown, set, kind](FlyRewardGiftBox& w) { w.ShowRewardLayer(shown.Get(), set, kind); }));
    return true;
}

bool Step(const std::vector<std::string>& args, std::string& error) {
    const std::string kind = args.empty() ? "" : args[0];
    const std::string first = args.size() > 1 ? args[1] : "";
    const bool noFly = !args.empty() && args.back() == "nofly";
    bool opened = false;
    if (kind == "one" && !first.empty()) {
        opened = OpenOne(std::atoi(first.c_str()));
    } else if (kind == "booster" && !first.empty()) {
        opened = OpenBooster(std::atoi(first.c_str()));
    } else if (kind == "collect" && !first.empty()) {
        const bool typed = args.size() > 2 && args[2] != "nofly";
        opened = OpenCollect(first, typed ? ModuleType(std::atoi(args[2].c_str())) : ModuleType::None, !noFly);
    } else if (kind == "collect-icon" && !first.empty()) {
        opened = OpenCollectIcon(first);
    } else if (kind == "merge" && !first.empty()) {
        opened = OpenMerge(first, !noFly);
    } else if (kind == "giftbox" && !first.empty()) {
        opened = OpenGiftBox(first, args.size() > 2 ? ModuleType(std::atoi(args[2].c_str())) : ModuleType::None);
    } else if (kind == "prizebox" && !first.empty()) {
        opened = OpenPrizeBox(first, args.size() > 2 ? args[2] : "CupRank");
    } else if (kind == "merge-box" && args.size() > 2) {
        opened = OpenMergeBox(std::atoi(first.c_str()), args[2]);
    }
    if (!opened)
        error =
            "reward-window one ITEM | booster LEVEL | collect REWARDS [ACTIVITY] [nofly] | collect-icon REWARD | "
            "merge REWARDS [nofly] | merge-box COUNT REWARDS | giftbox REWARDS [ACTIVITY] | prizebox REWARDS [KIND]";
    return opened;
}

// The prize box's effects, each pictured in the box's window at its height: the flash as the box lands, the glow
// fading in behind it, the sparks as it opens. Seconds from the window's opening.
struct BoxEffect {
    std::string_view address;
    double shown;
};
constexpr std::array kBoxEffects{
    BoxEffect{"Prefabs/UI/MainScene/DailySign/ChestArriveLight", 1.0},
    BoxEffect{"Prefabs/UI/MainScene/DailySign/ChestWaitParticle", 1.15},
    BoxEffect{"Prefabs/UI/MainScene/DailySign/ChestOpenParticle", 1.35},
};
constexpr std::string_view kPrizes = "2_150|21_1|11_2|1_0_1800|22_1";
// The cup rank's prize boxes, one for each of its places that wins one, pictured landed in the box's window with its
// glow coming up behind it.
constexpr std::string_view kPlaceBoxes = "Effects/Spine/UI/MainScene/GiftBox";
constexpr double kBoxLanded = 1.15;

// The weekly collection's stage chests (the plain one and each tier's numbered ones), pictured as the bar hands a
// full stage's chest over: flown up into the self-opening box's window, landed as its backdrop darkens.
constexpr std::string_view kStageChest = "/GiftBoxSpine";
constexpr double kChestLanded = 0.7;

bool IsStageChest(std::string_view address) {
    return address.starts_with("Effects/Spine/UI/MainScene") && address.find(kStageChest) != std::string_view::npos;
}

bool IsPlaceBox(std::string_view address) {
    return address.starts_with(kPlaceBoxes) && address.size() > kPlaceBoxes.size() &&
           std::isdigit(static_cast<unsigned char>(address[kPlaceBoxes.size()]));
}

std::optional<double> OpenWindow(const std::string& address) {
    if (IsStageChest(address)) {
        if (!OpenGiftBox(kPrizes, ModuleType::StageReward, address)) return std::nullopt;
        return kChestLanded;
    }
    // The reward windows' own gift box is pictured as the prize box's window lands it.
    if (IsPlaceBox(address) || address == kGiftBox) {
        if (!OpenPrizeBox(kPrizes, "CupRank", address)) return std::nullopt;
        return kBoxLanded;
    }
    if (const BoxEffect* effect = DriveRegistry::RowOf(kBoxEffects, address)) {
        if (!OpenPrizeBox(kPrizes, "CupRank")) return std::nullopt;
        return effect->shown;
    }
    bool opened = false;
    if (address == FlyOneRewardAlert::kPath) opened = OpenOne(FlyOneRewardAlert::kSuperColour);
    if (address == FlyRewardActivity::kPath) opened = OpenBooster(7);
    if (address == FlyRewardCollectActivity::kPath) opened = OpenCollect("2_150|21_1|11_2|1_0_1800|22_1", {}, true);
    if (address == FlyRewardMergeActivity::kPath) opened = OpenMerge("2_80|21_0_900|41_5", true);
    if (address == FlyRewardGiftBox::kPath) {
        if (!OpenPrizeBox(kPrizes, "CupRank")) return std::nullopt;
        return kFanned;
    }
    if (address == FlyRewardGiftBoxAndOpen::kPath) {
        if (!OpenGiftBox("2_150|21_1|11_2|1_0_1800|22_1", ModuleType::StageReward)) return std::nullopt;
        return kFanned;
    }
    if (!opened) return std::nullopt;
    return kSettled;
}

void CloseWindows() {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    mgr->CloseAllAlert();
    // A prize box's window closed before its ending leaves its sender's dim behind.
    Node* dim = Watch().keptDim.Get();
    Watch().keptDim = {};
    if (!dim || dim->Destroying()) return;
    std::erase(mgr->blackBgStack, Ref<Node>(*dim));
    dim->GetWorld().Destroy(*dim);
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep("reward-window",
                                "reward-window KIND ...: grants and shows rewards in a reward window (one, booster, "
                                "collect, collect-icon, merge, merge-box, giftbox, prizebox)",
                                Step);
    DriveRegistry::RegisterState("rewardWindows", [](JsonValue state) {
        const RewardWindowWatch& watch = Watch();
        if (!watch.listening) return;
        Json windows = Json::Object();
        windows.Set("autoShow", Json(watch.autoShow));
        windows.Set("collectFinished", Json(watch.collectFinished));
        state.Set("rewardWindows", windows);
    });
    DriveRegistry::RegisterShowcase("the reward windows", {OpenWindow, CloseWindows});
    return true;
}();

}  // namespace
}  // namespace vr
