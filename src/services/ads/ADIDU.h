// Which ad network and unit serve each ad format: the waterfall of each format, an entry a (network, unit index)
// pair, and the ad units themselves, which are settings. With no settings the units are the local network's.
#pragma once
#include "services/ads/ADTypes.h"

#include <string>
#include <vector>

namespace vr {

struct ADIDU {
    // Reads the waterfalls and gathers the networks they name; once, at start-up.
    static void InitSelfMedConfig();

    static int GetInter_SelfMedCount();
    static int GetRV_SelfMedCount();
    static int GetBanner_SelfMedCount();
    // The entry at a position from 0; outside the list, the main network and unit index 0.
    static ADChannel GetInter_ChannelType(int index);
    static ADChannel GetRV_ChannelType(int index);
    static ADChannel GetBanner_ChannelType(int index);
    static int GetInter_ChannelIndex(int index);
    static int GetRV_ChannelIndex(int index);
    static int GetBanner_ChannelIndex(int index);
    // The main network's unit of the format for (Main, 1); otherwise "noFindAdId".
    static std::string GetInter_Id(ADChannel channel, int unitIndex);
    static std::string GetRV_Id(ADChannel channel, int unitIndex);
    static std::string GetBanner_Id(ADChannel channel, int unitIndex);
    // The native classes' units, or the main network's published test unit while the debug switch asks for it.
    static std::string GetNativeInter_Id();
    static std::string GetNativeRV_Id();

    struct Lists {
        std::vector<int> gInter_ChannelType_Vec, gInter_ChannelIndex_Vec;
        std::vector<int> gRV_ChannelType_Vec, gRV_ChannelIndex_Vec;
        std::vector<int> gBanner_ChannelType_Vec, gBanner_ChannelIndex_Vec;
        // Every network the waterfalls name, each once, in the order first named.
        std::vector<ADChannel> supportChannelList;
    };
    // The lists of this run; empty until InitSelfMedConfig.
    static Lists& Config();
};

// The second network's units: it walks each list itself, moving on after every failed load.
struct ADID {
    static std::vector<std::string> Second_InterIDList();
    static std::vector<std::string> Second_RVIDList();
    static std::vector<std::string> Second_BannerIDList();
};

}  // namespace vr
