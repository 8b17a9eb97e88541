// The dialog of a clockwork box: the weight of each special it may release when it opens, a row per special.
#pragma once
#include "editor/panels/dialogs/ElementDialogs.h"
#include "engine/render/Image.h"

#include <memory>

namespace vr {

struct ClockworkBoxGenConfig;
struct SpecialBoxConfig;

// One special's icon and weight, a byte: a typed weight is kept within 0 and 255 and shown as kept.
class ClockworkBoxConfigItem : public Component {
    VR_COMPONENT(ClockworkBoxConfigItem, Component)
public:
    Ref<Image> elementImage;
    Ref<TextInput> inputField;
    VR_FIELDS(elementImage, inputField)

public:
    // Binds the row to the box's choice at that place of its list, which the owner keeps; none unbinds it.
    void Init(std::shared_ptr<SpecialBoxConfig> owner, size_t index);
    void Unbind() { owner_.reset(); }
    ClockworkBoxGenConfig* Choice() const;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<SpecialBoxConfig> owner_;
    size_t index_ = 0;
    bool listening_ = false;
};

class ClockworkBoxConfigPanel : public ElementDialog {
    VR_COMPONENT(ClockworkBoxConfigPanel, ElementDialog)
public:
    Ref<Node> configItemRoot;
    Ref<Node> configItemTemplate;
    VR_FIELDS(configItemRoot, configItemTemplate)

public:
    // A box that weighs no special yet gets the five specials at 20 each.
    static constexpr uint8_t kDefaultWeight = 20;

    void Open(const EventArgs& payload) override;
    void Init(std::shared_ptr<SpecialBoxConfig> config);

protected:
    void RaiseClose() const override;

private:
    void MakeRows(const SpecialBoxConfig& config);
    std::shared_ptr<SpecialBoxConfig> config_;
};

}  // namespace vr
