/*
 * Holds the waterfall of each ad format and turns its entries into ad unit texts.
 * InitSelfMedConfig fills paired lists, where the same position gives an entry's channel and its
 * unit index. Callers walk the positions up to the count, read both values and pass them to the
 * GetX_Id methods. The unit texts come from settings, with local names as the fallback. The second
 * network's units are kept apart, as whole lists that its adapter steps through itself.
 */
#include "services/ads/ADIDU.h"

#include "core/CoreState.h"
#include "core/StrU.h"
#include "debug/DebugData.h"

#include <algorithm>

namespace vr {
namespace {

// Every waterfall has one entry: the main network, unit index 1. The texts are the same on every platform.
constexpr const char* kOneEntryChannels = "1";
constexpr const char* kOneEntryUnits = "1";
// Stands for "no such unit". It is not empty, so a test for an empty id does not catch it.
constexpr const char* kNoAdId = "noFindAdId";
// The counts fit the first numbers given at the end of the file, so the local names do not
// overlap: banners take 1 to 9, interstitials 10 to 20 and rewarded ads 21 to 31.
constexpr int kSecondInterUnits = 11;
constexpr int kSecondRVUnits = 11;
constexpr int kSecondBannerUnits = 9;

// A unit from the settings; with none, the local network's unit of that name.
std::string Unit(const char* setting) {
    // With "ads.main.rv" unset, for example, the result is "local/ads.main.rv".
    std::string value = CoreState::Current().Setting(setting);
    return value.empty() ? std::string("local/") + setting : value;
}

// A list of units from a setting of comma-separated units; with none, `count` local units numbered from `first`.
std::vector<std::string> UnitList(const char* setting, int first, int count) {
    std::string value = CoreState::Current().Setting(setting);
    std::vector<std::string> units;
    if (!value.empty()) {
        // Empty pieces are dropped, so "a,,b" gives a and b. A setting of only commas gives an
        // empty list and not the local units, because the fallback applies only when the setting
        // itself is empty.
        for (std::string& unit : StrU::Split_Safe(value, ','))
            if (!unit.empty()) units.push_back(unit);
        return units;
    }
    for (int i = 0; i < count; ++i) units.push_back("local/second/" + std::to_string(first + i));
    return units;
}

// Outside the list this answers Main, while IndexAt answers 0. IdFor knows only unit 1 of Main, so
// a position past the end yields kNoAdId and not a real unit.
ADChannel ChannelAt(const std::vector<int>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return ADChannel::Main;
    return static_cast<ADChannel>(list[static_cast<size_t>(index)]);
}

int IndexAt(const std::vector<int>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return 0;
    return list[static_cast<size_t>(index)];
}

std::string IdFor(ADChannel channel, int unitIndex, const char* setting) {
    return channel == ADChannel::Main && unitIndex == 1 ? Unit(setting) : std::string(kNoAdId);
}

}  // namespace

ADIDU::Lists& ADIDU::Config() { return CoreState::Current().Store<Lists>(); }

void ADIDU::InitSelfMedConfig() {
    Lists& c = Config();
    // Starts from empty lists; otherwise a second call would keep the channels gathered by the
    // first.
    c = Lists{};
    c.gInter_ChannelType_Vec = StrU::Split_ToIntList(kOneEntryChannels, "_");
    c.gInter_ChannelIndex_Vec = StrU::Split_ToIntList(kOneEntryUnits, "_");
    c.gRV_ChannelType_Vec = StrU::Split_ToIntList(kOneEntryChannels, "_");
    c.gRV_ChannelIndex_Vec = StrU::Split_ToIntList(kOneEntryUnits, "_");
    c.gBanner_ChannelType_Vec = StrU::Split_ToIntList(kOneEntryChannels, "_");
    c.gBanner_ChannelIndex_Vec = StrU::Split_ToIntList(kOneEntryUnits, "_");
    // Gathers each channel once across the three formats. With "1" in all of them, the first list
    // adds it and the other two find it already there.
    for (const auto* list : {&c.gInter_ChannelType_Vec, &c.gRV_ChannelType_Vec, &c.gBanner_ChannelType_Vec}) {
        for (int value : *list) {
            auto channel = static_cast<ADChannel>(value);
            if (std::find(c.supportChannelList.begin(), c.supportChannelList.end(), channel) ==
                c.supportChannelList.end())
                c.supportChannelList.push_back(channel);
        }
    }
}

// The counts come from the channel lists, so each index list must be just as long, or its missing
// entries read as 0.
int ADIDU::GetInter_SelfMedCount() { return static_cast<int>(Config().gInter_ChannelType_Vec.size()); }
int ADIDU::GetRV_SelfMedCount() { return static_cast<int>(Config().gRV_ChannelType_Vec.size()); }
int ADIDU::GetBanner_SelfMedCount() { return static_cast<int>(Config().gBanner_ChannelType_Vec.size()); }
ADChannel ADIDU::GetInter_ChannelType(int index) { return ChannelAt(Config().gInter_ChannelType_Vec, index); }
ADChannel ADIDU::GetRV_ChannelType(int index) { return ChannelAt(Config().gRV_ChannelType_Vec, index); }
ADChannel ADIDU::GetBanner_ChannelType(int index) { return ChannelAt(Config().gBanner_ChannelType_Vec, index); }
int ADIDU::GetInter_ChannelIndex(int index) { return IndexAt(Config().gInter_ChannelIndex_Vec, index); }
int ADIDU::GetRV_ChannelIndex(int index) { return IndexAt(Config().gRV_ChannelIndex_Vec, index); }
int ADIDU::GetBanner_ChannelIndex(int index) { return IndexAt(Config().gBanner_ChannelIndex_Vec, index); }

std::string ADIDU::GetInter_Id(ADChannel channel, int unitIndex) { return IdFor(channel, unitIndex, "ads.main.inter"); }
std::string ADIDU::GetRV_Id(ADChannel channel, int unitIndex) { return IdFor(channel, unitIndex, "ads.main.rv"); }
std::string ADIDU::GetBanner_Id(ADChannel channel, int unitIndex) {
    return IdFor(channel, unitIndex, "ads.main.banner");
}

// The switch is read at every call, so a change applies from the next load that asks for an id.
// Both native formats share the one test unit.
std::string ADIDU::GetNativeInter_Id() {
    return DebugData::Instance().AD_UseTestId ? Unit("ads.main.testUnit") : Unit("ads.native.inter");
}

std::string ADIDU::GetNativeRV_Id() {
    return DebugData::Instance().AD_UseTestId ? Unit("ads.main.testUnit") : Unit("ads.native.rv");
}

std::vector<std::string> ADID::Second_InterIDList() { return UnitList("ads.second.inter", 10, kSecondInterUnits); }
std::vector<std::string> ADID::Second_RVIDList() { return UnitList("ads.second.rv", 21, kSecondRVUnits); }
std::vector<std::string> ADID::Second_BannerIDList() { return UnitList("ads.second.banner", 1, kSecondBannerUnits); }

}  // namespace vr
