// The level editor's tool palette: the fourteen family toggles of its first area, each showing one second-area
// panel and recording the family in the editor manager, and the six layer buttons that hide or show one layer of
// every grid cell. It also finds the third-area option panels by name for the lists and tool rows under it.
#pragma once
#include "core/BaseMono.h"
#include "editor/EditorTypes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"

#include <string_view>

namespace vr {

class LEMainPanel : public BaseMono {
    VR_COMPONENT(LEMainPanel, BaseMono)
public:
    Ref<Toggle> firstArea_TerrainToggle;
    Ref<Toggle> firstArea_ObstructToggle;
    Ref<Toggle> firstArea_ProtalToggle;
    Ref<Toggle> firstArea_ConveyorToggle;
    Ref<Toggle> firstArea_BigChessboardConfigToggle;
    Ref<Toggle> firstArea_ElementToggle;
    Ref<Toggle> firstArea_BarrierToggle;
    Ref<Toggle> firstArea_LargeToggle;
    Ref<Toggle> firstArea_CommonDeletToggle;
    Ref<Toggle> firstArea_GroundToggle;
    Ref<Toggle> firstArea_SurroundToggle;
    Ref<Toggle> firstArea_CoverToggle;
    Ref<Toggle> firstArea_SkyToggle;
    Ref<Toggle> firstArea_AppendToggle;
    Ref<Node> secondArea_TerrainPanel;
    Ref<Node> secondArea_ObstructPanel;
    Ref<Node> secondArea_PortalPanel;
    Ref<Node> secondArea_ConveyorPanel;
    Ref<Node> secondArea_BigChessboardConfigPanel;
    Ref<Node> secondArea_ElementPanel;
    Ref<Node> secondArea_BarrierPanel;
    Ref<Node> secondArea_LargePanel;
    Ref<Node> secondArea_GroundPanel;
    Ref<Node> secondArea_SurroundPanel;
    Ref<Node> secondArea_CoverPanel;
    Ref<Node> secondArea_SkyPanel;
    Ref<Node> secondArea_AppendPanel;
    Ref<Button> groundLayerBtn;
    Ref<Button> flexLayerBtn;
    Ref<Button> surroundLayerBtn;
    Ref<Button> coverLayerBtn;
    Ref<Button> skyLayerBtn;
    Ref<Button> specialLayerBtn;
    // The parent of every third-area option panel, each named as its panel.
    Ref<Node> thirdArea;
    VR_FIELDS(firstArea_TerrainToggle, firstArea_ObstructToggle, firstArea_ProtalToggle, firstArea_ConveyorToggle,
              firstArea_BigChessboardConfigToggle, firstArea_ElementToggle, firstArea_BarrierToggle,
              firstArea_LargeToggle, firstArea_CommonDeletToggle, firstArea_GroundToggle, firstArea_SurroundToggle,
              firstArea_CoverToggle, firstArea_SkyToggle, firstArea_AppendToggle, secondArea_TerrainPanel,
              secondArea_ObstructPanel, secondArea_PortalPanel, secondArea_ConveyorPanel,
              secondArea_BigChessboardConfigPanel, secondArea_ElementPanel, secondArea_BarrierPanel,
              secondArea_LargePanel, secondArea_GroundPanel, secondArea_SurroundPanel, secondArea_CoverPanel,
              secondArea_SkyPanel, secondArea_AppendPanel, groundLayerBtn, flexLayerBtn, surroundLayerBtn,
              coverLayerBtn, skyLayerBtn, specialLayerBtn, thirdArea)

public:
    // The palette that holds the node, or null.
    static LEMainPanel* Of(const Node& node);
    // The third-area option panel of that name, or null when the palette has none.
    Node* ThirdPanel(std::string_view name) const;
    // Shows or hides the named option panel; a name the palette lacks is skipped.
    void SetThirdPanelShown(std::string_view name, bool shown) const;

    // A family toggle with what it shows, and a layer button with the layer it names (the tables are in the .cpp).
    struct Family;
    struct LayerButton;

protected:
    // Makes the option panels of the table under the third area, before anything looks them up.
    void Awake() override;
    void Start() override;

private:
    void OnFirstAreaToggle(const Family& family, bool on);
    void OnLayerBtn(const LayerButton& layer);
    void HideAllSecondPanels();
};

}  // namespace vr
