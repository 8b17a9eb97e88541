// The rating window that the settings window's rate button opens: one to five stars, five leading to the app's
// store page and fewer to a short feedback page. It keeps and sends nothing.
#pragma once
#include "engine/text/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/BaseAlert.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vr {

class GameScoreAlert : public BaseAlert {
    VR_COMPONENT(GameScoreAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/GameScoreAlert";
    static constexpr int32_t kStars = 5;

    Ref<Node> subView1;
    Ref<Node> subView2;
    std::vector<Ref<Node>> stars;
    std::vector<Ref<Node>> starStatus;
    std::vector<Ref<Label>> starDesc;
    Ref<Label> showDesc;
    Ref<Label> pingjiaBtnTxt;
    Ref<Label> tile;
    Ref<Label> cancelTxt;
    Ref<Label> submitTxt;
    std::vector<Ref<Label>> submitInfos;
    std::vector<Ref<Toggle>> toggles;
    VR_FIELDS(subView1, subView2, stars, starStatus, starDesc, showDesc, pingjiaBtnTxt, tile, cancelTxt, submitTxt,
              submitInfos, toggles)
    VR_HANDLERS(OnClickStar1, OnClickStar2, OnClickStar3, OnClickStar4, OnClickStar5, OpenGoogleScore, OnCancel,
                OnSubmit)

public:
    int32_t star = 0;

    // Opens the window on the window canvas Alert2, with its open animation, over a dim of its own.
    static void Open();
    void OnClickStar1() { SetStar(1); }
    void OnClickStar2() { SetStar(2); }
    void OnClickStar3() { SetStar(3); }
    void OnClickStar4() { SetStar(4); }
    void OnClickStar5() { SetStar(5); }
    void OpenGoogleScore();
    void OnCancel();
    void OnSubmit();

protected:
    void OnEnable() override;

private:
    void SetStar(int32_t count);
    void RefreshView();
};

}  // namespace vr
