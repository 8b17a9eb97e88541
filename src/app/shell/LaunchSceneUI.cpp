#include "app/shell/LaunchSceneUI.h"

#include "app/GameMgr.h"
#include "app/text/TextU.h"
#include "core/ModuleTypes.h"
#include "core/ObserverMgr.h"
#include "core/StrU.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(LaunchSceneUI)

void LaunchSceneUI::OnEnable() {
    auto backgrounds = StrU::Split_ToStrList(activityBgs, " ");
    std::erase(backgrounds, std::string());
    int theme = static_cast<int>(GameMgr::GetDebugActivityThemeTime(ModuleType::Merge).Theme);
    if (Image* bg = bgImage.Get()) {
        if (theme > 0 && theme < static_cast<int>(backgrounds.size()))
            bg->picture = backgrounds[static_cast<size_t>(theme)];
        else if (!backgrounds.empty())
            bg->picture = backgrounds[0];
        // The launch screen fades out over the main screen after the switch to it, whose release would let the
        // backdrop go and read it back from the disk cache for those last frames. A first launch draws it on a
        // thread of its own while the rest of the game is set up, before the first frame asks for it.
        if (PictureLibrary* pictures = PictureLibrary::Installed()) {
            heldBackdrop_ = bg->picture.str();
            pictures->HoldThroughRelease(heldBackdrop_);
            pictures->Prefetch(heldBackdrop_);
        }
    }
    if (Label* dots = dotTxt.Get()) dots->SetText("");
    CentreLine();
    ObserverMgr::Add_WithArray("LaunchScene_Close", this, &LaunchSceneUI::OnLaunchSceneClose);
}

void LaunchSceneUI::OnDisable() {
    ObserverMgr::Remove_WithArray("LaunchScene_Close", this, &LaunchSceneUI::OnLaunchSceneClose);
    if (PictureLibrary* pictures = PictureLibrary::Installed(); pictures && !heldBackdrop_.empty())
        pictures->EndHold(heldBackdrop_);
    heldBackdrop_.clear();
}

void LaunchSceneUI::OnLaunchSceneClose(const EventArgs&) { GetWorld().Destroy(GetNode()); }

void LaunchSceneUI::SetData() {
    if (Label* loading = loadingTxt.Get()) loading->SetText(TextU::GetText("2003008"));
    if (Label* dots = dotTxt.Get()) dots->SetText("...");
    CentreLine();
}

// The word ends where its dots and count begin, so that they read as one line, which stood off centre by the count's
// width. It is centred as it stands at its longest, so that it keeps its place while the count grows.
void LaunchSceneUI::CentreLine() {
    constexpr std::string_view kLongestCount = "...100%";
    Label* word = loadingTxt.Get();
    Label* dots = dotTxt.Get();
    Node* line = word ? word->GetNode().Parent() : nullptr;
    if (!word || !dots || !line) return;
    const std::string shown = dots->Text();
    dots->SetText(std::string(kLongestCount));
    const float longest = dots->PreferredWidth();
    dots->SetText(shown);
    // The word's box is aligned to its right edge, where the dots' box, aligned to its left, begins.
    Node& wordNode = word->GetNode();
    const float joint = wordNode.LocalPosition().x + RectTransform::Of(wordNode).Width() / 2;
    RectTransform& box = RectTransform::Of(*line);
    box.SetAnchoredPosition({(word->PreferredWidth() - longest) / 2 - joint, box.AnchoredPosition().y});
}

void LaunchSceneUI::SetProcess(int process) {
    if (Label* dots = dotTxt.Get()) dots->SetText(fmt::format("...{}%", std::clamp(5 * process, 0, 100)));
}

}  // namespace vr
