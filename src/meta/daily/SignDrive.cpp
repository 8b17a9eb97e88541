// The daily sign-in in the driver: `state` adds `sign`, the record's counts (today's sign, all, the week's and the
// month's sign-ins).
#include "engine/base/DriveRegistry.h"
#include "meta/daily/SignData.h"

namespace vr {
namespace {

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterState("sign", [](JsonValue state) {
        const SignData& sign = SignData::Instance();
        Json out = Json::Object();
        out.Set("today", Json(sign.todaySignCount));
        out.Set("total", Json(sign.totalSignCount));
        out.Set("week", Json(sign.weekSignCount));
        out.Set("month", Json(sign.monthSignCount));
        state.Set("sign", out);
    });
    return true;
}();

}  // namespace
}  // namespace vr
