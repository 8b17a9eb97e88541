/*
 * Fills a reusable window in two independent parts: Start puts the fixed captions on the buttons,
 * while SetData brings the words, the choice of buttons and the callbacks for one showing.
 */
#include "ui/dialogs/CommonView.h"

#include "app/text/TextU.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(CommonView)

void CommonView::Start() {
    Super::Start();
    if (Label* ok = okBtnTxt.Get()) ok->SetText(TextU::GetText(kOkText));
    if (Label* cancel = cancleBtnTxt.Get()) cancel->SetText(TextU::GetText(kCancelText));
}

void CommonView::SetData(const std::string& title, const std::string& description, bool showOk, bool showCancle,
                         std::function<void()> onOk, std::function<void()> onCancle) {
    if (Label* t = tile.Get()) t->SetText(title);
    if (Label* d = desc.Get()) d->SetText(description);
    okCallBack = std::move(onOk);
    cancleCallBack = std::move(onCancle);
    if (Node* ok = okBtn.Get()) ok->SetActive(showOk);
    if (Node* cancel = cancleBtn.Get()) cancel->SetActive(showCancle);
    // Runs after both SetActive calls, since the row is centred from the buttons that are shown.
    if (LayoutGridCenter* row = layoutGridCenter.Get()) row->ResetPosition();
}

void CommonView::OnOkClick() {
    // Copied before the close, so the call below does not depend on this view's fields afterwards.
    auto callback = okCallBack;
    BaseAlert::OnCloseBtn();
    if (callback) callback();
}

void CommonView::OnCancleClick() {
    auto callback = cancleCallBack;
    BaseAlert::OnCloseBtn();
    if (callback) callback();
}

}  // namespace vr
