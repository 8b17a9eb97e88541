#include "editor/panels/LEMainPanel.h"

#include "core/ObserverMgr.h"
#include "editor/LEMgr.h"
#include "editor/panels/ThirdAreaPanels.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiScreen.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(LEMainPanel)

// A first-area toggle, the family it records and the second-area panel it shows (none for the delete tool).
struct LEMainPanel::Family {
    Ref<Toggle> LEMainPanel::*toggle;
    EditFirstType type;
    Ref<Node> LEMainPanel::*panel;
};

// A layer button, the manager's flag it flips and the layer it names to the grid.
struct LEMainPanel::LayerButton {
    Ref<Button> LEMainPanel::*button;
    bool* visible;
    EdityRefreshType layer;
};

namespace {

using P = LEMainPanel;

const std::array<P::Family, 14> kFamilies{{
    {&P::firstArea_TerrainToggle, EditFirstType::Terrain, &P::secondArea_TerrainPanel},
    {&P::firstArea_ObstructToggle, EditFirstType::Obstruct, &P::secondArea_ObstructPanel},
    {&P::firstArea_ProtalToggle, EditFirstType::Portal, &P::secondArea_PortalPanel},
    {&P::firstArea_ConveyorToggle, EditFirstType::Conveyor, &P::secondArea_ConveyorPanel},
    {&P::firstArea_BigChessboardConfigToggle, EditFirstType::BigChessboard, &P::secondArea_BigChessboardConfigPanel},
    {&P::firstArea_ElementToggle, EditFirstType::Element, &P::secondArea_ElementPanel},
    {&P::firstArea_BarrierToggle, EditFirstType::Barrier, &P::secondArea_BarrierPanel},
    {&P::firstArea_LargeToggle, EditFirstType::Large, &P::secondArea_LargePanel},
    {&P::firstArea_CommonDeletToggle, EditFirstType::Delete, nullptr},
    {&P::firstArea_GroundToggle, EditFirstType::Ground, &P::secondArea_GroundPanel},
    {&P::firstArea_SurroundToggle, EditFirstType::Surround, &P::secondArea_SurroundPanel},
    {&P::firstArea_CoverToggle, EditFirstType::Cover, &P::secondArea_CoverPanel},
    {&P::firstArea_SkyToggle, EditFirstType::Sky, &P::secondArea_SkyPanel},
    {&P::firstArea_AppendToggle, EditFirstType::Append, &P::secondArea_AppendPanel},
}};

// The panels a family switch hides, in this order. The moving-tile panel is the scene's alone: no family shows it.
const std::array<Ref<Node> P::*, 13> kManagedPanels{&P::secondArea_TerrainPanel,
                                                    &P::secondArea_ObstructPanel,
                                                    &P::secondArea_PortalPanel,
                                                    &P::secondArea_ConveyorPanel,
                                                    &P::secondArea_BigChessboardConfigPanel,
                                                    &P::secondArea_ElementPanel,
                                                    &P::secondArea_BarrierPanel,
                                                    &P::secondArea_LargePanel,
                                                    &P::secondArea_GroundPanel,
                                                    &P::secondArea_SurroundPanel,
                                                    &P::secondArea_CoverPanel,
                                                    &P::secondArea_SkyPanel,
                                                    &P::secondArea_AppendPanel};

const std::array<P::LayerButton, 6> kLayerButtons{{
    {&P::groundLayerBtn, &LESelection::isGroundLayerVisible, EdityRefreshType::Ground},
    {&P::flexLayerBtn, &LESelection::isFlexLayerVisible, EdityRefreshType::Flex},
    {&P::surroundLayerBtn, &LESelection::isSurroundLayerVisible, EdityRefreshType::Sourround},
    {&P::coverLayerBtn, &LESelection::isCoverLayerVisible, EdityRefreshType::Cover},
    {&P::skyLayerBtn, &LESelection::isSkyLayerVisible, EdityRefreshType::Sky},
    {&P::specialLayerBtn, &LESelection::isSpecialLayerVisible, EdityRefreshType::Special},
}};

constexpr glm::vec4 kShownColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kHiddenColor{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

LEMainPanel* LEMainPanel::Of(const Node& node) { return node.GetInParent<LEMainPanel>(); }

Node* LEMainPanel::ThirdPanel(std::string_view name) const {
    Node* holder = thirdArea.Get();
    if (!holder) return nullptr;
    for (const auto& child : holder->Children())
        if (child->Name() == name) return child.get();
    return nullptr;
}

void LEMainPanel::SetThirdPanelShown(std::string_view name, bool shown) const {
    if (Node* panel = ThirdPanel(name)) panel->SetActive(shown);
}

void LEMainPanel::Awake() {
    Super::Awake();
    if (Node* holder = thirdArea.Get()) ThirdAreaOptions::MakePanels(*holder);
}

void LEMainPanel::Start() {
    Super::Start();
    // A palette that reaches the screen's top edge keeps clear of a notch; one that sits lower has nothing to do.
    if (auto* rect = GetNode().Get<RectTransform>(); rect && rect->AnchorMax().y >= 1.0f)
        rect->SetOffsetMax({0.0f, UiScreen::SafeTopOffset()});
    for (const Family& family : kFamilies)
        if (Toggle* toggle = (this->*family.toggle).Get())
            toggle->AddListener(
                OwnedCallback<bool>(*this, [this, &family](bool on) { OnFirstAreaToggle(family, on); }));
    // The editor opens on the terrain tool, whatever the manager chose before; the scene may show its toggle on.
    if (Toggle* terrain = firstArea_TerrainToggle.Get()) {
        if (terrain->IsOn())
            OnFirstAreaToggle(kFamilies.front(), true);
        else
            terrain->SetIsOn(true);
    }
    // The flags outlive the scene, which the level switch loads again: a layer hidden before would stay hidden under
    // a white button while the grid draws it. Every visit starts with all layers shown.
    for (const LayerButton& layer : kLayerButtons) *layer.visible = true;
    for (const LayerButton& layer : kLayerButtons)
        if (Button* button = (this->*layer.button).Get())
            button->AddListener(OwnedCallback<>(*this, [this, &layer] { OnLayerBtn(layer); }));
}

void LEMainPanel::HideAllSecondPanels() {
    for (Ref<Node> P::*panel : kManagedPanels)
        if (Node* node = (this->*panel).Get()) node->SetActive(false);
}

void LEMainPanel::OnFirstAreaToggle(const Family& family, bool on) {
    if (!on) return;
    HideAllSecondPanels();
    if (family.panel)
        if (Node* panel = (this->*family.panel).Get()) panel->SetActive(true);
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    editor->editFirstType = family.type;
    // The wall tool starts on all four sides each time it is chosen.
    if (family.type == EditFirstType::Obstruct) editor->editSecondType_obstruct = EditSecondObstructType::All;
}

void LEMainPanel::OnLayerBtn(const LayerButton& layer) {
    *layer.visible = !*layer.visible;
    if (Button* button = (this->*layer.button).Get())
        if (Node* caption = button->GetNode().Find("Label"))
            if (auto* label = caption->Get<Label>()) label->color = *layer.visible ? kShownColor : kHiddenColor;
    ObserverMgr::Notify_Int("LevelEditlayer_SetElelementVisible", static_cast<int32_t>(layer.layer));
}

}  // namespace vr
