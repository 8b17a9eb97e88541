// The dialog of the level's count control: a toggle per group of kinds that the entrances can be held to, and for
// each group switched on a row of its three limits (how many the entrances may drop in all, how many may stand on
// the board, how few before the entrances are made to drop one).
#pragma once
#include "board/level/LevelRecords.h"
#include "editor/EditorDialog.h"
#include "engine/render/Image.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

#include <optional>
#include <vector>

namespace vr {

// The limits of one group. It edits its group in the level's list by position, which the dialog keeps right when a
// group before it is taken out.
class CountControlScrollContentItem : public Component {
    VR_COMPONENT(CountControlScrollContentItem, Component)
public:
    Ref<Image> tile;
    Ref<TextInput> input_Sum;
    Ref<TextInput> input_MaxNum;
    Ref<TextInput> input_LeastNum;
    VR_FIELDS(tile, input_Sum, input_MaxNum, input_LeastNum)

public:
    void Init(std::vector<CountControlConfig>& list, size_t index);
    // The group the row edits; none once its group has left the list.
    CountControlConfig* config() const;
    // The group at that position has left the list: a row on it edits nothing more, and rows after it move up.
    void OnGroupRemoved(size_t index);

private:
    void Listen(Ref<TextInput>& input, int32_t CountControlConfig::*field);
    std::vector<CountControlConfig>* list_ = nullptr;
    std::optional<size_t> index_;
    bool listening_ = false;
};

// The toggle of one group, named after its first kind; the scene sets the group.
class CountControlEleConfigItem : public Component {
    VR_COMPONENT(CountControlEleConfigItem, Component)
public:
    FlexElementType flexType = FlexElementType::None;
    int32_t subTypeCount = 0;
    Ref<Toggle> toggleButton;
    Ref<Node> scrollContentItemCopy;
    VR_FIELDS(flexType, subTypeCount, toggleButton, scrollContentItemCopy)

public:
    // The value row while the group is on.
    Ref<Node> scrollContentItem;

    // Shows the row on with a value row on the list's group at that position.
    void Init(std::vector<CountControlConfig>& list, size_t index);
    // Hears the toggle, once.
    void Listen();

private:
    void OnToggle(bool on);
    void MakeValueRow(std::vector<CountControlConfig>& list, size_t index);
    bool listening_ = false;
};

class CountControlConfigPanel : public EditorDialog {
    VR_COMPONENT(CountControlConfigPanel, EditorDialog)
public:
    Ref<Button> btnBack;
    Ref<Node> toggleRoot;
    Ref<Node> scrollViewContent;
    Ref<Node> frame;
    VR_FIELDS(btnBack, toggleRoot, scrollViewContent, frame)

public:
    void Open(const EventArgs& payload) override;
    void Init(std::vector<CountControlConfig>& configList);
    // The list the dialog edits; none before it first opens.
    std::vector<CountControlConfig>* List() const { return list_; }
    // Takes the group at that position out of the list, telling every value row.
    void RemoveGroup(size_t index);

protected:
    void OnEnable() override;

private:
    CountControlEleConfigItem* ToggleRowOf(FlexElementType kind) const;
    std::vector<CountControlConfig>* list_ = nullptr;
};

}  // namespace vr
