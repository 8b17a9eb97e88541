#include "elements/obstacles/large/LargeSprite.h"

#include "board/grid/TileMgr.h"
#include "elements/layers/SkySprite.h"

namespace vr {

VR_REGISTER_COMPONENT(LargeSprite)

void LargeSprite::Init(std::shared_ptr<LargeConfig> config) { largeConfig = std::move(config); }

bool LargeSprite::isOtherAreaLockBySky(int cell) const {
    if (!largeConfig) return false;
    for (int other : largeConfig->areaIndexList) {
        if (other == cell) continue;
        const SkySprite* sky = TileMgr::GetSky(other);
        if (sky && sky->Hp() >= 1) return true;
    }
    return false;
}

bool LargeSprite::IsLockBySky() const {
    if (!largeConfig) return false;
    for (int cell : largeConfig->areaIndexList) {
        const SkySprite* sky = TileMgr::GetSky(cell);
        if (sky && sky->Hp() >= 1) return true;
    }
    return false;
}

}  // namespace vr
