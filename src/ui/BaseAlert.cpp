/*
 * Gives a window its shared behaviour: it closes itself, plays its opening animation, swaps its
 * background and title art and runs delayed calls that end with it. A close goes through the
 * manager when there is one, and otherwise destroys the node directly. Work that finishes later,
 * such as a tween step or a title instance, checks that the window still stands before touching
 * it. Delayed calls are kept in one list, which destruction cancels before the base class tears
 * down.
 */
#include "ui/BaseAlert.h"

#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/ScreenU.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiScreen.h"
#include "services/ads/ADU.h"
#include "ui/tween/TweenEx.h"
#include "ui/widgets/RichTextEx.h"

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(BaseAlert)
VR_REGISTER_COMPONENT(AlertTitle)
VR_REGISTER_COMPONENT(BaseSceneUI)

namespace {
constexpr std::string_view kTitlePath = "BG/Title";
}

// Pending calls and routines stop first, so none runs against a window that is half torn down; the
// base class goes last.
void BaseAlert::OnDestroy() {
    CancelAllTween();
    StopAllRoutines();
    UnloadAlertPrefab();
    Super::OnDestroy();  // the destroyed flag and the held assets
}

void BaseAlert::Start() {
    if (!useAutoOpenGuide()) return;
    if (AlertMgr* mgr = AlertMgr::Instance(); mgr && mgr->gates.onAlertOpen) mgr->gates.onAlertOpen(GetNode().Name());
}

// Clearing the path makes a repeated call do nothing, so one stored path is unloaded once.
void BaseAlert::UnloadAlertPrefab() {
    if (alertPrefabPath.empty()) return;
    AddressU::UnloadAsset(alertPrefabPath);
    alertPrefabPath.clear();
}

void BaseAlert::OnCloseBtn() {
    if (AlertMgr* mgr = AlertMgr::Instance())
        mgr->CloseAlert(*this);
    else
        CloseBaseAlert();
}

// The mode is rewritten before the close begins, so the window closes as Own whatever mode it was
// opened with.
void BaseAlert::OnCloseBtn_RemoveBlackBg() {
    blackBgShowHideType = AlertDim::Own;
    OnCloseBtn();
}

void BaseAlert::OnCloseBtn_KeepBlackBg() {
    blackBgShowHideType = AlertDim::None;
    OnCloseBtn();
}

// A second close, or one that arrives while the node is already going, is logged and ignored.
void BaseAlert::CloseBaseAlert() {
    if (IsDestroyed() || Destroying() || GetNode().Destroying()) {
        Log::Warn("{}", kAlreadyDestroyedLog);
        return;
    }
    GetWorld().Destroy(GetNode());
}

void BaseAlert::TopAjust() {
    if (!topAjust) return;
    int notch = ScreenU::GetNotchHeight();
    if (notch <= 0) return;
    // The full notch height is kept, but the top edge moves by half of it: a notch of 80 gives an
    // offset of -40.
    topOffsetY = static_cast<float>(notch);
    RectTransform::Of(GetNode()).SetOffsetMax({0.0f, -0.5f * topOffsetY});
}

// The fade and the scale run side by side. Without a fade time no CanvasGroup is added and the
// alpha is left alone.
void BaseAlert::PlayShowAnimation() {
    Node& node = GetNode();
    if (openFadeTime() > 0) {
        auto* group = node.Get<CanvasGroup>();
        if (!group) group = &node.Add<CanvasGroup>();
        group->alpha = openFadeFrom();
        TweenEx::FadeToU(group, 1.0f, openFadeTime());
    }
    node.SetLocalScale(openFromScale());
    ScaleStep(openMaxScale(), openMaxScaleTime(), 0);
}

// Step 0 is the overshoot, 1 the optional bounce, 2 the settle at 1.
void BaseAlert::ScaleStep(float scale, float time, int step) {
    Tween tween = TweenEx::ScaleToU(&GetNode(), scale, time);
    if (step == 2) return;
    tween.OnComplete(*this, [this, step] {
        // The tween can end while the window is being destroyed, so the chain stops there instead
        // of scaling a dying node.
        if (IsDestroyed() || GetNode().Destroying()) return;
        // With a bounce time of 0.1 the steps run 0, 1, 2; with 0 they run 0, 2. Step 1 fails the
        // first test, so it goes on to the settle.
        if (step == 0 && openBoundsMinScaleTime() > 0)
            ScaleStep(openBoundsMinScale(), openBoundsMinScaleTime(), 1);
        else
            ScaleStep(1.0f, openRecoverScaleTime(), 2);
    });
}

// A window without the root, the child or an Image on it keeps what it has, with no error.
void BaseAlert::LoadBg(std::string_view child, std::string_view folder, const std::string& textureName) {
    Node* root = rootObj.Get();
    Node* bg = root ? root->Find(child) : nullptr;
    auto* image = bg ? bg->Get<Image>() : nullptr;
    if (!image) return;
    AssetUEx::LoadSprite(*image, *this, folder, textureName);
}

void BaseAlert::UpdateAlertBg(const std::string& textureName) { LoadBg("BG", kBgFolder, textureName); }

void BaseAlert::UpdateAlertBg(const std::string& atlas, const std::string& textureName) {
    LoadBg("BG", "Atlas/" + atlas, textureName);
}

void BaseAlert::UpdateAlertBg2(const std::string& textureName) { LoadBg("BG2", kBgFolder, textureName); }

void BaseAlert::UpdateAlertTitle(const std::string& prefabName, const std::string& titleText) {
    Node* root = rootObj.Get();
    Node* title = root ? root->Find(kTitlePath) : nullptr;
    if (!title) return;
    title->SetActive(false);
    // The new title may arrive after the old one is gone, so the old is held by Ref and its
    // position is read only if it still exists.
    Ref<Node> old = title;
    AssetUEx::Instantiate(*this, std::string(kTitleFolder) + prefabName, title->Parent(),
                          InstanceCallback(*this, [this, old, titleText](const std::string&, Node* made) {
                              if (!made || IsDestroyed()) return;
                              if (Node* was = old.Get()) made->SetLocalPosition(was->LocalPosition());
                              if (titleText.empty()) return;
                              if (auto* bar = made->Get<AlertTitle>()) bar->UpdateTitle_TextStr(titleText);
                          }));
}

void BaseAlert::StandTapLineOverFoot(Node& line) const {
    // As the reward windows' tap lines stand.
    constexpr float kOverFoot = 160;
    constexpr float kBannerLift = 130;
    const Node* parent = line.Parent();
    if (!parent) return;
    // The window fills the screen about its middle; its own opening scale cancels out.
    const float above = kOverFoot + (ADU::IsMatchAdShowEnv_Banner() ? kBannerLift : 0);
    // The foot is measured from the window's centre: with a design height of 1600 it lies at -800
    // + 160 = -640, or -510 when the banner lift applies.
    const float foot = -static_cast<float>(UiScreen::DesignHeight()) / 2 + above;
    const glm::mat4 windowToParent = glm::inverse(parent->WorldMatrix()) * GetNode().WorldMatrix();
    const glm::vec3 inParent(windowToParent * glm::vec4(0.0f, foot, 0.0f, 1.0f));
    // Only the height changes; x and z stay as the line had them.
    glm::vec3 at = line.LocalPosition();
    at.y = inParent.y;
    line.SetLocalPosition(at);
}

void BaseAlert::UpdateAlertTitle_Text(const std::string& titleText) {
    Node* root = rootObj.Get();
    Node* title = root ? root->Find(kTitlePath) : nullptr;
    if (auto* bar = title ? title->Get<AlertTitle>() : nullptr) bar->UpdateTitle_TextStr(titleText);
}

// Returns an empty handle when there is no callback or the window is going. Calls started here are
// listed so that OnDestroy can cancel them; one started directly through DelayCallU would not be.
DelayCallHandle BaseAlert::DelayedCall(float delay, std::function<void()> callback) {
    if (!callback || IsDestroyed() || GetNode().Destroying()) return {};
    DelayCallHandle handle = DelayCallU::DelayCall(&GetNode(), delay, std::move(callback));
    if (handle) tweenList.push_back(handle);
    return handle;
}

void BaseAlert::CancelTween(CallId uniqueId) {
    if (tweenList.empty()) return;
    auto it =
        std::find_if(tweenList.begin(), tweenList.end(), [&](const DelayCallHandle& h) { return h.id == uniqueId; });
    // An id that is not in this window's list is ignored, so this form cannot cancel another
    // owner's call.
    if (it == tweenList.end()) return;
    DelayCallU::CancelCall(*it);
    tweenList.erase(it);
}

// Unlike the form by id, this cancels the handle without looking it up first, provided the list is
// not empty.
void BaseAlert::CancelTween(const DelayCallHandle& tween) {
    if (tweenList.empty() || !tween) return;
    DelayCallU::CancelCall(tween);
    std::erase_if(tweenList, [&](const DelayCallHandle& h) { return h.id == tween.id; });
}

void BaseAlert::CancelAllTween() {
    for (const DelayCallHandle& handle : tweenList) DelayCallU::CancelCall(handle);
    tweenList.clear();
}

// A RichTextEx beside the label takes the id itself; a plain label gets the text already looked
// up.
void AlertTitle::UpdateTitle_TextId(const std::string& textId) {
    Label* label = txtTitle.Get();
    if (!label) return;
    if (auto* rich = label->GetNode().Get<RichTextEx>())
        rich->SetTextId(textId);
    else
        label->SetText(TextU::GetText(textId));
}

void AlertTitle::UpdateTitle_TextStr(const std::string& textStr) {
    if (Label* label = txtTitle.Get()) label->SetText(textStr);
}

}  // namespace vr
