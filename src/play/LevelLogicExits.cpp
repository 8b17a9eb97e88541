// Exits: a penguin or a ghost standing free on an exit cell leaves the board there and counts for its goal at once,
// one piece per exit every 0.3 s. The piece stays locked in its cell while it plays its leave.
#include "app/AudioMgr.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/TimeU.h"
#include "elements/main/Bird.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"

namespace vr {
namespace {

// One exit collects one piece per this many seconds, penguins and ghosts alike.
constexpr float kExitHoldSeconds = 0.3f;
// Lifted above its neighbours while it leaves.
constexpr int kLeaveOrder = 2900;
constexpr std::string_view kCollectSound = "LevelScene/SFX_Elements_PenguinCollect";

// The timeline of a leave, from its start: the lift, the jump (none for a penguin), the cell freed, the end.
struct ExitLeave {
    FlexElementType kind;
    LevelCollectType collectType;
    std::string_view wrongCellError;
    float liftAt;
    float jumpAt;
    float freeAt;
    float endAt;
};

constexpr ExitLeave kPenguinLeave{
    FlexElementType::Bird, LevelCollectType::Bird, "在出口 {} 检测到的企鹅记录所在格子错误 {}", 0.2f, -1.0f, 0.4f,
    14.0f / 15.0f};
constexpr ExitLeave kGhostLeave{FlexElementType::Ghost,
                                LevelCollectType::Ghost,
                                "在出口 {} 检测到的幽灵记录所在格子错误 {}",
                                0.1f,
                                0.3f,
                                0.8f,
                                0.8f};

bool IsKind(const ElementSprite* element, FlexElementType kind) {
    const ComponentKind& wanted = kind == FlexElementType::Ghost ? Ghost::StaticKind() : Bird::StaticKind();
    return element && element->Kind().IsA(wanted);
}

void Land(LevelLogic& logic, const ExitLeave& leave, ElementSprite& piece) {
    Node& node = piece.GetNode();
    Ref<ElementSprite> ref(&piece);
    const LevelCollectType collectType = leave.collectType;
    DelayCallU::DelayCall(&node, leave.liftAt, [ref] {
        if (ElementSprite* p = ref.Get()) p->AddOrder(kLeaveOrder);
    });
    if (auto* ghost = leave.kind == FlexElementType::Ghost ? static_cast<Ghost*>(&piece) : nullptr) {
        // The ghost stops bobbing and jumps out of the board.
        ghost->CanelIdleTween();
        Ref<Ghost> jumper(ghost);
        DelayCallU::DelayCall(&node, leave.jumpAt, [jumper] {
            if (Ghost* g = jumper.Get()) g->playJumpAnimation();
        });
    }
    Ref<LevelLogic> owner(&logic);
    auto freeCell = [ref, owner] {
        ElementSprite* p = ref.Get();
        LevelLogic* level = owner.Get();
        if (!p || !level) return;
        p->LockCount(p->LockCount() - 1);
        level->SetElementSprite(p->tileIndex, nullptr, false);
    };
    auto finish = [ref, owner, collectType] {
        ElementSprite* p = ref.Get();
        LevelLogic* level = owner.Get();
        if (!p || !level) return;
        const int key = static_cast<int>(collectType);
        if (int* flying = level->flyingCountDic.Find(key); flying && *flying > 0) --*flying;
        p->AddOrder(-kLeaveOrder);
        p->Collected();
        p->Destroyed();
    };
    if (leave.freeAt == leave.endAt) {
        DelayCallU::DelayCall(&node, leave.freeAt, [freeCell, finish] {
            freeCell();
            finish();
        });
        return;
    }
    DelayCallU::DelayCall(&node, leave.freeAt, freeCell);
    DelayCallU::DelayCall(&node, leave.endAt, finish);
}

void CheckExits(LevelLogic& logic, const ExitLeave& leave) {
    for (int exit : logic.exitIndexList) {
        Tile* tile = TileMgr::GetTile(exit);
        if (TileEx::IsNullOrBare(tile)) continue;
        ElementSprite* piece = tile->elementSprite.Get();
        if (!IsKind(piece, leave.kind) || piece->IsMoving() || tile->IsSurround() || tile->IsCovered() ||
            tile->IsSkyed() || piece->LockCount() >= 1)
            continue;
        if (piece->tileIndex != exit) {
            Log::Error(fmt::runtime(leave.wrongCellError), exit, piece->tileIndex);
            continue;
        }
        const float now = TimeU::GameSeconds();
        if (const float* heldUntil = logic.penguinDropTime.Find(exit); heldUntil && now <= *heldUntil) {
            // The exits after this one wait for a later check.
            LevelLogic::SetMapChanged();
            return;
        }
        logic.penguinDropTime.Set(exit, now + kExitHoldSeconds);
        logic.CountControl_Sub(*piece);
        LevelTargetMgr::AddAlreadyCollectCount(leave.collectType);
        const int key = static_cast<int>(leave.collectType);
        if (int* flying = logic.flyingCountDic.Find(key))
            ++*flying;
        else
            logic.flyingCountDic.Set(key, 1);
        if (leave.kind == FlexElementType::Bird) {
            static_cast<Bird*>(piece)->isWaitinCollect = true;
            piece->PlayAnimation("Collect");
        } else {
            static_cast<Ghost*>(piece)->isWaitingCollect = true;
        }
        piece->LockCount(piece->LockCount() + 1);
        AudioMgr::PlaySound(kCollectSound);
        Land(logic, leave, *piece);
    }
}

}  // namespace

void LevelLogic::CheckPenguin() { CheckExits(*this, kPenguinLeave); }

void LevelLogic::CheckGhost() { CheckExits(*this, kGhostLeave); }

}  // namespace vr
