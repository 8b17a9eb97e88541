/*
 * Edits an entrance's preset script, a list of steps that each hold a kind or a special, a count
 * and the ice around it. The dialog shows a row for each step worth showing and ties it to the
 * step by index; a row writes its edits straight into the shared config. A row's kind and ice come
 * from one picker shared by the rows, which answers through the two callbacks given to Open. After
 * a choice, a deletion or an addition the config is changed first and UpdatePresetElementItemList
 * then fills the rows from it again.
 */
#include "editor/panels/dialogs/PresetEntranceDialog.h"

#include "core/AssetQueue.h"
#include "core/ObserverMgr.h"
#include "core/StrU.h"
#include "editor/LEMgr.h"
#include "editor/panels/EntranceDefaultConfigU.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace vr {

VR_REGISTER_COMPONENT(PresetElementSelectOptItem)
VR_REGISTER_COMPONENT(PresetElementSelectOptItemSurround)
VR_REGISTER_COMPONENT(PresetElementSelectOpt)
VR_REGISTER_COMPONENT(PresetElementItem)
VR_REGISTER_COMPONENT(PresetEntranceConfigPanel)

namespace {

constexpr std::string_view kSurroundAtlas = "Atlas/Element_Surround";
constexpr glm::vec4 kMaskColor{0.0f, 0.0f, 0.0f, 0.9f};

// The picture of the ice a step comes in; none for no ice.
std::string_view IcePicture(SurroundType surround) {
    switch (surround) {
        case SurroundType::IceCube1:
            return "IceCube_1_Front";
        case SurroundType::IceCube2:
            return "IceCube_2_Front";
        // Callers take the empty name as no picture: the picker shows the choice's words instead,
        // and a row loads no sprite.
        default:
            return {};
    }
}

// A kind goes before a special. With neither, the image keeps the picture it had.
void ShowIcon(Image& image, FlexElementType flexType, SpecialElementType specialType) {
    if (flexType != FlexElementType::None)
        EntranceDefaultConfigU::GetFlexSpriteByType(flexType, image);
    else if (specialType != SpecialElementType::None)
        EntranceDefaultConfigU::GetSpecialSpriteByType(specialType, image);
}

// Places the copy beside its source and switches it on, as the template may be hidden.
Node& CopyOf(Node& source) {
    Node& copy = source.GetWorld().Instantiate(source, source.Parent());
    copy.SetActive(true);
    return copy;
}

}  // namespace

// --- The picker ---------------------------------------------------------------------------------------------------

void PresetElementSelectOpt::Start() {
    Super::Start();
    // Closes without calling either callback, so the row that opened the picker stays as it was.
    if (Button* back = backBtn.Get()) back->AddListener(OwnedCallback<>(*this, [this] { Close(); }));
}

// The callbacks replace those of the last opening. The choice buttons are made once and read these
// members when pressed, so they answer to the row that opened the picker last.
void PresetElementSelectOpt::Open(ElementCallBack element, SurroundCallBack surround) {
    if (Node* mask = GetNode().Find("Mask")) {
        if (auto* image = mask->Get<Image>()) image->color = kMaskColor;
        mask->SetActive(true);
    }
    elementCallBack = std::move(element);
    surroundCallBack = std::move(surround);
    GetNode().SetActive(true);
    MakeChoices();
}

void PresetElementSelectOpt::Close() { GetNode().SetActive(false); }

void PresetElementSelectOpt::MakeChoices() {
    LEMgr* editor = LEMgr::Instance();
    Node* elements = configItemRoot.Get();
    Node* elementTemplate = configItemTemplate.Get();
    // A single child means that just the template is there. After five choices are made the count
    // is 6, so later openings do not make them again; the surrounds below are tested in the same
    // way.
    if (editor && elements && elementTemplate && elements->ChildCount() == 1) {
        // Called with one of the two set and the other None, and the button passes on both, so
        // choosing a kind clears a row's special and the reverse.
        auto make = [&](FlexElementType flex, SpecialElementType special) {
            Node& made = CopyOf(*elementTemplate);
            made.SetName(flex != FlexElementType::None ? EnumName(flex) : EnumName(special));
            auto* item = made.Get<PresetElementSelectOptItem>();
            if (!item) return;
            if (Image* image = item->elementImage.Get()) ShowIcon(*image, flex, special);
            if (Button* button = item->selectBtn.Get())
                button->AddListener(OwnedCallback<>(*this, [this, flex, special] {
                    // The callback is copied and the picker closed before the call, so the
                    // callback may open the picker again without replacing the function that is
                    // running or being closed afterwards.
                    ElementCallBack chosen = elementCallBack;
                    Close();
                    if (chosen) chosen(flex, special);
                }));
        };
        for (SpecialElementType special : EntranceDefaultConfigU::GetSpecialTypeList())
            make(FlexElementType::None, special);
        for (FlexElementType kind : EntranceDefaultConfigU::GetFlexTypeList()) make(kind, SpecialElementType::None);
    }
    Node* surrounds = surroundItemRoot.Get();
    Node* surroundTemplate = surroundItemTemplate.Get();
    if (editor && surrounds && surroundTemplate && surrounds->ChildCount() == 1)
        for (SurroundType surround : EntranceDefaultConfigU::GetSurroundTypeList()) {
            Node& made = CopyOf(*surroundTemplate);
            made.SetName(EnumName(surround));
            auto* item = made.Get<PresetElementSelectOptItemSurround>();
            if (!item) continue;
            const std::string_view ice = IcePicture(surround);
            if (Image* image = item->image.Get()) {
                // A surround shows either its ice picture or its words, never both.
                image->GetNode().SetActive(!ice.empty());
                if (!ice.empty()) AssetUEx::LoadSprite(*image, *editor, kSurroundAtlas, ice);
            }
            if (Label* words = item->text.Get()) words->GetNode().SetActive(ice.empty());
            if (Button* button = item->selectBtn.Get())
                button->AddListener(OwnedCallback<>(*this, [this, surround] {
                    SurroundCallBack chosen = surroundCallBack;
                    Close();
                    if (chosen) chosen(surround);
                }));
        }
}

// --- A step -------------------------------------------------------------------------------------------------------

PresetEntranceConfigPanel* PresetElementItem::Panel() const { return presetEntranceConfigPanel.Get(); }

// Rows are reused, so this may be called many times on one row, with another step or another
// config. The row keeps its own copy of the step's values, which Store writes back together.
void PresetElementItem::Init(std::shared_ptr<EntranceCustomPresetConfig> config, int index, FlexElementType flexType,
                             SpecialElementType specialType, int count, SurroundType surroundType) {
    presetConfig = std::move(config);
    itemIndex = index;
    selectFlexType = flexType;
    selectSpecialType = specialType;
    elementCount = count;
    selectSurroundType = surroundType;
    ShowImages();
    TextInput* input = elementCountInputField.Get();
    if (!input) return;
    input->SetTextWithoutNotify(std::to_string(count));
    // The listener is added once and reads the row's fields when it runs, so it follows the row to
    // whatever step it shows next.
    if (listening_) return;
    listening_ = true;
    // A count of 0 keeps its row until the list is next shown.
    input->AddListener(OwnedCallback<const std::string&>(*this, [this](const std::string& text) {
        elementCount = StrU::ToInt(text);
        Store();
    }));
}

void PresetElementItem::ShowImages() {
    if (Image* image = elementImage.Get()) ShowIcon(*image, selectFlexType, selectSpecialType);
    Image* ice = surroundImage.Get();
    LEMgr* editor = LEMgr::Instance();
    if (!ice || !editor) return;
    const std::string_view picture = IcePicture(selectSurroundType);
    ice->GetNode().SetActive(selectSurroundType != SurroundType::None);
    if (!picture.empty()) AssetUEx::LoadSprite(*ice, *editor, kSurroundAtlas, picture);
}

void PresetElementItem::Store() {
    // The index may be out of date if the list has become shorter: with three steps, 0 to 2 are
    // written and 3 is ignored.
    if (!presetConfig || itemIndex < 0 ||
        static_cast<size_t>(itemIndex) >= presetConfig->presetElementConfigList.size())
        return;
    presetConfig->presetElementConfigList[static_cast<size_t>(itemIndex)] = {selectFlexType, selectSpecialType,
                                                                             elementCount, selectSurroundType};
}

void PresetElementItem::SelectFlexType() {
    PresetElementSelectOpt* picker = presetElementSelectOpt.Get();
    if (!picker) return;
    Ref<PresetElementItem> self(this);
    // Storing must come before the update, which calls Init on the rows from the config; the other
    // way round, the old values would overwrite the choice. If the row's typed count is 0, the
    // update hides the row, though its step stays in the config.
    auto afterChoice = [self] {
        PresetElementItem* row = self.Get();
        if (!row) return;
        row->Store();
        row->ShowImages();
        if (PresetEntranceConfigPanel* dialog = row->Panel()) dialog->UpdatePresetElementItemList();
    };
    // The picker may answer after the row is gone, so both callbacks go through the Ref.
    picker->Open(
        [self, afterChoice](FlexElementType flex, SpecialElementType special) {
            if (PresetElementItem* row = self.Get()) {
                row->selectFlexType = flex;
                row->selectSpecialType = special;
                afterChoice();
            }
        },
        [self, afterChoice](SurroundType surround) {
            if (PresetElementItem* row = self.Get()) {
                row->selectSurroundType = surround;
                afterChoice();
            }
        });
}

void PresetElementItem::DeleteItem() {
    // Rows know their steps by index, so the list is filled again right after a removal to give
    // the rows their new indices.
    if (presetConfig) presetConfig->RemovePresetElement(itemIndex);
    if (PresetEntranceConfigPanel* panel = Panel()) panel->UpdatePresetElementItemList();
}

// --- The dialog ---------------------------------------------------------------------------------------------------

void PresetEntranceConfigPanel::OnEnable() {
    Super::OnEnable();
    // Init calls this as well, so the rows are ready whichever of the two runs first; the second
    // call does nothing.
    PrepareRows();
}

// The first row the scene places is the template of all; the rows are made as steps need them and kept.
void PresetEntranceConfigPanel::PrepareRows() {
    if (prepared_) return;
    prepared_ = true;
    // The template must be taken before the list is cleared below, as RowAt copies its rows from
    // it.
    if (!presetElementItemList.empty()) itemObj = presetElementItemList.front();
    for (const Ref<Node>& row : presetElementItemList)
        if (Node* node = row.Get()) node->SetActive(false);
    presetElementItemList.clear();
}

Node* PresetEntranceConfigPanel::RowAt(size_t position) {
    Node* source = itemObj.Get();
    // Makes the rows up to the position asked for: with none yet, position 2 makes Step0, Step1
    // and Step2. Without a template the loop is skipped and the result is null.
    while (source && presetElementItemList.size() <= position) {
        Node& made = GetWorld().Instantiate(*source, source->Parent());
        made.SetName("Step" + std::to_string(presetElementItemList.size()));
        if (auto* item = made.Get<PresetElementItem>()) {
            // Copies get their links to the dialog and the shared picker here; without them a row
            // could neither open the picker nor have the list filled again.
            item->presetEntranceConfigPanel = Ref<PresetEntranceConfigPanel>(this);
            item->presetElementSelectOpt = selectOpt;
        }
        presetElementItemList.emplace_back(made);
    }
    return position < presetElementItemList.size() ? presetElementItemList[position].Get() : nullptr;
}

void PresetEntranceConfigPanel::Open(const EventArgs& payload) {
    KeepClearOfNotch(frame.Get());
    // A payload without a config leads to Init with null, which shows no rows.
    const auto* config = EventArg<std::shared_ptr<EntranceCustomPresetConfig>>(payload, 0);
    Init(config ? *config : nullptr);
}

void PresetEntranceConfigPanel::Init(std::shared_ptr<EntranceCustomPresetConfig> config) {
    PrepareRows();
    presetConfig = std::move(config);
    if (Button* back = backBtn.Get()) {
        // Init runs at each opening; without the removal, one press would send the closing event
        // once for every opening so far.
        back->RemoveAllListeners();
        back->AddListener(OwnedCallback<>(*this, [] { ObserverMgr::Notify_WithArray("关闭预设入口配置面板"); }));
    }
    // A picker left open would still hold the callbacks of a row from the last opening.
    if (PresetElementSelectOpt* picker = selectOpt.Get()) picker->Close();
    UpdatePresetElementItemList();
}

// A step of no count, or of neither a kind nor a special, has no row.
void PresetEntranceConfigPanel::UpdatePresetElementItemList() {
    // Every row is hidden first, since the list may now have fewer steps than rows.
    for (const Ref<Node>& row : presetElementItemList)
        if (Node* node = row.Get()) node->SetActive(false);
    if (!presetConfig) return;
    const auto& steps = presetConfig->presetElementConfigList;
    for (size_t p = 0; p < steps.size(); ++p) {
        const PresetElementConfig& step = steps[p];
        if (step.count < 1) continue;
        if (step.flexType == FlexElementType::None && step.specialType == SpecialElementType::None) continue;
        // The row is taken by the step's index and not by the number of rows shown. If step 1 is
        // skipped, step 2 still uses row 2 and row 1 stays hidden, so index and row agree.
        Node* row = RowAt(p);
        if (!row) return;
        row->SetActive(true);
        // A kind wins over a special: a step that has both reaches the row with its special as
        // None, and the row's next Store writes it back that way.
        if (auto* item = row->Get<PresetElementItem>())
            item->Init(presetConfig, static_cast<int>(p),
                       step.flexType != FlexElementType::None ? step.flexType : FlexElementType::None,
                       step.flexType != FlexElementType::None ? SpecialElementType::None : step.specialType, step.count,
                       step.surroundType);
    }
}

// A new step is a red jewel, once, in no ice. The script holds 61 steps at most, whatever rows were made before.
void PresetEntranceConfigPanel::AddPresetElement() {
    if (!presetConfig) return;
    // The size counts steps without a row too, such as those with count 0. At 60 steps one more is
    // added; at 61 it is refused and logged.
    if (static_cast<int>(presetConfig->presetElementConfigList.size()) >= kMostSteps) {
        Log::Error("超出限制");
        return;
    }
    presetConfig->AddPresetElement(FlexElementType::Jewel_Red, SpecialElementType::None, 1, SurroundType::None);
    UpdatePresetElementItemList();
}

}  // namespace vr
