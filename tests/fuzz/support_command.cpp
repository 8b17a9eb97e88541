// A support command, as an operator queues it in the account's cloud document and a launch runs it. The queue can be
// written by anyone who holds the account, so nothing in it is trusted. A command that is refused must leave the save
// as it was, so that it can run again later without granting anything twice; one that runs must leave a save that
// loads again the same way, with no purse gone below nothing by a grant.
#include "app/player/PlayerData.h"
#include "debug/GMU.h"
#include "fuzz/common/FuzzInput.h"
#include "fuzz/common/SaveCheck.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vr::fuzz::QuietLog();
    vr::fuzz::FuzzGame game;
    vr::fuzz::LoadSave();
    const auto before = vr::fuzz::Entries(game.Store());
    const std::string command(vr::fuzz::AsText(data, size));
    if (!vr::GMU::ProcGmCustomCommand(command)) {
        if (vr::fuzz::Entries(game.Store()) != before) vr::fuzz::Fail("a refused support command changed the save");
        return 0;
    }
    vr::PlayerData& player = vr::PlayerData::Instance();
    if (player.CoinCount() < 0 || player.LifeCount() < 0 || player.StarCount() < 0)
        vr::fuzz::Fail("a support command left a count below nothing");
    vr::fuzz::ExpectStableReload(game);
    return 0;
}
