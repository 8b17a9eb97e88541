/*
 * Edits a piece's record in place: Open takes the shared record from the event, Init keeps and
 * shows it, and the widget listeners write back through the pointers that Priority, CollectType
 * and CollectCount return. Those pointers are null while no record is held, so they are tested
 * before use and an edit made then is dropped. The listeners ask for them at each event and so
 * follow whichever record is open. The templates supply the pointers for each record type, and the
 * panels add their redraw and close notice.
 */
#include "editor/panels/dialogs/CollectAreaDialogs.h"

#include "core/ObserverMgr.h"
#include "core/StrU.h"
#include "editor/authoring/AreaU.h"
#include "editor/authoring/LargeElementU.h"
#include "editor/panels/LevelGoalConfigU.h"
#include "elements/AreaConfigs.h"
#include "elements/obstacles/LargeConfigs.h"

namespace vr {

VR_REGISTER_COMPONENT(CollectPriorityDialog)
VR_REGISTER_COMPONENT(CollectAreaDialog)
VR_REGISTER_COMPONENT(PicnicClothConfigPanel)
VR_REGISTER_COMPONENT(PunchBoxConfigPanel)
VR_REGISTER_COMPONENT(PuzzleMapConfigPanel)

// --- The order ----------------------------------------------------------------------------------------------------

void CollectPriorityDialog::OnDropdownValueChanged(int index) {
    if (int* priority = Priority()) *priority = index + 1;
}

void CollectPriorityDialog::Listen() {
    if (Dropdown* order = dropdown.Get())
        order->AddListener(OwnedCallback<int32_t>(*this, [this](int32_t entry) { OnDropdownValueChanged(entry); }));
}

void CollectPriorityDialog::ShowPriority() {
    Dropdown* order = dropdown.Get();
    int* priority = Priority();
    if (!order || !priority) return;
    // Set silently, then read back from the drop-down: with four entries, an order of 9 asks for
    // entry 8, lands on entry 3 and is stored as 4.
    order->SetValueWithoutNotify(*priority - 1);
    *priority = order->Value() + 1;
}

// --- What is collected --------------------------------------------------------------------------------------------

void CollectAreaDialog::Listen() {
    // The base attaches the order's listener; without this call a changed order would not reach
    // the record.
    Super::Listen();
    if (TextInput* count = collectCountInputField.Get())
        count->AddListener(OwnedCallback<const std::string&>(*this, [this](const std::string& text) {
            // The field's text is left as typed; the number read from it shows at the next
            // opening.
            if (int* collected = CollectCount()) *collected = StrU::ToInt(text);
        }));
    if (Button* pick = collectTypeSelectBtn.Get())
        pick->AddListener(OwnedCallback<>(*this, [this] { OnCollectTypeSelectBtn(); }));
}

void CollectAreaDialog::ShowCollect() {
    if (const int* count = CollectCount())
        if (TextInput* input = collectCountInputField.Get()) input->SetTextWithoutNotify(std::to_string(*count));
    if (const LevelCollectType* type = CollectType()) ShowCollectIcon(*type);
}

void CollectAreaDialog::ShowCollectIcon(LevelCollectType collectType) {
    Button* pick = collectTypeSelectBtn.Get();
    if (!pick) return;
    Node* picture = pick->GetNode().Find("Icon");
    // The button's own image is used only when there is no child of that name; a child without an
    // image leaves the icon undrawn.
    if (Image* icon = picture ? picture->Get<Image>() : pick->GetNode().Get<Image>())
        LevelGoalConfigU::LoadCollectSprite(collectType, *icon);
}

void CollectAreaDialog::OnCollectTypeSelectBtn() {
    Node* node = collectTypeSelectOpt.Get();
    auto* picker = node ? node->Get<PicnicClothCollectTypeSelectOpt>() : nullptr;
    if (!picker) return;
    // The picker keeps the callback past this call, so it holds a Ref instead of this. Dialog and
    // record are looked up again when the choice is made, and without either nothing is stored.
    Ref<CollectAreaDialog> self(this);
    picker->init([self](LevelCollectType chosen) {
        CollectAreaDialog* dialog = self.Get();
        LevelCollectType* type = dialog ? dialog->CollectType() : nullptr;
        if (!type) return;
        dialog->ShowCollectIcon(chosen);
        *type = chosen;
    });
}

// --- The record ---------------------------------------------------------------------------------------------------

template <typename Base, typename Config>
void CollectRecordDialog<Base, Config>::Open(const EventArgs& payload) {
    const auto* config = EventArg<std::shared_ptr<Config>>(payload, 0);
    Init(config ? *config : nullptr);
}

template <typename Base, typename Config>
void CollectRecordDialog<Base, Config>::Init(std::shared_ptr<Config> config) {
    this->Prepare();
    config_ = std::move(config);
    // Comes after config_ is set, because showing reads the record through the pointer getters.
    // The calls go through this-> since Base is a template parameter and its members are not found
    // by plain name.
    this->ShowRecord();
}

template <typename Base, typename Config>
int* CollectRecordDialog<Base, Config>::Priority() const {
    return config_ ? &config_->collectPriority : nullptr;
}

template <typename Config>
LevelCollectType* CollectAreaRecordDialog<Config>::CollectType() const {
    return this->config_ ? &this->config_->collectType : nullptr;
}

template <typename Config>
int* CollectAreaRecordDialog<Config>::CollectCount() const {
    return this->config_ ? &this->config_->collectCount : nullptr;
}

// The template bodies are defined here, not in the header, so each combination the panels derive
// from is instantiated here, where the included headers give the record types in full. A panel for
// another record type needs its own lines, or its members have no definition to link to.
template class CollectRecordDialog<CollectAreaDialog, TableClothConfig>;
template class CollectRecordDialog<CollectAreaDialog, PunchBoxConfig>;
template class CollectRecordDialog<CollectPriorityDialog, PuzzleMapConfig>;
template class CollectAreaRecordDialog<TableClothConfig>;
template class CollectAreaRecordDialog<PunchBoxConfig>;

// --- Redraws and closing ----------------------------------------------------------------------------------------

void PicnicClothConfigPanel::Redraw() { TableClothU::UpdateSprite_Edit(); }
void PunchBoxConfigPanel::Redraw() { PunchBoxU::UpdateSprite_Edit(); }

void PicnicClothConfigPanel::RaiseClose() const { ObserverMgr::Notify_WithArray("关闭野餐布配置面板"); }
void PunchBoxConfigPanel::RaiseClose() const { ObserverMgr::Notify_WithArray("关闭拳击盒子配置面板"); }
// Of the three panels, this one alone leaves Redraw to its base.
void PuzzleMapConfigPanel::RaiseClose() const { ObserverMgr::Notify_WithArray("关闭拼图配置面板"); }

}  // namespace vr
