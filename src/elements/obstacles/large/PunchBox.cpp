/*
 * Counts down the jewels a box wants and, at the last one, sends its glove across the board. Init
 * reads the colour, the count and the direction from the record, and OnCollectTargetDestroyed
 * lowers needCollectCount until it starts PlayDestroyAni. That routine lays carpet under the box
 * if half of it has some, moves the glove, strikes the cells of PunchPath in step with it, and
 * ends in Destroyed. Config is shared by nearly all of this; when Init rejects a record it is
 * null, and the methods fall back to neutral answers.
 */
#include "elements/obstacles/large/PunchBox.h"

#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "board/grid/GroundU.h"
#include "board/grid/MapU.h"
#include "board/grid/TileU.h"
#include "core/BoardKinds.h"
#include "core/DirectionTurn.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "elements/obstacles/LargeConfigs.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "play/MapDestroyU.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(PunchBox)

VR_BOARD_KIND(LargeElementType::PunchBox, LargeElementType::PunchBox, .folder = "PunchBox/", .palette = "PunchBox")

namespace {

constexpr std::string_view kCollectLight = "PunchBox/BoxingGlovesCollectLightParticle";
// In the order of ColourIndex, red first; the pink jewel's break is the one named Purple.
constexpr std::array<std::string_view, 5> kBreaks{
    "PunchBox/BoxingGlovesParticleBreak_Red", "PunchBox/BoxingGlovesParticleBreak_Green",
    "PunchBox/BoxingGlovesParticleBreak_Blue", "PunchBox/BoxingGlovesParticleBreak_Yellow",
    "PunchBox/BoxingGlovesParticleBreak_Purple"};
constexpr glm::vec3 kTokenLanding{0, 0.2f, 0};
// A path of kRowMax - 2 cells, the longest a column allows, takes 0.05 seconds, and half as many
// cells take 0.025.
constexpr float kPunchSecondsPerCell = 0.05f / (QMC::kRowMax - 2);
constexpr float kGoneAfterPunch = 0.5f;

// Keeps the level busy while it lives, as a cake bomb's fireworks do: the board is not at rest while the glove is out
// and the box is still to leave, as its two cells then empty and the pieces above fall into them. A tap guide shown
// meanwhile would point at a special that is about to drop out from under it.
class BoardHold {
public:
    BoardHold() { ++GameMgr::totalActivatingpecialDestroySCount(); }
    // A copy would lower the shared counter a second time for a single raise.
    BoardHold(const BoardHold&) = delete;
    BoardHold& operator=(const BoardHold&) = delete;
    // Covers a routine that is dropped before its end: its locals are destroyed with it, and the
    // counter still comes back down.
    ~BoardHold() { Release(); }
    void Release() {
        // Lets the early Release and the destructor both run while the counter drops once.
        if (!held_) return;
        held_ = false;
        --GameMgr::totalActivatingpecialDestroySCount();
    }

private:
    bool held_ = true;
};

// Turns colours 1 to 5 into positions 0 to 4, so 3 gives 2; any other goal gives -1.
int ColourIndex(LevelCollectType type) {
    const int colour = static_cast<int>(type);
    return colour >= 1 && colour <= 5 ? colour - 1 : -1;
}

Node* ShowBarrierEffect(std::string_view name, glm::vec3 at) {
    EffectPool* effects = EffectPool::Instance();
    return effects ? EffectPool::Spawn(effects->GetBarrierParticlePool(name), at) : nullptr;
}

}  // namespace

void PunchBox::Init(std::shared_ptr<LargeConfig> record) {
    // The record is cast before it is moved to the base; another type of record leaves null and is
    // rejected below.
    config = std::dynamic_pointer_cast<PunchBoxConfig>(record);
    Super::Init(std::move(record));
    const int colour = config ? ColourIndex(config->collectType) : -1;
    if (!config || colour < 0 || config->Direction == DirectionType::None) {
        Log::Error("punch box at {}: it wants no jewel colour or faces no way; it is left off the board", tileIndex);
        config = nullptr;
        // At 0 IsCollectColorOver answers true, so a rejected box wants no tokens, and a token
        // that still arrives is ignored.
        needCollectCount = 0;
        MarkDestryAndReturnPool();
        return;
    }
    tileIndex = config->StartElementIndex;
    // A missing sprite or a picture list too short for the colour leaves that sprite as it was.
    const auto pick = [colour](const Ref<SpriteRenderer>& sprite, const std::vector<std::string>& pictures) {
        if (SpriteRenderer* s = sprite.Get(); s && static_cast<size_t>(colour) < pictures.size())
            s->picture = pictures[static_cast<size_t>(colour)];
    };
    pick(sprite1, spriteArr1);
    pick(sprite2, spriteArr2);
    pick(sprite3, spriteArr3);
    if (Label* count = countText.Get()) count->SetText(std::to_string(config->collectCount));
    // The box is built facing up. Turning this node lets the glove move along its own local y
    // whichever way the box faces.
    if (Node* turn = rotateRoot.Get(); turn && config->Direction != DirectionType::Up)
        turn->SetLocalRotation(DirectionTurn::Degrees(DirectionType::Up, config->Direction));
    needCollectCount = config->collectCount;
    // The resting height is kept because the punch is aimed at an absolute local y.
    if (Node* glove = moveRoot.Get()) starty = glove->LocalPosition().y;
}

LevelCollectType PunchBox::CollectColorType() const { return config ? config->collectType : LevelCollectType::None; }

int PunchBox::CollectColorPriority() const { return config ? config->collectPriority : 99; }

// The offset is added in world space, so tokens land a little above the box's position however it
// is turned.
glm::vec3 PunchBox::CollectColorToPos() { return GetNode().WorldPosition() + kTokenLanding; }

void PunchBox::PlayHit() { ShowBarrierEffect(kCollectLight, CollectColorToPos()); }

void PunchBox::PlayState(std::string_view state) {
    if (ClipPlayer* clips = animator.Get(); clips && clips->Enabled())
        clips->Play(state, {.normalizedTime = 0, .loop = false});
}

void PunchBox::OnCollectTargetDestroyed(int) {
    // Tokens after the last one stop here. Without this the count would fall below 0 and the punch
    // would start again.
    if (needCollectCount <= 0) return;
    AudioMgr::PlaySound("LevelScene/Picnic_Blanket_Collect");
    --needCollectCount;
    if (Label* count = countText.Get()) count->SetText(std::to_string(needCollectCount));
    if (needCollectCount > 0)
        PlayState("BoxingGlovesClickClip");
    else
        StartRoutine(PlayDestroyAni());
}

// The box fills its start cell and the next one along its direction, so the path begins two cells
// on. Facing up from row 5 it holds rows 3, 2, 1 and 0; from row 1 it is empty.
std::vector<int> PunchBox::PunchPath() const {
    std::vector<int> path;
    if (!config) return path;
    const int row = TileU::GetRow(config->StartElementIndex), col = TileU::GetCol(config->StartElementIndex);
    switch (config->Direction) {
        case DirectionType::Up:
            for (int r = row - 2; r >= 0; --r) path.push_back(TileU::GetIndex(r, col));
            break;
        case DirectionType::Down:
            for (int r = row + 2; r < QMC::kRowMax; ++r) path.push_back(TileU::GetIndex(r, col));
            break;
        case DirectionType::Left:
            for (int c = col - 2; c >= 0; --c) path.push_back(TileU::GetIndex(row, c));
            break;
        case DirectionType::Right:
            for (int c = col + 2; c < QMC::kColMax; ++c) path.push_back(TileU::GetIndex(row, c));
            break;
        default:
            break;
    }
    return path;
}

Routine PunchBox::PlayDestroyAni() {
    BoardHold hold;
    const int start = config ? config->StartElementIndex : tileIndex;
    const int end = config ? config->EndElementIndex : tileIndex;
    // Both cells are read before any carpet is laid, so at most one of the two calls below runs,
    // for the half that lacks it.
    const bool onStart = GroundU::IsCarpet(start), onEnd = GroundU::IsCarpet(end);
    bool carpet = onStart || onEnd;
    if (LevelLogic* logic = LevelLogic::Instance(); logic && carpet) {
        if (!onStart) logic->CreateCarpet(start, start);
        if (!onEnd) logic->CreateCarpet(start, end);
    }
    const std::vector<int> path = PunchPath();
    const auto length = static_cast<float>(path.size());
    const float travel = length * kPunchSecondsPerCell;
    // With no cells ahead, travel is 0: the glove stays put, and the loop below, which divides by
    // travel, is not entered.
    if (Node* glove = moveRoot.Get(); glove && travel > 0)
        if (Tweens* tweens = Tweens::Of(GetWorld()))
            tweens->LocalMoveY(glove, starty + length * QMC::kTileSizeY, travel).SetEase(Ease::OutQuad);
    float elapsed = 0;
    size_t struck = 0;
    while (elapsed < travel) {
        co_await NextFrame();
        elapsed += GetWorld().Clock().deltaTime;
        // The same easing as the glove's own move, so the strikes follow where the glove is seen.
        const float p = Evaluate(Ease::OutQuad, std::min(elapsed / travel, 1.0f));
        // One cell a frame at most; a fast punch leaves the far cells unstruck.
        if (p * length > static_cast<float>(struck) && struck < path.size()) {
            const int cell = path[struck++];
            // Once true it stays true: if the second cell struck has carpet, the first is struck
            // without it and the second and later ones with it.
            if (!carpet) carpet = GroundU::IsCarpet(cell);
            MapDestroyU::BreakGridElements(start, cell, carpet);
        }
    }
    PlayState("BoxingGlovesActivateClip");
    co_await Seconds(kGoneAfterPunch);
    // The box's leaving empties its cells, and the fall that fills them keeps the level busy from here.
    hold.Release();
    Destroyed();
}

void PunchBox::Destroyed() {
    // The base call comes first; config is still needed after it for the break's colour and place.
    Super::Destroyed();
    const int colour = config ? ColourIndex(config->collectType) : -1;
    // Without a known colour the red break is used, so the index stays inside the table.
    Node* effect = ShowBarrierEffect(kBreaks[static_cast<size_t>(colour < 0 ? 0 : colour)], glm::vec3(0));
    if (!effect || !config) return;
    const DirectionType way = config->Direction;
    const glm::vec3 step = way == DirectionType::Up      ? glm::vec3(0, 1, 0)
                           : way == DirectionType::Down  ? glm::vec3(0, -1, 0)
                           : way == DirectionType::Left  ? glm::vec3(-1, 0, 0)
                           : way == DirectionType::Right ? glm::vec3(1, 0, 0)
                                                         : glm::vec3(0);
    if (way != DirectionType::None)
        effect->SetWorldPosition(MapU::GetTilePosition(config->StartElementIndex) +
                                 step * (0.5f * ScreenU::PadScaledTileSizeY()));
}

void PunchBox::OnTouchClick() {
    Super::OnTouchClick();
    PlayState("BoxingGlovesClickClip");
}

void PunchBox::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetBarrierParticlePool(kCollectLight);
        // Prepares the breaks of all five colours, as nothing here looks at the colour this box
        // collects.
        for (std::string_view name : kBreaks) effects->SetBarrierParticlePool(name);
    }
}

}  // namespace vr
