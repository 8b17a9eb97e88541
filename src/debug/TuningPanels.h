// The developer's three live tuning panels beside the debug hub: how pieces fall, how they land and how planes fly.
// Each edits the motion values of QMC::Tune() in memory; nothing is saved, and a new game starts from the built-in
// values. Falls apply at once, landings to pieces made afterwards; the plane values are kept for a designer to read
// and nothing flies by them yet.
#pragma once
#include "core/BaseMono.h"
#include "core/QMC.h"
#include "core/StrU.h"
#include "engine/text/Label.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

namespace vr {

// What the panels share: an input that shows a value and writes back what reads as one.
class TuningPanel : public BaseMono {
    VR_COMPONENT(TuningPanel, BaseMono)
public:
    Ref<Node> closeBtn;
    VR_FIELDS(closeBtn)
    VR_HANDLERS(OnCloseBtn)
public:
    virtual void OnCloseBtn();

protected:
    // Shows the value and, at every change, stores the text when it reads as a float; other text leaves it. The
    // values outlive the panel and a game may start again: the field is reached through `live` at each change.
    template <typename Values>
    void BindFloat(const Ref<TextInput>& input, float Values::*value, Values& (*live)()) {
        TextInput* field = input.Get();
        if (!field) return;
        field->SetTextWithoutNotify(FloatText(live().*value));
        field->AddListener(OwnedCallback<const std::string&>(*this, [value, live](const std::string& text) {
            if (auto read = StrU::TryParseFloat(text)) live().*value = *read;
        }));
    }
    // The shortest text that reads back as the value: "0.0424", "23.2".
    static std::string FloatText(float value);
};

class DropTestHub : public TuningPanel {
    VR_COMPONENT(DropTestHub, TuningPanel)
public:
    Ref<TextInput> dropInitSpeed;
    Ref<TextInput> dropMaxSpeed;
    Ref<TextInput> dropG;
    Ref<TextInput> dropInterval;
    Ref<TextInput> matchWaitGridCount;
    VR_FIELDS(dropInitSpeed, dropMaxSpeed, dropG, dropInterval, matchWaitGridCount)

protected:
    void OnEnable() override;
    void Start() override;
};

class DropEndTestHub : public TuningPanel {
    VR_COMPONENT(DropEndTestHub, TuningPanel)
public:
    Ref<TextInput> posMin;
    Ref<TextInput> posMax;
    Ref<TextInput> posMinT;
    Ref<TextInput> posMaxT;
    Ref<TextInput> rotMin;
    Ref<TextInput> rotMax;
    Ref<TextInput> rotMinT;
    Ref<TextInput> rotMaxT;
    VR_FIELDS(posMin, posMax, posMinT, posMaxT, rotMin, rotMax, rotMinT, rotMaxT)

protected:
    void Start() override;
};

class PlaneFlyTestHub : public TuningPanel {
    VR_COMPONENT(PlaneFlyTestHub, TuningPanel)
public:
    static constexpr std::string_view kFoldText = "关闭调参";
    static constexpr std::string_view kUnfoldText = "打开调参";
    static constexpr std::string_view kLockedOffset = "-";

    Ref<TextInput> circleRadius;
    Ref<TextInput> circleSpeed;
    Ref<TextInput> flyTime;
    Ref<TextInput> flyTimeOffset;
    Ref<Toggle> flyKeepSpeed;
    Ref<Toggle> checkSide;
    Ref<Node> root;
    Ref<Label> closeTxt;
    VR_FIELDS(circleRadius, circleSpeed, flyTime, flyTimeOffset, flyKeepSpeed, checkSide, root, closeTxt)
public:
    // Outside a level the whole panel hides; in a level only its body folds, and the button names what it does next.
    void OnCloseBtn() override;

protected:
    void Start() override;

private:
    void ShowOffset();
};

}  // namespace vr
