// What the driver asks of the shop. The `store` step tells the local store how the purchases offered from now on
// end (bought, failed, or cancelled by the player), as `ads` steers the ad networks; `settle` waits for a purchase on
// its way; the state line says what was bought and how often, and where the three offers stand. The gallery pictures
// the purchase's result window as a bought coin pack opens it.
#include "backends/Backends.h"
#include "engine/base/DriveRegistry.h"
#include "meta/daily/NewbieSaleData.h"
#include "meta/daily/NewbieSaleLogic.h"
#include "meta/daily/RemoveAdData.h"
#include "meta/daily/WeekendSaleData.h"
#include "meta/daily/WeekendSaleLogic.h"
#include "meta/daily/shop/IapMgr.h"
#include "meta/daily/shop/PayResultAlert.h"
#include "services/IapData.h"
#include "services/OnlineServices.h"
#include "ui/AlertMgr.h"

#include <optional>
#include <string>
#include <string_view>

namespace vr {
namespace {

constexpr const char* kUsage = "store pay | fail | cancel";

// The result window's open animation is over by then.
constexpr double kResultShown = 1.0;
constexpr std::string_view kCoinPack = "Coin_1";

// The result window says what was bought: it is opened for the first coin pack, bought.
std::optional<double> OpenResult(const std::string& address) {
    if (address != PayResultAlert::kPath || !AlertMgr::Instance()) return std::nullopt;
    PayResultAlert::Open(IapMgr::Instance().GetProductByName(kCoinPack), IapResultType::Success, AlertDim::Own);
    return kResultShown;
}

void CloseResult() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
}

bool SetOutcome(const std::vector<std::string>& args, std::string& error) {
    Backends* services = OnlineServices::Get();
    const auto outcome = args.size() == 1 ? LocalStore::OutcomeNamed(args[0]) : std::nullopt;
    if (!outcome || !services) {
        error = kUsage;
        return false;
    }
    services->GetStore().SetOutcome(*outcome);
    return true;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep("store",
                                std::string(kUsage) +
                                    ": how the local store ends the purchases offered from now on (bought at no "
                                    "cost, failed, or cancelled by the player)",
                                SetOutcome);
    DriveRegistry::RegisterShowcase("the purchase's result as a bought coin pack opens it", {OpenResult, CloseResult});
    DriveRegistry::RegisterBusy("a purchase on its way", [] { return IapMgr::Instance().IsPurchasing(); });
    DriveRegistry::RegisterState("shop", [](JsonValue state) {
        Json bought = Json::Object();
        for (const auto& [name, count] : IapData::Instance().nameCountDic) bought.Set(name, Json(count));
        Json shop = Json::Object();
        shop.Set("bought", bought);
        shop.Set("purchasing", Json(IapMgr::Instance().IsPurchasing()));
        Json newbie = Json::Object();
        newbie.Set("open", Json(NewbieSaleLogic::Instance().IsModuleOpen()));
        newbie.Set("startTime", Json(NewbieSaleData::Instance().startTime));
        newbie.Set("endTime", Json(NewbieSaleData::Instance().endTime));
        newbie.Set("bought", Json(NewbieSaleData::Instance().isAlreadyBuy));
        shop.Set("newbie", newbie);
        Json removeAds = Json::Object();
        removeAds.Set("bought", Json(RemoveAdData::Instance().isHadBuy));
        removeAds.Set("popUps", Json(RemoveAdData::Instance().autoShowAlertCount));
        shop.Set("removeAds", removeAds);
        Json weekend = Json::Object();
        weekend.Set("open", Json(WeekendSaleLogic::Instance().IsModuleOpen()));
        weekend.Set("status", Json(WeekendSaleData::Instance().status));
        shop.Set("weekend", weekend);
        state.Set("shop", shop);
    });
    return true;
}();

}  // namespace
}  // namespace vr
