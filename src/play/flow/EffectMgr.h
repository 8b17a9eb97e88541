// The level scene's board effects manager: the aim marks that show the player where the last goal pieces are.
#pragma once
#include "core/MonoSingleton.h"

namespace vr {

class EffectMgr : public MonoSingleton<EffectMgr> {
    VR_COMPONENT(EffectMgr, MonoSingleton<EffectMgr>)
public:
    // The level scene's manager; none outside it.
    static EffectMgr* Instance() { return instance(); }

    // Marks every cell whose topmost goal element is still wanted; true when it marked any.
    bool PlayAimTipEffect();
    // Takes every mark away.
    void StopAllAimTipEffect();
};

}  // namespace vr
