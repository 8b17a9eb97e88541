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
}

void LaunchSceneUI::SetProcess(int process) {
    if (Label* dots = dotTxt.Get()) dots->SetText(fmt::format("...{}%", std::clamp(5 * process, 0, 100)));
}

}  // namespace vr
