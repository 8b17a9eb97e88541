// The dialogs of the settings some pieces carry beyond their kind: whether a bear box or a ring box holds its prize,
// how many bubbles a bubble machine makes, how a big gummy splits, how far a conveyor moves, how a train starts, and
// how many bears and rings the level hands out. Each edits the record it was opened on, at once.
#pragma once
#include "board/level/LevelRecords.h"
#include "editor/EditorDialog.h"
#include "engine/base/OrderedMap.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"

#include <functional>
#include <memory>
#include <string_view>

namespace vr {

struct BigCandyConfig;
struct ConveyorConfig;
struct TrainConfig;

// A frame of the dialogs: no fields and no behaviour of its own.
class BoxPanel : public Component {
    VR_COMPONENT(BoxPanel, Component)
};

// What the element dialogs share: the back button, which redraws what the record shows on the grid and closes.
class ElementDialog : public EditorDialog {
    VR_COMPONENT(ElementDialog, EditorDialog)
public:
    Ref<Button> backBtn;
    Ref<Node> frame;
    VR_FIELDS(backBtn, frame)

protected:
    // Each dialog closes through its own event.
    virtual void RaiseClose() const = 0;
    // The grid's previews of the record, drawn again before the dialog closes.
    virtual void Redraw() {}
    // The dialogs with a frame of their own keep it clear of a notch.
    virtual bool LowersFrame() const { return true; }
    // Hears the back button, once; the dialog's own inputs are heard from here too.
    void Prepare();
    virtual void Listen() {}
    // Writes each typed number through the setter, which reads the record of the moment.
    void ListenNumber(Ref<TextInput>& input, std::function<void(int)> set);

private:
    bool prepared_ = false;
};

// Whether a box holds its prize (random, yes, no), kept per cell in a dictionary of the level.
class RandomGenTypeDialog : public ElementDialog {
    VR_COMPONENT(RandomGenTypeDialog, ElementDialog)
public:
    Ref<Dropdown> genTypeDropdown;
    VR_FIELDS(genTypeDropdown)

public:
    void Open(const EventArgs& payload) override;
    void Init(int tileIndex);
    int TileIndex() const { return tileIndex_; }

protected:
    virtual OrderedMap<int, RandomGenType>* Dictionary() const = 0;
    void Listen() override;
    void Redraw() override;

private:
    int tileIndex_ = -1;
};

class BearBoxConfigPanel : public RandomGenTypeDialog {
    VR_COMPONENT(BearBoxConfigPanel, RandomGenTypeDialog)
protected:
    OrderedMap<int, RandomGenType>* Dictionary() const override;
    void RaiseClose() const override;
};

class RingBoxConfigPanel : public RandomGenTypeDialog {
    VR_COMPONENT(RingBoxConfigPanel, RandomGenTypeDialog)
protected:
    OrderedMap<int, RandomGenType>* Dictionary() const override;
    void RaiseClose() const override;
};

// How many bubbles a bubble machine makes.
class BubbleMachineConfigPanel : public ElementDialog {
    VR_COMPONENT(BubbleMachineConfigPanel, ElementDialog)
public:
    Ref<TextInput> genBubbleCountInputField;
    VR_FIELDS(genBubbleCountInputField)

public:
    void Open(const EventArgs& payload) override;
    void Init(std::shared_ptr<ElementConfig> elementConfig);

protected:
    void RaiseClose() const override;
    void Listen() override;
    void Redraw() override;

private:
    std::shared_ptr<ElementConfig> config_;
};

// The odds of a big gummy splitting into upright or lying middle candies, out of a hundred.
class BigGummyConfigPanel : public ElementDialog {
    VR_COMPONENT(BigGummyConfigPanel, ElementDialog)
public:
    Ref<TextInput> rate_H;
    VR_FIELDS(rate_H)

public:
    void Open(const EventArgs& payload) override;
    void Init(std::shared_ptr<BigCandyConfig> config);

protected:
    void RaiseClose() const override;
    void Listen() override;

private:
    std::shared_ptr<BigCandyConfig> config_;
};

// How many cells a conveyor moves each turn.
class ConveyorConfigPanel : public ElementDialog {
    VR_COMPONENT(ConveyorConfigPanel, ElementDialog)
public:
    Ref<TextInput> conveyorStepInputField;
    VR_FIELDS(conveyorStepInputField)

public:
    void Open(const EventArgs& payload) override;
    void Init(std::shared_ptr<ConveyorConfig> conveyorConfig);

protected:
    void RaiseClose() const override;
    void Listen() override;

private:
    std::shared_ptr<ConveyorConfig> config_;
};

// How many cars a train hides in its start port, and its layer.
class TrainConfigPanel : public ElementDialog {
    VR_COMPONENT(TrainConfigPanel, ElementDialog)
public:
    Ref<TextInput> inputField;
    Ref<Dropdown> layerDropdown;
    VR_FIELDS(inputField, layerDropdown)

public:
    void Open(const EventArgs& payload) override;
    void Init(std::shared_ptr<TrainConfig> config);

protected:
    void RaiseClose() const override;
    void Listen() override;
    void Redraw() override;

private:
    std::shared_ptr<TrainConfig> config_;
};

// How many bears the shoe boxes and how many rings the ring boxes hand out in the level.
class ModuleConfigPanel : public ElementDialog {
    VR_COMPONENT(ModuleConfigPanel, ElementDialog)
public:
    Ref<TextInput> bearBoxInputField;
    Ref<TextInput> ringBoxInputField;
    VR_FIELDS(bearBoxInputField, ringBoxInputField)

public:
    void Open(const EventArgs& payload) override;
    void Init();

protected:
    void RaiseClose() const override;
    void Listen() override;
};

}  // namespace vr
