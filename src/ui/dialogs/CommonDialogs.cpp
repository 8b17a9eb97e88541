#include "ui/dialogs/CommonDialogs.h"

#include "app/text/TextU.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

namespace vr {

VR_REGISTER_COMPONENT(TipAlert)
VR_REGISTER_COMPONENT(CommonAlert)
VR_REGISTER_COMPONENT(DisconnectAlert)
VR_REGISTER_COMPONENT(LeaveGameAlert)
VR_REGISTER_COMPONENT(NetWaitingView)
VR_REGISTER_COMPONENT(LevelResultAwardView)

void TipAlert::ShowTip(const std::string& str, float startY, float endY, float duration, float fadeDuration,
                       Ease ease) {
    Label* label = txtTip.Get();
    if (!label) return;
    label->GetNode().SetActive(true);
    if (Image* image = tipImg.Get()) image->GetNode().SetActive(false);
    label->SetText(str);
    if (sequence.IsActive()) sequence.Kill();
    Node& node = label->GetNode();
    auto& box = RectTransform::Of(node);
    box.SetAnchoredPosition({box.AnchoredPosition().x, startY});
    node.SetLocalScale(0.0f);
    label->alpha = 1;
    Ref<RectTransform> boxRef = &box;
    Tween rise = TweenMakeU::MakeValueTween([boxRef] { return boxRef ? boxRef->AnchoredPosition().y : 0.0f; },
                                            [boxRef](float y) {
                                                if (RectTransform* b = boxRef.Get())
                                                    b->SetAnchoredPosition({b->AnchoredPosition().x, y});
                                            },
                                            endY, duration);
    rise.SetEase(ease).SetTarget(node);
    sequence = TweenMakeU::MakeSequence();
    sequence.Append(rise)
        .Join(TweenEx::ScaleToU(&node, 1.0f, kPopInTime))
        .Insert(duration * 0.5f, TweenEx::FadeToU(label, 0.0f, fadeDuration));
    sequence.SetTarget(GetNode());
    sequence.OnComplete(*this, [this] { OnCloseBtn(); });
}

void TipAlert::OnCloseBtn() {
    Super::OnCloseBtn();
    // The close may run inside the sequence's own completion: killing it there is a no-op.
    if (sequence.IsActive()) sequence.Kill();
    sequence = {};
}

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

void CommonAlert::CloseThen(std::function<void()> callback) {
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
    if (AlertMgr* mgr = AlertMgr::Instance()) ++mgr->lockAlertCount;
}

void NetWaitingView::OnDisable() {
    Super::OnDisable();
    if (AlertMgr* mgr = AlertMgr::Instance()) --mgr->lockAlertCount;
}

void LevelResultAwardView::Start() {
    Super::Start();
    DelayedCall(kCloseAfter, [this] { OnCloseBtn(); });
}

}  // namespace vr
