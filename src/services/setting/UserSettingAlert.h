// The profile windows of the settings family. UserSettingAlert edits the nickname and picks an avatar and a frame on
// two tabs; NameSettingAlert asks for a first nickname. Nothing is stored until save, and an empty name is refused.
// Both also hold the testers' hidden switch of the release-test mode, open only to the nickname that is the build's
// release-test code.
#pragma once
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/TextInput.h"
#include "ui/BaseAlert.h"

#include <functional>
#include <string>
#include <vector>

namespace vr {

// One entry of the avatar or frame list: its id, its button and its marks.
class HeadIconItem : public Component {
    VR_COMPONENT(HeadIconItem, Component)
public:
    int32_t id = 0;
    Ref<Node> btn;
    Ref<Node> usingIcom;
    Ref<Node> selectIcom;
    Ref<Image> icon;
    VR_FIELDS(id, btn, usingIcom, selectIcom, icon)

public:
    // Both marks together.
    void Select(bool selected);
    void SetUsing() {}
};

// A tab's label that gives under the finger: it shrinks a little while pressed and springs back past its size when
// let go. Its button hands it the press and the release.
class TabLabelPress : public PointerHandler {
    VR_COMPONENT(TabLabelPress, PointerHandler)
public:
    static constexpr float kPressed = 0.95f;
    static constexpr float kSpring = 1.05f;
    static constexpr float kStep = 0.1f;
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
};

// The nickname rules both windows share.
struct NickNameU {
    static constexpr int kMaxWidth = 12;
    // The field's text cut to the width a name may take.
    static std::string Cut(std::string_view text);
    // The build's release-test code, when it has a well-formed one (six lower-case letters, six digits).
    static std::string ReleaseTestCode();
    static bool IsReleaseTestCode(std::string_view name);
    // Sets the release-test mode and tells the main screen; gives the toast's text.
    static std::string SetReleaseTest(bool on);
};

class UserSettingAlert : public BaseAlert {
    VR_COMPONENT(UserSettingAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Setting/UserSettingAlert";
    static constexpr int kReleaseTestTaps = 7;
    static constexpr float kToastY = 433;

    Ref<Node> btnClose;
    Ref<Node> btnSave;
    Ref<Node> cantSave;
    Ref<TextInput> inputName;
    Ref<Image> headIconImg;
    Ref<Image> headBorderImg;
    Ref<Node> headIcon;
    Ref<Node> borderIcon;
    Ref<Node> headSelect;
    Ref<Node> borderSelect;
    Ref<Node> headLabel;
    Ref<Node> borderLabel;
    Ref<Node> rectHead;
    Ref<Node> rectBorder;
    Ref<Node> contentHead;
    Ref<Node> contentBorder;
    VR_FIELDS(btnClose, btnSave, cantSave, inputName, headIconImg, headBorderImg, headIcon, borderIcon, headSelect,
              borderSelect, headLabel, borderLabel, rectHead, rectBorder, contentHead, contentBorder)
    VR_HANDLERS(OnClickClose, OnSaveData, OnClickHeadTabel, OnClickBorderTabel)

public:
    std::vector<Ref<HeadIconItem>> itemHeadArr;
    std::vector<Ref<HeadIconItem>> itemBorderArr;
    std::string usingNameStr;
    std::string selectNameStr;
    int32_t usingHeadIconId = 0;
    int32_t usingHeadBorderId = 0;
    Ref<HeadIconItem> selectedHeadIconItem;
    Ref<HeadIconItem> selectedHeadBorderItem;
    int32_t continueClickBorderCount = 0;

    void OnClickClose();
    void OnSaveData();
    void OnInputName(const std::string& text);
    void OnSelectHeadIcon(HeadIconItem& item);
    void OnSelectHeadBorder(HeadIconItem& item);
    void OnClickHeadTabel();
    void OnClickBorderTabel();
    void RefreshSaveBtn();
    void OnEscape() override { OnClickClose(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The entries the layout lays out under a list's content, each wired to its selection.
    void TakeList(Node* content, std::vector<Ref<HeadIconItem>>& items, bool border);
    void ShowTab(bool heads);
};

class NameSettingAlert : public BaseAlert {
    VR_COMPONENT(NameSettingAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Setting/NameSettingAlert";
    static constexpr float kToastY = 233;

    Ref<Node> btnClose;
    Ref<Node> btnSave;
    Ref<TextInput> inputName;
    VR_FIELDS(btnClose, btnSave, inputName)
    VR_HANDLERS(OnClickClose, OnSaveData)

public:
    // Given by an opener outside the settings family: run after the close in place of leading back there.
    std::function<void()> onCloseCallBack;

    void OnClickClose();
    void OnSaveData();
    void OnInputName(const std::string& text);
    void OnEscape() override { OnClickClose(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vr
