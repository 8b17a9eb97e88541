// A bomb and a rocket swapped together: the bomb swells and bursts without a blast of its own, and six rockets
// clear the three rows and the three columns through the target cell.
#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/DelayCallU.h"
#include "core/ScreenU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Renderable.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "play/flow/BombWavesControll.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/specials/Combo.h"
#include "play/specials/SpecialSprite.h"

namespace vr {

namespace {

constexpr std::string_view kActivationSound = "LevelScene/Special_Combo_BombActivation";
constexpr float kWaveDelay = 0.1f;
constexpr int kFiringOrder = 5000;

}  // namespace

// Does the whole combo in one call: both sprites are reserved, the bomb is sent off to its burst,
// six guest rockets are taken and fired, and the combo ends. The waves and the bomb's return come
// later, so their callbacks carry copies and a Ref instead of the combo.
void BombAndRowColCombo::ActiveSpecial(bool IsCreateCarpet, int toIndex) {
    BeginPair(IsCreateCarpet, toIndex);
    ElementSprite* a = elementSpriteA.Get();
    ElementSprite* b = elementSpriteB.Get();
    // The pair may come in either order, so both sprites are tried for both roles.
    SpecialBomb* bomb = As<SpecialBomb>(a) ? As<SpecialBomb>(a) : As<SpecialBomb>(b);
    SpecialRowCol* rocket = As<SpecialRowCol>(a) ? As<SpecialRowCol>(a) : As<SpecialRowCol>(b);
    // The first sprite is tested by itself because its tile gives the target cell; a missing
    // second one shows up as a missing bomb or rocket. This path still ends the combo, but counts
    // no activation and plays no sound.
    if (!a || !bomb || !rocket) {
        EndCombo();
        return;
    }
    Reserve(a);
    Reserve(b);
    TakeOffBoard(bomb);

    const int r = TileU::GetRow(a->tileIndex), c = TileU::GetCol(a->tileIndex);
    const glm::vec3 at = a->GetNode().WorldPosition();
    // The position is captured by value, so the waves appear where the piece stood at the swap,
    // whatever becomes of it during the 0.1 second wait.
    DelayCallU::DelayCall(&bomb->GetNode(), kWaveDelay, [at] { BombWavesControll::ShowWaves(at, 0.13f, 0.3f, 1, 2); });

    // The bomb only bursts: the rockets carry the blast.
    ClipPlayer* bone = bomb->boneAnimation.Get();
    if (bone && bone->HasClip(SpecialSprite::kActive)) {
        if (Renderable* renderer = bomb->boneRenderer.Get()) renderer->AddSortingOrder(kFiringOrder);
        Ref<SpecialBomb> self(*bomb);
        // Sprites are pooled, so the Ref may still resolve after the bomb has been returned and
        // reused. The recorded count tells that later use apart, and the callback then leaves the
        // sprite alone.
        const int life = bomb->returnToPoolTimes;
        bone->Play(SpecialSprite::kActive, {.normalizedTime = 0, .onComplete = OwnedCallback<>(*bomb, [self, life] {
                                                                     SpecialBomb* b = self.Get();
                                                                     if (!b || b->returnToPoolTimes != life) return;
                                                                     // Takes back the 5000 added before the clip, so the
                                                                     // bomb does not carry the raised order into its next
                                                                     // use.
                                                                     if (Renderable* r = b->boneRenderer.Get())
                                                                         r->AddSortingOrder(-kFiringOrder);
                                                                     if (ClipPlayer* clips = b->boneAnimation.Get())
                                                                         clips->GetNode().SetActive(true);
                                                                     b->MarkDestryAndReturnPool();
                                                                 })});
    } else {
        // Without the clip no completion callback will come, so the bomb has to be returned here.
        bomb->MarkDestryAndReturnPool();
    }

    LevelLogic* logic = LevelLogic::Instance();
    const int mapRow = logic && logic->levelConfig ? logic->levelConfig->mapRow : 11;
    const int mapCol = logic && logic->levelConfig ? logic->levelConfig->mapCol : 9;
    const glm::vec3 here = MapU::GetTilePosition(r, c);
    const float height = ScreenU::PadScaledTileSizeY(), width = ScreenU::PadScaledTileSizeX();
    // A line off the board keeps its index; its rocket stands a cell beyond the edge and hits nothing.
    const auto placed = [&](int row, int col, bool inside, glm::vec3 beyond) {
        // With mapRow 11 and a target in row 10, row 11 fails its test and its rocket stands one
        // cell height below the target. With a target in row 0, row -1 gives a rocket one cell
        // height above it.
        return inside ? MapU::GetTilePosition(row, col) : here + beyond;
    };
    struct Guest {
        SpecialElementType type;
        int row, col;
        glm::vec3 at;
    };
    // The order matters: the firing loop takes the first three entries as rows and the last three
    // as columns.
    const Guest guests[] = {
        {SpecialElementType::SpecialRow, r + 1, c, placed(r + 1, c, r + 1 < mapRow, {0, -height, 0})},
        {SpecialElementType::SpecialRow, r, c, here},
        {SpecialElementType::SpecialRow, r - 1, c, placed(r - 1, c, r - 1 >= 0, {0, height, 0})},
        {SpecialElementType::SpecialCol, r, c + 1, placed(r, c + 1, c + 1 < mapCol, {width, 0, 0})},
        {SpecialElementType::SpecialCol, r, c, here},
        {SpecialElementType::SpecialCol, r, c - 1, placed(r, c - 1, c - 1 >= 0, {-width, 0, 0})},
    };
    SpecialRowCol* taken[6] = {};
    for (int i = 0; i < 6; ++i)
        taken[i] = TakeGuestRocket(guests[i].type, guests[i].at, TileU::GetIndex(guests[i].row, guests[i].col));

    Retire(rocket);
    // Parallel beams share one list, so a one-hit piece they both cross is hit once.
    auto rows = std::make_shared<std::vector<Ref<ElementSprite>>>();
    // Columns keep a list apart from the rows, so a hit by a row beam does not use up the hit of a
    // column beam crossing the same piece.
    auto cols = std::make_shared<std::vector<Ref<ElementSprite>>>();
    for (int i = 0; i < 6; ++i) FireGuestRocket(taken[i], i < 3 ? rows : cols);
    EndCombo();
    LevelSceneMgr::AddActivateCount_Special("2004", 1);
    AudioMgr::PlaySound(kActivationSound, 1);
}

}  // namespace vr
