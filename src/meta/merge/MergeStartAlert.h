// The merge season's two small windows: the start window announces the season with the time it has left and a go
// button to the board; the count-down window shows the time left as hours, minutes and seconds and closes itself a
// second after the season ends.
#pragma once
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/TimeLabels.h"

#include <cstdint>
#include <string>

namespace vr {

class MergeStartAlert : public BaseAlert {
    VR_COMPONENT(MergeStartAlert, BaseAlert)
public:
    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> sureBtn;
    Ref<Text_Time> cdTxt;
    VR_FIELDS(closeBtn, sureBtn, cdTxt)

public:
    void OnClose();
    void OnGo();
    // Back is the close button: the main screen's pop-ups go on after it.
    void OnEscape() override { OnClose(); }

protected:
    void Start() override;
    void OnEnable() override;
};

class MergeCountDownAlert : public BaseAlert {
    VR_COMPONENT(MergeCountDownAlert, BaseAlert)
public:
    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> sureBtn;
    // The whole time, or its three parts when the layout has no whole one.
    Ref<Label> cdTxt;
    Ref<Label> cdTxt1;
    Ref<Label> cdTxt2;
    Ref<Label> cdTxt3;
    VR_FIELDS(closeBtn, sureBtn, cdTxt, cdTxt1, cdTxt2, cdTxt3)

public:
    int64_t endTime = 0;
    int64_t curTime = 0;
    bool isCdStart = false;

    // "hh:mm:ss" of a remaining span in milliseconds; hours of 100 and more show all their digits.
    static std::string FormatRemain(int64_t remainTime);
    void SetEndTime(int64_t end);
    void UpdateTime(int64_t remainTime);

protected:
    void Start() override;
    void OnEnable() override;
    void Update(float dt) override;

private:
    void EndCountDown();
};

}  // namespace vr
