// Registers the animation layer's template elements, components and alpha and colour accessors. Runs once; the
// tween engine's constructor calls it, so any engine that can animate can also build clips and effects.
#pragma once

namespace vr {

void RegisterAnimationKinds();

}  // namespace vr
