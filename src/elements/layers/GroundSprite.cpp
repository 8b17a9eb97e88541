#include "elements/layers/GroundSprite.h"

#include "board/grid/MapU.h"
#include "engine/scene/Node.h"
#include "play/pools/TilePool.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(GroundSprite)

namespace {
constexpr float kClickRaiseTime = 0.5f;
}

void GroundSprite::ShowHp(int value) {
    ElementSprite::ShowHp(value);
    if (ShowHp() == LockCount() + Hp()) return;
    if (ShowHp() > 0)
        Hp(std::max(ShowHp() - LockCount(), 0));
    else if (Hp() > 0)
        Hp(0);
}

void GroundSprite::Preload() {
    ElementSprite::Preload();
    if (TilePool* pools = TilePool::Instance()) pools->SetGroundPool(static_cast<int32_t>(groundType));
}

void GroundSprite::Init(int cell) {
    ElementSprite::Init(cell);
    GetNode().SetWorldPosition(MapU::GetTilePosition(cell));
}

void GroundSprite::OnTouchClick() {
    ElementSprite::OnTouchClick();
    AddOrder_ByClick(kClickRaiseTime);
}

bool GroundSprite::IsAttackable() { return false; }

bool GroundSprite::Attacked() {
    // A plane that aimed here took a hit point off in advance. A ground that a hit does not wear (carpet) gets it back;
    // one that does lowers what it shows next, and its hit points follow that.
    if (isPlaneLock && LockCount() > 0) Hp(Hp() + 1);
    ReleasePlaneLock();
    return true;
}

void GroundSprite::ReleasePlaneLock() {
    if (!isPlaneLock || LockCount() <= 0) return;
    LockCount(LockCount() - 1);
    if (LockCount() == 0) isPlaneLock = false;
}

}  // namespace vr
