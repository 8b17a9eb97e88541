#include "editor/authoring/LargeElementU.h"

#include "engine/base/Log.h"

namespace vr {

void BottleBoxU::UpdateSprite_Edit() { Unbuilt(); }

void CakeBombU::UpdateSprite_Edit() { Unbuilt(); }

void SafeBoxU::UpdateSprite_Edit() { Unbuilt(); }

void BigCandyU::UpdateSprite_Edit() { Unbuilt(); }
void BigCandyU::UpdateTargetArea_Edit() { Unbuilt(); }
void BigCandyU::SetTargetAreaEnable_Edit(bool) { Unbuilt(); }
void BigCandyU::Remove(int) { Unbuilt(); }

void MidCandyU::UpdateSprite_Edit() { Unbuilt(); }

void NeonLightU::UpdateSprite_Edit() { Unbuilt(); }

void StoneColumnU::UpdateSprite_Edit() { Unbuilt(); }

void TapeMeasure2U::UpdateSprite_Edit() { Unbuilt(); }

void IceCrusherU::UpdateSprite_Edit() { Unbuilt(); }

void ShootingTargetBoxU::UpdateSprite_Edit() { Unbuilt(); }

void ColumnU::UpdateSprite_Edit() { Unbuilt(); }

void BalloonBoxU::UpdateSprite_Edit() { Unbuilt(); }

void GopherBoxU::UpdateSprite_Edit() { Unbuilt(); }

void CatBoxU::UpdateSprite_Edit() { Unbuilt(); }

void ExplodeUmbrellaU::UpdateSprite_Edit() { Unbuilt(); }

void PunchBoxU::UpdateSprite_Edit() { Unbuilt(); }

void IncubatorU::UpdateSprite_Edit() { Unbuilt(); }
void IncubatorU::UpdateTargetArea_Edit() { Unbuilt(); }
void IncubatorU::SetTargetAreaEnable_Edit(bool) { Unbuilt(); }
void IncubatorU::Remove(int) { Unbuilt(); }

void TrainU::UpdateSprite_Edit() { Unbuilt(); }

}  // namespace vr
