// The reshuffle of a board with no move left: the free matchable pieces trade cells among themselves until the
// board holds no ready-made line but at least one swap that makes one, and then glide to their new cells. A board
// that never gets there in 2000 tries keeps its last arrangement, and the pieces glide to it all the same, so the
// screen shows what the model holds.
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/CollectionPool.h"
#include "core/CoreState.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/specials/SpecialSprite.h"
#include "services/EventMgr.h"
#include "ui/dialogs/Loading_New.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <utility>

namespace vr {
namespace {

constexpr int kMaxAttempts = 2000;
// The board is declared ready this long after a reshuffle, once the pieces are on their way.
constexpr float kReadyDelay = 0.2f;

bool AnyTileLocked() {
    for (int slot = 0; slot < QMC::kTileCount; ++slot) {
        const Tile* tile = TileMgr::GetTile(TileU::GetIndex(slot));
        if (tile && tile->IsStatus_Locked()) return true;
    }
    return false;
}

// A special the player can reach: a tap fires it, so the board is not dead.
bool AnyFreeSpecial() {
    for (int slot = 0; slot < QMC::kTileCount; ++slot) {
        const Tile* tile = TileMgr::GetTile(TileU::GetIndex(slot));
        const ElementSprite* element = tile ? tile->elementSprite.Get() : nullptr;
        if (element && !tile->IsSCS() && element->Kind().IsA(SpecialSprite::StaticKind())) return true;
    }
    return false;
}

// The pieces that may trade cells, and their cells, in board order.
void CollectCandidates(std::vector<Ref<ElementSprite>>& pieces, std::vector<int>& cells) {
    pieces.clear();
    cells.clear();
    for (int slot = 0; slot < QMC::kTileCount; ++slot) {
        const int tileIndex = TileU::GetIndex(slot);
        const Tile* tile = TileMgr::GetTile(tileIndex);
        ElementSprite* element = tile ? tile->elementSprite.Get() : nullptr;
        if (!element || !element->Excel_IsMatchable() || element->LockCount() != 0 || tile->IsSCS()) continue;
        pieces.emplace_back(element);
        cells.push_back(tileIndex);
    }
}

// Every piece that does not stand on its cell glides there in a straight line; one already there stays still.
void GlideToCells(const std::vector<Ref<ElementSprite>>& pieces) {
    constexpr float kThere = 0.01f;
    for (const auto& ref : pieces) {
        ElementSprite* piece = ref.Get();
        if (!piece) continue;
        const glm::vec3 offset = piece->GetNode().WorldPosition() - MapU::GetTilePosition(piece->tileIndex);
        if (glm::dot(offset, offset) < kThere * kThere) continue;
        piece->AddTargetMovePoint(piece->tileIndex, false, nullptr);
    }
}

// Each position trades cells with one drawn from all but the last, the pieces' list following their cells.
void ShufflePieces(LevelLogic& logic, std::vector<Ref<ElementSprite>>& pieces, const std::vector<int>& cells) {
    const auto n = static_cast<int32_t>(pieces.size());
    Random& random = CoreState::Current().SharedRandom();
    for (int32_t p = 0; p < n; ++p) {
        const int32_t q = random.Range(0, n - 1);
        if (q == p) continue;
        ElementSprite* a = pieces[static_cast<size_t>(p)].Get();
        ElementSprite* b = pieces[static_cast<size_t>(q)].Get();
        if (!a || !b) continue;
        const int cellA = cells[static_cast<size_t>(p)], cellB = cells[static_cast<size_t>(q)];
        a->tileIndex = cellB;
        b->tileIndex = cellA;
        std::swap(pieces[static_cast<size_t>(p)], pieces[static_cast<size_t>(q)]);
        logic.ExchangeElementSprite(cellA, a, cellB, b, false);
    }
}

}  // namespace

bool LevelLogic::RegenerateLevel() {
    const int levelId = levelConfig ? levelConfig->levelId : 0;
    Log::Info("自动重排列,levelId:{0}", levelId);
    ScreenshotU::Capture(fmt::format("{}_NoMatch_{}.png", TimeU::getStr_ForFileName(), levelId));
    if (AnyTileLocked() || AnyFreeSpecial()) return true;

    std::vector<Ref<ElementSprite>> pieces = ListPool::Apply<Ref<ElementSprite>>();
    std::vector<int> cells = ListPool::Apply<int>();
    // Busy is the stored flag: the exchanges below mark the board changed, which must not end the search.
    for (int attempt = 0; !IsRepairingMap(); ++attempt) {
        CollectCandidates(pieces, cells);
        if (pieces.size() < 3) break;
        IsClearElement(pieces);
        ShufflePieces(*this, pieces, cells);
        if (!CheckMatchAndClear(false, false, false) && IsHaveExchageToMatch()) {
            GlideToCells(pieces);
            break;
        }
        if (attempt == kMaxAttempts - 1) {
            Log::Error("Regenerate Level fail,levelId: {}", levelId);
            if (!LevelSceneMgr::hadEventLevelResortFail()) {
                LevelSceneMgr::hadEventLevelResortFail() = true;
                EventMgr::FibEvent("LevelResort", "k1", std::to_string(levelId));
            }
            // The model keeps the last arrangement; the pieces go there so that the screen agrees with it.
            GlideToCells(pieces);
            break;
        }
    }
    ListPool::Return(pieces);
    ListPool::Return(cells);

    After(kReadyDelay, [this] {
        SetMapReady();
        if (Loading_New* loading = Loading_New::Instance(); loading && loading->IsOnShow()) loading->HideLoading();
    });
    return false;
}

}  // namespace vr
