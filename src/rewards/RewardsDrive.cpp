// The reward windows in the driver: `fly-rewards REWARDS` flies a reward text ("3_2|2_25|21_1") to the main screen's
// bars the way the game flies what it has just granted; `unlock-booster LEVEL` shows the booster that unlocks at a
// level; `pop-rewards REWARDS [box]` pops a row of claimed rewards up; and the `state` line counts what landed where,
// how often a fly request has finished and how many popped-up tips are on show. The gallery pictures the overlay in
// mid-flight to the main screen's bars, the unlocked booster, an item icon on its way and a popped-up row, in which
// a row's tip is pictured too, and a chest's tip in a chest's row.
#include "app/items/RewardU.h"
#include "core/BaseMono.h"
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
#include "rewards/OneRewardTip.h"
#include "rewards/PopRewards.h"
#include "rewards/RewardFlyAlert.h"
#include "rewards/overlays/ItemAddAlert.h"
#include "rewards/overlays/UnlockItemAlert.h"
#include "ui/AlertMgr.h"

#include <cstdlib>

namespace vr {
namespace {

constexpr double kMidFlight = 1.1;
constexpr double kWindowSettled = 1.0;
constexpr double kIconOnItsWay = 0.25;
// A popped-up row's tips grow a third of a second apart (a chest's a quarter): the last is up before the first fades.
constexpr double kPoppedUp = 0.85;

// What the driver has seen of the reward flights in this game.
struct RewardWatch : Object {
    int finished = 0;
    int coinHits = 0;
    int coinHitCoins = 0;
    int coinEnds = 0;
    int stars = 0;
    int lives = 0;
    int buttons = 0;
    std::vector<Ref<Node>> popHolders;
    bool listening = false;

    void CoinHit(const EventArgs& args) {
        ++coinHits;
        if (!args.empty())
            if (const auto* coins = std::any_cast<int32_t>(&args[0])) coinHitCoins += *coins;
    }
    void CoinEnd(const EventArgs&) { ++coinEnds; }
    void Star(const EventArgs&) { ++stars; }
    void Life(const EventArgs&) { ++lives; }
    void Button(const EventArgs&) { ++buttons; }

    void Listen() {
        if (listening) return;
        listening = true;
        ObserverMgr::Add_WithArray("MainSceneUI_FlyToCoinBar", this, &RewardWatch::CoinHit);
        ObserverMgr::Add_WithArray("TempCoinFlyHit", this, &RewardWatch::CoinHit);
        ObserverMgr::Add_WithArray("Coin_ShowChange", this, &RewardWatch::CoinEnd);
        ObserverMgr::Add_WithArray("TempCoinFlyEnd", this, &RewardWatch::CoinEnd);
        ObserverMgr::Add_WithArray("MainSceneUI_FlyToStarBar", this, &RewardWatch::Star);
        ObserverMgr::Add_WithArray("MainSceneUI_FlyToLifeBar", this, &RewardWatch::Life);
        ObserverMgr::Add_WithArray("MainSceneUI_FlyToLevelBtn", this, &RewardWatch::Button);
    }
};

RewardWatch& Watch() { return CoreState::Current().Store<RewardWatch>(); }

void Fly(std::string_view rewards) {
    RewardWatch& watch = Watch();
    watch.Listen();
    std::vector<CommonRewardConfig> list;
    for (const RewardConfig& reward : RewardConfigSet::Create(rewards).rewardConfigList)
        list.push_back({reward.itemId, reward.rewardCount, reward.rewardTime});
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    RewardU::FlyReward(list, OwnedCallback<>(*mgr, [] { ++Watch().finished; }));
}

void UnlockBooster(int level) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    mgr->ShowAlert(std::string(UnlockItemAlert::kPath),
                   OpenedAs<UnlockItemAlert>(*mgr, [level](UnlockItemAlert& window) { window.InitByLevelId(level); }),
                   UnlockItemAlert::PreLoad(std::to_string(level)));
}

// A row of claimed rewards over the middle of the screen, as a claim pops them up; a chest's contents with box. A
// claim pops its rewards up in its own window, so the row stands on the windows' canvas: the screen canvas lies
// under the main screen and the dress-up room, which would hide it.
bool PopUp(std::string_view rewards, bool box) {
    Engine* engine = CoreState::Current().GetEngine();
    AlertMgr* mgr = AlertMgr::Instance();
    Canvas* windows = mgr ? mgr->GetCanvas(CanvasType::Alert1) : nullptr;
    if (!engine || !windows) return false;
    Node& holder = engine->GetWorld().CreateNode("PopRewardsHolder", &windows->GetNode());
    holder.Add<RectTransform>();
    BaseMono& owner = holder.Add<BaseMono>();
    Watch().popHolders.emplace_back(holder);
    if (box)
        RewardU::PopUpBoxRewards(owner, rewards, &holder, holder.WorldPosition(), 150, 220, 0, true);
    else
        RewardU::PopUpRewards2(owner, rewards, &holder, holder.WorldPosition(), 150, 220, 0, true);
    return true;
}

// Whether a node is drawn over the main screen: on the main screen's own canvas, or on one that sorts above it.
bool OverMainScreen(const Node& node) {
    AlertMgr* mgr = AlertMgr::Instance();
    const Canvas* main = mgr ? mgr->GetCanvas(CanvasType::MainUI) : nullptr;
    const Canvas* canvas = Canvas::Of(node);
    if (!main || !canvas) return false;
    return &canvas->RootCanvas() == main || canvas->Order() > main->Order();
}

// The tips of the popped-up rows that a player sees now: over the main screen, grown from nothing and not yet
// faded out.
int TipsOnShow() {
    int shown = 0;
    for (const Ref<Node>& holder : Watch().popHolders) {
        const Node* node = holder.Get();
        if (!node || !OverMainScreen(*node)) continue;
        for (const PopRewards* row : node->GetAllInChildren<PopRewards>())
            for (const Ref<CanvasGroup>& tip : row->rewardList) {
                const CanvasGroup* group = tip.Get();
                if (!group || !group->GetNode().ActiveInHierarchy()) continue;
                const Node& tipNode = group->GetNode();
                if (tipNode.LossyScale().x > 0 && CanvasGroup::AlphaOf(tipNode) > 0) ++shown;
            }
    }
    return shown;
}

// What a popped-up row shows, a coin count, a booster and hours of a booster, each on a tip of its own.
constexpr std::string_view kPoppedRewards = "2_150|21_1|1_0_1800";

std::optional<double> OpenOverlay(const std::string& address) {
    // A row's tip and a chest's are pictured in the row that pops them up.
    const bool chestTip = address == OneRewardTip::kPath2;
    if (address == PopRewards::kPath || address == OneRewardTip::kPath || chestTip) {
        if (!PopUp(kPoppedRewards, chestTip)) return std::nullopt;
        return kPoppedUp;
    }
    if (address == RewardFlyAlert::kPath) {
        Fly("3_2|2_25|21_1|11_2|1_1");
        return kMidFlight;
    }
    if (address == UnlockItemAlert::kPath) {
        UnlockBooster(7);
        return kWindowSettled;
    }
    if (address == ItemAddAlert::kPath) {
        AlertMgr* mgr = AlertMgr::Instance();
        if (!mgr) return std::nullopt;
        mgr->ShowAlert(address, AlertOpenAnim::None, AlertDim::None, OpenedAs<ItemAddAlert>(*mgr, [](ItemAddAlert& w) {
                           w.InitUI({"Common_Icon", "Icon_ItemHammer", "FlyTarget_StartGameBtn", {}});
                       }));
        return kIconOnItsWay;
    }
    return std::nullopt;
}

void CloseOverlay() {
    if (AlertMgr* mgr = AlertMgr::Instance()) {
        for (std::string_view path : {RewardFlyAlert::kPath, UnlockItemAlert::kPath, ItemAddAlert::kPath})
            mgr->CallBaseAlert_OnCloseBtn(std::string(path));
        mgr->CloseAllAlert();
    }
    for (const Ref<Node>& holder : Watch().popHolders)
        if (Node* node = holder.Get()) node->GetWorld().Destroy(*node);
    Watch().popHolders.clear();
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep("fly-rewards", "fly-rewards REWARDS: flies rewards (\"3_2|2_25\") to their bars",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    if (args.empty()) {
                                        error = "fly-rewards REWARDS";
                                        return false;
                                    }
                                    Fly(args[0]);
                                    return true;
                                });
    DriveRegistry::RegisterStep("unlock-booster", "unlock-booster LEVEL: shows the booster that unlocks at LEVEL",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    int level = 0;
                                    if (args.empty() || (level = std::atoi(args[0].c_str())) <= 0) {
                                        error = "unlock-booster LEVEL";
                                        return false;
                                    }
                                    UnlockBooster(level);
                                    return true;
                                });
    DriveRegistry::RegisterStep("pop-rewards",
                                "pop-rewards REWARDS [box]: pops a row of claimed rewards up, or a chest's",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    if (args.empty()) {
                                        error = "pop-rewards REWARDS [box]";
                                        return false;
                                    }
                                    if (PopUp(args[0], args.size() > 1 && args[1] == "box")) return true;
                                    error = "no window canvas to pop the rewards up on";
                                    return false;
                                });
    DriveRegistry::RegisterState("rewards", [](JsonValue state) {
        const RewardWatch& watch = Watch();
        if (!watch.listening && watch.popHolders.empty()) return;
        Json rewards = Json::Object();
        rewards.Set("finished", Json(watch.finished));
        rewards.Set("coinHits", Json(watch.coinHits));
        rewards.Set("coinHitCoins", Json(watch.coinHitCoins));
        rewards.Set("coinEnds", Json(watch.coinEnds));
        rewards.Set("stars", Json(watch.stars));
        rewards.Set("lives", Json(watch.lives));
        rewards.Set("buttons", Json(watch.buttons));
        rewards.Set("popped", Json(TipsOnShow()));
        state.Set("rewards", rewards);
    });
    DriveRegistry::RegisterShowcase("the reward overlay in flight", {OpenOverlay, CloseOverlay});
    return true;
}();

}  // namespace
}  // namespace vr
