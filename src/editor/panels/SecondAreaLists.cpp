#include "editor/panels/SecondAreaLists.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "core/AssetQueue.h"
#include "core/NamePrefab.h"
#include "core/ObserverMgr.h"
#include "editor/LEMgr.h"
#include "editor/panels/LEMainPanel.h"
#include "elements/ElementSprite.h"
#include "elements/layers/PuzzleMap.h"
#include "elements/layers/TableCloth.h"
#include "elements/main/RingBox.h"
#include "elements/obstacles/barriers/ShoeBox.h"
#include "elements/obstacles/large/StraightColumn.h"
#include "engine/base/Enum.h"
#include "engine/render/Masks.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

namespace vr {

VR_REGISTER_COMPONENT(Element_Ele)
VR_REGISTER_COMPONENT(Element_Barrier)
VR_REGISTER_COMPONENT(Element_Large)
VR_REGISTER_COMPONENT(Element_Ground)
VR_REGISTER_COMPONENT(Element_Surround)
VR_REGISTER_COMPONENT(Element_Cover)
VR_REGISTER_COMPONENT(Element_Sky)
VR_REGISTER_COMPONENT(Element_Append)
VR_REGISTER_COMPONENT(SecondAreaElementPanel)
VR_REGISTER_COMPONENT(SecondAreaBarrierPanel)
VR_REGISTER_COMPONENT(SecondAreaLargePanel)
VR_REGISTER_COMPONENT(SecondAreaGroundPanel)
VR_REGISTER_COMPONENT(SecondAreaSurroundPanel)
VR_REGISTER_COMPONENT(SecondAreaCoverPanel)
VR_REGISTER_COMPONENT(SecondAreaSkyPanel)
VR_REGISTER_COMPONENT(SecondAreaAppendPanel)

namespace {

// The part of an entry's box that a preview may fill, in design pixels.
constexpr float kPreviewRoom = 74.0f;

// A row that no entry's kind reaches: a tool that only a shown list re-opens the panel of.
constexpr int64_t kNoEntry = -1;

template <typename E>
PaletteEntryRow Row(E first, E last, auto tool, std::string_view panel = {}) {
    return {static_cast<int64_t>(first), static_cast<int64_t>(last), static_cast<int>(tool), panel};
}
template <typename E>
PaletteEntryRow Row(E kind, auto tool, std::string_view panel = {}) {
    return Row(kind, kind, tool, panel);
}
PaletteEntryRow ToolOnly(auto tool, std::string_view panel) {
    return {kNoEntry, kNoEntry, static_cast<int>(tool), panel};
}

// The preview of a large kind drawn at twice the entry's scale, standing on the entry's middle.
void Enlarge(Node& root, Node& preview) {
    root.SetLocalScale(root.LocalScale() * 2.0f);
    preview.SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void SetLayerOfTree(Node& node, int layer) {
    node.SetLayer(layer);
    for (const auto& child : node.Children()) SetLayerOfTree(*child, layer);
}

// The part of a drawing that shows: a sprite mask of no picture drawn around it (a blind's body runs the length of
// the longest strip, its mask one cell) cuts it to the mask's rectangle. Empty where nothing of it shows.
Rect ShownBounds(const Renderable& part, const Node& preview) {
    Rect bounds = part.WorldBounds();
    if (part.maskInteraction != MaskInteraction::VisibleInside) return bounds;
    for (const Node* node = &part.GetNode(); node; node = node == &preview ? nullptr : node->Parent()) {
        const auto* mask = node->Get<SpriteMask>();
        if (!mask || !mask->picture.empty() || mask->size == glm::vec2(0.0f)) continue;
        const Rect local = Rect::FromCorner(-mask->pivot * mask->size, mask->size);
        const glm::mat4& world = node->WorldMatrix();
        const glm::vec2 a = glm::vec2(world * glm::vec4(local.min, 0.0f, 1.0f));
        const glm::vec2 b = glm::vec2(world * glm::vec4(local.max, 0.0f, 1.0f));
        return {glm::max(bounds.min, glm::min(a, b)), glm::min(bounds.max, glm::max(a, b))};
    }
    return bounds;
}

void HideColumnBody(Node& preview) {
    if (auto* column = preview.Get<StraightColumn>())
        if (Node* body = column->mainBodyObj.Get()) body->SetActive(false);
}

using F = FlexElementType;
using ET = EditSecondElementType;
using B = BarrierElementType;
using BT = EditSecondBarrierType;
using L = LargeElementType;
using LT = EditSecondLargeType;

}  // namespace

// --- The shared entry ---------------------------------------------------------------------------------------------

Node* PaletteEntry::PreviewRoot() const { return GetNode().Find("Root"); }

void PaletteEntry::CreateSprite(const std::string& address) {
    LEMgr* editor = LEMgr::Instance();
    Node* root = PreviewRoot();
    if (!editor || !root) return;
    // A preview still on its way when the kind changes is dropped when it arrives.
    const uint32_t draw = ++drawn_;
    Ref<PaletteEntry> self(this);
    AssetUEx::Instantiate(*editor, address, root, InstanceCallback([self, draw](const std::string&, Node* made) {
        if (!made) return;
        PaletteEntry* entry = self.Get();
        if (!entry || entry->drawn_ != draw) {
            made->GetWorld().Destroy(*made);
            return;
        }
        // Pieces drawn in a layer of their own (the sky's) would be drawn by the board's camera: the preview is
        // drawn with the palette.
        SetLayerOfTree(*made, entry->GetNode().Layer());
        entry->AdjustPreview(*made);
        entry->FitPreview(*made);
    }));
}

// Shrinks the preview to the entry's box, when it is larger, and centres what it draws there.
void PaletteEntry::FitPreview(Node& preview) {
    bool any = false;
    Rect drawn;
    for (const Renderable* part : preview.GetAllInChildren<Renderable>()) {
        const Rect bounds = ShownBounds(*part, preview);
        if (bounds.Size().x <= 0.0f || bounds.Size().y <= 0.0f) continue;
        drawn = any ? Rect{glm::min(drawn.min, bounds.min), glm::max(drawn.max, bounds.max)} : bounds;
        any = true;
    }
    if (!any) return;
    const float entryScale = glm::length(glm::vec3(GetNode().WorldMatrix()[0]));
    const float room = kPreviewRoom * entryScale;
    const float largest = std::max(drawn.Size().x, drawn.Size().y);
    const float shrink = largest > room ? room / largest : 1.0f;
    const glm::vec2 origin(preview.WorldPosition());
    preview.SetLocalScale(preview.LocalScale() * shrink);
    const glm::vec2 centre = origin + (drawn.Center() - origin) * shrink;
    const glm::vec2 target(GetNode().WorldPosition());
    preview.SetWorldPosition(preview.WorldPosition() + glm::vec3(target - centre, 0.0f));
}

void PaletteEntry::CloseLayerPanels() const {
    const LEMainPanel* palette = LEMainPanel::Of(GetNode());
    if (!palette) return;
    for (const PaletteEntryRow& row : Rows())
        if (!row.panel.empty()) palette->SetThirdPanelShown(row.panel, false);
}

void PaletteEntry::ShowPanel(std::string_view name) const {
    if (name.empty()) return;
    if (const LEMainPanel* palette = LEMainPanel::Of(GetNode())) palette->SetThirdPanelShown(name, true);
}

const PaletteEntryRow* PaletteEntry::RowOfKind() const {
    const int64_t kind = KindValue();
    for (const PaletteEntryRow& row : Rows())
        if (kind >= row.first && kind <= row.last) return &row;
    return nullptr;
}

void PaletteEntry::Start() {
    Super::Start();
    if (Toggle* toggle = GetNode().Get<Toggle>())
        toggle->AddListener(OwnedCallback<bool>(*this, [this](bool on) { OnChosen(on); }));
}

void PaletteEntry::OnChosen(bool on) {
    if (!on) return;
    CloseLayerPanels();
    LEMgr* editor = LEMgr::Instance();
    if (const PaletteEntryRow* row = FindRow(); row && editor) {
        WriteTool(*editor, row->tool);
        ShowPanel(row->panel);
    }
    if (RefreshesTargetAreas()) ObserverMgr::Notify("LevelEditlayer_UpdateTargetArea");
}

const PaletteEntryRow* PaletteEntry::FindRow() const { return RowOfKind(); }

// Shown with its list: the option panel of the tool the layer has recorded opens again.
void PaletteEntry::OnEnable() {
    Super::OnEnable();
    const LEMgr* editor = LEMgr::Instance();
    if (!FollowsListShown() || !editor) return;
    const int tool = RecordedTool(*editor);
    for (const PaletteEntryRow& row : Rows())
        if (row.tool == tool) {
            ShowPanel(row.panel);
            break;
        }
}

void PaletteEntry::OnDisable() {
    if (FollowsListShown()) CloseLayerPanels();
    Super::OnDisable();
}

// --- Main elements ------------------------------------------------------------------------------------------------

void Element_Ele::SetTypeAndCreateSprite(FlexElementType flex, SpecialElementType special) {
    flexType = flex;
    specialType = special;
    GetNode().SetName(special != SpecialElementType::None ? EnumName(special) : EnumName(flex));
    CreateSprite(special != SpecialElementType::None ? NamePrefab::GetPrefabFullPath(special)
                                                     : NamePrefab::GetPrefabFullPath(flex));
}

int64_t Element_Ele::KindValue() const { return static_cast<int64_t>(flexType); }

// The red jewel and any jewel come first, then the special entry, then the main kind.
const PaletteEntryRow* Element_Ele::FindRow() const {
    static const PaletteEntryRow special = Row(SpecialElementType::SpecialRow, ET::Special, "ThirdAreaElementSpecial");
    if (flexType == F::Jewel_Red || flexType == F::Jewel_Random) return PaletteEntry::FindRow();
    if (specialType != SpecialElementType::None) return &special;
    return PaletteEntry::FindRow();
}

const std::vector<PaletteEntryRow>& Element_Ele::Rows() const {
    static const std::vector<PaletteEntryRow> rows{
        Row(F::Jewel_Red, ET::Jewel, "ThirdAreaElementJewel"),
        Row(F::Jewel_Random, ET::Random),
        ToolOnly(ET::Special, "ThirdAreaElementSpecial"),
        Row(F::None, ET::None),
        Row(F::Bird, ET::Penguin),
        Row(F::Rozuz1, ET::Rozuz, "ThirdAreaElementDonut"),
        ToolOnly(ET::BubbleMachine, "ThirdAreaElementBubbleMachine"),
        ToolOnly(ET::Snow, "ThirdAreaElementSnow"),
        Row(F::Candlestick3, ET::Candlestick),
        Row(F::Cookie3, ET::Biscuit, "ThirdAreaElementBiscuit"),
        Row(F::CrossCarpet5, ET::CrossCarpet, "ThirdAreaElementCrossCarpet"),
        Row(F::Lamp2, ET::Lamp, "ThirdAreaElementLamp"),
        Row(F::Locket, ET::Locket),
        Row(F::FlowerPot2, ET::LeafSpawn, "ThirdAreaElementLeafSpawn"),
        Row(F::Diamand1, ET::Diamand1, "ThirdAreaElementDiamand"),
        Row(F::PhoneCall_Open, ET::PhoneCall, "ThirdAreaElementPhoneCall"),
        Row(F::SpecialBox, ET::ClockworkBox, "ThirdAreaElementClockworkBox"),
        Row(F::Coin, ET::Coin),
        Row(F::CloudSpawn, ET::CottonCandyMaker),
        Row(F::RingBox1, F::RingBox3, ET::RingBox, "ThirdAreaElementRingBox"),
        Row(F::Ghost, ET::Ghost),
        Row(F::NutFruit2, ET::NutFruit2, "ThirdAreaElementNutFruit"),
    };
    return rows;
}

int Element_Ele::RecordedTool(const LEMgr& editor) const { return static_cast<int>(editor.editSecondType_element); }
void Element_Ele::WriteTool(LEMgr& editor, int tool) const {
    editor.editSecondType_element = static_cast<EditSecondElementType>(tool);
}

// A ring box is drawn holding its ring.
void Element_Ele::AdjustPreview(Node& preview) {
    if (auto* ringBox = preview.Get<RingBox>()) {
        ringBox->HasRing = true;
        ringBox->UpdateElementSprite();
    }
}

// --- Barriers -----------------------------------------------------------------------------------------------------

void Element_Barrier::SetTypeAndCreateSprite_Eidt(BarrierElementType type) {
    GetNode().SetName(EnumName(type));
    barrierType = type;
    CreateSprite(NamePrefab::GetPrefabFullPath(type));
}

const std::vector<PaletteEntryRow>& Element_Barrier::Rows() const {
    static const std::vector<PaletteEntryRow> rows{
        Row(B::None, BT::None),
        Row(B::Random, BT::Random),
        Row(B::WoodBox1, BT::WoodBox, "ThirdAreaBarrierWoodBox"),
        Row(B::StoneCat1, BT::StoneCat, "ThirdAreaBarrierDogStatue"),
        Row(B::ShoeBox1, BT::ShoeBox, "ThirdAreaBarrierBearBox"),
        Row(B::PhotoSpawn, BT::PhotoSpawn),
        Row(B::ColorBoxBlue1, B::ColorBoxYellow3, BT::ColorBox, "ThirdAreaBarrierColorBox"),
        Row(B::BedTable1, BT::BedsideTable, "ThirdAreaBarrierBedsideTable"),
        Row(B::MovingHamster, BT::MovingHamster, "ThirdAreaBarrierMovingHamster"),
        Row(B::BowTie5, BT::BowTie, "ThirdAreaBarrierBowTie"),
        Row(B::SmallFishTank, BT::SmallFishTank),
        Row(B::CandySpawn, BT::CandyJar),
        Row(B::DiskRack, BT::DiskRack, "ThirdAreaBarrierKeyCabinet"),
        Row(B::SodaSpawn, BT::VendingMachine),
        Row(B::FlowerSpawn, BT::TopHat, "ThirdAreaBarrierTopHat"),
        Row(B::PaintBottle, BT::PaintCan),
        Row(B::PizzaSpawn1, BT::PizzaSpawn, "ThirdAreaBarrierPizzaSpawn"),
    };
    return rows;
}

int Element_Barrier::RecordedTool(const LEMgr& editor) const { return static_cast<int>(editor.editSecondType_barrier); }
void Element_Barrier::WriteTool(LEMgr& editor, int tool) const {
    editor.editSecondType_barrier = static_cast<EditSecondBarrierType>(tool);
}

// A shoe box is drawn holding its bear.
void Element_Barrier::AdjustPreview(Node& preview) {
    if (auto* shoeBox = preview.Get<ShoeBox>()) {
        shoeBox->HasBear = true;
        shoeBox->UpdateElementSprite();
    }
}

// --- Large elements -----------------------------------------------------------------------------------------------

void Element_Large::Awake() {
    Super::Awake();
    if (LEMgr* editor = LEMgr::Instance()) editor->editSecondType_large = EditSecondLargeType::None;
    CloseLayerPanels();
}

void Element_Large::SetTypeAndCreateSprite(LargeElementType type) {
    GetNode().SetName(EnumName(type));
    largeType = type;
    CreateSprite(NamePrefab::GetPrefabFullPath(type));
}

const std::vector<PaletteEntryRow>& Element_Large::Rows() const {
    static const std::vector<PaletteEntryRow> rows{
        Row(L::BottleBox, LT::MilkBasket, "ThirdAreaLargeMilkBasket"),
        Row(L::ExplodeUmbrella4, LT::ExplodeUmbrella, "ThirdAreaLargeExplodeUmbrella"),
        Row(L::WoodColumn, LT::TapeMeasure, "ThirdAreaLargeTapeMeasure"),
        Row(L::IceCrusher, LT::IceCrusher, "ThirdAreaLargeIceCrusher"),
        Row(L::BigFishTank, LT::BigFishTank, "ThirdAreaLargeBigFishTank"),
        Row(L::CakeBomb, LT::TNT, "ThirdAreaLargeTNT"),
        Row(L::SafeBox1, L::SafeBox5, LT::SafeBox, "ThirdAreaLargeSafeBox"),
        Row(L::OilBox, LT::BalloonBox, "ThirdAreaLargeBalloonBox"),
        Row(L::CatBox1, L::CatBox5, LT::SnowMan, "ThirdAreaLargeCatBox"),
        Row(L::MidCandy2, LT::MidCandy, "ThirdAreaLargeMidCandy"),
        Row(L::BigCandy4, LT::BigGummy, "ThirdAreaLargeBigGummy"),
        Row(L::BirdNest, LT::Incubator, "ThirdAreaLargeIncubator"),
        Row(L::NeonLight, LT::NeonLight, "ThirdAreaLargeNeonLight"),
        Row(L::GopherBox, LT::GopherBox, "ThirdAreaLargeGopherBox"),
        Row(L::StoneColumn, LT::StoneColumn, "ThirdAreaLargeStoneColumn"),
        Row(L::Train, LT::Train, "ThirdAreaLargeTrain"),
        Row(L::ShootingTargetBox, LT::ShootingTargetBox, "ThirdAreaLargeShootingTarget"),
        Row(L::PunchBox, LT::PunchBox, "ThirdAreaLargePunchBox"),
    };
    return rows;
}

int Element_Large::RecordedTool(const LEMgr& editor) const { return static_cast<int>(editor.editSecondType_large); }
void Element_Large::WriteTool(LEMgr& editor, int tool) const {
    editor.editSecondType_large = static_cast<EditSecondLargeType>(tool);
}

void Element_Large::AdjustPreview(Node& preview) {
    Node* root = PreviewRoot();
    if (!root) return;
    switch (largeType) {
        // A column's body is eleven cells long and would fill the list: its head stands for it.
        case L::WoodColumn:
        case L::StoneColumn:
        case L::IceCrusher:
            Enlarge(*root, preview);
            HideColumnBody(preview);
            break;
        // A cat box shows its look only once play sets its layers: the entry shows the tied box.
        case L::CatBox5:
            if (Node* look = preview.Find("root/Shake/Layer5")) look->SetActive(true);
            break;
        // The engine facing down; our train keeps its four engines under the head.
        case L::Train:
            if (Node* head = preview.FindDeep("train_head_down")) head->SetActive(true);
            if (Node* engine = preview.Find("train_head/mask/inner/down")) engine->SetActive(true);
            root->SetLocalScale(root->LocalScale() * 2.0f);
            break;
        case L::PunchBox:
            preview.SetLocalPosition({0.0f, -0.5f, 0.0f});
            break;
        default:
            break;
    }
}

// --- Tile layers --------------------------------------------------------------------------------------------------

void Element_Ground::SetTypeAndCreateSprite(GroundType type) {
    GetNode().SetName(EnumName(type));
    groundType = type;
    CreateSprite(NamePrefab::GetPrefabFullPath(type));
}

const std::vector<PaletteEntryRow>& Element_Ground::Rows() const {
    using G = GroundType;
    using GT = EditSecondGroundType;
    static const std::vector<PaletteEntryRow> rows{
        Row(G::None, GT::None),
        Row(G::Blanket1, G::Blanket2, GT::Glass, "ThirdAreaGroundGlass"),
        Row(G::Carpet, GT::Carpet),
        Row(G::ZhaoPian, GT::ZhaoPian, "ThirdAreaGroundPhoto"),
        Row(G::Paper, GT::Origami, "ThirdAreaGroundOrigami"),
        Row(G::FlowerFloor, GT::LuckyCloverLeaf),
    };
    return rows;
}

int Element_Ground::RecordedTool(const LEMgr& editor) const { return static_cast<int>(editor.editSecondType_ground); }
void Element_Ground::WriteTool(LEMgr& editor, int tool) const {
    editor.editSecondType_ground = static_cast<EditSecondGroundType>(tool);
}

// A paper is drawn still, at a quarter of its size.
void Element_Ground::AdjustPreview(Node& preview) {
    if (groundType != GroundType::Paper) return;
    if (auto* element = preview.Get<ElementSprite>()) element->SetEnabled(false);
    preview.SetLocalScale({0.25f, 0.25f, 1.0f});
}

void Element_Surround::SetTypeAndCreateSprite(SurroundType type) {
    GetNode().SetName(EnumName(type));
    surroundType = type;
    CreateSprite(NamePrefab::GetPrefabFullPath(type));
}

const std::vector<PaletteEntryRow>& Element_Surround::Rows() const {
    static const std::vector<PaletteEntryRow> rows{
        Row(SurroundType::None, EditSecondSurroundType::None),
        Row(SurroundType::IceCube1, EditSecondSurroundType::IceCube, "ThirdAreaSurroundIceCube"),
    };
    return rows;
}

int Element_Surround::RecordedTool(const LEMgr& editor) const {
    return static_cast<int>(editor.editSecondType_surround);
}
void Element_Surround::WriteTool(LEMgr& editor, int tool) const {
    editor.editSecondType_surround = static_cast<EditSecondSurroundType>(tool);
}

void Element_Cover::SetTypeAndCreateSprite(CoverType type) {
    GetNode().SetName(EnumName(type));
    coverType = type;
    CreateSprite(NamePrefab::GetPrefabFullPath(type));
}

const std::vector<PaletteEntryRow>& Element_Cover::Rows() const {
    static const std::vector<PaletteEntryRow> rows{
        Row(CoverType::None, EditSecondCoverType::None),
        Row(CoverType::ChainLock1, EditSecondCoverType::ChainLock, "ThirdAreaCoverChainLock"),
        Row(CoverType::TinCan1, EditSecondCoverType::TinCan, "ThirdAreaCoverTinCan"),
    };
    return rows;
}

int Element_Cover::RecordedTool(const LEMgr& editor) const { return static_cast<int>(editor.editSecondType_cover); }
void Element_Cover::WriteTool(LEMgr& editor, int tool) const {
    editor.editSecondType_cover = static_cast<EditSecondCoverType>(tool);
}

void Element_Sky::SetTypeAndCreateSprite(SkyType type) {
    GetNode().SetName(EnumName(type));
    skyType = type;
    CreateSprite(NamePrefab::GetPrefabFullPath(type));
}

// The sky's empty entry records no tool: it only closes the sky's options.
const std::vector<PaletteEntryRow>& Element_Sky::Rows() const {
    static const std::vector<PaletteEntryRow> rows{
        Row(SkyType::Blinds, EditSecondSkyType::Blinds, "ThirdAreaSkyBlinds"),
        Row(SkyType::TableCloth, EditSecondSkyType::PicnicCloth, "ThirdAreaSkyPicnicCloth"),
        Row(SkyType::Cloud, EditSecondSkyType::CottonCandy, "ThirdAreaCottonCandy"),
        Row(SkyType::PuzzleMap, EditSecondSkyType::PuzzleMap, "ThirdAreaSkyPuzzleMap"),
    };
    return rows;
}

int Element_Sky::RecordedTool(const LEMgr& editor) const { return static_cast<int>(editor.editSecondType_sky); }
void Element_Sky::WriteTool(LEMgr& editor, int tool) const {
    editor.editSecondType_sky = static_cast<EditSecondSkyType>(tool);
}

void Element_Sky::AdjustPreview(Node& preview) {
    // A cloth in the list collects nothing: its goal's picture and count stay hidden.
    if (auto* cloth = preview.Get<TableCloth>()) {
        cloth->HideLeaf_Edit();
        if (SpriteRenderer* icon = cloth->collectTypeSprite.Get()) icon->GetNode().SetActive(false);
        if (Label* count = cloth->collectCountText.Get()) count->GetNode().SetActive(false);
    }
    // A puzzle map draws its cells only over an area of the board: the entry shows the editor's empty place.
    if (auto* puzzle = preview.Get<PuzzleMap>())
        if (Node* place = puzzle->editorSprite.Get()) place->SetActive(true);
}

void Element_Append::SetTypeAndCreateSprite(AppendType type) {
    GetNode().SetName(EnumName(type));
    appendType = type;
    CreateSprite(NamePrefab::GetPrefabFullPath(type));
}

// Every append kind is its own choice.
const std::vector<PaletteEntryRow>& Element_Append::Rows() const {
    static const std::vector<PaletteEntryRow> rows{
        Row(AppendType::None, AppendType::Bubble, 0),
    };
    return rows;
}

int Element_Append::RecordedTool(const LEMgr& editor) const {
    return static_cast<int>(editor.currentSelect_appendType);
}
void Element_Append::WriteTool(LEMgr& editor, int) const { editor.currentSelect_appendType = appendType; }

// --- The lists ----------------------------------------------------------------------------------------------------

void SecondAreaListPanel::Awake() {
    Super::Awake();
    MakeEntries();
}

Node* SecondAreaListPanel::CopyEntry() {
    Node* source = CloneNode();
    if (!source || !source->Parent()) return nullptr;
    Node& copy = GetWorld().Instantiate(*source, source->Parent());
    copy.SetActive(true);
    entries_.emplace_back(copy);
    return &copy;
}

void SecondAreaElementPanel::MakeEntries() {
    int made = 0;
    for (FlexElementType kind :
         {F::Jewel_Random,   F::Jewel_Red,    F::Rozuz1,       F::Bird,   F::Diamand1,  F::Lamp2,      F::SpecialBox,
          F::PhoneCall_Open, F::RingBox1,     F::FlowerPot2,   F::Ghost,  F::NutFruit2, F::None,       F::None,
          F::Cookie3,        F::Candlestick3, F::CrossCarpet5, F::Locket, F::Coin,      F::CloudSpawn, F::None}) {
        if (Node* entry = CopyEntry())
            if (auto* element = entry->Get<Element_Ele>()) element->SetTypeAndCreateSprite(kind);
        // The special entry comes third, right after the red jewel.
        if (++made == 2)
            if (Node* entry = CopyEntry())
                if (auto* element = entry->Get<Element_Ele>())
                    element->SetTypeAndCreateSprite(F::None, SpecialElementType::SpecialRow);
    }
}

void SecondAreaBarrierPanel::MakeEntries() {
    for (BarrierElementType kind : {B::Random, B::WoodBox1, B::PhotoSpawn, B::ShoeBox1, B::StoneCat1, B::DiskRack,
                                    B::ColorBoxBlue1, B::BedTable1, B::BowTie5, B::CandySpawn, B::PizzaSpawn1, B::None,
                                    B::None, B::SodaSpawn, B::FlowerSpawn, B::PaintBottle, B::None})
        if (Node* entry = CopyEntry())
            if (auto* barrier = entry->Get<Element_Barrier>()) barrier->SetTypeAndCreateSprite_Eidt(kind);
}

void SecondAreaLargePanel::MakeEntries() {
    for (LargeElementType kind : {L::WoodColumn, L::BottleBox, L::OilBox, L::CatBox5, L::SafeBox5, L::BigCandy4,
                                  L::MidCandy2, L::NeonLight, L::CakeBomb, L::BirdNest, L::IceCrusher, L::GopherBox,
                                  L::None, L::None, L::StoneColumn, L::Train, L::ShootingTargetBox, L::None})
        if (Node* entry = CopyEntry())
            if (auto* large = entry->Get<Element_Large>()) large->SetTypeAndCreateSprite(kind);
}

void SecondAreaGroundPanel::MakeEntries() {
    using G = GroundType;
    for (GroundType kind : {G::None, G::Blanket2, G::FlowerFloor, G::Carpet, G::None, G::None, G::Paper})
        if (Node* entry = CopyEntry())
            if (auto* ground = entry->Get<Element_Ground>()) ground->SetTypeAndCreateSprite(kind);
}

void SecondAreaSurroundPanel::MakeEntries() {
    for (SurroundType kind : {SurroundType::None, SurroundType::None, SurroundType::IceCube1})
        if (Node* entry = CopyEntry())
            if (auto* surround = entry->Get<Element_Surround>()) surround->SetTypeAndCreateSprite(kind);
}

void SecondAreaCoverPanel::MakeEntries() {
    for (CoverType kind : {CoverType::None, CoverType::None, CoverType::ChainLock1})
        if (Node* entry = CopyEntry())
            if (auto* cover = entry->Get<Element_Cover>()) cover->SetTypeAndCreateSprite(kind);
}

void SecondAreaSkyPanel::MakeEntries() {
    using S = SkyType;
    for (SkyType kind : {S::None, S::Cloud, S::Blinds, S::PuzzleMap, S::TableCloth, S::None, S::None})
        if (Node* entry = CopyEntry())
            if (auto* sky = entry->Get<Element_Sky>()) sky->SetTypeAndCreateSprite(kind);
}

void SecondAreaAppendPanel::MakeEntries() {
    for (AppendType kind : {AppendType::None, AppendType::Bubble})
        if (Node* entry = CopyEntry())
            if (auto* append = entry->Get<Element_Append>()) append->SetTypeAndCreateSprite(kind);
}

}  // namespace vr
