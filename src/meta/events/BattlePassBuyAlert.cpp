#include "meta/events/BattlePassBuyAlert.h"

#include "app/player/PlayerData.h"
#include "app/shell/SceneMgr.h"
#include "app/tables/MetaTables.h"
#include "app/text/TextU.h"
#include "core/NameAlert.h"
#include "core/StrU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "engine/widgets/RectTransform.h"
#include "meta/daily/shop/IapMgr.h"
#include "meta/daily/shop/PayLoadingAlert.h"
#include "meta/events/BattlePassBuySuccessAlert.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"
#include "ui/widgets/TextEx.h"

#include <algorithm>
#include <array>

namespace vr {

VR_REGISTER_COMPONENT(BattlePassBuyAlert)

namespace {

constexpr float kShowDelay = 0.1f;
constexpr int32_t kTicketProductType = 4;
constexpr float kDescInLevel = 640.0f;
constexpr float kDescOutside = 830.0f;

void SetLabel(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

// The ticket's price as the product table gives it, until the store answers with the local one.
std::string TicketPrice() {
    for (const auto& [name, row] : IapProductExcel::Instance().items)
        if (row && row->ProductType == kTicketProductType) return "$ " + StrU::ToString_Better(row->PriceUSD);
    return {};
}

// The perk cards stand side by side: their captions read at one size, the longest's where it must shrink. A hidden
// card (no ads, for a player who has bought them away) is left out.
void FitPerkCaptions(std::array<Label*, 3> captions) {
    float fullSize = 0.0f;
    for (Label*& caption : captions) {
        if (caption && !caption->GetNode().ActiveInHierarchy()) caption = nullptr;
        if (caption) fullSize = std::max(fullSize, caption->fontSize);
    }
    FitAtOneSize(captions, fullSize);
}

}  // namespace

void BattlePassBuyAlert::Open(int32_t state) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    mgr->ShowAlert(NameAlert::Alert_BattlePassBuy(), AlertOpenAnim::Play, AlertDim::Own,
                   OpenedAs<BattlePassBuyAlert>([state](BattlePassBuyAlert& offer) { offer.SetData(state); }));
}

void BattlePassBuyAlert::Start() {
    Super::Start();
    if (ButtonEx* b = closeBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnCloseBtn(); }));
    if (ButtonEx* b = buyBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnBuyClick(); }));
}

void BattlePassBuyAlert::SetData(int32_t state) {
    viewState = state;
    IapProductPtr product = IapMgr::Instance().GetProductByName(kProductName);
    SetLabel(priceTxt, product ? product->GetLocalPriceStr() : TicketPrice());
    SetLabel(rewardLivesTxt, TextU::GetFormatText("2012015", std::vector<std::string>{"5", "8"}));
    SetLabel(rewardMovesTxt, TextU::GetFormatText("2012028", std::vector<std::string>{"2"}));
    SetLabel(rewardAdTxt, TextU::GetText("2012029"));
    if (Text_Time* cd = cdTime.Get())
        cd->SetEndTime(std::max<int64_t>(BattlePassData::Instance().endTime, TimeU::Now()));
    if (Node* ads = removeAdRewardObj.Get()) ads->SetActive(!PlayerData::Instance().IsRemoveAdBySomeWay());
    FitPerkCaptions({rewardLivesTxt.Get(), rewardMovesTxt.Get(), rewardAdTxt.Get()});
    const SceneMgr* scenes = SceneMgr::Instance();
    const bool inLevel = scenes && scenes->IsInLevelScene();
    if (Node* note = levelFreeMovesObj.Get()) note->SetActive(inLevel);
    if (Label* desc = desc1.Get()) {
        RectTransform& box = RectTransform::Of(desc->GetNode());
        box.SetSizeDelta({box.SizeDelta().x, inLevel ? kDescInLevel : kDescOutside});
    }
    if (inLevel)
        DelayedCall(kShowDelay, [this] {
            if (ClipPlayer* a = animator.Get()) a->SetTrigger("show");
        });
}

void BattlePassBuyAlert::OnBuyClick() {
    if (!IapMgr::Instance().GetProductByName(kProductName)) return;
    // Whether the ticket brings the no-ads perk as news is known only before it is bought.
    const bool wasAdFree = PlayerData::Instance().IsRemoveAdBySomeWay();
    PurchaseSteps steps;
    // The ticket is recorded in the save that credits the product's perks.
    steps.record = [](IapProduct&) { BattlePassLogic::Instance().BuyBattlePassActivitySale(); };
    steps.show = [wasAdFree](const IapProductPtr& product, IapResultType result) {
        if (result != IapResultType::Success || !product) return;
        BattlePassBuySuccessAlert::Open(product, product->isRemoveAds && !wasAdFree);
    };
    PayLoadingAlert::Buy(std::string(kProductName), std::move(steps));
}

}  // namespace vr
