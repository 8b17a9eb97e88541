#include "ui/dialogs/DamagedSaveNotice.h"

#include "app/save/SaveState.h"
#include "app/text/TextU.h"
#include "core/CoreState.h"
#include "engine/storage/KeyValueStore.h"
#include "services/setting/SettingAlert.h"
#include "ui/AlertMgr.h"

namespace vr {
namespace {

constexpr const char* kTitle = "2003046";
constexpr const char* kMessage = "2003047";
constexpr const char* kSignIn = "2003048";

struct Told {
    bool done = false;
};

bool SetAside() { return SaveState::HasCurrent() && !SaveState::Current().Store().SetAsidePath().empty(); }

void OpenSignIn() {
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->ShowAlert(std::string(SettingAlert::kLoginPath), AlertOpenAnim::Play, AlertDim::Own);
}

}  // namespace

bool DamagedSaveNotice::ShowIfAny(const std::function<void()>& then) {
    if (!SetAside()) return false;
    Told& told = CoreState::Current().Store<Told>();
    AlertMgr* alerts = AlertMgr::Instance();
    // The window manager opens nothing while a scene's assets load.
    if (told.done || !alerts || (alerts->gates.isSceneAssetLoading && alerts->gates.isSceneAssetLoading()))
        return false;
    told.done = true;
    // Signing in may bring the account's save, and the game starts again with it; what follows the notice is for a
    // player who goes on with the new game.
    alerts->ShowCommonAlert(
        TextU::GetText(kMessage), TextU::GetText(kTitle), TextU::GetText(kSignIn), {}, [] { OpenSignIn(); }, then);
    return true;
}

}  // namespace vr
