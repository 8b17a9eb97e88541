/*
 * Runs the small shared windows. A toast plays one sequence that lifts, grows and fades its text
 * or picture, and the end of that sequence closes it through OnCloseBtn. A message dialog fills
 * its labels from the caller or the text table, and a click closes it before the stored callback
 * runs. The waiting view holds the manager's lock count up while enabled, and the award view
 * closes itself by a delayed call.
 */
#include "ui/dialogs/CommonDialogs.h"

#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "engine/Engine.h"
#include "engine/assets/PictureAsset.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <fmt/format.h>

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(TipAlert)
VR_REGISTER_COMPONENT(CommonAlert)
VR_REGISTER_COMPONENT(DisconnectAlert)
VR_REGISTER_COMPONENT(LeaveGameAlert)
VR_REGISTER_COMPONENT(NetWaitingView)
VR_REGISTER_COMPONENT(LevelResultAwardView)

namespace {

// Moves a box's anchored Y to endY; the tween ends with the box.
Tween AnchoredYTo(RectTransform& box, float endY, float duration) {
    // The closures hold a Ref instead of the box itself, so a step after the box has gone reads 0
    // and writes nothing.
    Ref<RectTransform> boxRef = &box;
    Tween move = TweenMakeU::MakeValueTween([boxRef] { return boxRef ? boxRef->AnchoredPosition().y : 0.0f; },
                                            [boxRef](float y) {
                                                if (RectTransform* b = boxRef.Get())
                                                    b->SetAnchoredPosition({b->AnchoredPosition().x, y});
                                            },
                                            endY, duration);
    move.SetTarget(box.GetNode());
    return move;
}

// A toast's item starts small and opaque at startY.
void PlaceAtStart(Node& node, float startY) {
    auto& box = RectTransform::Of(node);
    box.SetAnchoredPosition({box.AnchoredPosition().x, startY});
    node.SetLocalScale(0.0f);
}

}  // namespace

// With the default times the rise takes 0.5 seconds and the fade starts at 0.25 and ends at 0.75,
// which is when the toast closes. The pop-in is joined to the rise, so both start at 0.
void TipAlert::ShowTip(const std::string& str, float startY, float endY, float duration, float fadeDuration,
                       Ease ease) {
    Label* label = txtTip.Get();
    CanvasGroup* group = toast.Get();
    if (!label || !group) return;
    Node& node = group->GetNode();
    node.SetActive(true);
    if (Image* image = tipImg.Get()) image->GetNode().SetActive(false);
    label->SetText(str);
    // Must follow SetText, because the plate is measured from the label's current bounds.
    FitPlate();
    // A motion left running would go on writing the position, scale and alpha that are reset
    // below.
    if (sequence.IsActive()) sequence.Kill();
    PlaceAtStart(node, startY);
    group->alpha = 1;
    Tween rise = AnchoredYTo(RectTransform::Of(node), endY, duration);
    rise.SetEase(ease);
    sequence = TweenMakeU::MakeSequence();
    sequence.Append(rise)
        .Join(TweenEx::ScaleToU(&node, 1.0f, kPopInTime))
        .Insert(duration * 0.5f, TweenEx::FadeToU(group, 0.0f, fadeDuration));
    sequence.SetTarget(GetNode());
    sequence.OnComplete(*this, [this] { CloseAtMotionEnd(); });
}

void TipAlert::FitPlate() {
    // Room round the words as the game's other tips leave, and never a plate narrower than a short word's pill.
    constexpr glm::vec2 kPadding{96.0f, 52.0f};
    constexpr float kMinWidth = 320.0f;
    Label* label = txtTip.Get();
    Image* image = plate.Get();
    if (!label || !image) return;
    const glm::vec4 text = label->Bounds();
    const glm::vec2 room = RectTransform::Of(label->GetNode()).SizeDelta();
    // Text larger than the label's own box counts only up to that box. A text of 100 by 40 gives
    // 196 by 92, and the next step widens that to 320 by 92.
    const glm::vec2 size = glm::min(glm::vec2(text.z - text.x, text.w - text.y), room) + kPadding;
    auto& box = RectTransform::Of(image->GetNode());
    box.SetSizeDelta({std::max(kMinWidth, size.x), size.y});
    // Half of minimum plus maximum is the middle of the text, so the plate follows the words and
    // not the label's box: bounds from -50 to 150 in x shift it by 50.
    box.SetAnchoredPosition(RectTransform::Of(label->GetNode()).AnchoredPosition() +
                            glm::vec2(text.x + text.z, text.y + text.w) * 0.5f);
}

std::string TipAlert::resPath() const {
    const std::string lang = EnumName(LangMgr::CurrentLangType());
    return fmt::format(fmt::runtime(kTipPictureFormat), lang);
}

void TipAlert::UnloadAssets() { tipImgPath.clear(); }

// The motion does not wait for the picture, so one that arrives late appears part-way up. Here the
// fade is appended, not inserted: with the default times it runs from 0.5 to 1 second.
void TipAlert::TempShowImgTip(float startY, float endY, float duration, float fadeDuration, Ease ease) {
    Image* image = tipImg.Get();
    if (!image) return;
    if (CanvasGroup* group = toast.Get()) group->GetNode().SetActive(false);
    Node& node = image->GetNode();
    node.SetActive(true);
    UnloadAssets();
    tipImgPath = resPath();
    // Off until SetTipImg has a picture to show, so nothing older floats up meanwhile. If none
    // arrives the image stays off, and the motion still runs to its end and closes the toast. This
    // comes before the load so that it cannot hide a picture already delivered.
    image->SetEnabled(false);
    AssetUEx::LoadAsset(
        *this, tipImgPath,
        AssetCallback(*this, [this](const std::string& path, const AssetPtr& sprite) { SetTipImg(path, sprite); }),
        AssetKind::Picture);
    if (sequence.IsActive()) sequence.Kill();
    PlaceAtStart(node, startY);
    image->color.a = 1;
    Tween rise = AnchoredYTo(RectTransform::Of(node), endY, duration);
    rise.SetEase(ease);
    sequence = TweenMakeU::MakeSequence();
    sequence.Append(rise)
        .Join(TweenEx::ScaleToU(&node, 1.0f, kPicturePopInTime))
        .Append(TweenEx::FadeToU(image, 0.0f, fadeDuration));
    sequence.SetTarget(GetNode());
    sequence.OnComplete(*this, [this] { CloseAtMotionEnd(); });
}

void TipAlert::SetTipImg(const std::string& path, const AssetPtr& sprite) {
    // A null asset or one of another kind casts to null and is dropped by the check below.
    auto* asset = dynamic_cast<const PictureAsset*>(sprite.get());
    Image* image = tipImg.Get();
    if (IsDestroyed() || GetNode().Destroying() || !asset || !asset->picture || !image) return;
    image->SetPicture(asset->picture, path);
    image->SetNativeSize();
    image->SetEnabled(true);
}

void TipAlert::CloseAtMotionEnd() {
    // The game going (a restart takes every window with it) may let the motion end while the toast goes too.
    if (IsDestroyed() || Destroying() || GetNode().Destroying()) return;
    OnCloseBtn();
}

void TipAlert::OnCloseBtn() {
    UnloadAssets();
    Super::OnCloseBtn();
}

void TipAlert::CloseBaseAlert() {
    // A close by the manager (every window closing for a scene switch) comes past OnCloseBtn. The close may run
    // inside the sequence's own completion: killing it there is a no-op.
    if (sequence.IsActive()) sequence.Kill();
    sequence = {};
    Super::CloseBaseAlert();
}

// The table is read only for a text the caller left empty. DefaultTexts is virtual, so each kind
// of dialog brings its own ids; where the id is empty too, as for the content of a plain
// CommonAlert, the label is emptied. Both callbacks are replaced on every call, so one left out
// clears the one before.
void CommonAlert::SetData(const std::string& contentStr, const std::string& titleStr, const std::string& buttonStr,
                          std::function<void()> onSure, std::function<void()> onClose) {
    Fallbacks fallback = DefaultTexts();
    auto pick = [](const std::string& given, std::string_view id) {
        return given.empty() && !id.empty() ? TextU::GetText(id) : given;
    };
    if (Label* t = txtTitle.Get()) t->SetText(pick(titleStr, fallback.title));
    if (Label* b = txtButton.Get()) b->SetText(pick(buttonStr, fallback.button));
    if (Label* d = txtDescript.Get()) d->SetText(pick(contentStr, fallback.content));
    sureCallback = std::move(onSure);
    closeCallback = std::move(onClose);
}

// The order is close, callback, event: a window opened by the callback comes after this one's
// close, and listeners hear the event after the callback's work, or at once when there is none.
void CommonAlert::CloseThen(const std::function<void()>& callback) {
    // Names the base on purpose: a plain OnCloseBtn call would dispatch to the override, which
    // calls CloseThen again without end.
    BaseAlert::OnCloseBtn();
    if (callback) callback();
    ObserverMgr::Notify_Float(kAutoShowEvent, 0.0f);
}

void CommonAlert::OnCloseBtn() { CloseThen(closeCallback); }

void CommonAlert::OnSureClick() { CloseThen(sureCallback); }

void LeaveGameAlert::Start() {
    Super::Start();
    if (Label* t = title.Get()) t->SetText(TextU::GetText("2002025"));
    if (Label* d = desc.Get()) d->SetText(TextU::GetText("2001013"));
    if (Label* b = btnTxt.Get()) b->SetText(TextU::GetText("1001026"));
}

void LeaveGameAlert::Leave() {
    if (Engine* engine = CoreState::Current().GetEngine()) engine->RequestQuit();
}

void NetWaitingView::OnEnable() {
    Super::OnEnable();
    // A count and not a flag, so that views may overlap: two of them take it from 0 to 2, and it
    // is back at 0 only when both are disabled. Each increment needs its matching decrement in
    // OnDisable.
    if (AlertMgr* mgr = AlertMgr::Instance()) ++mgr->lockAlertCount;
}

void NetWaitingView::OnDisable() {
    Super::OnDisable();
    if (AlertMgr* mgr = AlertMgr::Instance()) --mgr->lockAlertCount;
}

void LevelResultAwardView::Start() {
    Super::Start();
    // The call ends with the window, so a view that has gone before the 2.27 seconds are up gets
    // no late close.
    DelayedCall(kCloseAfter, [this] { OnCloseBtn(); });
}

}  // namespace vr
