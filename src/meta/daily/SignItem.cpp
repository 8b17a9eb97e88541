/*
 * Fills one calendar cell with its rewards and plays its opening as timed routines. SetItems loads
 * the icons and centres the row from the x that Awake stored; the paths it gathers are unloaded in
 * OnDestroy. SetCovered puts the cell straight into its closed or open look, while PlayOpen
 * animates the opening on the day's or the week end's timeline. Both first call LiftEffects, and
 * both timelines stamp the mark through PlayGet, whose pop runs as a routine of its own.
 */
#include "meta/daily/SignItem.h"

#include "app/AudioMgr.h"
#include "app/items/RewardU.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "ui/ShowRef.h"

namespace vr {

VR_REGISTER_COMPONENT(SignItem)

namespace {

constexpr int32_t kCoinItem = 2;
constexpr int32_t kWeekEnd = 7;
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};

// Coins show the bare number, such as 50; a timed reward shows its time; anything else shows x3
// for three and nothing for a single one.
std::string CountText(const RewardConfig& entry) {
    if (entry.itemId == kCoinItem) return std::to_string(entry.rewardCount);
    if (entry.rewardTime > 0) return RewardU::GetRewardsShowTime(entry.rewardTime);
    return entry.rewardCount >= 2 ? "x" + std::to_string(entry.rewardCount) : std::string();
}

Tweens* TweensOf(const Component& component) { return Tweens::Of(component.GetWorld()); }

}  // namespace

void SignItem::Awake() {
    Super::Awake();
    if (Label* label = DayTex.Get()) label->SetText(TextU::GetFormatText(kDayTextId, day));
    // CentreRow offsets from this stored place, not from the row's current one, so filling the
    // cell again does not push the row further.
    if (Node* row = content.Get()) rowX = row->LocalPosition().x;
}

void SignItem::OnDestroy() {
    StopAllRoutines();
    // A path loaded twice stands in the list twice, so each recorded load gets its own unload.
    for (const std::string& path : itemsPath) UnloadCacheAsset(path);
    itemsPath.clear();
    Super::OnDestroy();
}

// The tear and the light play over the neighbouring cells, so they move up beside the cells; the tear takes a
// copy of the leaf to throw away.
void SignItem::LiftEffects() {
    if (lifted) return;
    lifted = true;
    Node* cell = &GetNode();
    Node* parent = cell->Parent();
    if (!parent) return;
    if (Node* light = rewardLightParticle.Get()) light->SetParent(parent, true);
    ClipPlayer* tear = tearClip.Get();
    Node* leaf = cover.Get();
    if (!tear) return;
    Node& tearNode = tear->GetNode();
    tearNode.SetParent(parent, true);
    tearNode.SetAsLastSibling();
    if (Node* frame = tearNode.Find(day == kWeekEnd ? "kuang" : "yeqian")) frame->SetActive(false);
    if (!leaf) return;
    Node& copy = GetWorld().Instantiate(*leaf, &tearNode);
    copy.SetAsFirstSibling();
    copy.SetLocalScale(1);
    copy.SetLocalPosition(glm::vec3(0));
    // Switched on explicitly, as the leaf may be hidden when the copy is made.
    copy.SetActive(true);
}

void SignItem::SetItems(const std::vector<RewardConfig>& entries) {
    const Ref<Image> icons[kMaxItems] = {Icon1, Icon2, Icon3};
    const Ref<Label> counts[kMaxItems] = {Count1, Count2, Count3};
    count = static_cast<int32_t>(entries.size());
    for (size_t k = 0; k < entries.size(); ++k) {
        if (k >= kMaxItems) {
            Log::Error("每日签到奖励数量超出限制");
            continue;
        }
        const RewardConfig& entry = entries[k];
        if (Label* label = counts[k].Get()) label->SetText(CountText(entry));
        Image* icon = icons[k].Get();
        if (!icon) continue;
        // The icon stays hidden until its sprite has arrived; the callback goes through a Ref and
        // does nothing if the image is gone by then.
        icon->GetNode().SetActive(false);
        const Ref<Image> shown(*icon);
        const std::string path =
            AssetUEx::LoadSprite(*icon, *this, kIconFolder, RewardU::GetRewardsIcon2(entry.itemId, entry.rewardTime),
                                 OwnedCallback<>(*this, [shown] {
                                     if (Image* image = shown.Get()) image->GetNode().SetActive(true);
                                 }));
        if (!path.empty()) itemsPath.push_back(path);
    }
    if (count < 1 || count > kMaxItems) return;
    Show(item1, true);
    Show(plus1, count >= 2);
    Show(item2, count >= 2);
    Show(plus2, count >= 3);
    Show(item3, count >= 3);
    CentreRow();
}

void SignItem::CentreRow() {
    Node* row = content.Get();
    const Node* first = item1.Get();
    const Node* second = item2.Get();
    if (!row || !first || !second) return;
    const float step = second->LocalPosition().x - first->LocalPosition().x;
    glm::vec3 at = row->LocalPosition();
    // Half a step for each empty place: with places 100 apart, one reward moves the row by 100,
    // two by 50, and three leave it at rowX.
    at.x = rowX + step * static_cast<float>(kMaxItems - count) / 2;
    row->SetLocalPosition(at);
}

void SignItem::SetCovered(bool covered) {
    LiftEffects();
    Show(content, !covered);
    Show(cover, covered);
}

void SignItem::SetGeted(bool shown) { Show(geted, shown); }

void SignItem::SetBgLight(bool on) {
    for (const Ref<Node>& light : {bgEffect1, bgEffect2, bgEffect3}) Show(light, on);
}

void SignItem::ShowTomorrow() {
    if (Label* label = DayTex.Get()) label->SetText(TextU::GetFormatText(kTomorrowTextId, day));
}

void SignItem::setIconGray() {
    if (Image* icon = Icon1.Get()) icon->color = kGrey;
}

Node* SignItem::IconNode(int32_t index) const {
    const Ref<Image> icons[kMaxItems] = {Icon1, Icon2, Icon3};
    if (index < 0 || index >= kMaxItems) return nullptr;
    Image* icon = icons[index].Get();
    return icon ? &icon->GetNode() : nullptr;
}

void SignItem::HideRewardRow() {
    for (const Ref<Node>& part : {item1, plus1, item2, plus2, item3}) Show(part, false);
    Show(pageLightBackClip, false);
}

Routine SignItem::PlayOpen(Ref<Node> effectParent) {
    // The tear gets its copy of the leaf before the leaf is hidden and the clip shown.
    LiftEffects();
    Show(cover, false);
    Show(tearClip, true);
    if (day == kWeekEnd)
        co_await PlayOpenWeekEnd(effectParent);
    else
        co_await PlayOpenDay(effectParent);
}

Routine SignItem::PlayOpenDay(Ref<Node> effectParent) {
    AudioMgr::PlaySound("MainScene/Daily_Sign_In");
    // Runs beside the routine, which ends after 23/60 + 16/60, about 0.65 seconds, so this sound
    // starts just before that.
    After(0.6f, [] { AudioMgr::PlaySound("MainScene/Daily_Sign_In_Complete"); });
    SetBgLight(true);
    Show(content, true);
    Show(rewardLightParticle, true);
    co_await Seconds(23.0 / 60);
    // PlayGet hides the mark again for its pop, but returns at once without an effect parent; the
    // mark is then already showing.
    Show(geted, true);
    PlayGet(effectParent.Get());
    Show(pageLightBackClip, true);
    co_await Seconds(16.0 / 60);
}

Routine SignItem::PlayOpenWeekEnd(Ref<Node> effectParent) {
    co_await Seconds(0.8);
    Show(rewardLightParticle, true);
    AudioMgr::PlaySound("MainScene/Daily_Sign_In_Seven");
    After(0.6f, [] { AudioMgr::PlaySound("MainScene/Daily_Sign_In_Complete"); });
    co_await Seconds(0.25);
    StartPageLight();
    const Ref<ClipPlayer> entrance[] = {Icon1Anim, Icon2Anim, Icon3Anim, plus1Anim, plus2Anim};
    for (const Ref<ClipPlayer>& anim : entrance)
        if (ClipPlayer* player = anim.Get()) {
            // Each part is held at scale 0 before the content appears, so none flashes at full
            // size; the next loop starts them 0.05 seconds apart, icons before pluses.
            player->SetEnabled(false);
            player->GetNode().SetLocalScale(0);
        }
    Show(content, true);
    for (size_t k = 0; k < std::size(entrance); ++k) {
        if (k > 0) co_await Seconds(0.05);
        if (ClipPlayer* player = entrance[k].Get()) player->SetEnabled(true);
    }
    co_await Seconds(0.05);
    Show(geted, true);
    PlayGet(effectParent.Get());
    co_await Seconds(16.0 / 60);
}

// Both delays count from this call, so the page light comes at 0.12 seconds and the background at
// 0.87.
void SignItem::StartPageLight() {
    After(0.12f, [this] { Show(pageLightBackClip, true); });
    After(0.12f + 0.75f, [this] { SetBgLight(true); });
}

void SignItem::PlayGet(Node* effectParent) {
    Node* mark = geted.Get();
    if (!mark || !effectParent) return;
    mark->SetActive(false);
    Node& copy = GetWorld().Instantiate(*mark, effectParent);
    copy.SetWorldPosition(mark->WorldPosition());
    copy.SetLocalScale(0.9f);
    copy.SetActive(true);
    StartRoutine(PopMark(Ref<Node>(copy)));
}

// The copy goes from 0.9 to 1.2, 0.95 and 1.0 in 19/60 of a second. Each step waits its time even
// when the copy is gone, and the mark shows again at the end either way.
Routine SignItem::PopMark(Ref<Node> copy) {
    constexpr struct {
        float scale;
        double time;
    } kSteps[] = {{1.2f, 5.0 / 60}, {0.95f, 8.0 / 60}, {1.0f, 0.1}};
    for (const auto& step : kSteps) {
        if (Tweens* tweens = TweensOf(*this); tweens && copy.Get())
            tweens->Scale(copy.Get(), step.scale, static_cast<float>(step.time)).SetTarget(*copy.Get());
        co_await Seconds(step.time);
    }
    if (Node* shown = copy.Get()) GetWorld().Destroy(*shown);
    Show(geted, true);
}

}  // namespace vr
