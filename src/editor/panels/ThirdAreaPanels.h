// The palette's third area: the options of the kind chosen in the second area, a panel per kind. Most panels are a
// row of toggles, toggle i choosing value i of one field of the editor's selection; they are made from one table
// (ThirdAreaOptions) at the palette's start. The panels here do more: drop-downs, typed values, a board size.
#pragma once
#include "core/BaseMono.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

#include <functional>
#include <string_view>
#include <vector>

namespace vr {

struct LESelection;

// A row of the option table: the panel's name, how its toggles read and write their field, how many there are,
// whether the toggle the panel opens with is taken as the choice at once, and what else the panel does.
struct ThirdAreaOption {
    std::string_view name;
    int count = 0;
    bool takesOnToggle = false;
    void (*write)(LESelection& selection, int value) = nullptr;
    int (*read)(const LESelection& selection) = nullptr;
    // The caption of toggle i: the member name of value i.
    std::string (*member)(int value) = nullptr;
    // Shows or hides the overlays of the kind while the panel is shown, when it has any.
    void (*showOverlays)(bool shown) = nullptr;
    // Runs after a toggle has chosen its value.
    void (*chosen)(int value) = nullptr;
    // The value written once the toggles are bound, when the panel starts on one of its own (negative: none).
    int startValue = -1;
};

// The option panels made from the table.
struct ThirdAreaOptions {
    static const std::vector<ThirdAreaOption>& Table();
    // The row of that name, or null.
    static const ThirdAreaOption* Find(std::string_view name);
    // The words a toggle shows for a member name: the editor's Chinese for the common ones, else the name.
    static std::string Caption(std::string_view member);
    // Makes a hidden panel of every row under the holder, named as its row, its toggles named as their members.
    static void MakePanels(Node& holder);
    static constexpr std::string_view kPanelTemplate = "Prefabs/LevelEditor/OptionPanel";
    static constexpr std::string_view kToggleTemplate = "Prefabs/LevelEditor/OptionToggle";
};

// A panel of the table: its toggles choose their values, once it has started.
class ThirdAreaFamilyPanel : public BaseMono {
    VR_COMPONENT(ThirdAreaFamilyPanel, BaseMono)
public:
    std::vector<Ref<Toggle>> editToggleList;
    VR_FIELDS(editToggleList)

public:
    // The row the panel was made from; set before it is first shown.
    const ThirdAreaOption* option = nullptr;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The colour box: a toggle per colour, and the wrappings (one to three) that the grid reads from the drop-down
// whenever it places or redraws a colour box.
class ThirdAreaBarrierColorBox : public BaseMono {
    VR_COMPONENT(ThirdAreaBarrierColorBox, BaseMono)
public:
    std::vector<Ref<Toggle>> editToggleList;
    // One to three wrappings, as entries 0 to 2.
    Ref<Dropdown> dropdown;
    VR_FIELDS(editToggleList, dropdown)

protected:
    void Start() override;

private:
    void Choose(int k);
};

// The bubble machine: its colour or its target tools, and how many bubbles a new machine makes.
class ThirdAreaElementBubbleMachine : public BaseMono {
    VR_COMPONENT(ThirdAreaElementBubbleMachine, BaseMono)
public:
    std::vector<Ref<Toggle>> editToggleList;
    Ref<TextInput> genBubbleCountInputField;
    VR_FIELDS(editToggleList, genBubbleCountInputField)

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Origami: add or delete, and the direction a new one unfolds.
class ThirdAreaGroundOrigami : public BaseMono {
    VR_COMPONENT(ThirdAreaGroundOrigami, BaseMono)
public:
    std::vector<Ref<Toggle>> editToggleList;
    Ref<Dropdown> directionDropDown;
    VR_FIELDS(editToggleList, directionDropDown)

protected:
    void Start() override;
};

// Photos: add or delete, the size and the direction of a new one.
class ThirdAreaGroundPhoto : public BaseMono {
    VR_COMPONENT(ThirdAreaGroundPhoto, BaseMono)
public:
    std::vector<Ref<Toggle>> editToggleList;
    Ref<Dropdown> sizeDropDown;
    Ref<Dropdown> directionDropDown;
    VR_FIELDS(editToggleList, sizeDropDown, directionDropDown)

protected:
    void Start() override;
};

// Balloon boxes: add or delete, and the balloons' colours of a new box.
class ThirdAreaLargeBalloonBox : public BaseMono {
    VR_COMPONENT(ThirdAreaLargeBalloonBox, BaseMono)
public:
    Ref<Dropdown> dropdown;
    std::vector<Ref<Toggle>> editToggleList;
    VR_FIELDS(dropdown, editToggleList)

public:
    void OnDropdownValueChanged(int index);

protected:
    void Start() override;
};

// Big gummies: the size or tool, and the shares of upright and lying mid gummies that it makes, which add up to 100.
class ThirdAreaLargeBigGummy : public BaseMono {
    VR_COMPONENT(ThirdAreaLargeBigGummy, BaseMono)
public:
    std::vector<Ref<Toggle>> editToggleList;
    Ref<TextInput> rate_V;
    Ref<TextInput> rate_H;
    VR_FIELDS(editToggleList, rate_V, rate_H)

protected:
    void Start() override;

private:
    void OnRate(const std::string& text, bool upright);
    void ShowRates();
};

// Neon lights: add or delete, the colour a new light starts on and the colours it cycles through.
class ThirdAreaLargeNeonLight : public BaseMono {
    VR_COMPONENT(ThirdAreaLargeNeonLight, BaseMono)
public:
    std::vector<Ref<Toggle>> editToggleList;
    Ref<Dropdown> dropdownStartColor;
    Ref<Dropdown> dropdownCircleType;
    VR_FIELDS(editToggleList, dropdownStartColor, dropdownCircleType)

public:
    void OnDropdownValueChanged_StartColor(int index);
    void OnDropdownValueChanged_CircleColor(int index);

protected:
    void Start() override;
};

// A big board's size in screens of 11 rows by 9 columns: side by side and one above the other. Confirming starts
// the level afresh at that size.
class ThirdAreaBigChessboardSet : public BaseMono {
    VR_COMPONENT(ThirdAreaBigChessboardSet, BaseMono)
public:
    Ref<TextInput> rowInputField;
    Ref<TextInput> colInputField;
    Ref<Button> okBtn;
    VR_FIELDS(rowInputField, colInputField, okBtn)

public:
    int hChessScreenCount = 0;
    int vChessScreenCount = 0;
    void Ok();

protected:
    void Start() override;
};

// The gravity-path tools: add, the four directions, delete.
class ThirdAreaTerrainDirect : public BaseMono {
    VR_COMPONENT(ThirdAreaTerrainDirect, BaseMono)
public:
    std::vector<Ref<Toggle>> editToggleList;
    VR_FIELDS(editToggleList)

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The entrance tool's one option.
class ThirdAreaTerrainEntrance : public BaseMono {
    VR_COMPONENT(ThirdAreaTerrainEntrance, BaseMono)
public:
    Ref<Toggle> addEntranceToggle;
    VR_FIELDS(addEntranceToggle)

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The magic box's drop direction, or delete.
class ThirdAreaTerrainMagicBox : public BaseMono {
    VR_COMPONENT(ThirdAreaTerrainMagicBox, BaseMono)
public:
    Ref<Toggle> addUpEntranceToggle;
    Ref<Toggle> addDownEntranceToggle;
    Ref<Toggle> addLeftEntranceToggle;
    Ref<Toggle> addRightEntranceToggle;
    Ref<Toggle> deleteToggle;
    VR_FIELDS(addUpEntranceToggle, addDownEntranceToggle, addLeftEntranceToggle, addRightEntranceToggle, deleteToggle)

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Toggle*> Toggles() const;
};

}  // namespace vr
