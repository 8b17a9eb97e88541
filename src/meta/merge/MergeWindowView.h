// The bubble dialog of the merge board: it asks whether to give a bubble up (the cell then holds a coin pouch), or
// offers the bubbled piece for its price in coins, sending a player short of coins to the coin store.
#pragma once
#include "engine/render/Image.h"
#include "engine/scene/Callback.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"

#include <cstdint>

namespace vr {

class MergeItem;

class MergeWindowView : public BaseAlert {
    VR_COMPONENT(MergeWindowView, BaseAlert)
public:
    Ref<Node> getPaoView;
    Ref<Label> txtPaoInfo;
    Ref<Image> imgPaoIcon;
    Ref<Node> breakBtn;
    Ref<Node> returnBtn;
    Ref<Node> buyBtn;
    Ref<Label> txtPaoBreakBtn;
    Ref<Label> txtPaoReturnBtn;
    Ref<Label> txtPaoBuyCost;
    VR_FIELDS(getPaoView, txtPaoInfo, imgPaoIcon, breakBtn, returnBtn, buyBtn, txtPaoBreakBtn, txtPaoReturnBtn,
              txtPaoBuyCost)
    VR_HANDLERS(OnClickGetPao_break, OnClickGetPao_buy)

public:
    static constexpr int32_t kGiveUpMode = 1;
    static constexpr int32_t kCoinItem = 2;
    static constexpr std::string_view kGiveUpText = "2018012";
    static constexpr std::string_view kBuyText = "2018014";

    Ref<MergeItem> mergeItem_qiPao;
    int32_t costNum = 0;
    OwnedCallback<> action1;

    // Mode 1 asks to give the bubble of clickItem up; any other mode offers it for coins.
    void OpenGetPaoView(int32_t num, MergeItem* clickItem, OwnedCallback<> action);
    void OnClickGetPao_break();
    void OnClickGetPao_buy();
    void OnCloseBtn() override;

protected:
    void OnDisable() override;

private:
    void OpenCoinStore();
    bool done_ = false;
};

}  // namespace vr
