/*
 * Fills the palette's second-area lists with one entry per kind and lets a click on an entry
 * choose the editor's tool. Each list panel copies a template entry on Awake and gives each copy
 * its kind, which names the node and starts loading a preview. The shared PaletteEntry fits that
 * preview into the entry's box and handles clicks: it closes the family's option panels, records
 * the tool in the editor manager and opens that tool's panel. The families differ only in the kind
 * they hold, their table of panels, the manager field they use and their touch-ups to the preview.
 */
#include "editor/panels/SecondAreaLists.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "core/AssetQueue.h"
#include "core/BoardKinds.h"
#include "core/DelayCallU.h"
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

// The tool of the family (Tool, a sub-tool enum) that the kind's row names for the palette; none when the kind has
// no row or its row names no tool.
template <typename Tool, typename E>
std::optional<int> ToolOfKind(E kind) {
    // The link from kind to tool is text: the row's palette word must equal the name of an
    // enumerator of Tool. A word that does not parse gives no tool, just like an empty one, so
    // renaming an enumerator quietly cuts the link.
    const BoardKind* row = BoardKinds::Find(kind);
    if (!row || row->palette.empty()) return std::nullopt;
    const std::optional<Tool> tool = EnumParse<Tool>(row->palette);
    if (!tool) return std::nullopt;
    return static_cast<int>(*tool);
}

PaletteToolPanel Opens(auto tool, std::string_view panel) { return {static_cast<int>(tool), panel}; }

// The preview of a large kind drawn at twice the entry's scale, standing on the entry's middle.
void Enlarge(Node& root, Node& preview) {
    // The scale is multiplied, not set, so this suits one preview per entry, which is what the
    // lists make. FitPreview runs later and still holds the result to the box: with an entry scale
    // of 1, a drawing of 30 grows to 60 and stays, while one of 50 grows to 100 and is cut back to
    // 74.
    root.SetLocalScale(root.LocalScale() * 2.0f);
    preview.SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void SetLayerOfTree(Node& node, int layer) {
    // The whole tree is walked because the layer is set node by node here.
    node.SetLayer(layer);
    for (const auto& child : node.Children()) SetLayerOfTree(*child, layer);
}

// The part of a drawing that shows: a sprite mask of no picture drawn around it (a blind's body runs the length of
// the longest strip, its mask one cell) cuts it to the mask's rectangle. Empty where nothing of it shows.
Rect ShownBounds(const Renderable& part, const Node& preview) {
    Rect bounds = part.WorldBounds();
    // Only a part that asks to be shown inside a mask is cut; others count with their full bounds.
    if (part.maskInteraction != MaskInteraction::VisibleInside) return bounds;
    // Climbs from the part up to the preview's own node and no further, so a mask around the
    // palette list itself does not count. The nearest fitting mask decides.
    for (const Node* node = &part.GetNode(); node; node = node == &preview ? nullptr : node->Parent()) {
        const auto* mask = node->Get<SpriteMask>();
        // Masks with a picture or without a size give no rectangle to cut by, so the climb goes on
        // past them.
        if (!mask || !mask->picture.empty() || mask->size == glm::vec2(0.0f)) continue;
        // The pivot is a fraction of the size: a mask one unit wide with pivot 0.5 runs from -0.5
        // to 0.5.
        const Rect local = Rect::FromCorner(-mask->pivot * mask->size, mask->size);
        const glm::mat4& world = node->WorldMatrix();
        const glm::vec2 a = glm::vec2(world * glm::vec4(local.min, 0.0f, 1.0f));
        const glm::vec2 b = glm::vec2(world * glm::vec4(local.max, 0.0f, 1.0f));
        // The corners are sorted again because a negative scale swaps them. A part from 0 to 11
        // under a mask from -0.5 to 0.5 keeps 0 to 0.5. Where the two do not meet, the minimum
        // passes the maximum and the size turns negative, which FitPreview skips. Two opposite
        // corners describe the mask only while it is turned by quarter turns or not at all.
        return {glm::max(bounds.min, glm::min(a, b)), glm::min(bounds.max, glm::max(a, b))};
    }
    return bounds;
}

void HideColumnBody(Node& preview) {
    // Only a column component on the preview's top node is handled; a preview without one passes
    // unchanged.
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
    // Without an editor to hold the asset, or a child named Root to hang it on, the entry stays
    // without a picture but can still be clicked.
    LEMgr* editor = LEMgr::Instance();
    Node* root = PreviewRoot();
    if (!editor || !root) return;
    // A preview still on its way when the kind changes is dropped when it arrives.
    const uint32_t draw = ++drawn_;
    // The entry may be destroyed while its asset loads, so the callback holds a Ref and asks it
    // again instead of keeping a bare pointer.
    Ref<PaletteEntry> self(this);
    AssetUEx::Instantiate(*editor, address, root, InstanceCallback([self, draw](const std::string&, Node* made) {
        if (!made) return;
        PaletteEntry* entry = self.Get();
        if (!entry || entry->drawn_ != draw) {
            // The instance already hangs in the scene, so it has to be destroyed and not just
            // ignored. Its own world is used because the entry may be gone.
            made->GetWorld().Destroy(*made);
            return;
        }
        // Pieces drawn in a layer of their own (the sky's) would be drawn by the board's camera: the preview is
        // drawn with the palette.
        SetLayerOfTree(*made, entry->GetNode().Layer());
        // Touch-ups come before the fit, since they change the scale and the visible parts that
        // the fit measures.
        entry->AdjustPreview(*made);
        if (entry->FitPreview(*made)) return;
        // A template already loaded (the kind stands on the board) answers inside the list's making, before its
        // parts have measured themselves: the fit waits for the next frame.
        const Ref<Node> preview(*made);
        DelayCallU::DelayCall(&entry->GetNode(), 0.0f, [self, preview, draw] {
            // In the meantime the entry or the preview may have been destroyed, or a newer drawing
            // started, so all three are checked again. This is the last try: its result is not
            // used.
            PaletteEntry* later = self.Get();
            Node* shown = preview.Get();
            if (later && shown && later->drawn_ == draw) later->FitPreview(*shown);
        });
    }));
}

// Shrinks the preview to the entry's box, when it is larger, and centres what it draws there.
bool PaletteEntry::FitPreview(Node& preview) {
    // Joins the visible bounds of the preview's parts in world space. The flag is needed because
    // an empty Rect taken into the union would pull it towards its default corners.
    bool any = false;
    Rect drawn;
    for (const Renderable* part : preview.GetAllInChildren<Renderable>()) {
        const Rect bounds = ShownBounds(*part, preview);
        // Parts with no area are left out: those not measured yet and those fully cut away by
        // their mask.
        if (bounds.Size().x <= 0.0f || bounds.Size().y <= 0.0f) continue;
        drawn = any ? Rect{glm::min(drawn.min, bounds.min), glm::max(drawn.max, bounds.max)} : bounds;
        any = true;
    }
    // Nothing has been changed up to here, so a caller told false can simply call again later.
    if (!any) return false;
    // The length of the matrix's first column is the entry's horizontal world scale. It turns the
    // room from design pixels into the world units the bounds are measured in.
    const float entryScale = glm::length(glm::vec3(GetNode().WorldMatrix()[0]));
    const float room = kPreviewRoom * entryScale;
    const float largest = std::max(drawn.Size().x, drawn.Size().y);
    // The larger side decides, so proportions are kept, and small drawings are not enlarged. At an
    // entry scale of 1, a drawing of 148 by 100 gets 74 / 148 = 0.5.
    const float shrink = largest > room ? room / largest : 1.0f;
    const glm::vec2 origin(preview.WorldPosition());
    preview.SetLocalScale(preview.LocalScale() * shrink);
    // Scaling happens around the preview's origin, not around the middle of the drawing, so the
    // new middle is worked out instead of measured again. With the origin at 10, the middle at 30
    // and a shrink of 0.5, it lands at 10 + 20 * 0.5 = 20.
    const glm::vec2 centre = origin + (drawn.Center() - origin) * shrink;
    const glm::vec2 target(GetNode().WorldPosition());
    // Moves by the distance between the two middles, so a drawing whose pivot is off-centre still
    // sits in the middle of the entry. The depth is left alone.
    preview.SetWorldPosition(preview.WorldPosition() + glm::vec3(target - centre, 0.0f));
    return true;
}

void PaletteEntry::CloseLayerPanels() const {
    const LEMainPanel* palette = LEMainPanel::Of(GetNode());
    if (!palette) return;
    // Which panel is open is not remembered anywhere in the entry, so the whole table of the
    // family is closed.
    for (const PaletteToolPanel& opens : Panels()) palette->SetThirdPanelShown(opens.panel, false);
}

void PaletteEntry::ShowPanelOf(int tool) const {
    const LEMainPanel* palette = LEMainPanel::Of(GetNode());
    if (!palette) return;
    // The first row with the tool wins, so a tool should stand in a table once. A tool without a
    // row opens nothing, which is normal for kinds that have no options.
    for (const PaletteToolPanel& opens : Panels())
        if (opens.tool == tool) {
            palette->SetThirdPanelShown(opens.panel, true);
            return;
        }
}

void PaletteEntry::Start() {
    Super::Start();
    // The toggle is expected on the entry's own node. The kind is read at the click, not here, so
    // it may be set before or after Start.
    if (Toggle* toggle = GetNode().Get<Toggle>())
        toggle->AddListener(OwnedCallback<bool>(*this, [this](bool on) { OnChosen(on); }));
}

void PaletteEntry::OnChosen(bool on) {
    // The entry being left does nothing; the one being entered clears up for both.
    if (!on) return;
    // Closing comes first: done after ShowPanelOf, it would hide the panel just opened.
    CloseLayerPanels();
    LEMgr* editor = LEMgr::Instance();
    // With no tool for the kind, the tool recorded earlier stays in force and only the panels are
    // closed.
    if (const std::optional<int> tool = ChosenTool(); tool && editor) {
        WriteTool(*editor, *tool);
        ShowPanelOf(*tool);
    }
    // Sent after the tool is written, so that listeners reading the manager find the new choice.
    // It is sent even when the kind has no tool.
    if (RefreshesTargetAreas()) ObserverMgr::Notify("LevelEditlayer_UpdateTargetArea");
}

// Shown with its list: the option panel of the tool the layer has recorded opens again.
void PaletteEntry::OnEnable() {
    Super::OnEnable();
    const LEMgr* editor = LEMgr::Instance();
    if (!FollowsListShown() || !editor) return;
    // The tool comes from the manager and not from this entry's kind, so each entry of a list asks
    // for the same panel, and an entry whose kind is not set yet gives the right answer too.
    ShowPanelOf(RecordedTool(*editor));
}

void PaletteEntry::OnDisable() {
    if (FollowsListShown()) CloseLayerPanels();
    Super::OnDisable();
}

// --- Main elements ------------------------------------------------------------------------------------------------

void Element_Ele::SetTypeAndCreateSprite(FlexElementType flex, SpecialElementType special) {
    flexType = flex;
    specialType = special;
    // When a special kind is given, it takes precedence over the main kind in the node's name, in
    // the prefab and in ChosenTool.
    GetNode().SetName(special != SpecialElementType::None ? EnumName(special) : EnumName(flex));
    CreateSprite(special != SpecialElementType::None ? NamePrefab::GetPrefabFullPath(special)
                                                     : NamePrefab::GetPrefabFullPath(flex));
}

// Only the main kind is reported, so the special entry, made with F::None, reports the value of
// None.
int64_t Element_Ele::KindValue() const { return static_cast<int64_t>(flexType); }

// The special entry stands for the specials, every other entry for its main kind.
std::optional<int> Element_Ele::ChosenTool() const {
    return specialType != SpecialElementType::None ? ToolOfKind<ET>(specialType) : ToolOfKind<ET>(flexType);
}

// The bubble machines and the snowdrifts have no entry: a list shown again re-opens their options all the same.
const std::vector<PaletteToolPanel>& Element_Ele::Panels() const {
    // Built once and shared by the entries of this family. The rows keep only a view of the
    // panel's name, so names must outlive the table, as these literals do.
    static const std::vector<PaletteToolPanel> panels{
        Opens(ET::Jewel, "ThirdAreaElementJewel"),
        Opens(ET::Special, "ThirdAreaElementSpecial"),
        Opens(ET::Rozuz, "ThirdAreaElementDonut"),
        Opens(ET::BubbleMachine, "ThirdAreaElementBubbleMachine"),
        Opens(ET::Snow, "ThirdAreaElementSnow"),
        Opens(ET::Biscuit, "ThirdAreaElementBiscuit"),
        Opens(ET::CrossCarpet, "ThirdAreaElementCrossCarpet"),
        Opens(ET::Lamp, "ThirdAreaElementLamp"),
        Opens(ET::LeafSpawn, "ThirdAreaElementLeafSpawn"),
        Opens(ET::Diamand1, "ThirdAreaElementDiamand"),
        Opens(ET::PhoneCall, "ThirdAreaElementPhoneCall"),
        Opens(ET::ClockworkBox, "ThirdAreaElementClockworkBox"),
        Opens(ET::RingBox, "ThirdAreaElementRingBox"),
        Opens(ET::NutFruit2, "ThirdAreaElementNutFruit"),
    };
    return panels;
}

// Tools travel through PaletteEntry as plain ints, so that one base class can serve enums of
// different types. A number has meaning only inside its own family: RecordedTool, WriteTool,
// ChosenTool and Panels must agree on the same enum.
int Element_Ele::RecordedTool(const LEMgr& editor) const { return static_cast<int>(editor.editSecondType_element); }
void Element_Ele::WriteTool(LEMgr& editor, int tool) const {
    editor.editSecondType_element = static_cast<EditSecondElementType>(tool);
}

// A ring box is drawn holding its ring.
void Element_Ele::AdjustPreview(Node& preview) {
    if (auto* ringBox = preview.Get<RingBox>()) {
        // The flag alone changes no picture; the sprite has to be updated after it is set.
        ringBox->HasRing = true;
        ringBox->UpdateElementSprite();
    }
}

// --- Barriers -----------------------------------------------------------------------------------------------------

void Element_Barrier::SetTypeAndCreateSprite_Eidt(BarrierElementType type) {
    GetNode().SetName(EnumName(type));
    barrierType = type;
    // The kind is stored before loading starts, because a template already loaded answers inside
    // this call.
    CreateSprite(NamePrefab::GetPrefabFullPath(type));
}

std::optional<int> Element_Barrier::ChosenTool() const { return ToolOfKind<BT>(barrierType); }

const std::vector<PaletteToolPanel>& Element_Barrier::Panels() const {
    // The rows are keyed by tool, not by the barrier kind in the list: WoodBox1 reaches a panel
    // only through the tool named by its row in the board kinds.
    static const std::vector<PaletteToolPanel> panels{
        Opens(BT::WoodBox, "ThirdAreaBarrierWoodBox"),
        Opens(BT::StoneCat, "ThirdAreaBarrierDogStatue"),
        Opens(BT::ShoeBox, "ThirdAreaBarrierBearBox"),
        Opens(BT::ColorBox, "ThirdAreaBarrierColorBox"),
        Opens(BT::BedsideTable, "ThirdAreaBarrierBedsideTable"),
        Opens(BT::MovingHamster, "ThirdAreaBarrierMovingHamster"),
        Opens(BT::BowTie, "ThirdAreaBarrierBowTie"),
        Opens(BT::DiskRack, "ThirdAreaBarrierKeyCabinet"),
        Opens(BT::TopHat, "ThirdAreaBarrierTopHat"),
        Opens(BT::PizzaSpawn, "ThirdAreaBarrierPizzaSpawn"),
    };
    return panels;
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
    // Each large entry that wakes clears the recorded tool, so a newly made list starts with none
    // chosen and its panels closed. The other families here have no such reset and keep what the
    // manager holds.
    if (LEMgr* editor = LEMgr::Instance()) editor->editSecondType_large = EditSecondLargeType::None;
    CloseLayerPanels();
}

void Element_Large::SetTypeAndCreateSprite(LargeElementType type) {
    GetNode().SetName(EnumName(type));
    // Must be set before CreateSprite: AdjustPreview switches on it, and for a loaded template
    // that happens before CreateSprite returns.
    largeType = type;
    CreateSprite(NamePrefab::GetPrefabFullPath(type));
}

std::optional<int> Element_Large::ChosenTool() const { return ToolOfKind<LT>(largeType); }

const std::vector<PaletteToolPanel>& Element_Large::Panels() const {
    static const std::vector<PaletteToolPanel> panels{
        Opens(LT::MilkBasket, "ThirdAreaLargeMilkBasket"),
        Opens(LT::ExplodeUmbrella, "ThirdAreaLargeExplodeUmbrella"),
        Opens(LT::TapeMeasure, "ThirdAreaLargeTapeMeasure"),
        Opens(LT::IceCrusher, "ThirdAreaLargeIceCrusher"),
        Opens(LT::BigFishTank, "ThirdAreaLargeBigFishTank"),
        Opens(LT::TNT, "ThirdAreaLargeTNT"),
        Opens(LT::SafeBox, "ThirdAreaLargeSafeBox"),
        Opens(LT::BalloonBox, "ThirdAreaLargeBalloonBox"),
        Opens(LT::SnowMan, "ThirdAreaLargeCatBox"),
        Opens(LT::MidCandy, "ThirdAreaLargeMidCandy"),
        Opens(LT::BigGummy, "ThirdAreaLargeBigGummy"),
        Opens(LT::Incubator, "ThirdAreaLargeIncubator"),
        Opens(LT::NeonLight, "ThirdAreaLargeNeonLight"),
        Opens(LT::GopherBox, "ThirdAreaLargeGopherBox"),
        Opens(LT::StoneColumn, "ThirdAreaLargeStoneColumn"),
        Opens(LT::Train, "ThirdAreaLargeTrain"),
        Opens(LT::ShootingTargetBox, "ThirdAreaLargeShootingTarget"),
        Opens(LT::PunchBox, "ThirdAreaLargePunchBox"),
    };
    return panels;
}

int Element_Large::RecordedTool(const LEMgr& editor) const { return static_cast<int>(editor.editSecondType_large); }
void Element_Large::WriteTool(LEMgr& editor, int tool) const {
    editor.editSecondType_large = static_cast<EditSecondLargeType>(tool);
}

void Element_Large::AdjustPreview(Node& preview) {
    // The root is needed for the scaling cases; without it no kind is touched up.
    Node* root = PreviewRoot();
    if (!root) return;
    switch (largeType) {
        // A column's body is eleven cells long and would fill the list: its head stands for it.
        case L::WoodColumn:
        case L::StoneColumn:
        case L::IceCrusher:
            // These three share one treatment: the entry's root is doubled, then the long body is
            // hidden so that the head remains.
            Enlarge(*root, preview);
            HideColumnBody(preview);
            break;
        // A cat box shows its look only once play sets its layers: the entry shows the tied box.
        case L::CatBox5:
            // The case matches CatBox5 exactly and turns on the layer with the same number;
            // another stage of the box would get no touch-up.
            if (Node* look = preview.Find("root/Shake/Layer5")) look->SetActive(true);
            break;
        // The engine facing down; our train keeps its four engines under the head.
        case L::Train:
            // The head is searched at any depth, while the engine is reached by a fixed path.
            // Either may be missing, and the scaling below still applies.
            if (Node* head = preview.FindDeep("train_head_down")) head->SetActive(true);
            if (Node* engine = preview.Find("train_head/mask/inner/down")) engine->SetActive(true);
            root->SetLocalScale(root->LocalScale() * 2.0f);
            break;
        case L::PunchBox:
            // Only a starting place: once FitPreview can measure the drawing, it centres it in the
            // box.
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
    // The ground kind is already stored here, as AdjustPreview compares it with Paper.
    CreateSprite(NamePrefab::GetPrefabFullPath(type));
}

std::optional<int> Element_Ground::ChosenTool() const { return ToolOfKind<EditSecondGroundType>(groundType); }

const std::vector<PaletteToolPanel>& Element_Ground::Panels() const {
    using GT = EditSecondGroundType;
    static const std::vector<PaletteToolPanel> panels{
        Opens(GT::Glass, "ThirdAreaGroundGlass"),
        Opens(GT::ZhaoPian, "ThirdAreaGroundPhoto"),
        Opens(GT::Origami, "ThirdAreaGroundOrigami"),
    };
    return panels;
}

int Element_Ground::RecordedTool(const LEMgr& editor) const { return static_cast<int>(editor.editSecondType_ground); }
void Element_Ground::WriteTool(LEMgr& editor, int tool) const {
    editor.editSecondType_ground = static_cast<EditSecondGroundType>(tool);
}

// A paper is drawn still, at a quarter of its size.
void Element_Ground::AdjustPreview(Node& preview) {
    if (groundType != GroundType::Paper) return;
    // The component is switched off but its node stays active, so the picture is still drawn.
    if (auto* element = preview.Get<ElementSprite>()) element->SetEnabled(false);
    // This sets the scale outright, and FitPreview then multiplies it: a shrink of 0.5 would leave
    // 0.125.
    preview.SetLocalScale({0.25f, 0.25f, 1.0f});
}

void Element_Surround::SetTypeAndCreateSprite(SurroundType type) {
    GetNode().SetName(EnumName(type));
    surroundType = type;
    CreateSprite(NamePrefab::GetPrefabFullPath(type));
}

std::optional<int> Element_Surround::ChosenTool() const { return ToolOfKind<EditSecondSurroundType>(surroundType); }

const std::vector<PaletteToolPanel>& Element_Surround::Panels() const {
    // Surround kinds whose tool is not listed here can still be chosen; they just open no panel.
    static const std::vector<PaletteToolPanel> panels{
        Opens(EditSecondSurroundType::IceCube, "ThirdAreaSurroundIceCube"),
    };
    return panels;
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

std::optional<int> Element_Cover::ChosenTool() const { return ToolOfKind<EditSecondCoverType>(coverType); }

const std::vector<PaletteToolPanel>& Element_Cover::Panels() const {
    static const std::vector<PaletteToolPanel> panels{
        Opens(EditSecondCoverType::ChainLock, "ThirdAreaCoverChainLock"),
        Opens(EditSecondCoverType::TinCan, "ThirdAreaCoverTinCan"),
    };
    return panels;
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

// The sky's empty entry records no tool (its row names none): it only closes the sky's options.
std::optional<int> Element_Sky::ChosenTool() const { return ToolOfKind<EditSecondSkyType>(skyType); }

const std::vector<PaletteToolPanel>& Element_Sky::Panels() const {
    // These four are also the only panels the sky closes, so an option panel added for a sky tool
    // needs its row here both to open and to go away.
    static const std::vector<PaletteToolPanel> panels{
        Opens(EditSecondSkyType::Blinds, "ThirdAreaSkyBlinds"),
        Opens(EditSecondSkyType::PicnicCloth, "ThirdAreaSkyPicnicCloth"),
        Opens(EditSecondSkyType::CottonCandy, "ThirdAreaCottonCandy"),
        Opens(EditSecondSkyType::PuzzleMap, "ThirdAreaSkyPuzzleMap"),
    };
    return panels;
}

int Element_Sky::RecordedTool(const LEMgr& editor) const { return static_cast<int>(editor.editSecondType_sky); }
void Element_Sky::WriteTool(LEMgr& editor, int tool) const {
    editor.editSecondType_sky = static_cast<EditSecondSkyType>(tool);
}

void Element_Sky::AdjustPreview(Node& preview) {
    // A cloth in the list collects nothing: its goal's picture and count stay hidden.
    if (auto* cloth = preview.Get<TableCloth>()) {
        // The touch-ups go by the component found on the preview and not by skyType, so clouds,
        // blinds and empty entries pass through unchanged.
        cloth->HideLeaf_Edit();
        // The nodes of the icon and the count are switched off, which leaves the cloth's own
        // drawing in view.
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

// The append family has no tools: the kind itself is the choice, and it opens nothing.
std::optional<int> Element_Append::ChosenTool() const { return static_cast<int>(appendType); }

const std::vector<PaletteToolPanel>& Element_Append::Panels() const {
    // With an empty table, closing and showing panels become loops over nothing. It is static
    // because a reference to it is returned.
    static const std::vector<PaletteToolPanel> none;
    return none;
}

int Element_Append::RecordedTool(const LEMgr& editor) const {
    return static_cast<int>(editor.currentSelect_appendType);
}
// The number passed in is ignored, since ChosenTool made it from this same kind. As that tool is
// never empty, choosing the None entry really records None, unlike a kind without a tool in the
// other families.
void Element_Append::WriteTool(LEMgr& editor, int) const { editor.currentSelect_appendType = appendType; }

// --- The lists ----------------------------------------------------------------------------------------------------

void SecondAreaListPanel::Awake() {
    Super::Awake();
    // Runs once per panel, on waking; hiding and showing the list later makes no new entries.
    MakeEntries();
}

Node* SecondAreaListPanel::CopyEntry() {
    Node* source = CloneNode();
    // Without a template, or with one that has no parent to receive copies, no entry is made and
    // MakeEntries moves on to the next kind.
    if (!source || !source->Parent()) return nullptr;
    Node& copy = GetWorld().Instantiate(*source, source->Parent());
    // Switched on explicitly, so the copy shows even if the template it came from is hidden.
    copy.SetActive(true);
    // Recorded in the order of making and before the caller looks for its component, so a copy
    // lacking that component is kept here too.
    entries_.emplace_back(copy);
    return &copy;
}

void SecondAreaElementPanel::MakeEntries() {
    // Counts the kinds gone through, not the entries made, so the special entry's place in the
    // order does not depend on a copy having succeeded.
    int made = 0;
    // The order is the order in the list. The 21 kinds and the inserted special make 22 entries,
    // so Rozuz1, third here, is shown fourth. Adding a kind before Jewel_Red would put the special
    // after that new second kind instead.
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
    // None is handled like any other kind and takes a place of its own: the two in a row stand
    // twelfth and thirteenth, and removing them would move SodaSpawn up from fourteenth to
    // twelfth.
    for (BarrierElementType kind : {B::Random, B::WoodBox1, B::PhotoSpawn, B::ShoeBox1, B::StoneCat1, B::DiskRack,
                                    B::ColorBoxBlue1, B::BedTable1, B::BowTie5, B::CandySpawn, B::PizzaSpawn1, B::None,
                                    B::None, B::SodaSpawn, B::FlowerSpawn, B::PaintBottle, B::None})
        if (Node* entry = CopyEntry())
            if (auto* barrier = entry->Get<Element_Barrier>()) barrier->SetTypeAndCreateSprite_Eidt(kind);
}

void SecondAreaLargePanel::MakeEntries() {
    // The stage in a name matters: AdjustPreview knows CatBox5, not its other stages, so listing
    // another one would skip its touch-up. The same list holds the columns and the train that are
    // drawn enlarged.
    for (LargeElementType kind : {L::WoodColumn, L::BottleBox, L::OilBox, L::CatBox5, L::SafeBox5, L::BigCandy4,
                                  L::MidCandy2, L::NeonLight, L::CakeBomb, L::BirdNest, L::IceCrusher, L::GopherBox,
                                  L::None, L::None, L::StoneColumn, L::Train, L::ShootingTargetBox, L::None})
        if (Node* entry = CopyEntry())
            if (auto* large = entry->Get<Element_Large>()) large->SetTypeAndCreateSprite(kind);
}

void SecondAreaGroundPanel::MakeEntries() {
    using G = GroundType;
    // Four of the seven entries are None; Paper, the only kind here with a touch-up, comes last.
    for (GroundType kind : {G::None, G::Blanket2, G::FlowerFloor, G::Carpet, G::None, G::None, G::Paper})
        if (Node* entry = CopyEntry())
            if (auto* ground = entry->Get<Element_Ground>()) ground->SetTypeAndCreateSprite(kind);
}

void SecondAreaSurroundPanel::MakeEntries() {
    // The ice cube keeps the third place because the two None entries before it are made as well.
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
    // TableCloth and PuzzleMap get their touch-ups when their previews arrive, so nothing more is
    // needed here than the kind.
    for (SkyType kind : {S::None, S::Cloud, S::Blinds, S::PuzzleMap, S::TableCloth, S::None, S::None})
        if (Node* entry = CopyEntry())
            if (auto* sky = entry->Get<Element_Sky>()) sky->SetTypeAndCreateSprite(kind);
}

void SecondAreaAppendPanel::MakeEntries() {
    // The None entry is a real choice in this family: clicking it puts the append kind back to
    // None.
    for (AppendType kind : {AppendType::None, AppendType::Bubble})
        if (Node* entry = CopyEntry())
            if (auto* append = entry->Get<Element_Append>()) append->SetTypeAndCreateSprite(kind);
}

}  // namespace vr
