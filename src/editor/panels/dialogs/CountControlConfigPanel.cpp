/*
 * Edits the level's list of count limits in place, with a toggle per kind and a row of input
 * fields per group. Init switches on the toggle named after each group's first kind and has it
 * make that group's row; later switching adds a group at the end of the list or removes one. Rows
 * hold the list and an index instead of a pointer to their group, because a vector moves its
 * elements as it changes. Removal therefore goes through RemoveGroup, which corrects the rows'
 * indexes after the erase.
 */
#include "editor/panels/dialogs/CountControlConfigPanel.h"

#include "board/level/LevelConfig.h"
#include "core/ObserverMgr.h"
#include "core/StrU.h"
#include "editor/LEMgr.h"
#include "editor/panels/EntranceDefaultConfigU.h"
#include "engine/base/Enum.h"
#include "engine/scene/World.h"

namespace vr {

VR_REGISTER_COMPONENT(CountControlScrollContentItem)
VR_REGISTER_COMPONENT(CountControlEleConfigItem)
VR_REGISTER_COMPONENT(CountControlConfigPanel)

// --- A group's limits ---------------------------------------------------------------------------------------------

void CountControlScrollContentItem::Init(std::vector<CountControlConfig>& list, size_t index) {
    // Only the address is kept, so the list has to outlive the row's use of it.
    list_ = &list;
    index_ = index;
    const CountControlConfig* group = config();
    if (!group) return;
    if (Image* icon = tile.Get()) EntranceDefaultConfigU::GetFlexSpriteByType(group->startFlexType, *icon);
    if (TextInput* input = input_MaxNum.Get()) input->SetTextWithoutNotify(std::to_string(group->maxExistCount));
    if (TextInput* input = input_Sum.Get()) input->SetTextWithoutNotify(std::to_string(group->maxGenCount));
    if (TextInput* input = input_LeastNum.Get()) input->SetTextWithoutNotify(std::to_string(group->minExistCount));
    // A row can be bound again, but its listeners are added once; they reach the group through
    // config() and so follow the latest binding.
    if (listening_) return;
    listening_ = true;
    Listen(input_Sum, &CountControlConfig::maxGenCount);
    Listen(input_MaxNum, &CountControlConfig::maxExistCount);
    Listen(input_LeastNum, &CountControlConfig::minExistCount);
}

// One listener body serves the three limits: the pointer to member picks the one to write, so text
// typed in input_Sum lands in maxGenCount. Text typed while the row has no group is dropped.
void CountControlScrollContentItem::Listen(Ref<TextInput>& input, int32_t CountControlConfig::*field) {
    if (TextInput* box = input.Get())
        box->AddListener(OwnedCallback<const std::string&>(*this, [this, field](const std::string& text) {
            if (CountControlConfig* group = config()) group->*field = StrU::ToInt(text);
        }));
}

CountControlConfig* CountControlScrollContentItem::config() const {
    // Null before binding, once the group has been removed, and for an index past the end. The
    // pointer returned is good only until the list next changes, so callers fetch it anew.
    if (!list_ || !index_ || *index_ >= list_->size()) return nullptr;
    return &(*list_)[*index_];
}

void CountControlScrollContentItem::OnGroupRemoved(size_t index) {
    if (!index_) return;
    // With group 1 removed, the row at 1 loses its index, the row at 3 moves to 2 and the row at 0
    // stays.
    if (*index_ == index)
        index_.reset();
    else if (*index_ > index)
        --*index_;
}

// --- A group's toggle ---------------------------------------------------------------------------------------------

void CountControlEleConfigItem::Listen() {
    // The dialog calls this at each opening. A second listener would run OnToggle twice for one
    // press, and switching off could then take out two groups.
    if (listening_) return;
    listening_ = true;
    if (Toggle* toggle = toggleButton.Get())
        toggle->AddListener(OwnedCallback<bool>(*this, [this](bool on) { OnToggle(on); }));
}

void CountControlEleConfigItem::Init(std::vector<CountControlConfig>& list, size_t index) {
    // Silent, because the group is already in the list and OnToggle would add another for the same
    // kind.
    if (Toggle* toggle = toggleButton.Get()) toggle->SetIsOnWithoutNotify(true);
    MakeValueRow(list, index);
}

void CountControlEleConfigItem::MakeValueRow(std::vector<CountControlConfig>& list, size_t index) {
    Node* source = scrollContentItemCopy.Get();
    if (!source) return;
    // The copy goes under the template's own parent, beside the other rows.
    Node& row = GetWorld().Instantiate(*source, source->Parent());
    row.SetName(EnumName(flexType));
    row.SetActive(true);
    scrollContentItem = Ref<Node>(row);
    if (auto* item = row.Get<CountControlScrollContentItem>()) item->Init(list, index);
}

// Off takes out the first group that holds this row's kind, whichever row made it; on adds a group of this row's
// kinds with no limits yet.
void CountControlEleConfigItem::OnToggle(bool on) {
    auto* dialog = GetNode().GetInParent<CountControlConfigPanel>();
    std::vector<CountControlConfig>* list = dialog ? dialog->List() : nullptr;
    if (!list) return;
    if (!on) {
        const auto found = std::find_if(list->begin(), list->end(), [this](const CountControlConfig& group) {
            return group.CheckHasType(flexType);
        });
        if (found != list->end()) dialog->RemoveGroup(static_cast<size_t>(found - list->begin()));
        if (Node* row = scrollContentItem.Get()) GetWorld().Destroy(*row);
        // Emptied so that the toggle can be switched on again: while a row is set, the path below
        // returns without adding a group.
        scrollContentItem = {};
        return;
    }
    if (scrollContentItem || flexType == FlexElementType::None) return;
    list->push_back({flexType, subTypeCount, 0, 0, 0});
    // The new group is the last one: in a list that now holds 4, its index is 3.
    MakeValueRow(*list, list->size() - 1);
}

// --- The dialog ---------------------------------------------------------------------------------------------------

// The rows of the last opening go; the first child is the row template.
void CountControlConfigPanel::OnEnable() {
    Super::OnEnable();
    if (Node* content = scrollViewContent.Get())
        for (size_t i = 1; i < content->ChildCount(); ++i) GetWorld().Destroy(*content->Children()[i]);
    // The toggles stay from one opening to the next while their rows do not, so each one gives up
    // its reference here.
    if (Node* toggles = toggleRoot.Get())
        for (CountControlEleConfigItem* row : toggles->GetAllInChildren<CountControlEleConfigItem>(true))
            row->scrollContentItem = {};
}

void CountControlConfigPanel::Open(const EventArgs&) {
    KeepClearOfNotch(frame.Get());
    LEMgr* editor = LEMgr::Instance();
    // The level's own list is passed by reference, so each edit changes the level at once, with no
    // confirming step. Without an editor or a level, nothing is bound.
    if (editor && editor->levelConfig) Init(editor->levelConfig->countControlConfigList);
}

// A group whose first kind has no toggle stays in the level, unseen.
void CountControlConfigPanel::Init(std::vector<CountControlConfig>& configList) {
    list_ = &configList;
    if (Button* back = btnBack.Get()) {
        // Init runs at each opening; without this, one press would send the close notice once for
        // each opening so far.
        back->RemoveAllListeners();
        back->AddListener(OwnedCallback<>(*this, [] { ObserverMgr::Notify_WithArray("关闭数量控制配置面板"); }));
    }
    if (Node* toggles = toggleRoot.Get())
        for (CountControlEleConfigItem* row : toggles->GetAllInChildren<CountControlEleConfigItem>(true)) {
            row->Listen();
            // The toggles all go off before the groups switch theirs on. This has to be silent,
            // since OnToggle(false) would take the matching groups out of the list about to be
            // shown.
            if (Toggle* toggle = row->toggleButton.Get()) toggle->SetIsOnWithoutNotify(false);
        }
    for (size_t i = 0; i < configList.size(); ++i) {
        if (configList[i].startFlexType == FlexElementType::None) continue;
        if (CountControlEleConfigItem* row = ToggleRowOf(configList[i].startFlexType)) row->Init(configList, i);
    }
}

CountControlEleConfigItem* CountControlConfigPanel::ToggleRowOf(FlexElementType kind) const {
    Node* toggles = toggleRoot.Get();
    // The match is by node name, which has to equal the kind's enum name; the row's own flexType
    // is not compared.
    Node* row = toggles ? toggles->Find(EnumName(kind)) : nullptr;
    return row ? row->Get<CountControlEleConfigItem>() : nullptr;
}

void CountControlConfigPanel::RemoveGroup(size_t index) {
    if (!list_ || index >= list_->size()) return;
    list_->erase(list_->begin() + static_cast<std::ptrdiff_t>(index));
    // The removed group's own row is told as well: it drops its index, and its fields then write
    // nowhere instead of into the group that moved into that place.
    if (Node* content = scrollViewContent.Get())
        for (CountControlScrollContentItem* row : content->GetAllInChildren<CountControlScrollContentItem>(true))
            row->OnGroupRemoved(index);
}

}  // namespace vr
