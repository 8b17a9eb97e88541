// The dialog of an entrance's scripted drops: the ordered list of what the entrance, or its group, lets fall
// before its chances take over, a row per step with the piece (a kind or a special), how many of it and whether
// each comes in ice. A picker offers the pieces and the ice.
#pragma once
#include "board/level/LevelRecords.h"
#include "editor/EditorDialog.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"

#include <functional>
#include <memory>
#include <vector>

namespace vr {

class PresetElementSelectOpt;
class PresetEntranceConfigPanel;

// One choice of the picker: a piece's icon.
class PresetElementSelectOptItem : public Component {
    VR_COMPONENT(PresetElementSelectOptItem, Component)
public:
    Ref<Image> elementImage;
    Ref<Button> selectBtn;
    VR_FIELDS(elementImage, selectBtn)
};

// One ice choice of the picker: no ice shows its words, an ice cube its picture.
class PresetElementSelectOptItemSurround : public Component {
    VR_COMPONENT(PresetElementSelectOptItemSurround, Component)
public:
    Ref<Image> image;
    Ref<Label> text;
    Ref<Button> selectBtn;
    VR_FIELDS(image, text, selectBtn)
};

class PresetElementSelectOpt : public Component {
    VR_COMPONENT(PresetElementSelectOpt, Component)
public:
    Ref<Button> backBtn;
    Ref<Node> configItemRoot;
    Ref<Node> configItemTemplate;
    Ref<Node> surroundItemRoot;
    Ref<Node> surroundItemTemplate;
    VR_FIELDS(backBtn, configItemRoot, configItemTemplate, surroundItemRoot, surroundItemTemplate)

public:
    using ElementCallBack = std::function<void(FlexElementType, SpecialElementType)>;
    using SurroundCallBack = std::function<void(SurroundType)>;
    // Shows the picker over the dialog; a choice calls back and closes it, the back button closes it with none.
    void Open(ElementCallBack element, SurroundCallBack surround);
    void Close();

protected:
    void Start() override;

private:
    void MakeChoices();
    ElementCallBack elementCallBack;
    SurroundCallBack surroundCallBack;
};

// A step of the script.
class PresetElementItem : public Component {
    VR_COMPONENT(PresetElementItem, Component)
public:
    Ref<Image> elementImage;
    Ref<Image> surroundImage;
    Ref<TextInput> elementCountInputField;
    VR_FIELDS(elementImage, surroundImage, elementCountInputField)
    VR_HANDLERS(SelectFlexType, DeleteItem)

public:
    // The picker and the dialog the row belongs to, linked by the dialog when it makes the row.
    Ref<PresetElementSelectOpt> presetElementSelectOpt;
    Ref<PresetEntranceConfigPanel> presetEntranceConfigPanel;
    std::shared_ptr<EntranceCustomPresetConfig> presetConfig;
    int itemIndex = 0;
    FlexElementType selectFlexType = FlexElementType::None;
    SpecialElementType selectSpecialType = SpecialElementType::None;
    int elementCount = 0;
    SurroundType selectSurroundType = SurroundType::None;

    void Init(std::shared_ptr<EntranceCustomPresetConfig> config, int index, FlexElementType flexType,
              SpecialElementType specialType, int count, SurroundType surroundType);
    // The element button: the picker chooses the step's piece or its ice.
    void SelectFlexType();
    void DeleteItem();

private:
    PresetEntranceConfigPanel* Panel() const;
    void Store();
    void ShowImages();
    bool listening_ = false;
};

class PresetEntranceConfigPanel : public EditorDialog {
    VR_COMPONENT(PresetEntranceConfigPanel, EditorDialog)
public:
    Ref<Button> backBtn;
    // The rows the scene places: the first is the template of every row.
    std::vector<Ref<Node>> presetElementItemList;
    Ref<PresetElementSelectOpt> selectOpt;
    Ref<Node> frame;
    VR_FIELDS(backBtn, presetElementItemList, selectOpt, frame)
    VR_HANDLERS(AddPresetElement)

public:
    // Most steps a script may hold.
    static constexpr int kMostSteps = 61;

    std::shared_ptr<EntranceCustomPresetConfig> presetConfig;

    void Open(const EventArgs& payload) override;
    void Init(std::shared_ptr<EntranceCustomPresetConfig> config);
    void AddPresetElement();
    void UpdatePresetElementItemList();

protected:
    void OnEnable() override;

private:
    void PrepareRows();
    Node* RowAt(size_t position);
    Ref<Node> itemObj;
    bool prepared_ = false;
};

}  // namespace vr
