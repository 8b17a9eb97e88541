#include "services/CloudU.h"

#include "app/player/PlayerData.h"
#include "app/save/ServerData.h"
#include "app/save/ServerValue.h"
#include "core/StrU.h"
#include "core/TimeU.h"
#include "debug/DebugData.h"
#include "debug/ReleaseTestData.h"
#include "services/CloudMgr.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace vr {

namespace {

constexpr int32_t kTestedFromVersion = 11102;

// A named value's cloud form from the copied mirrors; empty text when the name is not registered.
std::string FireText(const ServerData::Mirrors& mirrors, const std::string& key) {
    const auto* mirror = mirrors.Find(key);
    return mirror ? (*mirror)->GetForCloud().Text() : std::string();
}

}  // namespace

CloudU::CloudSave CloudU::ReadCloudSave(const Json& cloudMap) {
    ServerData::Mirrors mirrors = ServerData::CopySaves();
    for (auto& [key, mirror] : mirrors) mirror->Clear();
    if (cloudMap.IsObject())
        cloudMap.ForEachMember([&](std::string_view key, JsonValue value) {
            auto* mirror = mirrors.Find(std::string(key));
            if (!mirror) return;
            try {
                (*mirror)->SetByCloud(value);
            } catch (const std::exception& error) {
                Log::Warn("the cloud save's {} cannot be read: {}", key, error.what());
            }
        });
    CloudSave save;
    save.accountId = FireText(mirrors, "A_AccountId");
    save.showId = StrU::TryParseLong(FireText(mirrors, "A_AccountShowId")).value_or(0);
    save.maxLevelText = FireText(mirrors, "A_MaxLevelId");
    save.coinText = FireText(mirrors, "B_CoinCount");
    save.starText = FireText(mirrors, "B_StarCount");
    save.maxLevelId = StrU::TryParseInt(save.maxLevelText).value_or(0);
    save.coinCount = StrU::TryParseInt(save.coinText).value_or(0);
    save.starCount = StrU::TryParseInt(save.starText).value_or(0);
    save.lastSyncTime =
        TimeU::FromIsoDate(FireText(mirrors, "C_FireLastSyncTime"), "the cloud field C_FireLastSyncTime");
    return save;
}

std::string CloudU::LocalTimeText(int64_t time) {
    // Beyond the years 1 to 9999 a time names no calendar date (and, near the ends of the range, adding the zone's
    // offset would overflow): such a time comes only from a damaged save, and shows as nothing.
    constexpr int64_t kFirstMs = -62135596800000;  // 0001-01-01 00:00:00
    constexpr int64_t kLastMs = 253402300799999;   // 9999-12-31 23:59:59.999
    if (time < kFirstMs || time > kLastMs) return {};
    const DateTime at = TimeU::GetDateTime_Local(time);
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

int32_t CloudU::getABTestVersion(const std::string& key) {
    int32_t version = std::max(0, StrU::TryParseInt(CloudMgr::GetRemoteConfigValue(key)).value_or(0));
    if (auto forced = DebugData::ForcedGroup()) {
        version = *forced;
    } else if (auto tested = ReleaseTestData::ForcedGroup()) {
        version = *tested;
    }
    if (PlayerData::Instance().FirstOpenClientVersionInt() < kTestedFromVersion) return 0;
    return version;
}

}  // namespace vr
