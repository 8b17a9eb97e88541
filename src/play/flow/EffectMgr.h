// The level scene's board effects manager: the aim marks that show the player where the last goal pieces are.
#pragma once
#include "core/DelayCallU.h"
#include "core/MonoSingleton.h"
#include "engine/base/OrderedMap.h"

namespace vr {

class ElementSprite;

class EffectMgr : public MonoSingleton<EffectMgr> {
    VR_COMPONENT(EffectMgr, MonoSingleton<EffectMgr>)
public:
    static constexpr std::string_view kMark = "Total/SpecialPlaneLockEffect";

    // The level scene's manager; none outside it.
    static EffectMgr* Instance() { return instance(); }

    // An aim hint is on display.
    bool aimTiping = false;
    // The mark shown on each cell; a cell's entry is forgotten 3.5 s after its mark was placed.
    OrderedMap<int, Ref<Node>> lockEffectDic;

    // Marks every cell whose topmost goal element is still wanted; true when it marked any.
    bool PlayAimTipEffect();
    // Takes every mark still listed away.
    void StopAllAimTipEffect();
    // One mark on the cell, unless a live one is there already.
    void PlayPlaneLockEffect(int tileIndex);

    // The element counts for a goal still open and its design row wants it hinted.
    static bool IsAimTarget(const ElementSprite* element);

private:
    // The restart of each mark, to cancel with it.
    OrderedMap<int, DelayCallHandle> restartCalls;
};

}  // namespace vr
