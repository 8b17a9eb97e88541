/*
 * Lets an author change the settings of a piece or of the level in place, with no copy and no
 * confirm step. Open takes a record or a tile from the event payload where the dialog needs one,
 * and Init runs Prepare, stores what it was given and shows the current values. Prepare adds the
 * listeners at the first opening only. They look up the record or the level at the moment of an
 * edit, so one set of them serves later openings too. The back button redraws the preview, where a
 * dialog has one, and then raises that dialog's own close event.
 */
#include "editor/panels/dialogs/ElementDialogs.h"

#include "board/level/LevelConfig.h"
#include "board/terrain/ConveyorConfig.h"
#include "core/ObserverMgr.h"
#include "core/StrU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/authoring/LargeElementU.h"
#include "elements/obstacles/LargeConfigs.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(BoxPanel)
VR_REGISTER_COMPONENT(ElementDialog)
VR_REGISTER_COMPONENT(RandomGenTypeDialog)
VR_REGISTER_COMPONENT(BearBoxConfigPanel)
VR_REGISTER_COMPONENT(RingBoxConfigPanel)
VR_REGISTER_COMPONENT(BubbleMachineConfigPanel)
VR_REGISTER_COMPONENT(BigGummyConfigPanel)
VR_REGISTER_COMPONENT(ConveyorConfigPanel)
VR_REGISTER_COMPONENT(TrainConfigPanel)
VR_REGISTER_COMPONENT(ModuleConfigPanel)

namespace {

// Looked up again on each call and never kept, so an edit goes to the level the editor holds at
// that moment. Null while there is no editor or no level.
LevelConfig* EditedLevel() {
    LEMgr* editor = LEMgr::Instance();
    return editor ? editor->levelConfig.get() : nullptr;
}

// Null in three cases: no editor, no entry for the tile, or an entry whose reference is empty. The
// callers then skip their redraw.
LEGridItem* GridItem(int tileIndex) {
    LEMgr* editor = LEMgr::Instance();
    const Ref<LEGridItem>* item = editor ? editor->mapGridItemDic.Find(tileIndex) : nullptr;
    return item ? item->Get() : nullptr;
}

// The text is set without notifying, so that showing a stored number does not run the setter that
// ListenNumber attached.
void ShowNumber(Ref<TextInput>& input, int value) {
    if (TextInput* box = input.Get()) box->SetTextWithoutNotify(std::to_string(value));
}

// The big gummy's odds are shares of a hundred.
constexpr int kWholeShare = 100;
// Valid layers are 0 to 2; the listener on the train's drop-down ignores any other entry.
constexpr int kTrainLayers = 3;

}  // namespace

// --- Shared -------------------------------------------------------------------------------------------------------

void ElementDialog::Prepare() {
    // Done at every opening, ahead of the guard that keeps the listeners from being added twice.
    if (LowersFrame()) KeepClearOfNotch(frame.Get());
    if (prepared_) return;
    prepared_ = true;
    if (Button* back = backBtn.Get())
        back->AddListener(OwnedCallback<>(*this, [this] {
            // The grid is redrawn before the close event goes out, so whoever hears that event
            // finds the preview already up to date.
            Redraw();
            RaiseClose();
        }));
    // Runs the concrete dialog's own Listen, once per dialog object. What it registers must
    // therefore read the member fields when called; a captured record would stay the one of the
    // first opening.
    Listen();
}

// The setter gets the number just as it was parsed, so any limits belong in the setter, as with
// the clamp of the big gummy.
void ElementDialog::ListenNumber(Ref<TextInput>& input, std::function<void(int)> set) {
    if (TextInput* box = input.Get())
        box->AddListener(OwnedCallback<const std::string&>(
            *this, [set = std::move(set)](const std::string& text) { set(StrU::ToInt(text)); }));
}

// --- Bear box and ring box ----------------------------------------------------------------------------------------

void RandomGenTypeDialog::Open(const EventArgs& payload) {
    const int* tile = EventArg<int>(payload, 0);
    // Without a tile in the payload the index is -1, the value the field also starts with.
    Init(tile ? *tile : -1);
}

// A cell with no entry shows Random, which is what play gives it.
void RandomGenTypeDialog::Init(int tileIndex) {
    Prepare();
    tileIndex_ = tileIndex;
    OrderedMap<int, RandomGenType>* dictionary = Dictionary();
    const RandomGenType* current = dictionary ? dictionary->Find(tileIndex) : nullptr;
    // Shown without notifying: the listener would otherwise store an explicit Random for a cell
    // that had no entry.
    if (Dropdown* choice = genTypeDropdown.Get())
        choice->SetValueWithoutNotify(static_cast<int32_t>(current ? *current : RandomGenType::Random));
}

void RandomGenTypeDialog::Listen() {
    Dropdown* choice = genTypeDropdown.Get();
    if (!choice) return;
    choice->AddListener(OwnedCallback<int32_t>(*this, [this](int32_t entry) {
        OrderedMap<int, RandomGenType>* dictionary = Dictionary();
        if (!dictionary) return;
        // The old entry goes first, so that the new choice replaces it and does not meet a key
        // already there. A value outside Random to No leaves the cell with no entry, which Init
        // shows as Random. The drop-down's entries have to stand in the numeric order of the enum,
        // since the entry is cast straight to it.
        dictionary->Remove(tileIndex_);
        if (entry >= static_cast<int32_t>(RandomGenType::Random) && entry <= static_cast<int32_t>(RandomGenType::No))
            dictionary->Add(tileIndex_, static_cast<RandomGenType>(entry));
    }));
}

void RandomGenTypeDialog::Redraw() {
    if (LEGridItem* item = GridItem(tileIndex_)) item->updateBarrierLayer(-1);
}

// The bear and ring dialogs differ only in the dictionary they return here and in their close
// event; the base class does the rest.
OrderedMap<int, RandomGenType>* BearBoxConfigPanel::Dictionary() const {
    LevelConfig* level = EditedLevel();
    return level ? &level->shoeBoxGenTypeConfigDic : nullptr;
}

OrderedMap<int, RandomGenType>* RingBoxConfigPanel::Dictionary() const {
    LevelConfig* level = EditedLevel();
    return level ? &level->ringBoxGenTypeConfigDic : nullptr;
}

// --- Bubble machine -----------------------------------------------------------------------------------------------

void BubbleMachineConfigPanel::Open(const EventArgs& payload) {
    const auto* config = EventArg<std::shared_ptr<ElementConfig>>(payload, 0);
    Init(config ? *config : nullptr);
}

void BubbleMachineConfigPanel::Init(std::shared_ptr<ElementConfig> elementConfig) {
    Prepare();
    // The listener reads this field, so replacing it is enough to turn later typing to the new
    // record. With a null record the input keeps its earlier text and typing changes nothing.
    config_ = std::move(elementConfig);
    if (config_) ShowNumber(genBubbleCountInputField, config_->BubbleMachineGenBubbleCount);
}

void BubbleMachineConfigPanel::Listen() {
    ListenNumber(genBubbleCountInputField, [this](int count) {
        if (config_) config_->BubbleMachineGenBubbleCount = count;
    });
}

void BubbleMachineConfigPanel::Redraw() {
    if (!config_) return;
    // The cell comes from the record's own tileIndex, so the payload need not carry a tile.
    if (LEGridItem* item = GridItem(config_->tileIndex)) item->updateFlexLayer();
}

// --- Big gummy ----------------------------------------------------------------------------------------------------

void BigGummyConfigPanel::Open(const EventArgs& payload) {
    const auto* config = EventArg<std::shared_ptr<BigCandyConfig>>(payload, 0);
    Init(config ? *config : nullptr);
}

void BigGummyConfigPanel::Init(std::shared_ptr<BigCandyConfig> config) {
    Prepare();
    config_ = std::move(config);
    if (config_) ShowNumber(rate_H, config_->weight_V);
}

// A typed share is kept within 0 and 100, so that neither odd goes below nothing; the input keeps what was typed.
void BigGummyConfigPanel::Listen() {
    ListenNumber(rate_H, [this](int share) {
        if (!config_) return;
        // After an edit the two weights add up to 100. Typing 30 gives weight_V 30 and weight_H
        // 70; 130 is held to 100 and leaves 0 for the other; -5 gives 0 and 100.
        config_->weight_V = std::clamp(share, 0, kWholeShare);
        config_->weight_H = kWholeShare - config_->weight_V;
    });
}

// --- Conveyor -----------------------------------------------------------------------------------------------------

void ConveyorConfigPanel::Open(const EventArgs& payload) {
    const auto* config = EventArg<std::shared_ptr<ConveyorConfig>>(payload, 0);
    Init(config ? *config : nullptr);
}

void ConveyorConfigPanel::Init(std::shared_ptr<ConveyorConfig> conveyorConfig) {
    Prepare();
    // Shared ownership keeps the record alive while the dialog holds it, even if the level lets go
    // of it.
    config_ = std::move(conveyorConfig);
    if (config_) ShowNumber(conveyorStepInputField, config_->Step);
}

void ConveyorConfigPanel::Listen() {
    ListenNumber(conveyorStepInputField, [this](int step) {
        if (config_) config_->Step = step;
    });
}

// --- Train --------------------------------------------------------------------------------------------------------

void TrainConfigPanel::Open(const EventArgs& payload) {
    const auto* config = EventArg<std::shared_ptr<TrainConfig>>(payload, 0);
    Init(config ? *config : nullptr);
}

// The layer shown is the train's, within the drop-down's entries; a layer past them takes the last entry.
void TrainConfigPanel::Init(std::shared_ptr<TrainConfig> config) {
    Prepare();
    config_ = std::move(config);
    if (!config_) return;
    ShowNumber(inputField, config_->hideLen);
    // Unlike the number above, this is not the call that stays silent. config_ is already the new
    // train here, so if the listener runs it writes to that train and not to the one shown before.
    if (Dropdown* layer = layerDropdown.Get()) layer->SetValue(config_->layer);
}

void TrainConfigPanel::Listen() {
    ListenNumber(inputField, [this](int hidden) {
        if (config_) config_->hideLen = hidden;
    });
    if (Dropdown* layer = layerDropdown.Get())
        layer->AddListener(OwnedCallback<int32_t>(*this, [this](int32_t entry) {
            if (config_ && entry >= 0 && entry < kTrainLayers) config_->layer = entry;
        }));
}

// Needs no train or tile, unlike the redraws that look up one cell, so it also runs when config_
// is null.
void TrainConfigPanel::Redraw() { TrainU::UpdateSprite_Edit(); }

// --- Bears and rings of the level ---------------------------------------------------------------------------------

void ModuleConfigPanel::Open(const EventArgs&) { Init(); }

void ModuleConfigPanel::Init() {
    Prepare();
    LevelConfig* level = EditedLevel();
    if (!level) return;
    ShowNumber(bearBoxInputField, level->shoeBoxGenShoeCount);
    ShowNumber(ringBoxInputField, level->ringBoxGenRingCount);
}

void ModuleConfigPanel::Listen() {
    // These setters capture nothing, not even the dialog: the level is fetched at each edit, and
    // without one the typed number is dropped.
    ListenNumber(bearBoxInputField, [](int count) {
        if (LevelConfig* level = EditedLevel()) level->shoeBoxGenShoeCount = count;
    });
    ListenNumber(ringBoxInputField, [](int count) {
        if (LevelConfig* level = EditedLevel()) level->ringBoxGenRingCount = count;
    });
}

// --- Closing ------------------------------------------------------------------------------------------------------

void BearBoxConfigPanel::RaiseClose() const { ObserverMgr::Notify_WithArray("关闭小熊盒子配置面板"); }
// The string is the key of the dialog's event, so a change here has to be made wherever that event
// is observed.
void RingBoxConfigPanel::RaiseClose() const { ObserverMgr::Notify_WithArray("关闭戒指盒配置面板"); }
void BubbleMachineConfigPanel::RaiseClose() const { ObserverMgr::Notify_WithArray("关闭泡泡机配置面板"); }
void BigGummyConfigPanel::RaiseClose() const { ObserverMgr::Notify_WithArray("关闭大软糖配置面板"); }
void ConveyorConfigPanel::RaiseClose() const { ObserverMgr::Notify_WithArray("关闭传送带配置面板"); }
void TrainConfigPanel::RaiseClose() const { ObserverMgr::Notify_WithArray("关闭小火车配置面板"); }
void ModuleConfigPanel::RaiseClose() const { ObserverMgr::Notify_WithArray("关闭模块配置面板"); }

}  // namespace vr
