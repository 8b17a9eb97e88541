// Hints for an idle player. Once the board has rested untouched for two seconds a hint points at a swap, and a new
// one follows every five and a half seconds: two neighbouring specials to swap together (they point at each other,
// with a marker between them), or a swap whose match makes a special, before any plain line of three. The pieces of
// a suggested match pulse and light up, and the piece to move points the way it should go. Goal marks for the last
// few goal pieces come first: while they are shown no match hint is given. Any touch, any board activity and any
// window that blocks play takes the hints away and starts their timers again.
#include "app/GameMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/ObstructConfig.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/CosmeticRandom.h"
#include "core/DelayCallU.h"
#include "core/ObjectPool.h"
#include "core/TimeU.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "main/guide/GuideMgr.h"
#include "play/flow/EffectMgr.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/match/MatchDetector.h"
#include "play/pools/EffectPool.h"
#include "play/specials/SpecialSprite.h"
#include "ui/AlertMgr.h"

#include <array>
#include <string_view>

namespace vr {
namespace {

// A match hint is due this long after the last, on top of the idle wait; aim marks are renewed this long after
// they were put up, on top of theirs.
constexpr float kMatchTipRepeat = 3.5f;
constexpr float kAimTipRenew = 3.3f;
// Each hint pulses three times; a pulse is a ping-pong of four legs.
constexpr std::array kPulseTimes = {0.0f, 1.3f, 2.6f};
constexpr float kPulseFrom = 1.0f;
constexpr float kPulseTo = 1.2f;
constexpr float kPulseLeg = 0.2f;
constexpr int kPulseLegs = 4;
// How much the pulse swells a piece at its height (to 1.05 at x = 1.2).
constexpr float kPulseGrowth = 0.05f / 0.2f;
constexpr std::string_view kBoosterWindow = "Prefabs/UI/LevelScene/ItemUse/ItemUseAlert";
constexpr std::string_view kComboMarker = "Total/SpecialComboTip";
constexpr std::string_view kIdle = "Idle";

bool IsLive(const ElementSprite* element) { return element && !element->isDestory; }

bool IsSpecial(const ElementSprite* element) { return element && element->Kind().IsA(SpecialSprite::StaticKind()); }

// The clip with which the piece points towards the cell it should move to (rows count down from the top).
std::string_view PointingClip(const ElementSprite& piece, int targetCol, int targetRow) {
    if (targetCol < piece.Col()) return "SuggestedMatchLeft";
    if (targetCol > piece.Col()) return "SuggestedMatchRight";
    if (targetRow < piece.Row()) return "SuggestedMatchUp";
    return "SuggestedMatchDown";
}

void StartPulse(Node& host, Ref<ElementSprite> piece, void (*update)(float, ElementSprite*)) {
    Tweens* tweens = AddressU::GetTweens();
    if (!tweens) return;
    tweens
        ->To([] { return kPulseFrom; },
             [piece, update](float x) {
                 if (ElementSprite* live = piece.Get()) update(x, live);
             },
             kPulseTo, kPulseLeg)
        .SetLoops(kPulseLegs, LoopType::Yoyo)
        .SetTarget(host);
}

}  // namespace

// --- When hints may show --------------------------------------------------------------------------------------------

bool LevelLogic::CheckTip() {
    if (!isPlayable() || isNeedCheckMatch() || IsRepairingMap() || !enableTips) return false;
    if (LevelSceneMgr::getRemainStep_IncludeExtra() < 1 || GuideMgr::IsInGuide()) return false;
    if (gameStatus() == LevelGameStatus::Over || !GameMgr::isLaunchProgressFinish()) return false;
    if (ConveyorIsMoving || IsUsingBooster()) return false;
    const AlertMgr* alerts = AlertMgr::Instance();
    return !alerts || !alerts->IsAlertOpening(std::string(kBoosterWindow));
}

void LevelLogic::RefreshAllTips() {
    RefreshAimTipStatus();
    if (!aimTiped) RefreshMatchTipStatus();
}

void LevelLogic::RefreshAimTipStatus() {
    if (!isNeedTipAimStatus) {
        ClearAllAimTips();
        // Marks that were on show when aim hints stopped being wanted must not keep match hints off.
        aimTiped = false;
        return;
    }
    const float now = TimeU::GameSeconds();
    if (!tipAimState) {
        tipAimState = true;
        tipAimTime = now;
    }
    if (now - tipAimTime <= targetTipsDuration) return;
    tipAimTime = now;
    EffectMgr* effects = EffectMgr::Instance();
    aimTiped = effects && effects->PlayAimTipEffect();
    if (aimTiped) tipAimTime += kAimTipRenew;
}

void LevelLogic::RefreshMatchTipStatus() {
    const float now = TimeU::GameSeconds();
    if (!tipMatchState) {
        tipMatchState = true;
        tipMatchTime = now;
        needGetNewMatch = true;
    }
    if (now - tipMatchTime <= MatchTipsDuration) return;
    tipMatchTime = now;
    if (needGetNewMatch) {
        needGetNewMatch = false;
        GetNewMatchTipsList();
    }
    TipsNextMatch();
    tipMatchTime += kMatchTipRepeat;
}

// --- The hint lists -------------------------------------------------------------------------------------------------

void LevelLogic::GetNewMatchTipsList() {
    ClearSuggestedMatch();
    DoubleSpecialExchangeList.clear();
    tipsMatchPopIndex = 0;
    for (auto* list : {&SpecialMatchExchangeList, &NormalMatchExchangeList}) {
        for (auto& info : *list)
            if (info) info->Clear();
        list->clear();
    }
    GetAllComboMatch();
    RefreshAllMatchInfo();
    for (auto it = canMatchExchangeList.rbegin(); it != canMatchExchangeList.rend(); ++it) {
        const MatchInfoPtr& info = *it;
        if (!info) continue;
        (IsSpecialMatch(*info) ? SpecialMatchExchangeList : NormalMatchExchangeList).push_back(info);
    }
    canMatchExchangeList.clear();
    if (DoubleSpecialExchangeList.empty() && SpecialMatchExchangeList.empty()) return;
    // A combo or a special on offer: plain lines are not worth pointing at.
    for (auto& info : NormalMatchExchangeList) info->Clear();
    NormalMatchExchangeList.clear();
}

void LevelLogic::GetAllComboMatch() {
    const int rows = levelConfig ? levelConfig->mapRow : QMC::kRowMax;
    const int cols = levelConfig ? levelConfig->mapCol : QMC::kColMax;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const Tile* tile = TileMgr::GetTile(TileU::GetIndex(row, col));
            const ElementSprite* special = tile ? tile->elementSprite.Get() : nullptr;
            if (!IsSpecial(special)) continue;
            for (auto [next, direction] :
                 {std::pair{tile->rightTile, DirectionType::Right}, std::pair{tile->downTile, DirectionType::Down}}) {
                if (TileEx::IsNullOrBare(next)) continue;
                const ElementSprite* other = next->elementSprite.Get();
                if (!IsSpecial(other) || WoodObstructU::CheckObstructBetweenTwoIndex(tile->tileIndex, next->tileIndex))
                    continue;
                if (!special->Excel_IsExchangeable() || !other->Excel_IsExchangeable()) continue;
                if (!TileEx::IsStatus_CanExch(tile) || !TileEx::IsStatus_CanExch(next)) continue;
                DetectSpecialExchange(tile->tileIndex, next->tileIndex, direction);
            }
        }
    }
}

void LevelLogic::DetectSpecialExchange(int tileIndex, int nextElementIndex, DirectionType direct) {
    DoubleSpecialExchangeList.push_back(
        {.index1 = tileIndex, .index2 = nextElementIndex, .isH = direct == DirectionType::Right});
}

// --- Showing and clearing -------------------------------------------------------------------------------------------

void LevelLogic::TipsNextMatch() {
    for (;;) {
        ClearSuggestedMatch();
        const bool haveSpecials = !DoubleSpecialExchangeList.empty() || !SpecialMatchExchangeList.empty();
        if (haveSpecials) {
            // The first hint after a rebuild is a combo whenever there is one; then the two kinds take turns.
            if (!SpecialMatchExchangeList.empty() && (DoubleSpecialExchangeList.empty() || tipsMatchPopIndex % 2 == 1))
                TakeMatchTip(SpecialMatchExchangeList);
            else
                TakeComboTip();
            break;
        }
        if (!NormalMatchExchangeList.empty()) {
            TakeMatchTip(NormalMatchExchangeList);
            break;
        }
        GetNewMatchTipsList();
        if (DoubleSpecialExchangeList.empty() && SpecialMatchExchangeList.empty() && NormalMatchExchangeList.empty()) {
            Log::Info("无可提示的交换！");
            return;
        }
    }
    if (!tipTweenObj) tipTweenObj = &GetNode().AddChild("tipTweenObj");
    if (curDoubleSpecialInfo)
        ShowComboTip();
    else if (suggestedMatch)
        ShowMatchTip();
}

void LevelLogic::TakeComboTip() {
    const auto last = static_cast<int32_t>(DoubleSpecialExchangeList.size()) - 1;
    const auto at = DoubleSpecialExchangeList.begin() + CosmeticRandom::Int(0, last);
    curDoubleSpecialInfo = *at;
    DoubleSpecialExchangeList.erase(at);
    ++tipsMatchPopIndex;
}

void LevelLogic::TakeMatchTip(std::vector<std::shared_ptr<MatchInfo>>& list) {
    const auto last = static_cast<int32_t>(list.size()) - 1;
    const auto at = list.begin() + CosmeticRandom::Int(0, last);
    suggestedMatch = *at;
    list.erase(at);
    ++tipsMatchPopIndex;
}

void LevelLogic::ShowComboTip() {
    const DoubleSpecialExchangeInfo pair = *curDoubleSpecialInfo;
    Node* host = tipTweenObj.Get();
    if (!host) return;
    const auto pulse = [host](int tileIndex, std::string_view clip) {
        ElementSprite* special = TileMgr::GetElementSprite(tileIndex);
        if (!special) return;
        special->GetNode().SetLocalScale(1.0f);
        for (float at : kPulseTimes)
            DelayCallU::DelayCall(host, at, [host = Ref<Node>(host), piece = Ref<ElementSprite>(special), clip] {
                ElementSprite* live = piece.Get();
                if (!IsLive(live) || !host) return;
                StartPulse(*host.Get(), piece, &LevelLogic::UpdateSpecialTile);
                live->PlayAnimation(clip);
            });
    };
    pulse(pair.index1, pair.isH ? "SuggestedMatchRight" : "SuggestedMatchDown");
    pulse(pair.index2, pair.isH ? "SuggestedMatchLeft" : "SuggestedMatchUp");

    EffectPool* effects = EffectPool::Instance();
    ObjectPool* markers = effects ? effects->GetTerrianParticlePool(kComboMarker) : nullptr;
    Node* marker = markers ? markers->ApplyObject(true) : nullptr;
    if (!marker) return;
    marker->SetWorldPosition((MapU::GetTilePosition(pair.index1) + MapU::GetTilePosition(pair.index2)) * 0.5f);
    marker->SetLocalRotation(pair.isH ? 0.0f : 90.0f);
    specialCombTipObj = marker;
}

void LevelLogic::ShowMatchTip() {
    Node* host = tipTweenObj.Get();
    if (!host) return;
    for (float at : kPulseTimes)
        DelayCallU::DelayCall(host, at, [self = Ref<LevelLogic>(this), host = Ref<Node>(host)] {
            LevelLogic* logic = self.Get();
            if (!logic || !host || !logic->suggestedMatch) return;
            const MatchInfo& match = *logic->suggestedMatch;
            ElementSprite* mover = match.moveTile.Get();
            if (!IsLive(mover)) return;
            for (const auto& ref : match.elementSpriteList) {
                ElementSprite* piece = ref.Get();
                // A piece that has gone ends the pulse: the hint no longer stands.
                if (!IsLive(piece)) return;
                piece->GetNode().SetLocalScale(1.0f);
                StartPulse(*host.Get(), ref, &LevelLogic::SetTileTipEffect);
            }
            mover->PlayAnimation(PointingClip(*mover, match.moveX, match.moveY));
        });
}

void LevelLogic::UpdateSpecialTile(float x, ElementSprite* t) {
    if (!IsLive(t)) return;
    t->GetNode().SetLocalScale((x - 1.0f) * kPulseGrowth + 1.0f);
}

void LevelLogic::SetTileTipEffect(float x, ElementSprite* t) {
    if (!IsLive(t)) return;
    t->SetHighLight(true, false, x);
    t->GetNode().SetLocalScale((x - 1.0f) * kPulseGrowth + 1.0f);
}

void LevelLogic::StopTipAnimations() {
    Node* host = tipTweenObj.Get();
    if (!host) return;
    if (Tweens* tweens = AddressU::GetTweens()) tweens->KillTweensOf(*host);
    if (Engine* engine = CoreState::Current().GetEngine()) engine->GetWorld().Calls().CancelAll(RefBase(host->Id()));
}

void LevelLogic::ClearSuggestedMatch() {
    if (curDoubleSpecialInfo) {
        StopTipAnimations();
        for (int tileIndex : {curDoubleSpecialInfo->index1, curDoubleSpecialInfo->index2}) {
            ElementSprite* special = TileMgr::GetElementSprite(tileIndex);
            if (!IsLive(special)) continue;
            UpdateSpecialTile(1.0f, special);
            special->GetNode().SetLocalScale(1.0f);
            special->PlayAnimation(kIdle);
        }
        curDoubleSpecialInfo.reset();
        if (Node* marker = specialCombTipObj.Get(); marker && marker->ActiveSelf()) {
            auto* pooled = marker->Get<PooledObject>();
            if (ObjectPool* pool = pooled ? pooled->pool.Get() : nullptr) pool->ReturnObject(*marker);
        }
        specialCombTipObj = nullptr;
    }
    if (suggestedMatch) {
        StopTipAnimations();
        for (const auto& ref : suggestedMatch->elementSpriteList) {
            ElementSprite* piece = ref.Get();
            if (!IsLive(piece)) continue;
            piece->GetNode().SetLocalScale(1.0f);
            SetTileTipEffect(1.0f, piece);
            piece->PlayAnimation(kIdle);
        }
        suggestedMatch->Clear();
        suggestedMatch.reset();
    }
}

void LevelLogic::ClearAllTips() {
    ClearAllMatchTips();
    ClearAllAimTips();
}

void LevelLogic::ClearAllMatchTips() {
    if (!tipMatchState) return;
    tipMatchState = false;
    ClearSuggestedMatch();
}

void LevelLogic::ClearAllAimTips() {
    if (!tipAimState) return;
    tipAimState = false;
    if (EffectMgr* effects = EffectMgr::Instance()) effects->StopAllAimTipEffect();
}

}  // namespace vr
