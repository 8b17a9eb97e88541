#include "editor/panels/dialogs/ClockworkBoxConfigPanel.h"

#include "board/level/SpecialBoxConfig.h"
#include "core/ObserverMgr.h"
#include "core/StrU.h"
#include "editor/panels/EntranceDefaultConfigU.h"
#include "engine/base/Enum.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <limits>

namespace vr {

VR_REGISTER_COMPONENT(ClockworkBoxConfigItem)
VR_REGISTER_COMPONENT(ClockworkBoxConfigPanel)

// --- A row --------------------------------------------------------------------------------------------------------

// Shown again, a row reads 0 until it is bound to a choice.
void ClockworkBoxConfigItem::OnEnable() {
    Super::OnEnable();
    if (TextInput* input = inputField.Get()) input->SetTextWithoutNotify("0");
}

ClockworkBoxGenConfig* ClockworkBoxConfigItem::Choice() const {
    if (!owner_ || index_ >= owner_->genConfigs.size()) return nullptr;
    return &owner_->genConfigs[index_];
}

void ClockworkBoxConfigItem::Init(std::shared_ptr<SpecialBoxConfig> owner, size_t index) {
    owner_ = std::move(owner);
    index_ = index;
    const ClockworkBoxGenConfig* choice = Choice();
    if (!choice) return;
    if (Image* image = elementImage.Get()) EntranceDefaultConfigU::GetSpecialSpriteByType(choice->specialType, *image);
    TextInput* input = inputField.Get();
    if (!input) return;
    input->SetTextWithoutNotify(std::to_string(choice->weights));
    if (listening_) return;
    listening_ = true;
    // A weight below 0 is kept at 0, where a byte would wrap it round to 255, the heaviest weight.
    input->AddListener(OwnedCallback<const std::string&>(*this, [this](const std::string& text) {
        ClockworkBoxGenConfig* bound = Choice();
        if (!bound) return;
        constexpr int kMost = std::numeric_limits<uint8_t>::max();
        bound->weights = static_cast<uint8_t>(std::clamp(StrU::ToInt(text), 0, kMost));
        // An emptied field and a lone minus are a number still being typed: they stay as they are (weighing 0), so
        // that a weight can be typed afresh after erasing the old one.
        if (text.empty() || text == "-") return;
        if (TextInput* box = inputField.Get()) box->SetTextWithoutNotify(std::to_string(bound->weights));
    }));
}

// --- The dialog ---------------------------------------------------------------------------------------------------

void ClockworkBoxConfigPanel::Open(const EventArgs& payload) {
    const auto* config = EventArg<std::shared_ptr<SpecialBoxConfig>>(payload, 0);
    Init(config ? *config : nullptr);
}

void ClockworkBoxConfigPanel::Init(std::shared_ptr<SpecialBoxConfig> config) {
    Prepare();
    config_ = std::move(config);
    if (!config_) return;
    if (config_->genConfigs.empty())
        for (SpecialElementType special : EntranceDefaultConfigU::GetSpecialTypeList())
            config_->genConfigs.push_back({special, kDefaultWeight});
    MakeRows(*config_);
    // Every row lets go of the box it showed last; a row whose special this box does not weigh is hidden.
    Node* root = configItemRoot.Get();
    if (!root) return;
    std::vector<ClockworkBoxConfigItem*> rows;
    for (const auto& child : root->Children())
        if (child.get() != configItemTemplate.Get())
            if (auto* row = child->Get<ClockworkBoxConfigItem>()) {
                row->Unbind();
                rows.push_back(row);
            }
    for (size_t i = 0; i < config_->genConfigs.size(); ++i) {
        const SpecialElementType special = config_->genConfigs[i].specialType;
        if (special == SpecialElementType::None) continue;
        const auto row = std::find_if(rows.begin(), rows.end(), [&](ClockworkBoxConfigItem* r) {
            return r->GetNode().Name() == EnumName(special);
        });
        if (row == rows.end()) continue;
        (*row)->GetNode().SetActive(true);
        (*row)->Init(config_, i);
    }
    for (ClockworkBoxConfigItem* row : rows)
        if (!row->Choice()) row->GetNode().SetActive(false);
}

// The rows are made from the first box opened, a row per special it weighs, and kept.
void ClockworkBoxConfigPanel::MakeRows(const SpecialBoxConfig& config) {
    Node* root = configItemRoot.Get();
    Node* source = configItemTemplate.Get();
    if (!root || !source || root->ChildCount() > 1) return;
    for (const ClockworkBoxGenConfig& choice : config.genConfigs) {
        Node& row = GetWorld().Instantiate(*source, root);
        row.SetName(EnumName(choice.specialType));
        row.SetActive(true);
    }
}

// --- Closing ------------------------------------------------------------------------------------------------------

void ClockworkBoxConfigPanel::RaiseClose() const { ObserverMgr::Notify_WithArray("关闭惊喜发条盒配置面板"); }

}  // namespace vr
