// The dialogs of what entrances drop by chance: one row per special and per kind that an entrance can drop, each
// with its icon and its weight, edited straight into the weighted list it was opened on. The level-wide list, a
// custom entrance or group, a tin can and a snow element each have their own, of one design.
#pragma once
#include "board/level/LevelRecords.h"
#include "core/EventBus.h"
#include "editor/EditorDialog.h"
#include "engine/render/Image.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"

#include <memory>

namespace vr {
struct TinCanConfig;
struct SnowConfig;
}  // namespace vr
#include <string_view>
#include <vector>

namespace vr {

// A weight alone: the input writes each typed weight into the choice it is bound to.
class EntranceChanceConfigItem : public Component {
    VR_COMPONENT(EntranceChanceConfigItem, Component)
public:
    Ref<TextInput> inputField;
    VR_FIELDS(inputField)

public:
    // Shows the weight of the choice at that place of the list and writes each typed weight into it. The owner
    // keeps the list.
    virtual void Init(std::shared_ptr<void> owner, std::vector<EntranceGenConfig>* list, size_t index);

protected:
    void OnEnable() override;
    const EntranceGenConfig* Choice() const;

private:
    std::shared_ptr<void> owner_;
    std::vector<EntranceGenConfig>* list_ = nullptr;
    size_t index_ = 0;
    bool listening_ = false;
};

// One row of the dialogs: a kind's icon beside its weight.
class EntranceConfigItem : public EntranceChanceConfigItem {
    VR_COMPONENT(EntranceConfigItem, EntranceChanceConfigItem)
public:
    Ref<Image> elementImage;
    VR_FIELDS(elementImage)

public:
    void Init(std::shared_ptr<void> owner, std::vector<EntranceGenConfig>* list, size_t index) override;
};

class EntranceChanceDialog : public EditorDialog {
    VR_COMPONENT(EntranceChanceDialog, EditorDialog)
public:
    // The rows' parent, holding the row template (hidden), and the back button.
    Ref<Node> configItemRoot;
    Ref<Node> configItemTemplate;
    Ref<Button> backBtn;
    // The frame lowered below a notch the first time the dialog shows.
    Ref<Node> frame;
    VR_FIELDS(configItemRoot, configItemTemplate, backBtn, frame)

public:
    // The list the dialog was last opened on, for tests and the driver.
    const std::vector<EntranceGenConfig>* List() const { return list_; }

protected:
    // Shows the list, with what keeps it alive; none shows nothing.
    void Edit(std::shared_ptr<void> owner, std::vector<EntranceGenConfig>* list);
    // The back button: each dialog closes through its own event.
    virtual void OnBackBtn() = 0;
    void Close(std::string_view closeEvent);
    // The main-layer kinds offered after the specials.
    virtual std::vector<FlexElementType> Kinds() const;
    virtual void OnBack() {}

    void Start() override;

private:
    void MakeRows();
    void Complete(std::vector<EntranceGenConfig>& list) const;
    void Bind();
    Node* RowNamed(std::string_view name) const;

    std::shared_ptr<void> owner_;
    std::vector<EntranceGenConfig>* list_ = nullptr;
};

// The weights of one custom entrance or entrance group.
class CustomEntranceConfigPanel : public EntranceChanceDialog {
    VR_COMPONENT(CustomEntranceConfigPanel, EntranceChanceDialog)
public:
    void Open(const EventArgs& payload) override;
    void Init(std::shared_ptr<EntranceCustomChanceConfig> chanceConfig);

protected:
    void OnBackBtn() override;
};

// The level-wide weights of the entrances that have none of their own.
class EntranceChanceConfigPanel : public EntranceChanceDialog {
    VR_COMPONENT(EntranceChanceConfigPanel, EntranceChanceDialog)
public:
    void Open(const EventArgs& payload) override;
    void Init();

protected:
    void OnBackBtn() override;
};

// What a tin can drops when it opens. The editor routes no event to it.
class TinCanConfigPanel : public EntranceChanceDialog {
    VR_COMPONENT(TinCanConfigPanel, EntranceChanceDialog)
public:
    void Open(const EventArgs& payload) override;
    void Init(std::shared_ptr<TinCanConfig> tinCanConfig);

protected:
    void OnBackBtn() override;
};

// What a snow element drops, its ice cream first. The editor routes no event to it.
class SnowConfigPanel : public EntranceChanceDialog {
    VR_COMPONENT(SnowConfigPanel, EntranceChanceDialog)
public:
    void Open(const EventArgs& payload) override;
    void Init(std::shared_ptr<SnowConfig> snowConfig);

protected:
    void OnBackBtn() override;
    std::vector<FlexElementType> Kinds() const override;
    // The snow's cell shows its main layer again.
    void OnBack() override;
};

}  // namespace vr
