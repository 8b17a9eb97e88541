/*
 * Turns clicks and typed text in small palette items into editor settings. A mode item hangs
 * listeners on its toggles in Start, and a toggle that turns on writes one value to the editor
 * manager, where the latest choice replaces the one before. The count items write into one cell's
 * record instead: Init picks the cell and fills the widgets, and the listeners made by Bind look
 * the record up again for each edit. The dye-bottle items reuse that wiring by overriding which
 * value is edited and by adding a colour.
 */
#include "editor/panels/PaletteItems.h"

#include "board/level/LevelConfig.h"
#include "core/StrU.h"
#include "editor/LEMgr.h"

#include <array>
#include <utility>

namespace vr {

VR_REGISTER_COMPONENT(BackgroundItem)
VR_REGISTER_COMPONENT(ProtalItem)
VR_REGISTER_COMPONENT(BlockTypeItem)
VR_REGISTER_COMPONENT(DirectItem)
VR_REGISTER_COMPONENT(ElementGeneratorItem)
VR_REGISTER_COMPONENT(FindWayItem)
VR_REGISTER_COMPONENT(NumConfigItem)
VR_REGISTER_COMPONENT(DyeBottleItem)
VR_REGISTER_COMPONENT(DyeBottleSmallItem)

namespace {

// Calls the setter with the manager whenever the toggle turns on.
template <typename F>
void OnSwitchedOn(Component& owner, const Ref<Toggle>& toggle, F set) {
    // An unset toggle is skipped, so an item may carry only some of its toggles. The manager is
    // looked up when the toggle changes, not when the listener is made, and turning off writes
    // nothing: the last value stays recorded.
    if (Toggle* t = toggle.Get())
        t->AddListener(OwnedCallback<bool>(owner, [set](bool on) {
            LEMgr* editor = LEMgr::Instance();
            if (on && editor) set(*editor);
        }));
}

// The dye colours by drop-down position.
constexpr std::array<FlexElementType, 6> kDyeColours{FlexElementType::None,       FlexElementType::Jewel_Yellow,
                                                     FlexElementType::Jewel_Blue, FlexElementType::Jewel_Green,
                                                     FlexElementType::Jewel_Pink, FlexElementType::Jewel_Red};

}  // namespace

void BackgroundItem::Start() {
    Super::Start();
    OnSwitchedOn(*this, Add, [](LEMgr& editor) { editor.common = Common::Add; });
    OnSwitchedOn(*this, Remove, [](LEMgr& editor) { editor.common = Common::Remove; });
}

void ProtalItem::Start() {
    Super::Start();
    // Writes the same field as the background item, so the two share one add or remove mode and
    // the last click on either decides it.
    OnSwitchedOn(*this, Add, [](LEMgr& editor) { editor.common = Common::Add; });
    OnSwitchedOn(*this, Remove, [](LEMgr& editor) { editor.common = Common::Remove; });
}

void ProtalItem::OnEnable() {
    Super::OnEnable();
    // Each time the item is enabled the mode goes back to Add, whatever was chosen before; the
    // toggles themselves are not touched here.
    if (LEMgr* editor = LEMgr::Instance()) editor->common = Common::Add;
}

void BlockTypeItem::Start() {
    Super::Start();
    const std::array<Ref<Toggle>*, 5> toggles{&type1, &type2, &type3, &type4, &type5};
    // Flags count from 1, so type1 writes 1 and type5 writes 5.
    for (size_t i = 0; i < toggles.size(); ++i)
        OnSwitchedOn(*this, *toggles[i], [flag = static_cast<int>(i) + 1](LEMgr& editor) { editor.flag = flag; });
}

void DirectItem::Start() {
    Super::Start();
    // Each toggle is paired with its direction by hand, so the pairs may be reordered freely,
    // unlike the lists that derive a value from the position.
    const std::array<std::pair<Ref<Toggle>*, DirectionType>, 4> toggles{{{&direct1, DirectionType::Down},
                                                                         {&direct2, DirectionType::Up},
                                                                         {&direct3, DirectionType::Right},
                                                                         {&direct4, DirectionType::Left}}};
    for (const auto& [toggle, direction] : toggles)
        OnSwitchedOn(*this, *toggle, [direction](LEMgr& editor) { editor.itemDirect = direction; });
}

void ElementGeneratorItem::Start() {
    Super::Start();
    // The position becomes the ElementGeneratorType value: Add writes 0, SecondGoal 2, RemoveGoal
    // 4. The order here must therefore follow the enum's.
    const std::array<Ref<Toggle>*, 5> toggles{&Add, &FirstGoal, &SecondGoal, &LastGoal, &RemoveGoal};
    for (size_t i = 0; i < toggles.size(); ++i)
        OnSwitchedOn(*this, *toggles[i], [type = static_cast<ElementGeneratorType>(i)](LEMgr& editor) {
            editor.elementGeneratorType = type;
        });
}

void FindWayItem::SetInfo(int, Node*) {}

// --- Count items --------------------------------------------------------------------------------------------------

std::shared_ptr<ElementConfig> NumConfigItem::Cell() const {
    // Looked up for each use rather than kept, so an edit goes to the level loaded at that moment.
    // Without an editor or a level the result is null, and the callers then do nothing.
    LEMgr* editor = LEMgr::Instance();
    return editor && editor->levelConfig ? editor->levelConfig->GetElementConfig(index) : nullptr;
}

int* NumConfigItem::Field(ElementConfig& cell) const { return &cell.collectCount; }

void NumConfigItem::Init(int tileIndex) {
    // The index has to be set before Cell is called, because Cell reads it.
    index = tileIndex;
    if (Node* panel = config.Get()) panel->SetActive(true);
    if (auto cell = Cell()) Fill(*cell);
}

void NumConfigItem::Fill(ElementConfig& cell) {
    // Filled without notifying, so that showing a record does not run the input's listener and
    // write the value back.
    if (TextInput* input = inputField.Get()) input->SetTextWithoutNotify(std::to_string(*Field(cell)));
}

void NumConfigItem::Start() {
    Super::Start();
    Bind();
}

void NumConfigItem::Bind() {
    if (Button* show = btn.Get())
        show->AddListener(OwnedCallback<>(*this, [this] {
            if (Node* panel = config.Get()) panel->SetActive(true);
            if (Toggle* t = tog.Get()) t->SetIsOn(false);
            if (LEMgr* editor = LEMgr::Instance()) editor->IsConfig = false;
        }));
    if (Toggle* t = tog.Get())
        t->AddListener(OwnedCallback<bool>(*this, [this](bool on) {
            if (LEMgr* editor = LEMgr::Instance()) editor->IsConfig = on;
            if (!on)
                if (Node* panel = config.Get()) panel->SetActive(false);
        }));
    if (TextInput* input = inputField.Get())
        input->AddListener(OwnedCallback<const std::string&>(*this, [this](const std::string& text) {
            // The record is held by the shared pointer while Field's pointer into it is written.
            // Field is virtual, so this one listener serves the count of each derived item.
            if (auto cell = Cell()) *Field(*cell) = StrU::ToInt(text);
        }));
}

FlexElementType DyeBottleItem::ColourAt(int position) {
    // A position outside the six gives None: 2 is Jewel_Blue, while -1 and 6 are None.
    return position >= 0 && position < static_cast<int>(kDyeColours.size()) ? kDyeColours[static_cast<size_t>(position)]
                                                                            : FlexElementType::None;
}

int DyeBottleItem::PositionOf(FlexElementType colour) {
    for (size_t i = 0; i < kDyeColours.size(); ++i)
        if (kDyeColours[i] == colour) return static_cast<int>(i);
    // A colour missing from the table shows at position 0, the same as None. The record keeps its
    // colour until the user picks another.
    return 0;
}

int* DyeBottleItem::Field(ElementConfig& cell) const { return &cell.dyeBottleCount; }
// Goes back to the number item's count, while the colour handling is still inherited from
// DyeBottleItem.
int* DyeBottleSmallItem::Field(ElementConfig& cell) const { return &cell.collectCount; }

void DyeBottleItem::Fill(ElementConfig& cell) {
    NumConfigItem::Fill(cell);
    if (Dropdown* colours = color.Get()) colours->SetValueWithoutNotify(PositionOf(cell.dyeBottleType));
}

void DyeBottleItem::Bind() {
    // The base wiring must be kept: without this call the count input, the button and the toggle
    // would have no listeners.
    NumConfigItem::Bind();
    if (Dropdown* colours = color.Get())
        colours->AddListener(OwnedCallback<int32_t>(*this, [this](int32_t position) {
            if (auto cell = Cell()) cell->dyeBottleType = ColourAt(position);
        }));
}

}  // namespace vr
