/*
 * Turns toggles, drop-downs and typed numbers into fields of the one editor instance. MakePanels
 * builds a hidden panel with its toggles for each table row, and that panel's Start later binds
 * the toggles through the row's functions. The panels with more than toggles bind their own
 * controls in Start, often through BindField. Some panels also switch overlays or light the
 * current choice in OnEnable and undo it in OnDisable. The editor is looked up where it is needed,
 * and without one nothing is written.
 */
#include "editor/panels/ThirdAreaPanels.h"

#include "core/CoreState.h"
#include "core/StrU.h"
#include "editor/LEMgr.h"
#include "editor/authoring/TargetAreaU.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/Log.h"
#include "engine/text/Label.h"
#include "ui/widgets/TipU.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(ThirdAreaFamilyPanel)
VR_REGISTER_COMPONENT(ThirdAreaBarrierColorBox)
VR_REGISTER_COMPONENT(ThirdAreaElementBubbleMachine)
VR_REGISTER_COMPONENT(ThirdAreaGroundOrigami)
VR_REGISTER_COMPONENT(ThirdAreaGroundPhoto)
VR_REGISTER_COMPONENT(ThirdAreaLargeBalloonBox)
VR_REGISTER_COMPONENT(ThirdAreaLargeBigGummy)
VR_REGISTER_COMPONENT(ThirdAreaLargeNeonLight)
VR_REGISTER_COMPONENT(ThirdAreaBigChessboardSet)
VR_REGISTER_COMPONENT(ThirdAreaTerrainDirect)
VR_REGISTER_COMPONENT(ThirdAreaTerrainEntrance)
VR_REGISTER_COMPONENT(ThirdAreaTerrainMagicBox)

namespace {

constexpr float kTipSeconds = 2.0f;
constexpr glm::vec4 kTipColor{1.0f, 1.0f, 1.0f, 1.0f};
// A big gummy's upright and lying shares are percentages.
constexpr int kFullRate = 100;
// The colour box's toggles stand for the first kind of each colour, three wrappings apart.
constexpr int kColorBoxFirst = static_cast<int>(EditThirdColorBoxType::RedWoodBox1);
// Toggle k stands for the first kind plus 3k, so toggle 2 is six past the first. The number of
// wrappings travels in a field of its own.
constexpr int kColorBoxStride = 3;
// A drop-down entry, not a count: entry 2 means three wrappings.
constexpr int kColorBoxStartWrappings = 2;
// Also an entry; OnDropdownValueChanged adds one, so the editor receives 6.
constexpr int kBalloonStartColour = 5;

// Binds toggle i of the list to the handler with value i, dropping what code bound to it before.
template <typename F>
void BindToggles(Component& owner, const std::vector<Ref<Toggle>>& toggles, F handler) {
    for (size_t i = 0; i < toggles.size(); ++i) {
        Toggle* toggle = toggles[i].Get();
        // An empty reference is skipped but still uses up its index: with entry 1 empty, the next
        // toggle still sends 2.
        if (!toggle) continue;
        // Binding again thus replaces the handler instead of running it twice. A listener that
        // should stay has to be added after this call.
        toggle->RemoveAllListeners();
        const int value = static_cast<int>(i);
        // The handler and the value are copied, as the callback outlives this loop. Switching off
        // is ignored, so a toggle that goes off cannot overwrite the value of the one that went
        // on.
        toggle->AddListener(OwnedCallback<bool>(owner, [handler, value](bool on) {
            if (on) handler(value);
        }));
    }
}

// Binds toggle i to writing value i of the field, as the family panels do.
template <auto Field>
void BindField(Component& owner, const std::vector<Ref<Toggle>>& toggles) {
    // LEMgr carries the fields of LESelection, so a pointer to one of them applies to it directly.
    // Nothing is captured; the editor is looked up when the toggle is used.
    BindToggles(owner, toggles, [](int value) {
        if (LEMgr* editor = LEMgr::Instance())
            editor->*Field = static_cast<std::remove_cvref_t<decltype(editor->*Field)>>(value);
    });
}

// The listeners bound in this file act on switching on alone, so the editor's fields keep their
// values through this.
void SwitchAllOff(const std::vector<Ref<Toggle>>& toggles) {
    for (const Ref<Toggle>& toggle : toggles)
        if (Toggle* t = toggle.Get()) t->SetIsOn(false);
}

void SwitchOn(const std::vector<Ref<Toggle>>& toggles, int index) {
    // The range is checked before the cast to size_t, which would turn -1 into a huge index. An
    // index outside the list lights nothing.
    if (index >= 0 && index < static_cast<int>(toggles.size()))
        if (Toggle* t = toggles[static_cast<size_t>(index)].Get()) t->SetIsOn(true);
}

void ShowNumber(const Ref<TextInput>& input, int value) {
    // Must not notify: OnRate ends by showing both shares, and a notification from here would call
    // it again.
    if (TextInput* field = input.Get()) field->SetTextWithoutNotify(std::to_string(value));
}

void Tip(const std::string& text) { TipU::ShowTip(text, kTipSeconds, kTipColor); }

}  // namespace

// --- Panels made from the table -----------------------------------------------------------------------------------

void ThirdAreaOptions::MakePanels(Node& holder) {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return;
    Templates& templates = engine->GetTemplates();
    // A fresh selection, so the toggle a panel opens with follows the fields' initial values and
    // not what the live editor holds.
    const LESelection defaults;
    for (const ThirdAreaOption& row : Table()) {
        Node* panel = templates.InstantiateNow(kPanelTemplate, &holder);
        // The rows share one template, so a failure here ends the work for the remaining rows too;
        // panels already made stay.
        if (!panel) {
            Log::Error("the editor's option panel {} cannot be made", kPanelTemplate);
            return;
        }
        panel->SetActive(false);
        panel->SetName(std::string(row.name));
        auto* family = panel->Get<ThirdAreaFamilyPanel>();
        auto* group = panel->Get<ToggleGroup>();
        if (!family) return;
        // The row lives in the static table, so a pointer is enough. Start and OnEnable do nothing
        // without it, so it has to be set before the panel is shown.
        family->option = &row;
        // Every panel opens on its field's first value: the panels that take their on toggle take it as the choice,
        // the others only show what their field holds until a toggle is chosen. The jewel's shows its own start.
        const int shown = row.startValue >= 0 ? -1 : row.read(defaults);
        for (int i = 0; i < row.count; ++i) {
            Node* made = templates.InstantiateNow(kToggleTemplate, panel);
            Toggle* toggle = made ? made->Get<Toggle>() : nullptr;
            if (!toggle) {
                Log::Error("the editor's option toggle {} cannot be made", kToggleTemplate);
                return;
            }
            // The node keeps the plain member name, while the label may show a translated caption.
            const std::string member = row.member(i);
            made->SetName(member);
            if (Node* caption = made->Find("Label"))
                if (auto* label = caption->Get<Label>()) label->SetText(Caption(member));
            toggle->SetGroup(group);
            // This lights the toggle and no more; whether it counts as a choice is settled in
            // Start by takesOnToggle.
            if (i == shown) toggle->SetIsOnWithoutNotify(true);
            // The position in this list is the value that Start binds. A toggle that cannot be
            // made ends the function above, so the list gets no gaps.
            family->editToggleList.emplace_back(*toggle);
        }
    }
}

void ThirdAreaFamilyPanel::Start() {
    Super::Start();
    if (!option) return;
    const ThirdAreaOption* row = option;
    for (size_t i = 0; i < editToggleList.size(); ++i) {
        Toggle* toggle = editToggleList[i].Get();
        if (!toggle) continue;
        const int value = static_cast<int>(i);
        toggle->RemoveAllListeners();
        // Captures the row itself, which is static, and not the panel.
        toggle->AddListener(OwnedCallback<bool>(*this, [row, value](bool on) {
            LEMgr* editor = LEMgr::Instance();
            if (!on || !editor) return;
            // Written first, so that the chosen hook finds the new value in the editor.
            row->write(*editor, value);
            if (row->chosen) row->chosen(value);
        }));
        // A toggle lit before its listener was added does not reach that listener, so its value is
        // written directly. The chosen hook is not run for it.
        if (row->takesOnToggle && toggle->IsOn())
            if (LEMgr* editor = LEMgr::Instance()) row->write(*editor, value);
    }
    // Comes after the loop, so the row's own start overrides a value taken from a lit toggle. It
    // is written even when no toggle has that index; then none is lit.
    if (row->startValue >= 0)
        if (LEMgr* editor = LEMgr::Instance()) {
            row->write(*editor, row->startValue);
            // The choice shows, without choosing it again.
            if (row->startValue < static_cast<int>(editToggleList.size()))
                if (Toggle* toggle = editToggleList[static_cast<size_t>(row->startValue)].Get())
                    toggle->SetIsOnWithoutNotify(true);
        }
}

void ThirdAreaFamilyPanel::OnEnable() {
    Super::OnEnable();
    // Does nothing for rows without overlays. OnDisable makes the matching call with false, so the
    // overlays last as long as the panel is enabled.
    if (option && option->showOverlays) option->showOverlays(true);
}

void ThirdAreaFamilyPanel::OnDisable() {
    if (option && option->showOverlays) option->showOverlays(false);
    Super::OnDisable();
}

// --- Colour boxes -------------------------------------------------------------------------------------------------

void ThirdAreaBarrierColorBox::Start() {
    Super::Start();
    // Has to come before the loop: Choose reads the drop-down for a toggle that is already on.
    if (Dropdown* wrappings = dropdown.Get()) wrappings->SetValue(kColorBoxStartWrappings);
    for (size_t k = 0; k < editToggleList.size(); ++k) {
        Toggle* toggle = editToggleList[k].Get();
        if (!toggle) continue;
        const int colour = static_cast<int>(k);
        toggle->RemoveAllListeners();
        toggle->AddListener(OwnedCallback<bool>(*this, [this, colour](bool on) {
            if (on) Choose(colour);
        }));
        if (toggle->IsOn()) Choose(colour);
    }
}

// Writes colour and wrappings together. The drop-down has no listener here, so changing it alone
// leaves the wrappings field as it was until a colour is chosen again.
void ThirdAreaBarrierColorBox::Choose(int k) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    editor->editThirdType_ColorBox = static_cast<EditThirdColorBoxType>(kColorBoxFirst + kColorBoxStride * k);
    const Dropdown* wrappings = dropdown.Get();
    // Without a drop-down, entry 0 is taken, which is one wrapping.
    editor->editThirdType_ColorBoxHp = static_cast<EditThirdColorBoxHpType>(wrappings ? wrappings->Value() : 0);
}

// --- Bubble machines ----------------------------------------------------------------------------------------------

void ThirdAreaElementBubbleMachine::Start() {
    Super::Start();
    // The panel starts with no toggle lit, although the editor is set to the random kind below.
    SwitchAllOff(editToggleList);
    BindField<&LESelection::editThirdType_bubbleMachine>(*this, editToggleList);
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    editor->editThirdType_bubbleMachine = EditThirdBubbleMachineType::BubbleMachine_Random;
    if (TextInput* count = genBubbleCountInputField.Get()) {
        // Looks the editor up again, since text can arrive long after Start.
        count->AddListener(OwnedCallback<const std::string&>(*this, [](const std::string& text) {
            if (LEMgr* live = LEMgr::Instance()) live->EditBubbleMachineGenBubbleDefaultCount = StrU::ToInt(text);
        }));
        ShowNumber(genBubbleCountInputField, editor->EditBubbleMachineGenBubbleDefaultCount);
    }
}

void ThirdAreaElementBubbleMachine::OnEnable() {
    Super::OnEnable();
    // The bubble machine's target areas are enabled together with this panel and disabled again in
    // OnDisable.
    BubbleMachineU::SetTargetAreaEnable(true);
}

void ThirdAreaElementBubbleMachine::OnDisable() {
    BubbleMachineU::SetTargetAreaEnable(false);
    Super::OnDisable();
}

// --- Origami and photos -------------------------------------------------------------------------------------------

void ThirdAreaGroundOrigami::Start() {
    Super::Start();
    BindField<&LESelection::editThirdType_origami>(*this, editToggleList);
    if (Dropdown* direction = directionDropDown.Get())
        direction->AddListener(OwnedCallback<int32_t>(*this, [](int32_t index) {
            // The entries count from 0 and the directions from 1 here, so the first entry gives
            // direction 1.
            if (LEMgr* editor = LEMgr::Instance())
                editor->editThirdType_origamiDirection = static_cast<DirectionType>(index + 1);
        }));
    // These starts go straight to the editor without moving the toggles or the drop-down, so what
    // the controls first show has to agree with Add and Up.
    if (LEMgr* editor = LEMgr::Instance()) {
        editor->editThirdType_origami = EditThirdOrigamiType::Add;
        editor->editThirdType_origamiDirection = DirectionType::Up;
    }
}

void ThirdAreaGroundPhoto::Start() {
    Super::Start();
    BindField<&LESelection::editThirdType_slate>(*this, editToggleList);
    if (Dropdown* size = sizeDropDown.Get())
        size->AddListener(OwnedCallback<int32_t>(*this, [](int32_t index) {
            // The entry is the value itself, with no offset, unlike origami's direction. No start
            // is written for this panel, so the editor's fields stand until a control is used.
            if (LEMgr* editor = LEMgr::Instance()) editor->editZhaoPianType = static_cast<EditZhaoPianType>(index);
        }));
    if (Dropdown* direction = directionDropDown.Get())
        direction->AddListener(OwnedCallback<int32_t>(*this, [](int32_t index) {
            if (LEMgr* editor = LEMgr::Instance())
                editor->editPhotoDirectionType = static_cast<EditPhotoDirectionType>(index);
        }));
}

// --- Balloon boxes ------------------------------------------------------------------------------------------------

void ThirdAreaLargeBalloonBox::Start() {
    Super::Start();
    if (Dropdown* colours = dropdown.Get()) {
        // Set before the listener is added, so the start value reaches the editor through the
        // direct call below, which passes on what the drop-down really holds.
        colours->SetValue(kBalloonStartColour);
        colours->AddListener(OwnedCallback<int32_t>(*this, [this](int32_t index) { OnDropdownValueChanged(index); }));
        OnDropdownValueChanged(colours->Value());
    }
    BindField<&LESelection::editThirdType_BalloonBoxType>(*this, editToggleList);
}

void ThirdAreaLargeBalloonBox::OnDropdownValueChanged(int index) {
    if (LEMgr* editor = LEMgr::Instance())
        editor->editThirdType_ballonBoxColorType = static_cast<BallonBoxColorType>(index + 1);
}

// --- Big gummies --------------------------------------------------------------------------------------------------

void ThirdAreaLargeBigGummy::Start() {
    Super::Start();
    BindField<&LESelection::editThirdType_BigGummy>(*this, editToggleList);
    // Takes over a toggle that was already on, which the new listeners have not heard. If several
    // are on, the last one wins.
    if (LEMgr* editor = LEMgr::Instance())
        for (size_t i = 0; i < editToggleList.size(); ++i)
            if (Toggle* toggle = editToggleList[i].Get(); toggle && toggle->IsOn())
                editor->editThirdType_BigGummy = static_cast<EditThirdBigGummyType>(i);
    if (TextInput* upright = rate_V.Get())
        upright->AddListener(
            OwnedCallback<const std::string&>(*this, [this](const std::string& text) { OnRate(text, true); }));
    if (TextInput* lying = rate_H.Get())
        lying->AddListener(
            OwnedCallback<const std::string&>(*this, [this](const std::string& text) { OnRate(text, false); }));
    ShowRates();
}

// The typed share is kept within 0 to 100, so that neither share is negative; the other one makes up the rest.
void ThirdAreaLargeBigGummy::OnRate(const std::string& text, bool upright) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // Typing 130 as the upright share gives 100 and 0; typing 30 as the lying share gives 70 and
    // 30.
    const int typed = std::clamp(StrU::ToInt(text), 0, kFullRate);
    editor->EditGenMidGummyRate_V = upright ? typed : kFullRate - typed;
    // Derived from the stored upright share, so the two add up to 100 whichever field was typed
    // in.
    editor->EditGenMidGummyRate_H = kFullRate - editor->EditGenMidGummyRate_V;
    // Rewrites both fields, so a clamped number replaces what was typed.
    ShowRates();
}

void ThirdAreaLargeBigGummy::ShowRates() {
    const LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    ShowNumber(rate_V, editor->EditGenMidGummyRate_V);
    ShowNumber(rate_H, editor->EditGenMidGummyRate_H);
}

// --- Neon lights --------------------------------------------------------------------------------------------------

void ThirdAreaLargeNeonLight::Start() {
    Super::Start();
    if (Dropdown* start = dropdownStartColor.Get()) {
        // As with the balloon boxes, the entry is set first, then the listener is added and the
        // value is passed on by hand.
        start->SetValue(0);
        start->AddListener(
            OwnedCallback<int32_t>(*this, [this](int32_t index) { OnDropdownValueChanged_StartColor(index); }));
        OnDropdownValueChanged_StartColor(start->Value());
    }
    if (Dropdown* cycle = dropdownCircleType.Get()) {
        cycle->SetValue(0);
        cycle->AddListener(
            OwnedCallback<int32_t>(*this, [this](int32_t index) { OnDropdownValueChanged_CircleColor(index); }));
        OnDropdownValueChanged_CircleColor(cycle->Value());
    }
    BindField<&LESelection::editThirdType_NeonLight>(*this, editToggleList);
}

void ThirdAreaLargeNeonLight::OnDropdownValueChanged_StartColor(int index) {
    // The start colour is shifted by one, entry 0 being value 1, while the cycle below uses its
    // entry unchanged.
    if (LEMgr* editor = LEMgr::Instance()) editor->editNeonLightOriginColor = static_cast<ElementColorType>(index + 1);
}

void ThirdAreaLargeNeonLight::OnDropdownValueChanged_CircleColor(int index) {
    if (LEMgr* editor = LEMgr::Instance())
        editor->editNeonLightCircleType_145 = static_cast<NeonLightCircleColorType>(index);
}

// --- Big-board size -----------------------------------------------------------------------------------------------

void ThirdAreaBigChessboardSet::Start() {
    Super::Start();
    if (const LEMgr* editor = LEMgr::Instance()) {
        // Whole screens only: with 11 rows to a screen, 22 rows give 2, and a remainder is
        // dropped.
        vChessScreenCount = editor->editMapRow / QMC::kRowMax;
        hChessScreenCount = editor->editMapCol / QMC::kColMax;
    }
    // The row field holds the number of screens side by side, which sets the columns; the column
    // field holds the number one above the other, which sets the rows. Typing changes this panel's
    // counts, and the editor sees them when Ok runs.
    if (TextInput* across = rowInputField.Get()) {
        across->AddListener(OwnedCallback<const std::string&>(
            *this, [this](const std::string& text) { hChessScreenCount = StrU::ToInt(text); }));
        ShowNumber(rowInputField, hChessScreenCount);
    }
    if (TextInput* down = colInputField.Get()) {
        down->AddListener(OwnedCallback<const std::string&>(
            *this, [this](const std::string& text) { vChessScreenCount = StrU::ToInt(text); }));
        ShowNumber(colInputField, vChessScreenCount);
    }
    if (Button* ok = okBtn.Get()) ok->AddListener(OwnedCallback<>(*this, [this] { Ok(); }));
}

void ThirdAreaBigChessboardSet::Ok() {
    // Both counts must be at least 1; otherwise a tip is shown and the editor stays untouched.
    if (hChessScreenCount < 1 || vChessScreenCount < 1) {
        Tip("棋屏数量太少！");
        return;
    }
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    Tip("大棋盘行列设置成功！棋盘配置已自动修复！");
    // Two screens down and three across give 22 rows and 27 columns. Both sizes are set before the
    // reset, which starts the level afresh with them.
    editor->editMapRow = vChessScreenCount * QMC::kRowMax;
    editor->editMapCol = hChessScreenCount * QMC::kColMax;
    editor->resetLevelConfig();
}

// --- Terrain options ----------------------------------------------------------------------------------------------

void ThirdAreaTerrainDirect::Start() {
    Super::Start();
    BindField<&LESelection::editThirdType_terrainDirection>(*this, editToggleList);
    // Follows the binding, so that the listener is there to write Add when the toggle goes on.
    SwitchOn(editToggleList, static_cast<int>(EditThirdTerrainDirectionType::Add));
}

void ThirdAreaTerrainDirect::OnEnable() {
    Super::OnEnable();
    // Lights the editor's current direction again, since OnDisable switched the toggles off. The
    // field itself survived, as the listeners ignore switching off.
    if (const LEMgr* editor = LEMgr::Instance())
        SwitchOn(editToggleList, static_cast<int>(editor->editThirdType_terrainDirection));
}

void ThirdAreaTerrainDirect::OnDisable() {
    SwitchAllOff(editToggleList);
    Super::OnDisable();
}

void ThirdAreaTerrainEntrance::Start() {
    Super::Start();
    if (Toggle* add = addEntranceToggle.Get())
        add->AddListener(OwnedCallback<bool>(*this, [](bool on) {
            LEMgr* editor = LEMgr::Instance();
            if (on && editor) editor->editThirdType_entrance = EditThirdEntranceType::AddEntrance;
        }));
}

void ThirdAreaTerrainEntrance::OnEnable() {
    Super::OnEnable();
    const LEMgr* editor = LEMgr::Instance();
    // The toggle comes back on only if the editor still holds AddEntrance; showing the panel does
    // not choose the tool by itself.
    if (Toggle* add = addEntranceToggle.Get();
        add && editor && editor->editThirdType_entrance == EditThirdEntranceType::AddEntrance)
        add->SetIsOn(true);
}

void ThirdAreaTerrainEntrance::OnDisable() {
    if (Toggle* add = addEntranceToggle.Get()) add->SetIsOn(false);
    Super::OnDisable();
}

// The order is the mapping to values, so it must match the enum. Empty references stay in as null,
// which keeps the later positions right; callers check for them.
std::vector<Toggle*> ThirdAreaTerrainMagicBox::Toggles() const {
    return {addUpEntranceToggle.Get(), addDownEntranceToggle.Get(), addLeftEntranceToggle.Get(),
            addRightEntranceToggle.Get(), deleteToggle.Get()};
}

// The toggles follow the tool's values: up, down, left, right, delete.
void ThirdAreaTerrainMagicBox::Start() {
    Super::Start();
    const std::vector<Toggle*> toggles = Toggles();
    for (size_t i = 0; i < toggles.size(); ++i)
        if (Toggle* toggle = toggles[i])
            toggle->AddListener(OwnedCallback<bool>(*this, [value = static_cast<int>(i)](bool on) {
                LEMgr* editor = LEMgr::Instance();
                if (on && editor) editor->editThirdType_magicBox = static_cast<EditThirdMagicBoxType>(value);
            }));
    // The panel starts on down, value 1. This comes after the listeners are added, so that the
    // choice can reach the editor.
    if (Toggle* down = addDownEntranceToggle.Get()) down->SetIsOn(true);
}

void ThirdAreaTerrainMagicBox::OnEnable() {
    Super::OnEnable();
    const LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    const std::vector<Toggle*> toggles = Toggles();
    // As an unsigned number, a negative value turns huge and fails the same range check as one
    // past the last toggle.
    const auto value = static_cast<size_t>(editor->editThirdType_magicBox);
    if (value < toggles.size() && toggles[value]) toggles[value]->SetIsOn(true);
}

void ThirdAreaTerrainMagicBox::OnDisable() {
    // Clears the lit toggle while the editor keeps its value, from which OnEnable lights it again.
    for (Toggle* toggle : Toggles())
        if (toggle) toggle->SetIsOn(false);
    Super::OnDisable();
}

}  // namespace vr
