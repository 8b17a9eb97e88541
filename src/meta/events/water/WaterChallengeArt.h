// What the water challenge's windows share: the folder of its pictures and their sizes by the device's tier, and
// whether a banner may take room at the bottom of the screen.
#pragma once
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>

namespace vr {

struct WaterChallengeArt {
    static constexpr std::string_view kFolder = "NotAtlas_Activity/WaterChallenge_remote";
    static constexpr std::string_view kHeadIconFolder = "NotAtlas/HeadIcon";
    static constexpr std::string_view kHeadBorderFolder = "NotAtlas/HeadBorder";
    // The player's own frame.
    static constexpr std::string_view kPlayerBorder = "999";
    static constexpr std::string_view kBurstPath = "Effects/Particle/UI/MainScene/CoinCollectParticle_Hit";

    // The picture's name for the device's tier ("_superlow" only where the picture has such a size, else "_low"
    // on weak devices; "_high" on the others); empty for a tier the art does not serve.
    static std::string TierPicture(std::string_view picture, bool withSuperLow);
    static bool BannerAllowed();

    // The node of a part, or null.
    template <typename T>
    static Node* NodeOf(const Ref<T>& part) {
        T* p = part.Get();
        return p ? &p->GetNode() : nullptr;
    }
};

}  // namespace vr
