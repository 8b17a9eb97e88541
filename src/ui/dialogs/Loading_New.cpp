/*
 * Runs the loading screen on its own canvas, from one instance kept in a CoreState slot.
 * ShowLoading chooses a background and a tip, starts the dots and asks for the tip's picture,
 * which arrives through SetSprite, perhaps later. HideLoading fades out into OnFadedOut, which
 * switches the node off, announces the close and lets the picture go. isOnShow links the two: once
 * a hide has begun, a late picture is dropped and a second hide does nothing.
 */
#include "ui/dialogs/Loading_New.h"

#include "app/ConfigMgr.h"
#include "app/GameMgr.h"
#include "app/shell/SceneMgr.h"
#include "board/level/LevelConfig.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/CosmeticRandom.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "core/StrU.h"
#include "engine/assets/PictureAsset.h"
#include "engine/assets/Templates.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "ui/AlertMgr.h"
#include "ui/DifficultyUIU.h"
#include "ui/tween/LTweenU.h"
#include "ui/tween/TweenEx.h"

#include <algorithm>
#include <memory>

namespace vr {

VR_REGISTER_COMPONENT(Loading_New)

namespace {

struct LoadingSlot {
    Ref<Loading_New> screen;
};

// Over every window and the level's top layer, under the wait overlay.
constexpr int32_t kCanvasOrder = static_cast<int32_t>(LayerOrder::LevelOrder_Top) + 500;
constexpr std::string_view kTemplate = "ui/shell/Loading_New";
constexpr const char* kLoadingTextId = "2003008";

std::vector<std::string> Backgrounds(const std::string& list) {
    auto backgrounds = StrU::Split_ToStrList(list, " ");
    // Empty names are dropped so that an index counts real backgrounds, and a list without names
    // comes back empty.
    std::erase(backgrounds, std::string());
    return backgrounds;
}

}  // namespace

Loading_New* Loading_New::Instance() { return CoreState::Current().Store<LoadingSlot>().screen.Get(); }

void Loading_New::Create(World& world, Templates& templates) {
    Canvas& canvas = Canvas::Screen(world, "Canvas_Loading", kCanvasOrder);
    templates.InstantiateNow(kTemplate, &canvas.GetNode());
}

int32_t Loading_New::BackgroundIndexFor(int32_t levelDifficultyType) {
    auto difficulty = static_cast<LevelDifficultyType>(levelDifficultyType);
    if (difficulty == LevelDifficultyType::Normal || difficulty == LevelDifficultyType::Coin) return 0;
    // Other types sit one below their value, and never below 0: a type of value 3 gives background
    // 2.
    return std::max(0, levelDifficultyType - 1);
}

void Loading_New::Start() {
    CoreState::Current().Store<LoadingSlot>().screen = Ref<Loading_New>(this);
    GetNode().SetActive(false);
}

void Loading_New::OnDisable() {
    // The dots loop without end, so switching the screen off has to stop them; InitView starts new
    // ones at the next showing.
    dots_.Kill();
    if (RichTextEx* dots = dotTxt.Get()) dots->SetTextStr("");
}

void Loading_New::OnDestroy() {
    auto& slot = CoreState::Current().Store<LoadingSlot>();
    if (slot.screen.Get() == this) slot.screen = {};
    BaseMono::OnDestroy();
}

void Loading_New::SetBackground(int32_t index) {
    bgIndex_ = index;
    auto backgrounds = Backgrounds(bgSpriteList);
    Image* bg = bgImg.Get();
    if (!bg || backgrounds.empty()) return;
    // An index outside the list takes the nearest end: with three backgrounds, 5 shows the third.
    bg->picture =
        backgrounds[static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(backgrounds.size()) - 1))];
    // Adding 1 undoes the step down in BackgroundIndexFor, so index 2 asks for the colour of type
    // 3. With None the labels keep the outline they have.
    auto colour = DifficultyUIU::GetLoadingColorType(static_cast<LevelDifficultyType>(index + 1));
    if (colour == TmpOutlineType_Old::None) return;
    if (RichTextEx* text = loadingTxt.Get()) text->SetOutlineColorType(colour);
    if (RichTextEx* text = dotTxt.Get()) text->SetOutlineColorType(colour);
}

void Loading_New::ShowLoading(const std::string&, bool isFade) {
    // One index serves both kTipNames and kTipTextIds, so the picture and the sentence belong to
    // the same tip.
    tipIndex_ = CosmeticRandom::Int(0, kTipCount - 1);
    int32_t background = 0;
    bool pickedFromLevel = false;
    SceneMgr* scenes = SceneMgr::Instance();
    if (scenes && scenes->IsInLevelScene()) {
        if (LevelLogic* level = LevelLogic::Instance(); level && level->levelConfig) {
            background = BackgroundIndexFor(static_cast<int32_t>(level->levelConfig->levelDifficultyType));
            pickedFromLevel = true;
        }
    }

    // Active before InitView starts the dots, whose setter ignores a label that is not active in
    // the hierarchy.
    GetNode().SetActive(true);
    SetBackground(background);
    InitView();
    if (CanvasGroup* group = canvasGroup.Get()) {
        // Stops a fade-out still running from an earlier hide; its end would call OnFadedOut and
        // switch this new showing off.
        TweenEx::KillTweensU(group);
        group->alpha = 0;
    }
    isOnShow = true;

    if (!pickedFromLevel) {
        // A cached level answers inside the call and picks the background. One that has to be read answers in a
        // later frame, when the screen is already up: it keeps the first background rather than change under the
        // player's eyes.
        Ref<Loading_New> self(this);
        // True only until GetLevelConfig returns. It is shared because the callback may run after
        // this function has ended, and must then still read false.
        auto inCall = std::make_shared<bool>(true);
        // A player who has unlocked no level yet (a new save, or a cloud save taken before its first level) is on
        // the way to level 1: there is no level 0 to read.
        const int32_t levelId = std::max(1, GameMgr::LastSelectLevelId());
        ConfigMgr::Instance().GetLevelConfig(levelId, [self, inCall](const std::shared_ptr<LevelConfig>& config) {
            Loading_New* screen = self.Get();
            if (!screen || !*inCall) return;
            int32_t count = static_cast<int32_t>(Backgrounds(screen->bgSpriteList).size());
            // Without a config the background is random. The max keeps the range valid for an
            // empty list: no names give 0 to 0, four names give 0 to 3.
            int32_t index = config ? BackgroundIndexFor(static_cast<int32_t>(config->levelDifficultyType))
                                   : CosmeticRandom::Int(0, std::max(1, count) - 1);
            screen->SetBackground(index);
        });
        *inCall = false;
    }

    std::string folder = "NotAtlas/LoadingTips" + PathU::GetHighLowPathsuffix(false);
    std::string tipPath = AddressU::SpriteAddress(folder, kTipNames[tipIndex_]);
    // Shown again before the last tip was let go: let it go now.
    if (!loadingTipsPath.empty() && loadingTipsPath != tipPath) UnloadCacheAsset(loadingTipsPath);
    // This path names the picture asked for, while tipsSprPath stays empty until SetSprite accepts
    // one; OnFadedOut uses the latter to tell whether the image has to be emptied.
    loadingTipsPath = tipPath;
    tipsSprPath.clear();
    if (Image* tip = itemIntroduceImg.Get()) {
        TweenEx::KillTweensU(tip);
        // Transparent until SetSprite fades the new picture in, so the previous tip's picture is
        // not seen under the new sentence.
        tip->color.a = 0;
    }
    if (RichTextEx* line = tipsTxt.Get()) line->SetTextId(kTipTextIds[tipIndex_]);
    AssetUEx::LoadSprite(*this, folder, kTipNames[tipIndex_],
                         AssetCallback(*this, [this](const std::string& path, const AssetPtr& asset) {
                             // Gives null for a missing asset or one of another kind, and
                             // SetSprite then leaves the image transparent.
                             auto* picture = dynamic_cast<const PictureAsset*>(asset.get());
                             SetSprite(path, picture ? picture->picture : nullptr);
                         }));

    if (CanvasGroup* group = canvasGroup.Get()) {
        if (isFade)
            fade_ = TweenEx::FadeToU(group, 1.0f, kFadeTime).SetGlobal();
        else
            group->alpha = 1;
    }
}

void Loading_New::InitView() {
    if (RichTextEx* text = loadingTxt.Get()) text->SetTextId(kLoadingTextId);
    RichTextEx* dots = dotTxt.Get();
    if (!dots) return;
    // The tween reads its starting text from the label, so the label is emptied first and the dots
    // grow from nothing.
    dots->SetTextStr("");
    dots_.Kill();
    Ref<RichTextEx> target(dots);
    dots_ = DTweenU::To(
                [target] {
                    RichTextEx* d = target.Get();
                    return d ? d->textStr() : std::string();
                },
                [target](const std::string& text) {
                    RichTextEx* d = target.Get();
                    if (!d || !d->GetNode().ActiveInHierarchy()) return;
                    d->SetTextStr(text);
                },
                // A trailing space, at an even pace: the third dot stays up for a quarter of each loop instead
                // of showing only at its very end.
                "... ", kDotsTime, true)
                .SetEase(Ease::Linear)
                .SetLoops(-1)
                .SetGlobal()
                .SetTarget(*dots);
}

void Loading_New::SetSprite(const std::string& path, const Picture* sprite) {
    // The load may finish after HideLoading has begun; a picture set then would come in on a
    // screen that is going away.
    if (!isOnShow) return;
    tipsSprPath = path;
    Image* tip = itemIntroduceImg.Get();
    if (!tip || !sprite) return;
    tip->SetPicture(sprite, path);
    TweenEx::FadeToU(tip, 1.0f, kTipFadeTime).SetGlobal();
}

void Loading_New::HideLoading() {
    if (!isOnShow) return;
    isOnShow = false;
    CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        // With no group to fade, the closing steps run at once, so listeners still hear of the
        // close.
        OnFadedOut();
        return;
    }
    TweenEx::KillTweensU(group);
    // A hide that cuts into a fade-in starts from full opacity, not from the alpha reached so far.
    group->alpha = 1;
    fade_ = TweenEx::FadeToU(group, 0.0f, kFadeTime).SetGlobal().OnComplete(*this, [this] { OnFadedOut(); });
}

void Loading_New::OnFadedOut() {
    if (!tipsSprPath.empty()) {
        // The image lets go of the picture before its asset is unloaded at the end of this
        // function.
        if (Image* tip = itemIntroduceImg.Get()) tip->SetPicture(nullptr, "");
        tipsSprPath.clear();
    }
    GetNode().SetActive(false);
    // Sent after the node is switched off, so listeners find the screen already gone.
    ObserverMgr::Notify_WithArray("LoadingUI_Close");
    UnloadCacheAsset(loadingTipsPath);
}

}  // namespace vr
