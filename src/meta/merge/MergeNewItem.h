// The page that shows the piece just made on the merge board: its picture, its name and a tap to go on, which hands
// the picture back to the board to fly to the level bar.
#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/RichTextEx.h"

#include <cstdint>
#include <string>

namespace vr {

class MergeNewItem : public BaseAlert {
    VR_COMPONENT(MergeNewItem, BaseAlert)
public:
    // The full-screen tap area, whose click (bound in the layout) closes the page.
    Ref<ButtonEx> newPageBtn;
    Ref<Image> newIcon;
    Ref<Node> aniPos;
    Ref<RichTextEx> txtNewPageTile;
    Ref<Node> newPageEff;
    Ref<Label> txtNewPageContinue;
    Ref<ClipPlayer> tapToContinueAnimator;
    VR_FIELDS(newPageBtn, newIcon, aniPos, txtNewPageTile, newPageEff, txtNewPageContinue, tapToContinueAnimator)

public:
    OwnedCallback<Node*> closeCallback;
    bool canClose = false;
    int32_t MergeShowLevel = 1;

    // Whether the game has the page; without it the board goes on at once.
    static bool IsShipped();
    // The folder of the season theme's big piece pictures.
    static std::string PictureFolder();

    void SetData(int32_t maxLevel, OwnedCallback<Node*> closeCallback);
    void OnCloseBtn() override;

private:
    Routine Present();
};

}  // namespace vr
