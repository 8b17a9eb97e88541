// The base component of the game: it records the addresses of the assets it loaded and gives them all up when it is
// destroyed, so the last holder's departure queues an asset's release. Callbacks that arrive later test IsDestroyed.
#pragma once
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace vr {

class BaseMono : public Component {
    VR_COMPONENT(BaseMono, Component)
public:
    bool IsDestroyed() const { return isDestroyed_; }
    // Records this component as a holder of the address; empty and already held addresses are ignored.
    void AddCacheAsset(std::string_view path);
    void AddCacheAsset(const std::vector<std::string>* pathList);
    void UnloadCacheAsset(std::string_view path);
    void UnloadAllCacheAsset();
    const std::vector<std::string>& HeldAddresses() const { return autoUnloadAssetPathList; }

protected:
    // A derived class that overrides it calls this one.
    void OnDestroy() override;

private:
    bool isDestroyed_ = false;
    std::vector<std::string> autoUnloadAssetPathList;
};

}  // namespace vr
