#include "meta/events/water/WaterChallendeAlert.h"

#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "core/CoreState.h"
#include "core/CosmeticRandom.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "debug/DebugMgr.h"
#include "engine/base/Log.h"
#include "engine/widgets/RectTransform.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/water/WaterChallengeArt.h"
#include "meta/events/water/WaterChallengeGuideAlert.h"
#include "meta/events/water/WaterChallengeInfoAlert.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADNormalMgr.h"
#include "ui/ShowRef.h"
#include "ui/tween/LTweenU.h"
#include "ui/tween/TweenEx.h"
#include "ui/widgets/RichTextEx.h"

#include <algorithm>
#include <set>

namespace vr {

VR_REGISTER_COMPONENT(JumpPlatform)
VR_REGISTER_COMPONENT(HeadItem)
VR_REGISTER_COMPONENT(WaterChallendeAlert)

namespace {

using Type = WaterChallengeOpenType;

constexpr float kTopSlideTime = 0.43333334f;
constexpr float kTopSlideFrom = 800.0f;
constexpr float kGuideDelay = 0.43333334f;
constexpr float kPromptDelay = 0.5f;
constexpr float kWinHeadsDelay = 0.75f;
constexpr float kPromptGrow = 0.5f;
constexpr float kHeadsFade = 0.5f;
constexpr int32_t kLastStage = WaterChallegeData::kStageCount;
constexpr int32_t kFewHeads = 11;
constexpr int32_t kAllHeads = WaterChallegeData::kRobotCount;
constexpr int32_t kObstacleOrder = 30000;
constexpr auto kGuideCanvas = CanvasType::Alert2;

struct WaterWindowState {
    std::function<void()> callback;
};

WaterChallegeData& Record() { return WaterChallegeData::Instance(); }

// A screen shorter than a phone's (a 4:3 tablet's) has no room for the map laid out for a phone: it would reach under
// the counters and the timer at its top and under the page's plate at its foot. There the map is shrunk to the room
// between them and moved no further from its phone's place than it must.
constexpr float kTemplateBlockY = -60;  // where the template puts the map and the prize box
constexpr float kPhoneMapY = -200;      // where a phone's layout lowers the map to
constexpr float kMapFoot = -615;        // the start platform's foot, in the map's own units about its centre
constexpr float kMapTop = 690;          // the heads standing on the finish
constexpr float kTimerFoot = 528;       // from the top of the counters' block down to the timer's foot
constexpr float kPlateTop = 220;        // from the screen's foot up to the top of the page's plate
// Where the pages' plate stands over the screen's foot, and where it stands while a banner (140 high) is shown at
// the foot, with the continue prompt raised over the banner: above them both.
constexpr float kPlateY = 150;
constexpr float kPlateOverBannerY = 340;

// The counters' block stands under a notch, and at least as low as under a short one.
float TopOffset(float notch) {
    constexpr float kShortNotch = 80.0f;
    return notch <= 0 ? 0.0f : notch < kShortNotch ? -kShortNotch : -notch;
}

struct MapPlace {
    float scale;
    float y;
};

MapPlace FitMapBetween(MapPlace phone, float foot, float top) {
    const float scale = std::min(phone.scale, (top - foot) / (kMapTop - kMapFoot));
    const float y = std::max(std::min(phone.y, top - scale * kMapTop), foot - scale * kMapFoot);
    return {scale, y};
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

// The lost page's messages follow a change of language.
void SetTextIdOf(const Ref<Label>& label, std::string_view id) {
    Label* l = label.Get();
    if (!l) return;
    if (auto* rich = l->GetNode().Get<RichTextEx>())
        rich->SetTextId(std::string(id));
    else
        l->SetText(TextU::GetText(id));
}

std::string OutOf(int32_t value, int32_t total) { return fmt::format("{}/{}", value, total); }

// The obstacle that strikes the platform left at a stage, where there is one.
std::string_view ObstacleOf(int32_t stage) {
    switch (stage) {
        case 1:
            return "BoxingGloveSpine_Left1";
        case 3:
            return "ChainHammerSpine_Left3";
        case 5:
            return "BoxingGloveSpine_Right5";
        case 6:
            return "ChainHammerSpine_Right6";
        default:
            return {};
    }
}

std::string PierName(int32_t stage) { return fmt::format("BridgePierSpine{}", stage); }

// The opponents whose faces the open type can show.
int32_t OpponentsShown(Type type) {
    switch (type) {
        case Type::StaticProcess:
        case Type::TimeOutLose:
        case Type::StaticWin:
        case Type::StaticLose:
        case Type::StaticTimeOutLose:
            return kFewHeads;
        case Type::WinStepAnim:
        case Type::LoseAnim:
            return kAllHeads;
        default:
            return 0;
    }
}

// Every face and frame id the type can show, each once: the player's first.
void HeadPictures(Type type, std::vector<std::string>& icons, std::vector<std::string>& borders) {
    std::set<std::string> seenIcons, seenBorders;
    auto add = [](std::vector<std::string>& list, std::set<std::string>& seen, std::string id) {
        if (seen.insert(id).second) list.push_back(std::move(id));
    };
    add(icons, seenIcons, std::to_string(PlayerData::Instance().HeadIconId()));
    add(borders, seenBorders, std::string(WaterChallendeAlert::kPlayerBorder));
    const std::vector<Robot>& robots = Record().robotList;
    const auto count = std::min<size_t>(robots.size(), static_cast<size_t>(OpponentsShown(type)));
    for (size_t i = 0; i < count; ++i) {
        add(icons, seenIcons, std::to_string(robots[i].avatar));
        add(borders, seenBorders, std::to_string(robots[i].avatarFrame));
    }
}

}  // namespace

std::function<void()>& WaterChallendeAlert::staticCallback() {
    return CoreState::Current().Store<WaterWindowState>().callback;
}

int32_t WaterChallendeAlert::FirstShownStage(Type type, int32_t currentStageId) {
    return type == Type::WinStepAnim ? currentStageId - 1 : currentStageId;
}

AssetQueuePtr WaterChallendeAlert::Preload(Type type) {
    WaterChallegeData& water = Record();
    water.alertOpenType = type;
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    std::vector<std::string> icons, borders;
    HeadPictures(type, icons, borders);
    for (const std::string& id : icons) AssetUEx_AssetQueue::LoadSprite(queue, kHeadIconFolder, id);
    for (const std::string& id : borders) AssetUEx_AssetQueue::LoadSprite(queue, kHeadBorderFolder, id);
    AssetUEx_AssetQueue::LoadAsset(queue, kSplashPath);
    if (std::string name = WaterChallengeArt::TierPicture("WaterChallengeImgBg", true); !name.empty())
        AssetUEx_AssetQueue::LoadSprite(queue, WaterChallengeArt::kFolder, name);
    const int32_t first = FirstShownStage(type, water.currentStageId);
    if (first <= kLastStage - 1) {
        for (int32_t i = std::max(first, 0); i <= kLastStage - 1; ++i)
            AssetUEx_AssetQueue::LoadAsset(queue, PathU::GetWaterChallengePrefebPath(PierName(i), true));
        if (std::string_view obstacle = ObstacleOf(first); !obstacle.empty())
            AssetUEx_AssetQueue::LoadAsset(queue, PathU::GetWaterChallengePrefebPath(obstacle, true));
    }
    return queue;
}

void WaterChallendeAlert::Open(Type type) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    AssetQueuePtr queue = Preload(type);
    mgr->ShowAlert(PathU::GetWaterChallengePrefebPath(kName, false), AlertOpenAnim::None, AlertDim::Own,
                   OpenedAs<WaterChallendeAlert>([type](WaterChallendeAlert& window) { window.SetOpenType(type); }),
                   queue);
}

// --- Start-up, showing and hiding ---------------------------------------------------------------------------------

void WaterChallendeAlert::Start() {
    Super::Start();
    auto bind = [this](auto& button, void (WaterChallendeAlert::*action)()) {
        if (auto* b = button.Get()) b->AddListener(OwnedCallback<>(*this, [this, action] { (this->*action)(); }));
    };
    bind(infoBtn, &WaterChallendeAlert::OnInfoClick);
    bind(winCloseBtn, &WaterChallendeAlert::OnWinCloseClick);
    bind(loseCloseBtn, &WaterChallendeAlert::OnLoseCloseClick);
    bind(tapToContinueBtn, &WaterChallendeAlert::OnContinueClick);
    if (Button* box = BoxBtn.Get()) box->AddListener(OwnedCallback<>(*this, [this] { LogTap("2016007"); }));
    for (const Ref<HeadItem>& head : heads)
        if (HeadItem* h = head.Get())
            if (Button* b = h->btn.Get())
                b->AddListener(OwnedCallback<>(*this, [this] { LogTap(_curStep != 0 ? "2016009" : "2016005"); }));
    if constexpr (DebugMgr::IsDevMode()) CheckLayout();
    MakePiersAndObstacle();
    if (Image* background = backGroundImage.Get())
        if (std::string name = WaterChallengeArt::TierPicture("WaterChallengeImgBg", true); !name.empty())
            AssetUEx::LoadSprite(*background, *this, WaterChallengeArt::kFolder, name);
}

void WaterChallendeAlert::MakePiersAndObstacle() {
    const WaterChallegeData& water = Record();
    const int32_t first = FirstShownStage(water.alertOpenType, water.currentStageId);
    if (first > kLastStage - 1) return;
    bridgePierSpinList.clear();
    for (int32_t i = std::max(first, 0); i <= kLastStage - 1; ++i) {
        Node* parent = static_cast<size_t>(i) < briggePierRootObjList.size() ? briggePierRootObjList[i].Get() : nullptr;
        if (!parent) continue;
        AssetUEx::Instantiate(*this, PathU::GetWaterChallengePrefebPath(PierName(i), true), parent,
                              InstanceCallback(*this, [this](const std::string&, Node* pier) {
                                  if (!pier) return;
                                  if (auto* graphic = pier->Get<ClipPlayer>())
                                      bridgePierSpinList.emplace_back(*graphic);
                              }));
    }
    std::string_view obstacle = ObstacleOf(first);
    Node* obstacleRoot = exSpinRootObj.Get();
    if (obstacle.empty() || !obstacleRoot) return;
    Ref<ClipPlayer>* slot = first == 1   ? &BoxingGloveSpine_Left
                            : first == 3 ? &ChainHammerSpine_Left
                            : first == 5 ? &BoxingGloveSpine_Right
                                         : &ChainHammerSpine_Right;
    AssetUEx::Instantiate(*this, PathU::GetWaterChallengePrefebPath(obstacle, true), obstacleRoot,
                          InstanceCallback(*this, [slot](const std::string&, Node* made) {
                              if (!made) return;
                              if (auto* graphic = made->Get<ClipPlayer>()) *slot = Ref<ClipPlayer>(*graphic);
                              made->SetActive(false);
                              made->SetSiblingIndex(kObstacleOrder);
                          }));
}

void WaterChallendeAlert::OnEnable() {
    Super::OnEnable();
    Show(tapToContinue, false);
    Show(tapToContinueBtn, false);
    LayOutForScreen();
    if (Node* top = TopAnimRoot.Get()) {
        RectTransform::Of(*top).SetAnchoredPosition({0.0f, kTopSlideFrom});
        TweenEx::LocalMoveYToU(top, 0.0f, kTopSlideTime).SetEase(Ease::InOutBack);
    }
    if (!Record().isGuideFinished()) {
        Ref<WaterChallendeAlert> self(*this);
        LTweenU::DelayCall(kGuideDelay, [self] {
            if (WaterChallendeAlert* window = self.Get()) window->OpenGuide();
        });
    }
    if (Node* panel = debugRoot.Get()) panel->SetActive(DebugMgr::IsDevMode());
    ObserverMgr::Add("WaterChallenge_ShowContinueBtn", this, &WaterChallendeAlert::ShowContinueBtn);
}

void WaterChallendeAlert::OnDisable() {
    ObserverMgr::Remove("WaterChallenge_ShowContinueBtn", this, &WaterChallendeAlert::ShowContinueBtn);
    Super::OnDisable();
}

void WaterChallendeAlert::OpenGuide() {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    mgr->ShowAlert_Canvas(
        std::string(kGuidePath), kGuideCanvas, AlertOpenAnim::None, AlertDim::None,
        OpenedAs<WaterChallengeGuideAlert>(*this, [](WaterChallengeGuideAlert& guide) { guide.TryStartGuide(); }));
}

void WaterChallendeAlert::LayOutForScreen() {
    const auto h = static_cast<float>(ScreenU::DesignSize_Height());
    const auto n = static_cast<float>(ScreenU::GetNotchHeight());
    float b = 0;
    if (WaterChallengeArt::BannerAllowed() && ADNormalMgr::State().gBanner_IsLogicShowing &&
        h > ScreenU::ShowBannerSizeY) {
        if (Node* prompt = tapToContinue.Get()) RectTransform::Of(*prompt).SetAnchoredPosition({0.0f, 210.0f});
        b = 0.05f;
    } else {
        ADMgr::HideBanner();
    }
    // The banner lay over the page's message, and the raised prompt over the plate's top.
    for (const Ref<Node>& page : {winPage, losePage})
        if (Node* plate = page.Get() ? page->Find("Plate") : nullptr)
            RectTransform::Of(*plate).SetAnchoredPosition({0.0f, b > 0 ? kPlateOverBannerY : kPlateY});
    if (Node* top = TopLayout.Get()) RectTransform::Of(*top).SetAnchoredPosition({0.0f, TopOffset(n)});
    float e = 0;
    bool lowered = false;
    mapShrink_ = 1;
    if (h >= 2400) return;
    if (h >= 2300)
        e = (n <= 0 ? 1.0f : 0.9f) - b;
    else if (h > 2040)
        e = 0.9f - b;
    else if (h > 1920)
        e = (n <= 0 ? h / 2400.0f : (h - n) / 2400.0f) - b;
    else {
        e = (n <= 0 ? 0.9f : 0.86f) - b;
        lowered = true;
    }
    const bool tablet = h < ScreenU::DesignUISize.y;
    const float timerFoot = h / 2 + TopOffset(n) - kTimerFoot;
    MapPlace place{e, lowered ? kPhoneMapY : kTemplateBlockY};
    if (tablet) place = FitMapBetween(place, kPlateTop - h / 2, timerFoot);
    mapShrink_ = place.scale / e;
    for (const Ref<Node>& block : {BottomLayout, BottomLayout2}) {
        Node* node = block.Get();
        if (!node) continue;
        if (lowered) RectTransform::Of(*node).SetAnchoredPosition({0.0f, place.y});
        node->SetLocalScale(place.scale);
    }
    // The prize box keeps its place beside the finish that a phone's layout gives it, and stays under the timer.
    Node* box = BoxBtn.Get() ? &BoxBtn->GetNode() : nullptr;
    Node* layout = box ? box->Parent() : nullptr;
    if (!layout || !lowered) return;
    const float k = mapShrink_;
    const RectTransform& boxRect = RectTransform::Of(*box);
    const float boxTop = boxRect.AnchoredPosition().y + boxRect.Height() / 2;
    float y = place.y + k * (kTemplateBlockY - kPhoneMapY);
    constexpr float kPulseRoom = 10;  // the box breathes
    if (tablet) y = std::min(y, timerFoot - kPulseRoom - k * boxTop);
    RectTransform::Of(*layout).SetAnchoredPosition({0.0f, y});
    layout->SetLocalScale(k);
}

void WaterChallendeAlert::CheckLayout() const {
    if (platforms.size() != static_cast<size_t>(kPlatformCount)) Log::Error("跳台实例数量错误！！！！");
    // Each platform is checked whatever their number: one short of places among the eight is a fault too.
    for (size_t i = 0; i < platforms.size(); ++i) {
        const JumpPlatform* platform = platforms[i].Get();
        if (!platform) continue;
        if (platform->posArr.size() != JumpPlatform::kPlaces)
            Log::Error("跳台{}胜利位置数量{}错误！！！！", i, platform->posArr.size());
        if (platform->loseArr.size() != JumpPlatform::kLandings)
            Log::Error("跳台{}失败位置数量{}错误！！！！", i, platform->loseArr.size());
    }
    if (heads.size() != static_cast<size_t>(kHeadCount)) Log::Error("头像实例数量错误！！！！");
}

void WaterChallendeAlert::LogTap(std::string_view textId) { Log::Info("WaterChallenge: {}", TextU::GetText(textId)); }

// --- Layout for an open type ----------------------------------------------------------------------------------------

void WaterChallendeAlert::PreAddAllNeedUnloadPath(Type type) {
    std::vector<std::string> icons, borders;
    HeadPictures(type, icons, borders);
    for (const std::string& id : icons) AssetUEx::LoadSprite(*this, kHeadIconFolder, id, {});
    for (const std::string& id : borders) AssetUEx::LoadSprite(*this, kHeadBorderFolder, id, {});
}

void WaterChallendeAlert::ShowPage(bool win) {
    Show(winPage, win);
    Show(losePage, !win);
}

void WaterChallendeAlert::PrepareContinue(const Ref<ButtonEx>& hiddenClose) {
    Show(hiddenClose, false);
    if (Node* prompt = tapToContinue.Get()) {
        prompt->SetLocalScale(0.0f);
        prompt->SetActive(true);
    }
    if (Button* button = tapToContinueBtn.Get()) {
        button->GetNode().SetActive(true);
        button->interactable = false;
    }
}

void WaterChallendeAlert::PopContinue(float delay) {
    DelayedCall(delay, [this] {
        TweenEx::ScaleToU(tapToContinue.Get(), 1.0f, kPromptGrow).SetEase(Ease::OutBack);
        if (Button* button = tapToContinueBtn.Get()) button->interactable = true;
    });
}

void WaterChallendeAlert::StartCountdown() {
    if (Text_Time* time = timeTex.Get()) {
        time->GetNode().SetActive(true);
        time->SetEndTime_AllowOverTime(Record().roundEndTime, OwnedCallback<>(*this, [this] { OnEnd(); }));
    }
}

void WaterChallendeAlert::OnEnd() {
    Show(timeTex, false);
    Show(finishTex, true);
}

void WaterChallendeAlert::SetOpenType(Type type) {
    const WaterChallegeData& water = Record();
    _curStep = water.currentStageId;
    openType = type;
    PreAddAllNeedUnloadPath(type);
    const int32_t survivors = water.GetWaterChallengeStepWinPlayerCountList(_curStep);
    switch (type) {
        case Type::StaticProcess: {
            ShowPage(true);
            if (Label* message = winMsgTex.Get())
                message->SetText(_curStep == 0   ? TextU::GetText("2016037")
                                 : _curStep == 6 ? TextU::GetText("2016050")
                                                 : TextU::GetFormatText("2016052", kLastStage - _curStep));
            InitHeadIcon(_curStep, false);
            InitStep(_curStep);
            SetText(stepTex, OutOf(_curStep, kLastStage));
            SetText(playerTex, OutOf(survivors, WaterChallegeData::kPlayerCount));
            StartCountdown();
            break;
        }
        case Type::WinStepAnim: {
            ShowPage(true);
            Show(infoBtn, false);
            PrepareContinue(winCloseBtn);
            if (CanvasGroup* group = headsGroup.Get()) group->alpha = 0;
            if (_curStep > kLastStage - 1) {
                SetText(winMsgTex, TextU::GetText("2016041"));
                Show(timeTex, false);
                Show(finishTex, true);
            } else {
                SetText(winMsgTex, TextU::GetText("2016051"));
                StartCountdown();
            }
            PreLoadNumParticle();
            InitHeadIcon(_curStep - 1, false);
            InitStep(_curStep - 1);
            TweenEx::FadeToU(headsGroup.Get(), 1.0f, kHeadsFade);
            PlayShowStep();
            DelayedCall(kWinHeadsDelay, [this] {
                if (_curStep != kLastStage) PopContinue(0);
                PlayJumpWin(_curStep);
            });
            break;
        }
        case Type::LoseAnim:
            ShowPage(false);
            SetTextIdOf(loseMsgTex, "2016044");
            PrepareContinue(loseCloseBtn);
            if (CanvasGroup* group = headsGroup.Get()) group->alpha = 0;
            InitHeadIcon(_curStep, false);
            InitStep(_curStep);
            TweenEx::FadeToU(headsGroup.Get(), 1.0f, kHeadsFade);
            StartCountdown();
            PopContinue(kPromptDelay);
            DelayedCall(kPromptDelay, [this] { PlayJumpFail(_curStep + 1); });
            break;
        case Type::TimeOutLose:
            ShowPage(false);
            SetTextIdOf(loseMsgTex, "2016046");
            PrepareContinue(loseCloseBtn);
            InitHeadIcon(_curStep, false);
            InitStep(_curStep);
            StartCountdown();
            PopContinue(kPromptDelay);
            break;
        case Type::StaticWin:
            _curStep = kLastStage;
            SetText(winMsgTex, TextU::GetText("2016016"));
            ShowPage(true);
            InitStep(kLastStage);
            InitHeadIcon(kLastStage, false);
            SetText(stepTex, OutOf(kLastStage, kLastStage));
            SetText(playerTex,
                    OutOf(water.GetWaterChallengeStepWinPlayerCountList(kLastStage), WaterChallegeData::kPlayerCount));
            Show(timeTex, false);
            Show(finishTex, true);
            break;
        case Type::StaticLose:
        case Type::StaticTimeOutLose:
            ShowPage(false);
            SetTextIdOf(loseMsgTex, type == Type::StaticLose ? "2016044" : "2016046");
            InitStep(_curStep);
            InitHeadIcon(_curStep, true);
            StartCountdown();
            break;
        default:
            break;
    }
}

void WaterChallendeAlert::PreLoadNumParticle() {
    for (const Ref<Node>& root : {numParticleRoot1, numParticleRoot2}) {
        Node* parent = root.Get();
        if (!parent) continue;
        parent->SetActive(false);
        AssetUEx::Instantiate(*this, kBurstPath, parent, {});
    }
}

void WaterChallendeAlert::InitStep(int32_t step) {
    SetText(stepTex, OutOf(step, kLastStage));
    for (size_t i = 0; i < platforms.size(); ++i)
        if (JumpPlatform* platform = platforms[i].Get()) Show(platform->root, static_cast<int32_t>(i) >= step);
}

HeadItem* WaterChallendeAlert::Head(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < heads.size() ? heads[static_cast<size_t>(index)].Get() : nullptr;
}

Node* WaterChallendeAlert::PlatformPlace(int32_t platform, int32_t place) const {
    if (platform < 0 || static_cast<size_t>(platform) >= platforms.size()) return nullptr;
    const JumpPlatform* p = platforms[static_cast<size_t>(platform)].Get();
    if (!p || place < 0 || static_cast<size_t>(place) >= p->posArr.size()) return nullptr;
    return p->posArr[static_cast<size_t>(place)].Get();
}

Node* WaterChallendeAlert::LandingPoint(int32_t platform, int32_t point) const {
    if (platform < 0 || static_cast<size_t>(platform) >= platforms.size()) return nullptr;
    const JumpPlatform* p = platforms[static_cast<size_t>(platform)].Get();
    if (!p || point < 0 || static_cast<size_t>(point) >= p->loseArr.size()) return nullptr;
    return p->loseArr[static_cast<size_t>(point)].Get();
}

void WaterChallendeAlert::ShowHead(HeadItem& head, int32_t avatar, std::string_view border, Node& place) {
    Node* root = head.root.Get();
    if (!root) return;
    root->SetActive(true);
    root->SetWorldPosition(place.WorldPosition());
    if (Image* icon = head.icon.Get()) AssetUEx::LoadSprite(*icon, *this, kHeadIconFolder, std::to_string(avatar));
    if (Image* frame = head.border.Get()) AssetUEx::LoadSprite(*frame, *this, kHeadBorderFolder, border);
}

void WaterChallendeAlert::InitHeadIcon(int32_t step, bool isInitFail) {
    const WaterChallegeData& water = Record();
    const int32_t survivors = water.GetWaterChallengeStepWinPlayerCountList(step);
    if (survivors < 1) return;
    SetText(playerTex, OutOf(survivors, WaterChallegeData::kPlayerCount));
    const int32_t shown = std::min(survivors, kHeadCount);
    if (step >= kPlatformCount) {
        Log::Error("设置的步数越界；超出平台数据的数量了！step={}", step);
        return;
    }
    const int32_t lastPlace = kHeadCount - 1;
    if (!isInitFail)
        if (HeadItem* player = Head(0))
            if (Node* place = PlatformPlace(step, lastPlace))
                ShowHead(*player, PlayerData::Instance().HeadIconId(), kPlayerBorder, *place);
    const int32_t first = isInitFail ? 0 : 1;
    std::vector<int32_t> pool;
    for (int32_t i = first; i < std::min(survivors, kAllHeads); ++i) pool.push_back(i);
    CosmeticRandom::Shuffle(pool);
    for (int32_t j = first; j < kHeadCount; ++j) {
        HeadItem* head = Head(j);
        if (!head) continue;
        Node* place = PlatformPlace(step, lastPlace - j);
        int32_t opponent = -1;
        if (j < shown) {
            if (_curStep == kLastStage) {
                opponent = j;
            } else if (!pool.empty()) {
                opponent = pool.front();
                pool.erase(pool.begin());
            }
        }
        // A damaged record may hold fewer opponents than the survivors: their places stay empty.
        if (opponent < 0 || static_cast<size_t>(opponent) >= water.robotList.size() || !place) {
            Show(head->root, false);
            continue;
        }
        const Robot& robot = water.robotList[static_cast<size_t>(opponent)];
        ShowHead(*head, robot.avatar, std::to_string(robot.avatarFrame), *place);
    }
}

// --- Buttons
// ----------------------------------------------------------------------------------------------------------

void WaterChallendeAlert::ShowContinueBtn() {
    DelayedCall(kPromptDelay, [this] {
        if (Node* prompt = tapToContinue.Get()) {
            prompt->SetLocalScale(0.0f);
            prompt->SetActive(true);
        }
        Show(tapToContinueBtn, true);
        TweenEx::ScaleToU(tapToContinue.Get(), 1.0f, kPromptGrow).SetEase(Ease::OutBack);
        if (Button* button = tapToContinueBtn.Get()) button->interactable = true;
    });
}

void WaterChallendeAlert::OnContinueClick() {
    if (std::function<void()> then = std::exchange(staticCallback(), {}))
        then();
    else
        OnCloseBtn();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

void WaterChallendeAlert::OnWinCloseClick() {
    OnCloseBtn();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

void WaterChallendeAlert::OnLoseCloseClick() { OnWinCloseClick(); }

void WaterChallendeAlert::OnEscape() {
    auto shown = [](auto* button) { return button && button->GetNode().ActiveInHierarchy(); };
    if (Button* tap = tapToContinueBtn.Get(); shown(tap)) return tap->Click();
    if (ButtonEx* close = winCloseBtn.Get(); shown(close)) return close->Click();
    if (ButtonEx* close = loseCloseBtn.Get(); shown(close)) close->Click();
}

void WaterChallendeAlert::OnInfoClick() {
    if (AlertMgr* mgr = AlertMgr::Instance())
        mgr->ShowAlert(std::string(kInfoPath), AlertOpenAnim::None, AlertDim::Own, {},
                       WaterChallengeInfoAlert::PreLoad());
}

}  // namespace vr
