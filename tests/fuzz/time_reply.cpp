// The time server's reply, as the launch reads it: a time taken from it runs the game's clock from then on, and an
// unreadable one is logged with the start of the reply, cut to a whole character.
#include "core/StrU.h"
#include "core/TimeU.h"
#include "fuzz/common/FuzzGame.h"
#include "fuzz/common/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vr::fuzz::QuietLog();
    vr::fuzz::FuzzCore core;
    // As in a release build: a developer build keeps to the device's clock whatever the server says.
    vr::CoreState::Current().ServerClock().deviceClockOnly = false;
    std::string body(vr::fuzz::AsText(data, size));
    auto reply = vr::TimeU::ParseServerTime(body);
    if (!reply.problem.empty()) {
        if (reply.time != 0) vr::fuzz::Fail("an unreadable reply gives a time");
        std::string shown = vr::StrU::Substring_MaxSize(body, 60);
        if (!body.starts_with(shown)) vr::fuzz::Fail("the logged start of a reply is not its start");
        return 0;
    }
    if (reply.time < 1) vr::fuzz::Fail("a readable reply gives no time");
    vr::TimeU::SetServerTime(reply.time);
    if (vr::TimeU::Now() != reply.time) vr::fuzz::Fail("the clock does not run from the server's time");
    vr::TimeU::GetIsoDate(vr::TimeU::Now(), vr::TimeU::kTextZone);
    vr::TimeU::GetDateTime_TimeZone(vr::TimeU::Now(), vr::TimeU::kDayZone);
    return 0;
}
