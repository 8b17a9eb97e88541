#include "main/CoinBar.h"

#include "app/GameMgr.h"
#include "app/player/PlayerData.h"

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(CoinBar)

void CoinBar::Show(int count) {
    shown = count;
    if (Label* text = coinCountText.Get()) text->SetText(std::to_string(count));
}

void CoinBar::Refresh() { Show(GameMgr::currShowCoinCount()); }

void CoinBar::Refresh_Real() { Show(PlayerData::Instance().CoinCount()); }

void CoinBar::SetCoinTextStrWithAddCount(int count) { Show(shown + count); }

}  // namespace vr
