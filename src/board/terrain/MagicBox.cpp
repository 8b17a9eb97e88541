#include "board/terrain/MagicBox.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/AssetQueue.h"
#include "core/BoardKinds.h"
#include "core/DelayCallU.h"
#include "core/DirectionTurn.h"
#include "core/ObjectPool.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "elements/ElementSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"
#include "ui/widgets/LayoutGrids.h"

#include <glm/common.hpp>

#include <algorithm>
#include <optional>

namespace vr {

VR_REGISTER_COMPONENT(MagicBox)

namespace {

constexpr float kIconHolderScale = 0.38f;
constexpr float kLoneSpecialIconScale = 1.1f;
constexpr float kSpecialIconScale = 0.94f;
constexpr int kIconLayer = 8;
constexpr float kSquashStep = 1.0f / 15.0f;
constexpr float kParticleOffset = 0.576f;
constexpr float kFogCooldown = 0.4f;
// Main-layer kinds from here on are neither none nor a plain colour.
constexpr int kFirstIconFlexType = 6;
// A box stands this far from its cell's centre, in tiles of the board in play (a share of the board's scale), and
// in the editor's grid units; and a gap of world units beyond that on every screen.
constexpr float kPlayReach = QMC::kTileSizeX * 0.7f;
constexpr float kEditorReach = 0.56f;
constexpr float kBoxGap = 0.06f;
// The box's art about its own place, as the template lays it out at rest: the body reaches this far toward its
// cell, the lid this far away from it, and the lid, the widest part, this far to either side.
constexpr float kBoxArtToMouth = 0.32f;
constexpr float kBoxArtToLid = 0.40f;
constexpr float kBoxArtHalfWidth = 0.62f;

// Where the box's side of the cell lies and how its art turns, per drop direction: the box stands against the drop.
// The box and its birth particle are drawn for a drop downwards. None for a direction that is not straight.
struct Placement {
    glm::vec2 away;  // from the cell toward the box
    float degrees;   // the box's and the particle's turn
};

std::optional<Placement> PlacementOf(DirectionType direction) {
    if (!DirectionTurn::IsStraight(direction)) return std::nullopt;
    return Placement{-glm::vec2(DirectionTurn::Step(direction)),
                     DirectionTurn::Degrees(DirectionType::Down, direction)};
}

std::shared_ptr<LevelConfig> RunningLevel() {
    LevelLogic* logic = LevelLogic::Instance();
    return logic ? logic->levelConfig : nullptr;
}

}  // namespace

void MagicBox::Init(int index, DirectionType dropDirection) {
    tileIndex = index;
    direction_ = dropDirection;
}

void MagicBox::SetGenElementIcon(const std::vector<EntranceGenConfig>& entranceConfigList) {
    Node* holder = genElementIconTrans.Get();
    if (!holder) return;
    std::vector<Node*> old;
    for (const auto& child : holder->Children()) old.push_back(child.get());
    for (Node* child : old) GetWorld().Destroy(*child);

    std::vector<SpecialElementType> specials;
    for (const EntranceGenConfig& entry : entranceConfigList) {
        if (entry.specialType == SpecialElementType::None) continue;
        // The row and the column rocket look alike here: one icon stands for both.
        SpecialElementType kind =
            entry.specialType == SpecialElementType::SpecialCol ? SpecialElementType::SpecialRow : entry.specialType;
        if (std::ranges::find(specials, kind) == specials.end()) specials.push_back(kind);
    }
    const float specialScale = specials.size() == 1 ? kLoneSpecialIconScale : kSpecialIconScale;
    int icons = 0;
    LevelLogic* owner = LevelLogic::Instance();
    for (SpecialElementType kind : specials) {
        if (icons >= kMaxIcons) break;
        Node& icon = holder->AddChild(std::string(EnumName(kind)));
        icon.SetLocalScale(specialScale);
        icon.SetLayer(kIconLayer);
        auto& renderer = icon.Add<SpriteRenderer>();
        if (owner) AssetUEx::LoadSprite(renderer, *owner, BoardKinds::kSpecialIconAtlas, EnumName(kind));
        ++icons;
    }
    TilePool* pools = TilePool::Instance();
    for (const EntranceGenConfig& entry : entranceConfigList) {
        if (icons >= kMaxIcons) break;
        if (static_cast<int>(entry.flexType) < kFirstIconFlexType || entry.weights < 1) continue;
        ObjectPool* pool = pools ? pools->GetFlexSpritePool(entry.flexType) : nullptr;
        Node* piece = pool ? pool->ApplyObject() : nullptr;
        if (!piece) continue;
        piece->SetParent(holder, false);
        piece->SetLocalPosition(glm::vec3(0.0f));
        piece->SetLocalScale(1.0f);
        piece->SetLocalRotation(0.0f);
        ++icons;
    }
    holder->SetLocalScale(kIconHolderScale);
    if (auto* layout = holder->Get<LayoutGridCenter>()) layout->ResetPosition();
}

void MagicBox::PlayAnimation() {
    AudioMgr::PlaySound(kSpringSound);
    if (ClipPlayer* clips = animator.Get()) clips->Play("active");
    Node* squashed = scaleTrans.Get();
    if (!TweenEx::IsMissing(squashed)) {
        Sequence squash = TweenMakeU::MakeSequence();
        squash.Append(TweenEx::ScaleToU(squashed, glm::vec3(0.98f, 1.06f, 1.0f), kSquashStep))
            .Append(TweenEx::ScaleToU(squashed, glm::vec3(1.08f, 0.94f, 1.0f), kSquashStep))
            .Append(TweenEx::ScaleToU(squashed, glm::vec3(1.0f), kSquashStep));
    }
    if (isPlayingFogEffect) return;
    StartBirthParticle();
}

void MagicBox::StartBirthParticle() {
    // A box facing no known way has no mouth to puff from: it takes no particle rather than one it cannot place.
    const std::optional<Placement> placement = PlacementOf(direction_);
    EffectPool* effects = EffectPool::Instance();
    if (!placement || !effects) return;
    ObjectPool* pool = effects->GetTerrianParticlePool(kBirthParticle);
    Node* particle = pool ? pool->ApplyObject() : nullptr;
    if (!particle) return;
    isPlayingFogEffect = true;
    const glm::vec3 cell = MapU::GetTilePosition(tileIndex);
    const float reach = kParticleOffset * ScreenU::GetPadMapScale();
    particle->SetWorldPosition(cell + glm::vec3(placement->away * reach, 0.0f));
    particle->SetLocalRotation(placement->degrees);
    DelayCallU::DelayCall(&GetNode(), kFogCooldown, [box = Ref<MagicBox>(*this)] {
        if (MagicBox* live = box.Get()) live->isPlayingFogEffect = false;
    });
}

void MagicBox::SetBornPositonAndAddFirstMovePoint(ElementSprite* piece) {
    if (!piece) return;
    const int cell = piece->tileIndex;
    auto level = RunningLevel();
    auto config = level ? level->GetTileConfig(cell) : nullptr;
    const DirectionType from = config ? config->moveFromDirection : DirectionType::None;
    // The piece starts one cell back against the way it arrives, inside the box.
    DirectionType behind = DirectionType::Right;
    if (from == DirectionType::Up) behind = DirectionType::Down;
    if (from == DirectionType::Down) behind = DirectionType::Up;
    if (from == DirectionType::Right) behind = DirectionType::Left;
    Node& node = piece->GetNode();
    node.SetWorldPosition(MapU::GetTilePosition(TileU::GetIndex_ByDirection(cell, behind)));
    node.SetLocalRotation(0.0f);
    piece->FillIn(addFillInOffset(MapU::GetTilePosition(cell), from, 0.1f), from);
    piece->IsMoving(true);
    piece->AddTargetMovePoint(cell, false, nullptr);

    // A one-off animation restarts, so that every piece comes out of the box from its first frame.
    Node* skeleton = piece->spine.Get();
    ClipPlayer* clips = skeleton ? skeleton->Get<ClipPlayer>() : nullptr;
    if (!clips || clips->Current().empty()) return;
    const Clip* playing = clips->Find(clips->Current());
    if (!playing || playing->loop) return;
    const std::string name(clips->Current());
    clips->Stop();
    clips->Play(name, {.layer = 0, .loop = false});
    clips->Advance(0);
}

glm::vec3 MagicBox::addFillInOffset(glm::vec3 position, DirectionType direction, float offsetLen) {
    const float dx = offsetLen * ScreenU::PadScaledTileSizeX();
    const float dy = offsetLen * ScreenU::PadScaledTileSizeY();
    switch (direction) {
        case DirectionType::Up:
            position.y -= dy;
            break;
        case DirectionType::Down:
            position.y += dy;
            break;
        case DirectionType::Left:
            position.x += dx;
            break;
        case DirectionType::Right:
            position.x -= dx;
            break;
        default:
            break;
    }
    return position;
}

OrderedMap<int, Ref<MagicBox>> MagicBoxU::CreateMagicBoxes() {
    OrderedMap<int, Ref<MagicBox>> boxes;
    auto level = RunningLevel();
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetCommonPool(MagicBox::kPrefabFolder, MagicBox::kPrefabName) : nullptr;
    if (!level || !pool) return boxes;
    for (const auto& [cell, direction] : level->magicBoxConfigDic) {
        Node* node = pool->ApplyObject();
        MagicBox* box = node ? node->Get<MagicBox>() : nullptr;
        if (!box) break;
        node->SetWorldPosition(MapU::GetTilePosition(cell));
        box->Init(cell, direction);
        setMagicBoxTrans(*node, direction);
        if (auto spawns = level->GetEntrance_CustomChanceConfig_ByElementIndex(cell))
            box->SetGenElementIcon(spawns->entranceConfigList);
        boxes.Set(cell, Ref<MagicBox>(*box));
    }
    return boxes;
}

void MagicBoxU::setMagicBoxTrans(Node& transform, DirectionType direction) {
    setMagicBoxTrans(transform, direction, false);
}

void MagicBoxU::setMagicBoxTrans_Editor(Node& transform, DirectionType direction) {
    setMagicBoxTrans(transform, direction, true);
}

void MagicBoxU::setMagicBoxTrans(Node& transform, DirectionType direction, bool isEditor) {
    const std::optional<Placement> placement = PlacementOf(direction);
    if (!placement) return;
    const float reach = isEditor ? kEditorReach : kPlayReach * ScreenU::GetPadMapScale();
    transform.SetLocalRotation(transform.LocalEuler().z + placement->degrees);
    transform.SetWorldPosition(transform.WorldPosition() + glm::vec3(placement->away * (reach + kBoxGap), 0.0f));
}

std::optional<MagicBoxU::Cover> MagicBoxU::CoverBesideCell(DirectionType direction) {
    const std::optional<Placement> placement = PlacementOf(direction);
    if (!placement) return std::nullopt;
    // The box's art, drawn above its cell, about the box's own place: the body's mouth toward the cell, the lid away.
    const glm::vec2 away = placement->away;
    const glm::vec2 across(away.y, -away.x);
    const glm::vec2 nearEnd = away * (kPlayReach - kBoxArtToMouth);
    const glm::vec2 farEnd = away * (kPlayReach + kBoxArtToLid);
    const glm::vec2 side = across * kBoxArtHalfWidth;
    Cover cover;
    cover.min = glm::min(nearEnd, farEnd) - glm::abs(side);
    cover.max = glm::max(nearEnd, farEnd) + glm::abs(side);
    cover.gap = away * kBoxGap;
    return cover;
}

DirectionType MagicBoxU::getDirectionType_Editor(EditThirdMagicBoxType editType) {
    switch (editType) {
        case EditThirdMagicBoxType::Down:
            return DirectionType::Down;
        case EditThirdMagicBoxType::Left:
            return DirectionType::Left;
        case EditThirdMagicBoxType::Right:
            return DirectionType::Right;
        default:
            return DirectionType::Up;
    }
}

}  // namespace vr
