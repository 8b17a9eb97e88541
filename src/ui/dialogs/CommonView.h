// A two-button message: a title, a description, an OK button and, when asked, a cancel button, the shown buttons
// centred as one row. Each button closes the view, then runs its callback.
#pragma once
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/LayoutGrids.h"

#include <functional>
#include <string>

namespace vr {

class CommonView : public BaseAlert {
    VR_COMPONENT(CommonView, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/Common/CommonView";
    static constexpr std::string_view kOkText = "1001002";
    static constexpr std::string_view kCancelText = "1001004";

    Ref<Label> tile;
    Ref<Label> desc;
    Ref<Label> okBtnTxt;
    Ref<Label> cancleBtnTxt;
    Ref<Node> okBtn;
    Ref<Node> cancleBtn;
    Ref<LayoutGridCenter> layoutGridCenter;
    VR_FIELDS(tile, desc, okBtnTxt, cancleBtnTxt, okBtn, cancleBtn, layoutGridCenter)
    VR_HANDLERS(OnOkClick, OnCancleClick)
public:
    void SetData(const std::string& title, const std::string& description, bool showOk = true, bool showCancle = false,
                 std::function<void()> onOk = {}, std::function<void()> onCancle = {});
    void OnOkClick();
    void OnCancleClick();

protected:
    void Start() override;

private:
    std::function<void()> okCallBack;
    std::function<void()> cancleCallBack;
};

}  // namespace vr
