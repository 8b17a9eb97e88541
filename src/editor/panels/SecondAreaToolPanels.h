// The palette's rows of sub-tools: the terrain tools, the wall sides, the portal, conveyor and big-board tools.
// Toggle k of a row stands for value k of its tool; choosing one writes it into the editor manager, and some tools
// open an option panel. A row shown again switches on the toggle of the tool recorded before.
#pragma once
#include "core/BaseMono.h"
#include "editor/EditorTypes.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Toggle.h"

#include <vector>

namespace vr {

class LEMgr;

class SubToolPanel : public BaseMono {
    VR_COMPONENT(SubToolPanel, BaseMono)
public:
    std::vector<Ref<Toggle>> editToggleList;
    VR_FIELDS(editToggleList)

protected:
    // How many toggles are wired, the one switched on at start (none when negative) and the tool recorded now
    // (none when negative, or with no manager).
    virtual int WiredCount() const = 0;
    virtual int DefaultToggle() const { return 0; }
    virtual int RecordedTool(const LEMgr& editor) const = 0;
    // Writes tool k, which a toggle turning on chose.
    virtual void Write(LEMgr& editor, int k) const = 0;
    // Runs after a toggle changed either way: the rows with option panels close them and open the chosen one's.
    virtual void AfterToggle(int /*k*/, bool /*on*/) {}
    // Whether the row re-selects its tool when shown and clears its toggles when hidden.
    virtual bool RestoresOnShow() const { return true; }
    virtual void HideOptions() {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void SetShown(const Ref<Node>& node, bool shown);

private:
    void OnToggle(int k, bool on);
};

class SecondAreaTerrainPanel : public SubToolPanel {
    VR_COMPONENT(SecondAreaTerrainPanel, SubToolPanel)
public:
    // Chooses the entrance group to add cells to, by its position.
    Ref<Dropdown> addGroupDropdown;
    Ref<Node> thirdArea_terrain_entrancePanel;
    Ref<Node> thirdArea_terrain_hatPanel;
    Ref<Node> thirdArea_terrain_directPanel;
    VR_FIELDS(addGroupDropdown, thirdArea_terrain_entrancePanel, thirdArea_terrain_hatPanel,
              thirdArea_terrain_directPanel)

protected:
    int WiredCount() const override { return 9; }
    int DefaultToggle() const override { return static_cast<int>(EditSecondTerrainType::Normal); }
    int RecordedTool(const LEMgr& editor) const override;
    void Write(LEMgr& editor, int k) const override;
    void AfterToggle(int k, bool on) override;
    void HideOptions() override;
    void Start() override;

private:
    void OnGroupChosen(int position);
};

class SecondAreaObstructPanel : public SubToolPanel {
    VR_COMPONENT(SecondAreaObstructPanel, SubToolPanel)
protected:
    int WiredCount() const override { return 6; }
    int DefaultToggle() const override { return -1; }
    int RecordedTool(const LEMgr& editor) const override;
    void Write(LEMgr& editor, int k) const override;
    // The wall row keeps whatever toggle the scene shows: choosing the wall family sets all four sides anyway.
    bool RestoresOnShow() const override { return false; }
};

class SecondAreaPortalPanel : public SubToolPanel {
    VR_COMPONENT(SecondAreaPortalPanel, SubToolPanel)
protected:
    int WiredCount() const override { return 2; }
    int RecordedTool(const LEMgr& editor) const override;
    void Write(LEMgr& editor, int k) const override;
};

class SecondAreaConveyorPanel : public SubToolPanel {
    VR_COMPONENT(SecondAreaConveyorPanel, SubToolPanel)
protected:
    int WiredCount() const override { return 3; }
    int RecordedTool(const LEMgr& editor) const override;
    void Write(LEMgr& editor, int k) const override;
};

class SecondAreaBigChessboardPanel : public SubToolPanel {
    VR_COMPONENT(SecondAreaBigChessboardPanel, SubToolPanel)
public:
    // The board-size options.
    Ref<Node> thirdArea_bigChessboard_setPanel;
    VR_FIELDS(thirdArea_bigChessboard_setPanel)

protected:
    int WiredCount() const override { return 3; }
    int RecordedTool(const LEMgr& editor) const override;
    void Write(LEMgr& editor, int k) const override;
    void AfterToggle(int k, bool on) override;
    void HideOptions() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // While the designer has not switched them on for good, the screen numbers and scrolling come with this row.
    static void ShowBoardAids(bool shown);
};

}  // namespace vr
