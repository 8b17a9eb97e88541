// The main screen's hubs and its two columns of activity buttons: the columns' order, their scroll areas fitted to
// the room between the top and the bottom hub, the limit of visible right buttons, and the hubs moved for the
// notch, the banner and the weekly collection bar.
#include "main/MainSceneUI.h"

#include "core/ScreenU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "meta/daily/StageRewardBar.h"
#include "meta/daily/StageRewardLogic.h"
#include "services/ads/ADU.h"

#include <algorithm>
#include <cmath>

namespace vr {

namespace {

// One button row of a column, in design pixels.
constexpr float kRowHeight = 220;
// The lowest button stands at least this far above the bottom hub.
constexpr float kBottomRoom = 100;
constexpr int kMaxRows = 5;
constexpr int kMinRows = 1;
constexpr float kViewportPadding = 10;
constexpr int kMaxRightButtons = 5;
// The bottom hub rises by this much where a banner ad can show.
constexpr float kBannerRoom = 130;
// The side hubs' top offset, with and without the weekly collection bar above them.
constexpr float kSideTopWithCollection = -120;
constexpr float kSideTopWithout = 60;
// The mark under a scrolling column sits a little below its viewport.
constexpr float kMarkDrop = 0.25f;

float ScaleX(const Node* node) { return node ? node->LocalScale().x : 1; }

int ActiveChildren(const Node& content) {
    int count = 0;
    for (const auto& child : content.Children())
        if (child->ActiveSelf()) ++count;
    return count;
}

}  // namespace

void MainSceneUI::InitLayout() {
    std::vector<std::string>& left = leftOrderNameList();
    left.clear();
    if (NewFriendTaskLogic::Instance().IsModuleOpen()) left.emplace_back("NewFriendTaskBtnRoot");
    left.insert(left.end(), {"DailySignBtn", "SpinBtn", "MergeBtnRoot", "CupRankBtnRoot", "WaterChallengeBtnRoot"});
    // The battle pass has one place in the column, after the weekend offer, so that it counts once against the limit
    // of visible buttons and can never hide itself.
    rightOrderNameList() = {"RemoveAdsBtn", "SuperColorBtn", "NewbieBtn", "WeekendBtn", "BattlePassBtn", "EndlessBtn"};
}

void MainSceneUI::RefreshMainBtnSort() {
    InitLayout();
    // Both columns keep their entries in their content, where the fitting counts them.
    const auto sort = [](ScrollView* scroll, const std::vector<std::string>& names, std::vector<Ref<Node>>& list) {
        list.clear();
        RectTransform* content = scroll ? scroll->Content() : nullptr;
        if (!content) return;
        int place = 0;
        for (const std::string& name : names) {
            Node* entry = content->GetNode().Find(name);
            if (!entry) continue;
            entry->SetSiblingIndex(place++);
            list.emplace_back(*entry);
        }
    };
    sort(leftBtnScroll.Get(), leftOrderNameList(), leftBtnList);
    sort(rightBtnScroll.Get(), rightOrderNameList(), rightBtnList);
}

void MainSceneUI::SetMainHubPosition(bool isRefresh) {
    const float notch = static_cast<float>(ScreenU::GetNotchHeight());
    if (!isRefresh) {
        if (Node* top = topHub.Get()) {
            const glm::vec3 at = top->LocalPosition();
            top->SetLocalPosition({0, at.y - notch, 0});
        }
        if (Node* bottom = bottomHub.Get())
            bottom->SetLocalPosition({0, bottomPos.y + (ADU::IsMatchAdShowEnv_Banner() ? kBannerRoom : 0), 0});
    }
    const bool open = StageRewardLogic::Instance().IsModuleOpen();
    if (StageRewardBar* bar = stageRewardBtn.Get()) {
        GetWorld().Destroy(bar->GetNode());
        UnloadCacheAsset(std::string(kStageRewardBtnPath));
    }
    stageRewardBtn = {};
    stageRewardBtnCanvas = {};
    if (open)
        AssetUEx::Instantiate(*this, kStageRewardBtnPath, stageRewardBtnRoot.Get(),
                              InstanceCallback(*this, [this](const std::string&, Node* go) {
                                  StageRewardBar* bar = go ? go->Get<StageRewardBar>() : nullptr;
                                  if (!bar) return;
                                  stageRewardBtn = Ref<StageRewardBar>(bar);
                                  bar->SetData();
                                  if (Canvas* canvas = go->Get<Canvas>()) {
                                      stageRewardBtnCanvas = Ref<Canvas>(canvas);
                                      canvas->SetOverrideSorting(false);
                                  }
                              }));
    const float top = (open ? kSideTopWithCollection : kSideTopWithout) - notch;
    for (Node* hub : {leftHub.Get(), rightHub.Get()}) {
        if (!hub) continue;
        RectTransform& box = RectTransform::Of(*hub);
        box.SetOffsetMax({box.OffsetMax().x, top});
    }
}

void MainSceneUI::RefreshMainRightBtnVisible() {
    int shown = 0;
    for (const Ref<Node>& entry : rightBtnList) {
        Node* node = entry.Get();
        if (!node || !node->ActiveSelf()) continue;
        if (shown >= kMaxRightButtons) {
            node->SetActive(false);
            Log::Info("hide:{}", node->Name());
            continue;
        }
        ++shown;
    }
}

void MainSceneUI::RefreshLeftBtnScroll() { RefreshBtnScroll(leftBtnScroll.Get(), leftScrollMark.Get()); }

void MainSceneUI::RefreshRightBtnScroll() { RefreshBtnScroll(rightBtnScroll.Get(), rightScrollMark.Get()); }

void MainSceneUI::RefreshBtnScroll(ScrollView* scroll, Node* mark) {
    RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    Node* bottom = bottomHub.Get();
    AlertMgr* alerts = AlertMgr::Instance();
    Canvas* canvas = alerts ? alerts->canvas_MainUI.Get() : nullptr;
    if (!viewport || !content || !bottom) return;
    const float canvasScale = ScaleX(canvas ? &canvas->GetNode() : nullptr);
    const float h = ScreenU::GetPadMainLeftRightHubScale(true) * canvasScale * ScaleX(&GetNode());
    if (h <= 0) return;
    const float room = viewport->GetNode().WorldPosition().y - (canvasScale * kBottomRoom + bottom->WorldPosition().y);
    const int rows = std::clamp(static_cast<int>(std::floor(room / h / kRowHeight)), kMinRows, kMaxRows);
    if (ActiveChildren(content->GetNode()) <= rows) {
        scroll->SetEnabled(false);
        if (mark) mark->SetActive(false);
        return;
    }
    scroll->SetEnabled(true);
    const float height = static_cast<float>(rows) * kRowHeight + kViewportPadding;
    viewport->SetSize({viewport->Width(), height});
    if (!mark) return;
    mark->SetActive(true);
    const glm::vec3 at = viewport->GetNode().WorldPosition();
    mark->SetWorldPosition({at.x + h * viewport->Width() * 0.5f, at.y - h * height - kMarkDrop, at.z});
}

void MainSceneUI::UpdateScrollMarks() {
    const auto flip = [](ScrollView* scroll, Node* mark) {
        if (!scroll || !mark || !mark->ActiveSelf()) return;
        RectTransform* content = scroll->Content();
        RectTransform* viewport = scroll->Viewport();
        if (!content || !viewport) return;
        const bool atEnd = content->Height() <= content->AnchoredPosition().y + viewport->Height();
        glm::vec3 scale = mark->LocalScale();
        scale.y = atEnd ? -1.0f : 1.0f;
        mark->SetLocalScale(scale);
    };
    flip(leftBtnScroll.Get(), leftScrollMark.Get());
    flip(rightBtnScroll.Get(), rightScrollMark.Get());
}

void MainSceneUI::RefreshMainBtnScale() {
    const float s = ScreenU::GetPadMainLeftRightHubScale(true);
    for (ScrollView* scroll : {leftBtnScroll.Get(), rightBtnScroll.Get()})
        if (scroll) scroll->GetNode().SetLocalScale(scroll->GetNode().LocalScale() * s);
}

bool MainSceneUI::BtnIsInLeftViewport(Node& btnRoot) { return BtnIsInViewport(leftBtnScroll.Get(), btnRoot); }

bool MainSceneUI::BtnIsInRightViewport(Node& btnRoot) { return BtnIsInViewport(rightBtnScroll.Get(), btnRoot); }

bool MainSceneUI::BtnIsInViewport(ScrollView* scroll, Node& btnRoot) {
    if (!scroll || !scroll->Enabled()) return true;
    RectTransform* viewport = scroll->Viewport();
    if (!viewport) return true;
    return viewport->ContainsWorldPoint(glm::vec2(btnRoot.WorldPosition()));
}

}  // namespace vr
