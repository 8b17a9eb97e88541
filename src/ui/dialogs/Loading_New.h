// The loading screen over a scene switch: a full-screen background picked by the difficulty of the level being left
// or about to be played, the loading text with its running dots, and a random tip about the special combinations.
// It lives on the persistent root, above every window, so that it stays up while one scene replaces the other.
#pragma once
#include "core/BaseMono.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "ui/widgets/RichTextEx.h"

#include <string>

namespace vr {

class Templates;
class World;

class Loading_New : public BaseMono {
    VR_COMPONENT(Loading_New, BaseMono)
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<RichTextEx> loadingTxt;
    Ref<RichTextEx> dotTxt;
    Ref<Image> bgImg;
    Ref<Image> itemIntroduceImg;
    // The tip's line under its picture.
    Ref<RichTextEx> tipsTxt;
    // The backgrounds: normal levels, hard, super-hard. Separated by spaces.
    std::string bgSpriteList;
    VR_FIELDS(canvasGroup, loadingTxt, dotTxt, bgImg, itemIntroduceImg, tipsTxt, bgSpriteList)

public:
    static constexpr float kFadeTime = 0.15f;
    static constexpr float kTipFadeTime = 0.1f;
    static constexpr float kDotsTime = 1.5f;
    static constexpr int32_t kTipCount = 5;
    static constexpr const char* kTipNames[kTipCount] = {"CombineBomb1", "CombineBomb2", "CombineColor", "CombinePlane",
                                                         "CombineRowItem"};
    // The tips' lines, by the same index.
    static constexpr const char* kTipTextIds[kTipCount] = {"2003101", "2003102", "2003103", "2003104", "2003105"};

    // The screen of the running game, or null before it has started.
    static Loading_New* Instance();
    // Makes the screen and its canvas on the persistent root, above every window.
    static void Create(World& world, Templates& templates);

    // Shows the screen with a new tip; isFade fades it in. The scene name is not used.
    void ShowLoading(const std::string& sceneName, bool isFade);
    // Fades the screen out and hides it; "LoadingUI_Close" follows. Nothing when hidden.
    void HideLoading();
    void InitView();
    // The tip picture arrived; ignored once the screen has been hidden.
    void SetSprite(const std::string& path, const Picture* sprite);

    bool IsOnShow() const { return isOnShow; }
    int32_t BackgroundIndex() const { return bgIndex_; }
    int32_t TipIndex() const { return tipIndex_; }
    const std::string& LoadingTipsPath() const { return loadingTipsPath; }
    const std::string& TipsSprPath() const { return tipsSprPath; }
    // The background index for a level's difficulty: 0 for normal and coin levels, else the difficulty less one.
    static int32_t BackgroundIndexFor(int32_t levelDifficultyType);

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetBackground(int32_t index);
    void OnFadedOut();

    bool isOnShow = false;
    std::string loadingTipsPath;
    std::string tipsSprPath;
    int32_t bgIndex_ = 0;
    int32_t tipIndex_ = 0;
    Tween dots_;
    Tween fade_;
};

}  // namespace vr
