/*
 * Edits lists of weighted choices, each a kind or a special with its weight, through one shared
 * dialog. An Open finds the list and the object that owns it, in the payload or in the level, and
 * hands both to Edit. Edit makes the rows once, fills the list up with choices of weight 0 and
 * binds rows to choices by enum name; a row then writes typed weights straight into the list. The
 * order matters: Bind can only find rows that exist, and only choices already in the list get a
 * row. Going back runs OnBack and then raises the close event.
 */
#include "editor/panels/dialogs/EntranceChanceDialogs.h"

#include "board/level/LevelConfig.h"
#include "core/ObserverMgr.h"
#include "core/StrU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/panels/EntranceDefaultConfigU.h"
#include "elements/DropConfigs.h"
#include "engine/base/Enum.h"
#include "engine/scene/World.h"

namespace vr {

VR_REGISTER_COMPONENT(EntranceChanceConfigItem)
VR_REGISTER_COMPONENT(EntranceConfigItem)
VR_REGISTER_COMPONENT(CustomEntranceConfigPanel)
VR_REGISTER_COMPONENT(EntranceChanceConfigPanel)
VR_REGISTER_COMPONENT(TinCanConfigPanel)
VR_REGISTER_COMPONENT(SnowConfigPanel)

// --- A row --------------------------------------------------------------------------------------------------------

// Shown again, a row reads 0 until it is bound to a choice.
void EntranceChanceConfigItem::OnEnable() {
    Super::OnEnable();
    // Set without notifying, since a row bound earlier still has its listener, which would write
    // this 0 over the weight in the list.
    if (TextInput* input = inputField.Get()) input->SetTextWithoutNotify("0");
}

// The choice is found by position on each call, because a kept pointer to it could dangle once the
// vector grows. Null before the row is bound and when the position is past the end, such as 5 in a
// list of five.
const EntranceGenConfig* EntranceChanceConfigItem::Choice() const {
    return list_ && index_ < list_->size() ? &(*list_)[index_] : nullptr;
}

void EntranceChanceConfigItem::Init(std::shared_ptr<void> owner, std::vector<EntranceGenConfig>* list, size_t index) {
    // The list is a member of the owner, so holding the owner keeps the bare list pointer valid
    // while the row is bound.
    owner_ = std::move(owner);
    list_ = list;
    index_ = index;
    const EntranceGenConfig* choice = Choice();
    TextInput* input = inputField.Get();
    if (!choice || !input) return;
    input->SetTextWithoutNotify(std::to_string(choice->weights));
    // Listened to once: the row writes into the list it was last opened on, never an earlier one.
    if (listening_) return;
    listening_ = true;
    // Only the row is captured, so binding it again redirects the listener. The position is
    // checked at each edit too, as the list may have become shorter since Init.
    input->AddListener(OwnedCallback<const std::string&>(*this, [this](const std::string& text) {
        if (list_ && index_ < list_->size()) (*list_)[index_].weights = StrU::ToInt(text);
    }));
}

void EntranceConfigItem::Init(std::shared_ptr<void> owner, std::vector<EntranceGenConfig>* list, size_t index) {
    // The base call stores the binding that Choice reads on the next line, so it has to come
    // first.
    Super::Init(std::move(owner), list, index);
    const EntranceGenConfig* choice = Choice();
    Image* image = elementImage.Get();
    if (!choice || !image) return;
    if (choice->flexType != FlexElementType::None)
        EntranceDefaultConfigU::GetFlexSpriteByType(choice->flexType, *image);
    else
        EntranceDefaultConfigU::GetSpecialSpriteByType(choice->specialType, *image);
}

// --- The shared dialog --------------------------------------------------------------------------------------------

std::vector<FlexElementType> EntranceChanceDialog::Kinds() const { return EntranceDefaultConfigU::GetFlexTypeList(); }

void EntranceChanceDialog::Start() {
    Super::Start();
    // Hooked up here and not in Edit, which runs at every opening and would add the listener again
    // each time.
    if (Button* back = backBtn.Get()) back->AddListener(OwnedCallback<>(*this, [this] { OnBackBtn(); }));
}

void EntranceChanceDialog::Edit(std::shared_ptr<void> owner, std::vector<EntranceGenConfig>* list) {
    KeepClearOfNotch(frame.Get());
    list_ = list;
    owner_ = std::move(owner);
    MakeRows();
    if (!list_) return;
    // Completing may move the vector's storage. That does no harm to the rows, which hold the list
    // and a position and no pointer to a choice.
    Complete(*list_);
    Bind();
}

void EntranceChanceDialog::MakeRows() {
    Node* root = configItemRoot.Get();
    Node* source = configItemTemplate.Get();
    // The template is itself a child of the root, so a count above 1 means that the rows were made
    // at an earlier opening; they are kept and only bound again.
    if (!root || !source || root->ChildCount() > 1) return;
    auto make = [&](const std::string& name) {
        Node& row = GetWorld().Instantiate(*source, root);
        row.SetName(name);
        row.SetActive(true);
    };
    // A row is named after its enum value, the key by which RowNamed finds it later. Two specials
    // and three kinds leave the root with six children, the template included.
    for (SpecialElementType special : EntranceDefaultConfigU::GetSpecialTypeList()) make(EnumName(special));
    for (FlexElementType kind : Kinds()) make(EnumName(kind));
}

// Every offered special and kind gets a choice, weight 0, after those the list holds already.
void EntranceChanceDialog::Complete(std::vector<EntranceGenConfig>& list) const {
    // This adds to the edited list itself, so merely opening the dialog can lengthen it. With
    // three kinds offered and one held at weight 40, that one keeps its place and weight and the
    // other two are appended at 0. A second opening finds them all and adds nothing.
    for (SpecialElementType special : EntranceDefaultConfigU::GetSpecialTypeList())
        if (std::none_of(list.begin(), list.end(), [&](const auto& c) { return c.specialType == special; }))
            list.push_back({FlexElementType::None, special, 0});
    for (FlexElementType kind : Kinds())
        if (std::none_of(list.begin(), list.end(), [&](const auto& c) { return c.flexType == kind; }))
            list.push_back({kind, SpecialElementType::None, 0});
}

Node* EntranceChanceDialog::RowNamed(std::string_view name) const {
    Node* root = configItemRoot.Get();
    if (!root) return nullptr;
    // The template is left out by identity, so it is not bound even if it bears the name of a
    // kind.
    for (const auto& child : root->Children())
        if (child.get() != configItemTemplate.Get() && child->Name() == name) return child.get();
    return nullptr;
}

// A choice of a kind the dialog does not offer keeps its place in the list, with no row.
void EntranceChanceDialog::Bind() {
    for (size_t i = 0; i < list_->size(); ++i) {
        const EntranceGenConfig& choice = (*list_)[i];
        Node* row = nullptr;
        // The kind decides when it is set, and the special counts only without one. Two choices of
        // the same kind lead to the same row, which ends up on the later of them.
        if (choice.flexType != FlexElementType::None)
            row = RowNamed(EnumName(choice.flexType));
        else if (choice.specialType != SpecialElementType::None)
            row = RowNamed(EnumName(choice.specialType));
        if (auto* item = row ? row->Get<EntranceChanceConfigItem>() : nullptr) item->Init(owner_, list_, i);
    }
}

void EntranceChanceDialog::Close(std::string_view closeEvent) {
    // OnBack runs before the event, so the snow dialog has redrawn its cell by the time observers
    // hear of the closing.
    OnBack();
    ObserverMgr::Notify_WithArray(closeEvent);
}

void CustomEntranceConfigPanel::OnBackBtn() { Close("关闭自定义入口配置面板"); }
void EntranceChanceConfigPanel::OnBackBtn() { Close("关闭入口概率配置面板"); }
void TinCanConfigPanel::OnBackBtn() { Close("关闭锡罐配置面板"); }
void SnowConfigPanel::OnBackBtn() { Close("关闭雪配置面板"); }

// --- The four lists -----------------------------------------------------------------------------------------------

void CustomEntranceConfigPanel::Open(const EventArgs& payload) {
    const auto* entry = EventArg<std::shared_ptr<EntranceCustomChanceConfig>>(payload, 0);
    Init(entry ? *entry : nullptr);
}

void CustomEntranceConfigPanel::Init(std::shared_ptr<EntranceCustomChanceConfig> chanceConfig) {
    // The address is taken before the move below empties chanceConfig. The record itself lives on
    // in the owner given to Edit, so the pointer stays good.
    std::vector<EntranceGenConfig>* list = chanceConfig ? &chanceConfig->entranceConfigList : nullptr;
    Edit(std::move(chanceConfig), list);
}

void EntranceChanceConfigPanel::Open(const EventArgs&) { Init(); }

void EntranceChanceConfigPanel::Init() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    // The level is the owner here, so the list stays alive for the dialog even if the editor turns
    // to another level.
    Edit(editor->levelConfig, &editor->levelConfig->entranceCommonChanceConfigList);
}

void TinCanConfigPanel::Open(const EventArgs& payload) {
    const auto* tinCan = EventArg<std::shared_ptr<TinCanConfig>>(payload, 0);
    Init(tinCan ? *tinCan : nullptr);
}

void TinCanConfigPanel::Init(std::shared_ptr<TinCanConfig> tinCanConfig) {
    std::vector<EntranceGenConfig>* list = tinCanConfig ? &tinCanConfig->entranceConfigList : nullptr;
    Edit(std::move(tinCanConfig), list);
}

void SnowConfigPanel::Open(const EventArgs& payload) {
    const auto* snow = EventArg<std::shared_ptr<SnowConfig>>(payload, 0);
    Init(snow ? *snow : nullptr);
}

void SnowConfigPanel::Init(std::shared_ptr<SnowConfig> snowConfig) {
    std::vector<EntranceGenConfig>* list = snowConfig ? &snowConfig->entranceConfigList : nullptr;
    Edit(std::move(snowConfig), list);
}

// Both MakeRows and Complete ask for the kinds here, so the one extra kind gets a row as well as a
// choice of weight 0. Its row comes first among the kinds, after the specials.
std::vector<FlexElementType> SnowConfigPanel::Kinds() const {
    std::vector<FlexElementType> kinds{FlexElementType::SnowIceCream};
    for (FlexElementType kind : EntranceDefaultConfigU::GetFlexTypeList()) kinds.push_back(kind);
    return kinds;
}

// The snow's cell is the last one whose record is this snow.
void SnowConfigPanel::OnBack() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig || !List()) return;
    int cell = -1;
    // Records are compared by the address of their list and not by its contents, so another snow
    // with equal weights is not mistaken for this one.
    for (const auto& [tile, snow] : editor->levelConfig->snowConfigDic)
        if (snow && &snow->entranceConfigList == List()) cell = tile;
    // Still -1 when no record in the level holds the edited list; there is no cell to redraw then.
    if (cell < 0) return;
    if (const Ref<LEGridItem>* item = editor->mapGridItemDic.Find(cell); item && item->Get())
        item->Get()->updateFlexLayer();
}

}  // namespace vr
