/*
 * Plays the matchmaking animation and leads on to the main window. PreLoad queues the sprites of
 * the player and the opponents, and OnEnable hides everything, deals the faces out to the slots
 * and starts PlayAnim. That routine grows the blocks, pops in the faces with the counter and lifts
 * the click mask as its last step. OnCloseClick then opens the main window over the same dimmed
 * background.
 */
#include "meta/events/water/WaterChallengeJoinAnimAlert.h"

#include "app/AudioMgr.h"
#include "app/player/PlayerData.h"
#include "core/CosmeticRandom.h"
#include "core/PathU.h"
#include "core/RandomU.h"
#include "core/ScreenU.h"
#include "engine/widgets/RectTransform.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/water/WaterChallendeAlert.h"
#include "meta/events/water/WaterChallengeArt.h"
#include "ui/ShowRef.h"
#include "ui/tween/MotionBits.h"
#include "ui/tween/TweenEx.h"

#include <set>

namespace vr {

VR_REGISTER_COMPONENT(WaterChallengeJoinAnimAlert)

namespace {

constexpr float kGrow = 0.4f;
constexpr float kBetweenBlocks = 0.3f;
constexpr float kFinalSprint = 0.35f;
constexpr int32_t kFullCount = WaterChallegeData::kPlayerCount;
constexpr std::string_view kAppear = "MainScene/Dream_Players_Appear";
constexpr std::string_view kMatched = "MainScene/Dream_Players_Mate";

std::string Counter(int32_t value) { return fmt::format("{}/{}", value, kFullCount); }

}  // namespace

AssetQueuePtr WaterChallengeJoinAnimAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    const WaterChallegeData& water = WaterChallegeData::Instance();
    // Sets, so that an avatar or frame shared by several opponents is queued once. The borders are
    // kept as strings because the player's own border is given by name and not by number.
    std::set<int32_t> icons{PlayerData::Instance().HeadIconId()};
    for (int32_t avatar : water.waterChallengeHeadIconList()) icons.insert(avatar);
    for (int32_t id : icons)
        AssetUEx_AssetQueue::LoadSprite(queue, WaterChallengeArt::kHeadIconFolder, std::to_string(id));
    std::set<std::string> borders{std::string(WaterChallengeArt::kPlayerBorder)};
    for (int32_t frame : water.GetWaterChallengeHeadBorderList()) borders.insert(std::to_string(frame));
    for (const std::string& id : borders)
        AssetUEx_AssetQueue::LoadSprite(queue, WaterChallengeArt::kHeadBorderFolder, id);
    for (std::string_view picture : {"WaterChallengeIcon3", "WaterChallengeIcon4"})
        if (std::string name = WaterChallengeArt::TierPicture(picture, false); !name.empty())
            AssetUEx_AssetQueue::LoadSprite(queue, WaterChallengeArt::kFolder, name);
    return queue;
}

void WaterChallengeJoinAnimAlert::Awake() {
    Super::Awake();
    if (Button* close = closeBtn.Get()) close->AddListener(OwnedCallback<>(*this, [this] { OnCloseClick(); }));
    const std::pair<Ref<Image>*, std::string_view> pictures[] = {{&coinImage, "WaterChallengeIcon3"},
                                                                 {&infoBgImage, "WaterChallengeIcon4"}};
    for (auto [image, picture] : pictures)
        if (Image* target = image->Get())
            if (std::string name = WaterChallengeArt::TierPicture(picture, false); !name.empty())
                AssetUEx::LoadSprite(*target, *this, WaterChallengeArt::kFolder, name);
}

void WaterChallengeJoinAnimAlert::OnEnable() {
    Super::OnEnable();
    Show(clickMask, true);
    // The blocks are hidden by scale and the faces by activity, matching how PlayAnim brings them
    // back: grow scales a block up, while a face is activated and its own JumpScaleAppear gets a
    // speed.
    for (const Ref<Node>& block : {title, iconImg, numObj, continueObj})
        if (Node* n = block.Get()) n->SetLocalScale(0.0f);
    for (const Ref<Node>& face : headObjArr) Show(face, false);
    if (Label* counter = numTex.Get()) counter->SetText(Counter(0));
    auto load = [this](const std::vector<Ref<Image>>& images, size_t index, std::string_view folder,
                       const std::string& id) {
        if (index < images.size())
            if (Image* image = images[index].Get()) AssetUEx::LoadSprite(*image, *this, folder, id);
    };
    load(headIconArr, 0, WaterChallengeArt::kHeadIconFolder, std::to_string(PlayerData::Instance().HeadIconId()));
    load(headBorderArr, 0, WaterChallengeArt::kHeadBorderFolder, std::string(WaterChallengeArt::kPlayerBorder));
    const WaterChallegeData& water = WaterChallegeData::Instance();
    // These are copies, so shuffling them leaves the record's own order alone.
    std::vector<int32_t> avatars = water.waterChallengeHeadIconList();
    std::vector<int32_t> frames = water.GetWaterChallengeHeadBorderList();
    // Two generators of their own, so that a face generally wears another opponent's frame; both are seeded from
    // the cosmetic one, as the faces are only shown, so that a seeded game repeats.
    Random avatarOrder(CosmeticRandom::Source().Next());
    Random frameOrder(CosmeticRandom::Source().Next());
    RandomU::Shuffle(avatars, avatarOrder);
    RandomU::Shuffle(frames, frameOrder);
    // Slot 0 is the player's, so slot k takes entry k - 1: slot 3 shows avatars[2]. The loop stops
    // at whichever list ends first; with 10 slots and 6 avatars, slots 1 to 6 are loaded and 7 to
    // 9 keep the picture they have.
    for (size_t k = 1; k < headIconArr.size() && k - 1 < avatars.size(); ++k)
        load(headIconArr, k, WaterChallengeArt::kHeadIconFolder, std::to_string(avatars[k - 1]));
    for (size_t k = 1; k < headBorderArr.size() && k - 1 < frames.size(); ++k)
        load(headBorderArr, k, WaterChallengeArt::kHeadBorderFolder, std::to_string(frames[k - 1]));
    StartRoutine(PlayAnim());
    SetUIPosition();
}

// The bands are tested from the tallest screen down, so each branch relies on the ones before it
// having failed. Only two branches write padding.w; the others leave the layout's own value. The
// negative spacing makes neighbouring blocks overlap by 20, and is used only on the shortest
// screens with a banner.
void WaterChallengeJoinAnimAlert::SetUIPosition() {
    VerticalLayoutGroup* column = layoutGroup.Get();
    if (!column) return;
    const auto h = static_cast<float>(ScreenU::DesignSize_Height());
    const bool banner = WaterChallengeArt::BannerAllowed();
    if (h >= ScreenU::DesignBestSize.y) {
        column->spacing = 70;
    } else if (h > ScreenU::ShowBannerSizeY) {
        column->spacing = 0;
        column->padding.w = 60;
    } else if (h >= static_cast<float>(ScreenU::kScreenHMin) || !banner) {
        column->spacing = 0;
    } else {
        column->spacing = -20;
        column->padding.w = 80;
    }
    Layout::RebuildNow(column->GetNode());
}

Routine WaterChallengeJoinAnimAlert::PlayAnim() {
    if (Node* burst = numParticleRoot.Get()) {
        // Switched off before the effect is put under it, so that the burst stays hidden until the
        // counter is full.
        burst->SetActive(false);
        AssetUEx::Instantiate(*this, WaterChallengeArt::kBurstPath, burst, {});
    }
    auto grow = [](const Ref<Node>& block) {
        Show(block, true);
        TweenEx::ScaleToU(block.Get(), 1.0f, kGrow).SetEase(Ease::OutBack);
    };
    grow(title);
    co_await Seconds(kBetweenBlocks);
    // Loading the main window starts here, so it has the rest of the animation to arrive before a
    // tap can ask for it.
    if (AlertMgr* mgr = AlertMgr::Instance())
        mgr->PreLoadUI(PathU::GetWaterChallengePrefebPath(WaterChallendeAlert::kName, false));
    grow(iconImg);
    co_await Seconds(kBetweenBlocks);
    grow(numObj);
    co_await Seconds(kBetweenBlocks);
    float wait = waitTime;
    float popSpeed = speed;
    int32_t increment = 1;
    bool pulsing = false;
    for (size_t j = 0; j < headObjArr.size(); ++j) {
        AudioMgr::PlaySound(kAppear);
        if (Node* face = headObjArr[j].Get()) {
            face->SetActive(true);
            if (auto* pop = face->GetInChildren<JumpScaleAppear>(true)) pop->speed = popSpeed;
        }
        co_await NextFrame();
        // With the header's defaults, 17 faces take the speed from 1.167 to about 2.017 and the
        // wait from 0.1 s to 0.032 s; after that both stay put. The speed can pass speedMax by
        // less than one speedAd, as the test comes before the addition.
        if (popSpeed < speedMax) {
            popSpeed += speedAd;
            wait = std::max(wait - waitre, 0.0f);
        }
        // The first two faces leave the counter at 0/100. From the default num of 1 the next ones
        // show 2, 4, 7 and 10, the step growing by one until it stays at 3.
        if (j >= 2) {
            num += increment;
            increment = std::min(increment + 1, 3);
            if (Label* counter = numTex.Get()) counter->SetText(Counter(num));
            // The pulse loops without end, so it is started only once and has to be killed when
            // the count is full.
            if (!pulsing) {
                pulsing = true;
                TweenEx::ScaleToU(WaterChallengeArt::NodeOf(numTex), 1.1f, 0.2f).SetLoops(-1, LoopType::Yoyo);
            }
        }
        co_await Seconds(wait);
    }
    float elapsed = 0;
    // Two limits end the sprint. elapsed adds up the intended waits, so a wait of 0.032 s allows
    // 11 passes, or 33 players at most. If the wait has shrunk to 0, elapsed stands still and the
    // limit on num ends the loop.
    while (num <= kFullCount - 1 && elapsed < kFinalSprint) {
        num += 3;
        if (Label* counter = numTex.Get()) {
            counter->SetText(Counter(num));
            counter->GetNode().SetLocalScale(1.0f);
        }
        elapsed += wait;
        co_await Seconds(wait);
    }
    AudioMgr::PlaySound(kMatched);
    if (Label* counter = numTex.Get()) {
        // Written as the full count whatever num has reached, since the sprint can run out of time
        // first and steps of 3 need not land on 100.
        counter->SetText(Counter(kFullCount));
        // Without this the endless pulse would go on scaling the same node against the closing
        // tween from 1.15 to 1.
        TweenEx::KillTweensU(&counter->GetNode());
        counter->GetNode().SetLocalScale(1.15f);
        TweenEx::ScaleToU(&counter->GetNode(), 1.0f, 0.33333334f);
    }
    Show(numParticleRoot, true);
    grow(continueObj);
    Show(clickMask, false);
}

void WaterChallengeJoinAnimAlert::OnCloseClick() {
    OnCloseBtn_KeepBlackBg();
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    constexpr auto kProgress = WaterChallengeOpenType::StaticProcess;
    // The same open type goes to Preload and to the window, so that what is queued fits the way it
    // opens.
    AssetQueuePtr queue = WaterChallendeAlert::Preload(kProgress);
    mgr->ShowAlert(
        PathU::GetWaterChallengePrefebPath(WaterChallendeAlert::kName, false), AlertOpenAnim::Play, AlertDim::TakeOver,
        OpenedAs<WaterChallendeAlert>([](WaterChallendeAlert& window) { window.SetOpenType(kProgress); }), queue);
}

}  // namespace vr
