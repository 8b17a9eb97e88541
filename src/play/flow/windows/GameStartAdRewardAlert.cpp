/*
 * Draws the ad booster's reveal and the small cycling preview, both moved on by clip events that
 * call AdRewardChange. The reveal window instantiates its effect, the effect starts the reveal
 * item, and the callbacks then run back the other way: the item settles, the effect turns its
 * particles on, and the window shows its tap text. The booster is already decided when Init
 * receives its id, so the shuffled order only affects the pictures that pass by. Closing runs the
 * window's own callback and does not depend on that chain.
 */
#include "play/flow/windows/GameStartAdRewardAlert.h"

#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/CosmeticRandom.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/CommonConfig.h"

#include <cmath>
#include <numeric>
#include <vector>

namespace vr {

VR_REGISTER_COMPONENT(LevelAdGetRewardItem)
VR_REGISTER_COMPONENT(LevelAdRewardItem)
VR_REGISTER_COMPONENT(GameStartAdReward)
VR_REGISTER_COMPONENT(GameStartAdRewardAlert)

namespace {

const std::vector<RewardConfig>& Offer() {
    return CommonConfig::Instance().adEffectStartLevelRewardSet.rewardConfigList;
}

// The order in which the offer's pictures pass before the one drawn stops: only shown, so a cosmetic draw.
std::vector<int32_t> ShownOrder(int count) {
    std::vector<int32_t> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    CosmeticRandom::Shuffle(order);
    return order;
}

// Converts the world clock from seconds to 100 ns ticks: 1.5 s becomes 15,000,000. With no engine
// the time reads as 0.
int64_t GameTicks() {
    Engine* engine = CoreState::Current().GetEngine();
    const double seconds = engine ? engine->GetWorld().Clock().time : 0.0;
    return static_cast<int64_t>(std::llround(seconds * 1e7));
}

void ShowIcon(BaseMono& owner, const Ref<Image>& icon, int itemId, bool isSmall) {
    if (Image* image = icon.Get()) AssetUEx::LoadItemSprite(*image, owner, itemId, isSmall);
}

}  // namespace

void LevelAdGetRewardItem::Init(int selectId, std::function<void()> callback) {
    selectRewardId = selectId;
    selectCallback = std::move(callback);
    const int n = static_cast<int>(Offer().size());
    if (n < 1) return;
    randomIdxs = ShownOrder(n);
    randomIdx = 0;
    // The last picture of the order stands first, because the first AdRewardChange shows entry 0:
    // with two or more on offer, that change then moves to a different entry.
    SetRewardIcon(Offer()[static_cast<size_t>(randomIdxs.back())].itemId);
    if (ClipPlayer* clips = adRewardAni.Get()) clips->SetTrigger("appear");
}

void LevelAdGetRewardItem::AdRewardChange() {
    const int64_t now = GameTicks();
    // 10,001 ticks is just over 1 ms, so two events fired in the same frame count as one change.
    // The starting value of lastChangeTime lets an event at time 0 through.
    if (now - lastChangeTime < kChangeGuardTicks) return;
    lastChangeTime = now;
    if (selectRewardId < 1 || randomIdxs.empty()) return;
    if (randomIdx < static_cast<int>(randomIdxs.size())) {
        SetRewardIcon(Offer()[static_cast<size_t>(randomIdxs[static_cast<size_t>(randomIdx)])].itemId);
        ++randomIdx;
        return;
    }
    SetRewardIcon(selectRewardId);
    if (ClipPlayer* clips = adRewardAni.Get()) clips->SetTrigger("select");
    // Settled: later passes of the clip change nothing.
    selectRewardId = 0;
    // The callback is moved to a local before it runs, so it can replace or clear the member
    // without destroying the function being executed.
    if (auto done = std::move(selectCallback)) done();
}

void LevelAdGetRewardItem::SetRewardIcon(int id) { ShowIcon(*this, adRewardIcon, id, false); }

void LevelAdGetRewardItem::OnDestroy() {
    selectCallback = nullptr;
    Super::OnDestroy();
}

void LevelAdRewardItem::OnEnable() {
    Super::OnEnable();
    const int n = static_cast<int>(Offer().size());
    if (n < 1) return;
    randomIdxs = ShownOrder(n);
    // The position survives a disable, while the order is drawn anew; it goes back to 0 only when
    // the offer has become too short for it.
    if (randomIdx >= n) randomIdx = 0;
    SetRewardIcon(Offer()[static_cast<size_t>(randomIdxs[static_cast<size_t>(randomIdx)])].itemId);
}

void LevelAdRewardItem::AdRewardChange() {
    if (randomIdxs.empty()) return;
    if (randomIdx >= static_cast<int>(randomIdxs.size())) randomIdx = 0;
    SetRewardIcon(Offer()[static_cast<size_t>(randomIdxs[static_cast<size_t>(randomIdx)])].itemId);
    randomIdx = (randomIdx + 1) % static_cast<int>(randomIdxs.size());
}

void LevelAdRewardItem::SetRewardIcon(int id) { ShowIcon(*this, adRewardIcon, id, true); }

void GameStartAdReward::Init(int id, std::function<void()> callback) {
    GameMgr::isAppInBackgroundByADorIap() = false;
    AudioMgr::PlaySound(GameStartAdRewardAlert::kRewardSound);
    if (Node* n = bgParticle.Get()) n->SetActive(false);
    if (Node* n = itemParticle.Get()) n->SetActive(false);
    LevelAdGetRewardItem* reveal = item.Get();
    if (!reveal) return;
    reveal->GetNode().SetActive(true);
    // The item reports back only after several passes of its clip, so the effect is held by a Ref
    // and looked up again then.
    Ref<GameStartAdReward> self = this;
    reveal->Init(id, [self, callback = std::move(callback)] {
        if (GameStartAdReward* effect = self.Get()) {
            if (Node* n = effect->bgParticle.Get()) n->SetActive(true);
            if (Node* n = effect->itemParticle.Get()) n->SetActive(true);
        }
        if (callback) callback();
    });
}

void GameStartAdRewardAlert::Init(int id, std::function<void()> callback) {
    for (const RewardConfig& entry : Offer()) AssetUEx::LoadItemSprite(*this, entry.itemId, false, {});
    GameMgr::isAppInBackgroundByADorIap() = false;
    AudioMgr::PlaySound(kRewardSound);
    if (Label* label = descTxt.Get()) label->SetText(TextU::GetText("2003031"));
    if (Label* label = tapToContinueTxt.Get()) label->SetText(TextU::GetText("1002013"));
    // Stored before the effect is requested, so a close works even while the effect is still
    // loading or if it fails to load.
    closeCallback = std::move(callback);
    AssetUEx::Instantiate(*this, kEffectPath, effectRoot.Get(),
                          InstanceCallback(*this, [this, id](const std::string&, Node* made) {
                              if (!made) return;
                              effect = made;
                              auto* reward = made->Get<GameStartAdReward>();
                              if (!reward) return;
                              item = reward;
                              reward->Init(id, [self = Ref<GameStartAdRewardAlert>(this)] {
                                  if (GameStartAdRewardAlert* window = self.Get()) window->ShowTapToContinue();
                              });
                          }));
}

void GameStartAdRewardAlert::ShowTapToContinue() {
    if (Label* label = tapToContinueTxt.Get()) label->GetNode().SetActive(true);
    if (ClipPlayer* clips = tapToContinueAnimator.Get()) clips->SetTrigger("showtaptxt");
}

void GameStartAdRewardAlert::Start() {
    Super::Start();
    if (Label* label = tapToContinueTxt.Get()) label->GetNode().SetActive(false);
}

void GameStartAdRewardAlert::CloseView() {
    // The callback stays in place, so a second tap calls it again; whoever supplies it has to
    // tolerate repeats.
    if (closeCallback) closeCallback();
}

void GameStartAdRewardAlert::OnDestroy() {
    if (Node* made = effect.Get()) GetWorld().Destroy(*made);
    Super::OnDestroy();
}

}  // namespace vr
