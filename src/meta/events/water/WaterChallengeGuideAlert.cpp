#include "meta/events/water/WaterChallengeGuideAlert.h"

#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "core/ScreenU.h"
#include "engine/base/Log.h"
#include "engine/widgets/RectTransform.h"
#include "main/guide/GuideMgr.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/water/WaterChallendeAlert.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

namespace vr {

VR_REGISTER_COMPONENT(WaterChallengeGuideUI)
VR_REGISTER_COMPONENT(WaterChallengeGuideAlert)

namespace {

constexpr int32_t kUp = 1, kDown = 2;
constexpr int32_t kViewOrder = 23000;
constexpr int32_t kCharacterOrder = 23100;
constexpr int32_t kHeadsOrder = 23102;
constexpr float kDimAlpha = 0.8f;
constexpr float kDimFade = 0.3f;
constexpr float kSkipAfter = 0.4f;
constexpr int32_t kLastStep = 3;
constexpr float kBubbleWidth = 620;
// The bubble's height as drawn, which a longer text grows, and the room kept between its text and its rim.
constexpr float kBubbleHeight = 200;
constexpr float kTextRoom = 32;
// The text's box stands this far inside the bubble's edge, above and below.
constexpr float kTextInset = 15;
// From the screen's edge to the bubble's, and from the bubble's rim to the stylist's shoulder.
constexpr float kEdgeMargin = 24;
constexpr float kFigureGap = 14;
// The stylist's picture: its width as drawn, how far her shoulders stand in from its sides, and how far above
// the bubble's foot her middle stands, so that her face is level with the bubble's lower corner.
constexpr float kFigureWidth = 200;
constexpr float kFigureInset = 19;
constexpr float kFigureAboveFoot = 30;

struct GuideStep {
    // Paths inside the main window, below its root node.
    std::string_view object;
    std::string_view lifted;
    std::string_view textId;
    int32_t direction;
    float arrowX;
};

const GuideStep kSteps[] = {
    {"Root/BottomLayout/Map/Start/0/GameObject/BridgePierIcon", "Root/BottomLayout/Heads", "2016038", kDown, 160},
    {"Root/BottomLayout/Map/3/GameObject3/BridgePierIcon", {}, "2016039", kDown, 0},
    {"Root/BigRewardLayout/Box", {}, "2016040", kUp, 0},
};

glm::vec2 BubbleOffset(int32_t guideStep) {
    switch (guideStep) {
        case 1:
            return {-190, 370};
        case 2:
            return {0, 170};
        case 3:
            return {0, -220};
        default:
            return {0, 0};
    }
}

WaterChallegeData& Record() { return WaterChallegeData::Instance(); }

// Grows the character's bubble to hold its text at its own size (three lines of Thai outgrow it), away from the
// arrow, which keeps pointing where it did. Gives the bubble's foot in the character's units.
float FitBubble(Node& role, int32_t direction) {
    Node* bubble = role.Find("Bubble");
    Node* text = bubble ? bubble->Find("Text") : nullptr;
    Label* label = text ? text->Get<Label>() : nullptr;
    if (!label) return -kBubbleHeight / 2;
    const float height = std::max(kBubbleHeight, label->PreferredHeight() + 2 * kTextRoom);
    const float grown = height - kBubbleHeight;
    RectTransform::Of(*bubble).SetSizeDelta({kBubbleWidth, height});
    RectTransform::Of(*text).SetSizeDelta({RectTransform::Of(*text).SizeDelta().x, height - 2 * kTextInset});
    const float y = direction == kUp ? -grown / 2 : grown / 2;
    const glm::vec3 at = bubble->LocalPosition();
    bubble->SetLocalPosition(glm::vec3(at.x, y, at.z));
    return y - height / 2;
}

WaterChallendeAlert* MainWindow() {
    AlertMgr* mgr = AlertMgr::Instance();
    const std::string key = PathU::GetWaterChallengePrefebPath(WaterChallendeAlert::kName, false);
    return mgr ? mgr->GetAlert<WaterChallendeAlert>(key) : nullptr;
}

Node* MainWindowNode() {
    WaterChallendeAlert* window = MainWindow();
    return window ? &window->GetNode() : nullptr;
}

// A short screen draws the race's map smaller than a phone does, but not the bubble: the tip of the bubble's arrow
// keeps its distance from the object in the map's units, so that it points at the object and not at the next pier.
glm::vec2 OffsetOnMap(glm::vec2 offset, int32_t direction) {
    // From the character's middle to its arrow's tip.
    constexpr float kArrowTip = 138;
    const WaterChallendeAlert* window = MainWindow();
    const float shrink = window ? window->MapShrink() : 1.0f;
    const float tip = direction == kUp ? kArrowTip : -kArrowTip;
    return {offset.x, shrink * (offset.y + tip) - tip};
}

}  // namespace

// --- The character
// ----------------------------------------------------------------------------------------------------

void WaterChallengeGuideUI::UpdateArrow(int32_t arrowDirection, glm::vec2 pos) {
    Image* up = ArrowUp.Get();
    Image* down = ArrowDown.Get();
    Image* shown = arrowDirection == kUp ? up : down;
    Image* hidden = arrowDirection == kUp ? down : up;
    if (hidden) hidden->GetNode().SetActive(false);
    if (!shown) return;
    Node& node = shown->GetNode();
    node.SetActive(true);
    const glm::vec3 at = node.LocalPosition();
    node.SetLocalPosition(glm::vec3(pos.x, at.y, at.z));
}

// --- The guide
// --------------------------------------------------------------------------------------------------------

void WaterChallengeGuideAlert::OnEnable() {
    Super::OnEnable();
    if (WaterChallengeGuideUI* role = guideRoleAndTextUI.Get()) role->GetNode().SetActive(false);
    if (Label* caption = skipTxt.Get()) caption->SetText(TextU::GetText("1001010"));
    if (Button* skip = skipBtn.Get()) skip->GetNode().SetActive(false);
    Canvas* own = GetNode().Get<Canvas>();
    if (!own) own = &GetNode().Add<Canvas>();
    own->overrideSorting = true;
    own->SetSortingOrder(kViewOrder);
}

void WaterChallengeGuideAlert::OnDisable() {
    if (Canvas* own = GetNode().Get<Canvas>()) GetNode().GetWorld().Destroy(*own);
    Super::OnDisable();
}

void WaterChallengeGuideAlert::Start() {
    Super::Start();
    if (Button* skip = skipBtn.Get()) {
        skip->AddListener(OwnedCallback<>(*this, [this] { OnSkipButton(); }));
        Node& node = skip->GetNode();
        const glm::vec3 at = node.LocalPosition();
        node.SetLocalPosition(glm::vec3(at.x, at.y - static_cast<float>(ScreenU::GetNotchHeight()), at.z));
    }
    blackShow = false;
}

void WaterChallengeGuideAlert::OnDestroy() {
    // Whatever closes the guide, the heads go back under the dim of their own window.
    DropHighlight();
    Super::OnDestroy();
}

Node* WaterChallengeGuideAlert::GetArrowTransform(int32_t directionType) const {
    const int32_t index = directionType - 1;
    return index >= 0 && static_cast<size_t>(index) < arrow.size() ? arrow[static_cast<size_t>(index)].Get() : nullptr;
}

void WaterChallengeGuideAlert::TryStartGuide() {
    target = {};
    GuideMgr::guideTiles().clear();
    Show(hand, false);
    Show(tipBg, false);
    if (Button* background = bgButton.Get()) {
        background->GetNode().SetActive(false);
        background->RemoveAllListeners();
    }
    for (const Ref<Node>& a : arrow) Show(a, false);
    StopAllRoutines();
    GetNode().SetActive(true);
    const auto saved = static_cast<int32_t>(Record().guideStep);
    if (saved >= 0 && saved < kLastStep) StartRoutine(ShowStep(saved + 1));
}

Routine WaterChallengeGuideAlert::ShowStep(int32_t step) {
    const GuideStep& about = kSteps[step - 1];
    Node* object = nullptr;
    Node* lifted = nullptr;
    // The main window may still be building what the step points at.
    while (true) {
        Node* window = MainWindowNode();
        if (!window) {
            // The window closed before the step could show: the guide goes with it, its progress unwritten.
            Super::OnCloseBtn();
            co_return;
        }
        lifted = about.lifted.empty() ? nullptr : window->Find(about.lifted);
        object = window->Find(about.object);
        if (object && (about.lifted.empty() || lifted)) break;
        co_await NextFrame();
    }
    target = Ref<Node>(*object);
    WaterChallegeData& water = Record();
    water.guideStep = static_cast<ActivityGuideStep>(step);
    water.SaveData();

    if (Button* background = bgButton.Get()) background->GetNode().SetActive(true);
    if (Image* dim = guideBlackBg.Get()) {
        Node& dimNode = dim->GetNode();
        dimNode.SetActive(true);
        if (dimNode.ActiveInHierarchy() && !blackShow) {
            dim->color = glm::vec4(0, 0, 0, 0);
            TweenEx::ColorToU(dim, glm::vec4(0, 0, 0, kDimAlpha), kDimFade);
        }
        blackShow = dimNode.ActiveInHierarchy();
    }
    DelayedCall(kSkipAfter, [this] {
        if (Button* skip = skipBtn.Get()) skip->GetNode().SetActive(true);
    });
    if (lifted) {
        Canvas* highlight = lifted->Get<Canvas>();
        addCanvas = highlight == nullptr;
        if (!highlight) highlight = &lifted->Add<Canvas>();
        highlight->overrideSorting = true;
        highlight->SetSortingOrder(kHeadsOrder);
        canvas = Ref<Canvas>(*highlight);
    }
    if (Button* background = bgButton.Get())
        background->AddListener(OwnedCallback<>(*this, [this] {
            if (Button* b = bgButton.Get()) b->RemoveAllListeners();
            OnGuideStepComplete();
        }));
    if (blackShow)
        if (Image* first = grid.empty() ? nullptr : grid.front().Get()) {
            Ref<Image> dimImage(*first);
            TweenMakeU::MakeValueTween([] { return 0.0f; },
                                       [dimImage](float value) {
                                           if (Image* image = dimImage.Get())
                                               image->Properties().SetColor(
                                                   "_AddColor", glm::vec4(0, 0, 0, value * 204.0f / 255.0f));
                                       },
                                       1.0f, kDimFade)
                .SetTarget(*first);
        }
    ShowRoleAndArrow(*object, about.textId, about.arrowX, glm::vec2(about.arrowX, 0), about.direction);
}

void WaterChallengeGuideAlert::ShowRoleAndArrow(Node& targetObj, std::string_view tipsTextId, float, glm::vec2 Pos,
                                                int32_t direction) {
    WaterChallengeGuideUI* role = guideRoleAndTextUI.Get();
    Canvas* above = role ? role->GetNode().GetInParent<Canvas>() : nullptr;
    if (!role || !above) {
        Log::Error("找不到主 Canvas！");
        return;
    }
    Node& roleNode = role->GetNode();
    Node* layer = roleNode.Parent();
    if (!layer) return;
    Node& copy = GetNode().GetWorld().Instantiate(targetObj, layer);
    copy.SetActive(true);
    copy.SetWorldPosition(targetObj.WorldPosition());
    copy.SetLocalEuler({0, 0, targetObj.WorldRotationZ()});
    copy.SetLocalScale(targetObj.LossyScale() / layer->LossyScale());
    copy.SetSiblingIndex(roleNode.SiblingIndex());
    cpyObject = Ref<Node>(copy);
    const glm::vec3 p = layer->WorldToLocal(targetObj.WorldPosition());
    const glm::vec2 offset = OffsetOnMap(BubbleOffset(static_cast<int32_t>(Record().guideStep)), direction);
    Show(tipBg, false);
    roleNode.SetActive(true);
    role->SetTextId(tipsTextId);
    // The bubble stays on the screen; its arrow moves along it to keep pointing at the object, and the character
    // stands on the side with room.
    const float room = std::max(0.0f, (RectTransform::Of(*layer).Width() - kBubbleWidth) / 2 - kEdgeMargin);
    const float wanted = p.x + offset.x;
    const float x = std::clamp(wanted, -room, room);
    roleNode.SetLocalPosition(glm::vec3(x, p.y + offset.y, 0));
    const float foot = FitBubble(roleNode, direction);
    if (Node* figure = roleNode.Find("Guide")) {
        const float side = x > 0 ? -1.0f : 1.0f;
        const float besideRim = kBubbleWidth / 2 + kFigureGap + kFigureWidth / 2 - kFigureInset;
        figure->SetLocalPosition(glm::vec3(side * besideRim, foot + kFigureAboveFoot, figure->LocalPosition().z));
    }
    role->FadeIn();
    role->UpdateArrow(direction, glm::vec2(Pos.x + wanted - x, Pos.y));
    copy.SetLocalPosition(glm::vec3(p.x, p.y, 0));
    above->overrideSorting = true;
    above->SetSortingOrder(kCharacterOrder);
}

void WaterChallengeGuideAlert::DropHighlight() {
    if (Canvas* highlight = canvas.Get()) {
        if (addCanvas)
            highlight->GetNode().GetWorld().Destroy(*highlight);
        else
            highlight->overrideSorting = false;
    }
    canvas = {};
    addCanvas = false;
}

void WaterChallengeGuideAlert::OnGuideStepComplete() {
    lastGuideTime = static_cast<float>(GetNode().GetWorld().Clock().time) + 0.1f;
    DropHighlight();
    if (Node* copy = cpyObject.Get()) copy->GetWorld().Destroy(*copy);
    cpyObject = {};
    if (static_cast<int32_t>(Record().guideStep) >= kLastStep)
        OnCloseBtn();
    else
        TryStartGuide();
}

void WaterChallengeGuideAlert::OnSkipButton() {
    OnCloseBtn();
    WaterChallegeData& water = Record();
    water.guideStep = ActivityGuideStep::ActivityGuideStep_3;
    water.SaveData();
}

void WaterChallengeGuideAlert::OnCloseBtn() {
    ObserverMgr::Notify("WaterChallenge_ShowContinueBtn");
    if (Image* dim = guideBlackBg.Get()) dim->GetNode().SetActive(false);
    for (const auto* list : {&grid, &corner})
        for (const Ref<Image>& image : *list)
            if (Image* i = image.Get()) i->Properties().Clear();
    DropHighlight();
    Super::OnCloseBtn();
}

}  // namespace vr
