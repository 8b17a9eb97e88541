/*
 * Runs a dialog that settles one bubbled cell, either by giving it up or by buying its piece.
 * OpenGetPaoView must come first: it stores the cell, price and callback that the two click
 * handlers later use. Both handlers test done_, which is never cleared here, so one window settles
 * at most one bubble. A purchase with too few coins goes to the coin store instead and leaves
 * done_ unset.
 */
#include "meta/merge/MergeWindowView.h"

#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/NameAlert.h"
#include "engine/scene/Node.h"
#include "meta/daily/CoinStoreAlert.h"
#include "meta/merge/MergeIcon.h"
#include "meta/merge/MergeItem.h"
#include "meta/merge/MergeView.h"

namespace vr {

VR_REGISTER_COMPONENT(MergeWindowView)

namespace {

void Show(const Ref<Node>& part, bool shown) {
    if (Node* n = part.Get()) n->SetActive(shown);
}

}  // namespace

void MergeWindowView::OpenGetPaoView(int32_t num, MergeItem* clickItem, OwnedCallback<> action) {
    action1 = std::move(action);
    Show(getPaoView, false);
    // The new callback is already stored here, but the cell is not, so OnCloseBtn clears the tip
    // flags of an earlier cell if one is still held.
    if (!clickItem || !clickItem->mergeItemVo) {
        OnCloseBtn();
        return;
    }
    Show(getPaoView, true);
    mergeItem_qiPao = Ref<MergeItem>(clickItem);
    costNum = clickItem->mergeItemVo->Gold;
    clickItem->isShowTip = true;
    if (Image* picture = imgPaoIcon.Get())
        AssetUEx::LoadSprite(*picture, *this, MergeView::AtlasPath(), std::to_string(clickItem->iconID));
    // With num 1 the break and return buttons show; with 0 or 2 only the buy button does.
    const bool giveUp = num == kGiveUpMode;
    if (Label* info = txtPaoInfo.Get()) info->SetText(TextU::GetText(std::string(giveUp ? kGiveUpText : kBuyText)));
    Show(breakBtn, giveUp);
    Show(returnBtn, giveUp);
    Show(buyBtn, !giveUp);
    if (Label* cost = txtPaoBuyCost.Get()) cost->SetText(std::to_string(costNum));
}

void MergeWindowView::OnClickGetPao_break() {
    MergeItem* cell = mergeItem_qiPao.Get();
    if (done_ || !cell) return;
    // Set before the icon and the callback run, so a second click reaching this handler meanwhile
    // does nothing.
    done_ = true;
    if (MergeIcon* icon = cell->mergeIcon.Get()) icon->OnClickGiveUp();
    if (action1) action1();
    BaseAlert::OnCloseBtn();
}

// Short of coins, the player goes to the coin store; closing it brings the board back, the bubble still there.
void MergeWindowView::OpenCoinStore() {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr || !CoinStoreAlert::IsShipped()) return;
    mgr->CloseAllAlert();
    mgr->ShowAlert(std::string(CoinStoreAlert::kPath), AlertOpenAnim::None, AlertDim::Own,
                   OpenedAs<CoinStoreAlert>([](CoinStoreAlert& store) {
                       store.SetCoinLink();
                       // The callback captures nothing, because this dialog was told to close
                       // before the store opened; it looks the manager up again for the same
                       // reason.
                       store.AddCloseCallback([] {
                           if (AlertMgr* alerts = AlertMgr::Instance())
                               alerts->ShowAlert(NameAlert::Alert_MergeView(), AlertOpenAnim::Play, AlertDim::Own, {},
                                                 MergeView::PreLoad());
                       });
                   }),
                   CoinStoreAlert::PreLoad());
}

void MergeWindowView::OnClickGetPao_buy() {
    MergeItem* cell = mergeItem_qiPao.Get();
    if (done_ || !cell) return;
    // The price itself is enough: at a cost of 30, 30 coins go on to the purchase and 29 open the
    // store.
    if (PlayerData::Instance().CoinCount() < costNum) {
        OpenCoinStore();
        return;
    }
    MergeView* board = cell->mergeView.Get();
    {
        // The coins and the freed piece are one save.
        SaveBatch batch;
        // A refused charge returns before the piece or board is touched, with the dialog still
        // open and done_ unset.
        if (!RewardU::CostItem(kCoinItem, costNum, "Merge")) return;
        if (MergeIcon* icon = cell->mergeIcon.Get()) icon->OnBuySuccess(false);
        if (board) board->SaveItem();
        if (!batch.Commit()) {
            // The piece was already freed in memory, so a failed commit reloads the board; action1
            // is not run.
            if (board) board->LoadBoard();
            BaseAlert::OnCloseBtn();
            return;
        }
    }
    done_ = true;
    if (action1) action1();
    BaseAlert::OnCloseBtn();
}

void MergeWindowView::OnCloseBtn() {
    // The click handlers call the base version directly, so these flags are cleared only on this
    // path.
    if (MergeItem* cell = mergeItem_qiPao.Get()) {
        cell->isShowTip = false;
        cell->isShowAD = false;
    }
    BaseAlert::OnCloseBtn();
}

void MergeWindowView::OnDisable() {
    StopAllRoutines();
    Super::OnDisable();
}

}  // namespace vr
