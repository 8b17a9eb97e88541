/*
 * Lets the player change name, head icon and border, in a profile window and in a smaller window
 * for the name alone. On enabling, the profile window records the values in use; each later choice
 * or edit is compared with them to decide whether saving is offered. Nothing reaches PlayerData
 * until OnSaveData, which then sends the player to the cloud and closes. Both windows cut names
 * and recognise the release test code through NickNameU, and the test switch itself lives in
 * PrefsDB.
 */
#include "services/setting/UserSettingAlert.h"

#include "app/AudioMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "app/save/ServerData.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ObserverMgr.h"
#include "core/StrU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "services/setting/SettingAlert.h"
#include "ui/tween/TweenEx.h"

#include <cctype>

namespace vr {

VR_REGISTER_COMPONENT(HeadIconItem)
VR_REGISTER_COMPONENT(TabLabelPress)
VR_REGISTER_COMPONENT(UserSettingAlert)
VR_REGISTER_COMPONENT(NameSettingAlert)

namespace {

constexpr std::string_view kDefaultNameText = "2002034";
constexpr std::string_view kEmptyNameText = "2002040";
constexpr std::string_view kTestOffText = "退出测试模式";
constexpr std::string_view kTestOnText = "进入测试模式";
constexpr float kToastRise = 200;

void SetActive(const Ref<Node>& ref, bool active) {
    if (Node* node = ref.Get()) node->SetActive(active);
}

// Both windows call this on enabling and on disabling, so a tip from an earlier window is not left
// over the new one and none outlives its own.
void CloseToast() {
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CallBaseAlert_OnCloseBtn(std::string(AlertMgr::kTipAlert));
}

void Toast(std::string_view text, float y) {
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->ShowTipAlert(TextU::GetText(text), y, kToastRise);
}

}  // namespace

void TabLabelPress::OnPointerDown(PointerEventData&) { TweenEx::ScaleToU(&GetNode(), kPressed, kStep); }

// Release runs in two tweens: to kSpring at once, then back to 1 after 2 * kStep. The first tween
// takes one step, which leaves one step of rest before the second starts.
void TabLabelPress::OnPointerUp(PointerEventData&) {
    TweenEx::ScaleToU(&GetNode(), kSpring, kStep);
    // Held as a Ref because the node may be destroyed before the delayed call runs.
    Ref<Node> label(GetNode());
    DelayCallU::DelayCall(&GetNode(), 2 * kStep, [label] {
        if (Node* node = label.Get()) TweenEx::ScaleToU(node, 1.0f, kStep);
    });
}

void HeadIconItem::Select(bool selected) {
    SetActive(usingIcom, selected);
    SetActive(selectIcom, selected);
}

std::string NickNameU::Cut(std::string_view text) { return StrU::Substring_MaxSize(text, kMaxWidth); }

// Returns the configured code only if it is six lowercase letters followed by six digits,
// otherwise an empty string. "abcdef123456" passes; "abcde1123456" fails at index 5, where a
// letter is due. Callers therefore treat empty as no code at all.
std::string NickNameU::ReleaseTestCode() {
    std::string code = CoreState::Current().Setting("releaseTestCode");
    bool wellFormed = code.size() == 12;
    for (size_t i = 0; wellFormed && i < code.size(); ++i) {
        // The cast matters for std::isdigit, whose behaviour is undefined for negative values, as
        // a plain char above 127 can be.
        const unsigned char c = static_cast<unsigned char>(code[i]);
        wellFormed = i < 6 ? (c >= 'a' && c <= 'z') : std::isdigit(c) != 0;
    }
    return wellFormed ? code : std::string();
}

bool NickNameU::IsReleaseTestCode(std::string_view name) {
    const std::string code = ReleaseTestCode();
    // Without the empty check, an empty name would match whenever no valid code is configured.
    return !code.empty() && name == code;
}

std::string NickNameU::SetReleaseTest(bool on) {
    // Stored before the notification, so an observer that reads PrefsDB already finds the new
    // state.
    PrefsDB::SetIsReleaseTestOpen(on);
    ObserverMgr::Notify_WithArray("MainSceneUI_RTABForce", on);
    return std::string(on ? kTestOnText : kTestOffText);
}

// The profile window.

void UserSettingAlert::Awake() {
    Super::Awake();
    if (TextInput* input = inputName.Get()) {
        input->AddListener(OwnedCallback<const std::string&>(*this, [this](const std::string& t) { OnInputName(t); }));
        input->AddBeginEditListener(OwnedCallback<>(*this, [] { AudioMgr::PlaySound("Common/SFX_ButtonClick"); }));
        // The length is held by OnInputName instead, which cuts by width rather than by a number
        // of characters.
        input->characterLimit = 0;
    }
    TakeList(contentHead.Get(), itemHeadArr, false);
    TakeList(contentBorder.Get(), itemBorderArr, true);
}

// Collects the items of one list and gives each a click handler that remembers which list it
// belongs to. It appends without clearing, so it is run once, from Awake; a second run would
// double the entries and the handlers.
void UserSettingAlert::TakeList(Node* content, std::vector<Ref<HeadIconItem>>& items, bool border) {
    if (!content) return;
    for (HeadIconItem* item : content->GetAllInChildren<HeadIconItem>(true)) {
        items.emplace_back(*item);
        // The handler keeps a Ref, not the raw pointer, and ignores the click if the item is gone.
        Ref<HeadIconItem> ref(*item);
        // An item without a btn of its own is clicked on its own node; if that has no Button
        // either, it is listed but cannot be chosen.
        Node* target = item->btn.Get() ? item->btn.Get() : &item->GetNode();
        if (Button* button = target->Get<Button>())
            button->AddListener(OwnedCallback<>(*this, [this, ref, border] {
                HeadIconItem* chosen = ref.Get();
                if (!chosen) return;
                if (border)
                    OnSelectHeadBorder(*chosen);
                else
                    OnSelectHeadIcon(*chosen);
            }));
    }
}

// The order matters: the name and the ids in use are recorded before any item is selected, because
// selecting calls RefreshSaveBtn, which compares against them. With values left from an earlier
// opening, the save button could come on with nothing changed.
void UserSettingAlert::OnEnable() {
    Super::OnEnable();
    CloseToast();
    SetActive(btnSave, false);
    SetActive(cantSave, true);
    const PlayerData& player = PlayerData::Instance();
    // A player without a name sees the default text, and that text also counts as the name in use.
    // It is therefore not a change, and is not saved as a nickname unless the player edits it.
    const std::string name = player.NickName().empty() ? TextU::GetText(kDefaultNameText) : player.NickName();
    // Set without notifying, or OnInputName would run before usingNameStr holds the new name.
    if (TextInput* input = inputName.Get()) input->SetTextWithoutNotify(name);
    usingNameStr = name;
    selectNameStr = name;
    ShowTab(true);
    usingHeadIconId = player.HeadIconId();
    usingHeadBorderId = player.HeadBorderId();
    for (const Ref<HeadIconItem>& ref : itemHeadArr)
        if (HeadIconItem* item = ref.Get(); item && item->id == usingHeadIconId) {
            OnSelectHeadIcon(*item);
            break;
        }
    for (const Ref<HeadIconItem>& ref : itemBorderArr)
        if (HeadIconItem* item = ref.Get(); item && item->id == usingHeadBorderId) OnSelectHeadBorder(*item);
    // Takes the marks off every item except the selected one; selecting only clears the item
    // chosen before it, not marks the layout left on.
    for (const Ref<HeadIconItem>& ref : itemHeadArr)
        if (HeadIconItem* item = ref.Get(); item && item != selectedHeadIconItem.Get()) item->Select(false);
    for (const Ref<HeadIconItem>& ref : itemBorderArr)
        if (HeadIconItem* item = ref.Get(); item && item != selectedHeadBorderItem.Get()) item->Select(false);
}

void UserSettingAlert::OnDisable() {
    CloseToast();
    Super::OnDisable();
}

void UserSettingAlert::ShowTab(bool heads) {
    SetActive(headSelect, heads);
    SetActive(rectHead, heads);
    SetActive(borderSelect, !heads);
    SetActive(rectBorder, !heads);
}

// The earlier item is cleared before the new one is marked, so tapping the item already chosen
// leaves it marked. The other way round, it would end up unmarked.
void UserSettingAlert::OnSelectHeadIcon(HeadIconItem& item) {
    if (HeadIconItem* before = selectedHeadIconItem.Get()) before->Select(false);
    item.Select(true);
    selectedHeadIconItem = Ref<HeadIconItem>(item);
    if (Image* preview = headIconImg.Get())
        AssetUEx::LoadSprite(*preview, *this, SettingAlert::kHeadIconFolder, std::to_string(item.id));
    RefreshSaveBtn();
}

void UserSettingAlert::OnSelectHeadBorder(HeadIconItem& item) {
    if (HeadIconItem* before = selectedHeadBorderItem.Get()) before->Select(false);
    item.Select(true);
    selectedHeadBorderItem = Ref<HeadIconItem>(item);
    if (Image* preview = headBorderImg.Get())
        AssetUEx::LoadSprite(*preview, *this, SettingAlert::kHeadBorderFolder, std::to_string(item.id));
    RefreshSaveBtn();
}

void UserSettingAlert::OnInputName(const std::string& text) {
    std::string cut = NickNameU::Cut(text);
    // The shortened text is written back without notifying, which would otherwise call this
    // handler again from within itself.
    if (cut != text)
        if (TextInput* input = inputName.Get()) input->SetTextWithoutNotify(cut);
    selectNameStr = std::move(cut);
    RefreshSaveBtn();
}

// Compares the selection with the values in use, so undoing a change turns saving off again: with
// head 3 in use, choosing 5 enables the button and choosing 3 disables it. An open test mode or
// the code typed as the name enables it without any change. A missing selection counts as
// unchanged.
void UserSettingAlert::RefreshSaveBtn() {
    const HeadIconItem* head = selectedHeadIconItem.Get();
    const HeadIconItem* border = selectedHeadBorderItem.Get();
    const bool changed = (head && head->id != usingHeadIconId) || (border && border->id != usingHeadBorderId) ||
                         selectNameStr != usingNameStr;
    const bool canSave = PrefsDB::IsReleaseTestOpen() || NickNameU::IsReleaseTestCode(selectNameStr) || changed;
    SetActive(btnSave, canSave);
    SetActive(cantSave, !canSave);
}

void UserSettingAlert::OnClickHeadTabel() {
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    ShowTab(true);
}

void UserSettingAlert::OnClickBorderTabel() {
    AudioMgr::PlaySound("Common/SFX_ButtonClick");
    ShowTab(false);
    // Tests the stored nickname, not the text being edited, so the code has to be saved before
    // taps count.
    if (!NickNameU::IsReleaseTestCode(PlayerData::Instance().NickName())) return;
    // Equality lets only the tap that reaches kReleaseTestTaps flip the switch; earlier taps and
    // those beyond it just count.
    if (++continueClickBorderCount != kReleaseTestTaps) return;
    Toast(NickNameU::SetReleaseTest(!PrefsDB::IsReleaseTestOpen()), kToastY);
}

void UserSettingAlert::OnSaveData() {
    if (!NickNameU::IsReleaseTestCode(selectNameStr) && PrefsDB::IsReleaseTestOpen())
        Toast(NickNameU::SetReleaseTest(false), kToastY);
    PlayerData& player = PlayerData::Instance();
    if (selectNameStr != usingNameStr) {
        // Returns before any player field is set, so a refused empty name also holds back the icon
        // and border, and the window stays open for a correction.
        if (selectNameStr.empty()) return Toast(kEmptyNameText, kToastY);
        player.SetNickName(selectNameStr);
    }
    // Only ids that differ from those in use are set; the cloud save below runs either way.
    if (const HeadIconItem* head = selectedHeadIconItem.Get(); head && head->id != usingHeadIconId)
        player.SetHeadIconId(head->id);
    if (const HeadIconItem* border = selectedHeadBorderItem.Get(); border && border->id != usingHeadBorderId)
        player.SetHeadBorderId(border->id);
    ServerData::SaveData_Player_ToCloud();
    OnClickClose();
}

void UserSettingAlert::OnClickClose() { SettingAlert::LeadBack(*this); }

// The first-name window.

void NameSettingAlert::Awake() {
    Super::Awake();
    if (TextInput* input = inputName.Get())
        input->AddListener(OwnedCallback<const std::string&>(*this, [this](const std::string& t) { OnInputName(t); }));
}

void NameSettingAlert::OnEnable() {
    Super::OnEnable();
    CloseToast();
    // The stored name is shown as it is: an unnamed player gets an empty field here, not the
    // default text of the profile window.
    if (TextInput* input = inputName.Get()) input->SetTextWithoutNotify(PlayerData::Instance().NickName());
}

void NameSettingAlert::OnDisable() {
    CloseToast();
    Super::OnDisable();
}

// Only trims the field. No copy of the name is kept, because OnSaveData reads the field itself.
void NameSettingAlert::OnInputName(const std::string& text) {
    std::string cut = NickNameU::Cut(text);
    if (cut != text)
        if (TextInput* input = inputName.Get()) input->SetTextWithoutNotify(cut);
}

void NameSettingAlert::OnSaveData() {
    // A window without an input field is treated as an empty name.
    const std::string text = inputName ? inputName->Text() : std::string();
    if (!NickNameU::IsReleaseTestCode(text) && PrefsDB::IsReleaseTestOpen())
        Toast(NickNameU::SetReleaseTest(false), kToastY);
    PlayerData& player = PlayerData::Instance();
    if (text != player.NickName()) {
        if (text.empty()) return Toast(kEmptyNameText, kToastY);
        player.SetNickName(text);
    }
    ServerData::SaveData_Player_ToCloud();
    OnClickClose();
}

void NameSettingAlert::OnClickClose() {
    if (!onCloseCallBack) return SettingAlert::LeadBack(*this);
    // Opened by someone other than the settings window, under a dim of its own that goes with it.
    auto callback = std::move(onCloseCallBack);
    // The callback is moved to a local and the member emptied before closing, so it runs once and
    // does not depend on the window. It is called last, after which no member is touched, so it is
    // free to open another window.
    onCloseCallBack = nullptr;
    OnCloseBtn();
    callback();
}

}  // namespace vr
