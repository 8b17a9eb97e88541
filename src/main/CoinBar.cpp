/*
 * Puts a coin count on a label and remembers it in shown, so a later addition builds on the last
 * count even when no label is set.
 */
#include "main/CoinBar.h"

#include "app/GameMgr.h"
#include "app/player/PlayerData.h"

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(CoinBar)

void CoinBar::ShowCount(int count) {
    shown = count;
    if (Label* text = coinCountText.Get()) text->SetText(std::to_string(count));
}

void CoinBar::Refresh() { ShowCount(GameMgr::currShowCoinCount()); }

void CoinBar::Refresh_Real() { ShowCount(PlayerData::Instance().CoinCount()); }

void CoinBar::SetCoinTextStrWithAddCount(int count) { ShowCount(shown + count); }

}  // namespace vr
