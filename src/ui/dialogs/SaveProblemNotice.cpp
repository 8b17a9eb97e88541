#include "ui/dialogs/SaveProblemNotice.h"

#include "app/save/SaveState.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/scene/World.h"
#include "ui/AlertMgr.h"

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

void Open(FolderProblem cause) {
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->ShowCommonAlert(TextU::GetText(MessageOf(cause)), TextU::GetText(kTitle));
}

void Show() {
    Told& told = CoreState::Current().Store<Told>();
    if (!AlertMgr::Instance() || told.done) return;
    told.done = true;
    Open(SaveState::Current().folderProblem);
}

}  // namespace

void SaveProblemNotice::ShowIfAny() {
    if (!SaveState::HasCurrent() || SaveState::Current().folderProblem == FolderProblem::None) return;
    if (CoreState::Current().Store<Told>().done) return;
    // After the scene switch's last frame, when ordinary windows may open again.
    AddressU::GetWorld().Calls().After(0, [] { Show(); });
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
