#include "ui/dialogs/SaveProblemNotice.h"

#include "app/save/SaveState.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/scene/World.h"
#include "ui/AlertMgr.h"

#include <memory>
#include <utility>

namespace vr {
namespace {

constexpr const char* kTitle = "2003040";

// The message for each cause: what went wrong, and that play goes on without being kept.
const char* MessageOf(FolderProblem problem) {
    switch (problem) {
        case FolderProblem::ReadOnly:
            return "2003041";
        case FolderProblem::Full:
            return "2003042";
        case FolderProblem::None:
        case FolderProblem::Other:
            break;
    }
    return "2003043";
}

struct Told {
    bool done = false;
};

void Open(FolderProblem cause, const std::function<void()>& closed = {}) {
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->ShowCommonAlert(TextU::GetText(MessageOf(cause)), TextU::GetText(kTitle), "", {}, closed, closed);
}

}  // namespace

bool SaveProblemNotice::ShowIfAny(std::function<void()> then) {
    if (!SaveState::HasCurrent() || SaveState::Current().folderProblem == FolderProblem::None) return false;
    Told& told = CoreState::Current().Store<Told>();
    AlertMgr* alerts = AlertMgr::Instance();
    // The window manager opens nothing while a scene's assets load.
    if (told.done || !alerts || (alerts->gates.isSceneAssetLoading && alerts->gates.isSceneAssetLoading()))
        return false;
    told.done = true;
    // Either button closes it; what follows runs once.
    auto next = std::make_shared<std::function<void()>>(std::move(then));
    Open(SaveState::Current().folderProblem, [next] {
        if (auto call = std::exchange(*next, {})) call();
    });
    return true;
}

void SaveProblemNotice::ShowFailedSave(FolderProblem cause) {
    // With no windows (a game without its screens) there is no one to tell.
    if (!AlertMgr::Instance()) return;
    CallOptions options;
    options.time = CallTime::Real;
    options.life = CallLife::Global;
    AddressU::GetWorld().Calls().After(
        0, [cause] { Open(cause); }, options);
}

}  // namespace vr
