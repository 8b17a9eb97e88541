// The words of the ad layer: which network served an ad, the format names that ad analytics send, and a banner
// view as the slot holds it once a network's adapter has handed it over.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>

namespace vr {

// The networks and sources an ad can come from. The main network, the second network and the native classes have
// adapters; an entry naming any other is answered with a load failure.
VR_ENUM(ADChannel, int32_t, None = 0, Main = 1, Social = 4, Video = 5, Regional = 6, MediationA = 7, MediationB = 8,
        Second = 9, NativeMain = 10, MediationC = 102, MakerStore = 201, LocalStore = 202, InHouse = 301)

// Sent by name as the format of a paid impression.
VR_ENUM(EventADFormat, int32_t, Intertitial = 0, RewardAd = 1, BannerAd = 2)

// How far the ad networks have started.
VR_ENUM(InitStatus, int32_t, None = 0, Called = 1, Finish = 2)

class AdNetwork;

// A banner of one network: shown, hidden and destroyed through that network. An empty view does nothing.
struct AdBannerView {
    AdNetwork* network = nullptr;
    uint64_t ticket = 0;

    explicit operator bool() const { return network && ticket != 0; }
    bool operator==(const AdBannerView& other) const = default;
    void Show() const;
    void Hide() const;
    void Destroy() const;
};

}  // namespace vr
