// The end of a purchase: whether it went through, and on success the product's rewards flying to their bars, the
// save written back and sent to the cloud, and the sale windows told that the product was bought. The rewards were
// credited before this window opened; it only shows and saves them.
#pragma once
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "meta/daily/shop/IapMgr.h"
#include "ui/BaseAlert.h"

#include <string_view>

namespace vr {

class PayResultAlert : public BaseAlert {
    VR_COMPONENT(PayResultAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/CommonUI/CoinStoreAlert/PayResultAlert";
    static constexpr std::string_view kPictureFolder = "NotAtlas/Common";

    Ref<Image> resultImg;
    Ref<Label> descText;
    Ref<Label> btnText;
    VR_FIELDS(resultImg, descText, btnText)
    VR_HANDLERS(OnContinueOrCloseClick)

public:
    // May be null for a failure.
    IapProductPtr product;
    IapResultType isPurchaseSuccess = IapResultType::None;
    // The success has been shown and saved; it runs once however often the window is asked to close.
    bool isPickReward = false;

    // Opens the window with its open animation and hands it the outcome.
    static void Open(const IapProductPtr& product, IapResultType result, AlertDim dim);
    void InitUI(const IapProductPtr& product, IapResultType result);
    void OnContinueOrCloseClick() { OnCloseBtn(); }
    // The back key takes this road too.
    void OnCloseBtn() override;

private:
    void ShowSuccess();
};

}  // namespace vr
