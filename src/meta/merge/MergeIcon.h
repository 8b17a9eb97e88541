// The picture of one piece on the merge board, which goes with the piece when it moves between cells. It shows a
// bubble's count-down and pops, bursts or frees the bubble, and it keeps the piece's two lists: the pieces that will
// fly out of it into free cells, and the hand-outs of a top piece.
#pragma once
#include "app/tables/MetaTables.h"
#include "core/BaseMono.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"

#include <memory>
#include <string>
#include <vector>

#include <cstdint>

namespace vr {

class MergeItem;

class MergeIcon : public BaseMono {
    VR_COMPONENT(MergeIcon, BaseMono)
public:
    Ref<ClipPlayer> animator;
    Ref<Image> pao;
    Ref<Node> paoEff;
    Ref<Node> timeObj;
    Ref<Label> txtTime;
    Ref<Node> max;
    Ref<Node> maxStarEff;
    Ref<Node> upStarEff;
    VR_FIELDS(animator, pao, paoEff, timeObj, txtTime, max, maxStarEff, upStarEff)

public:
    static constexpr std::string_view kBurstSound = "MainScene/Bubbles_Fragmentation";

    Ref<MergeItem> mergeItem;
    std::shared_ptr<const MergeItemVo> mergeItemVo;
    int64_t endTime = 0;  // the bubble's deadline, in ticks
    bool isStartTimeDown = false;
    std::vector<int32_t> saveItems;
    std::vector<int32_t> saveMaxItems;

    // Binds the icon to its cell and the piece's row; starts the bubble's count-down, or stops it.
    void Init(MergeItem* item, bool isShowAD, int64_t time);
    void PlayAni(std::string_view name);

    void SetSaveItems(const std::string& rewards);
    void SetSaveMaxItems(const std::string& rewards);
    void SetSaveMaxItems(const std::vector<int32_t>& list);
    void ResetSaveItems(const std::vector<int32_t>& ids);
    void AddSaveItem(int32_t id);
    void ClearSaveItems();
    int32_t GetSaveItemCount() const { return static_cast<int32_t>(saveItems.size()); }
    int32_t GetSaveMaxItemCount() const { return static_cast<int32_t>(saveMaxItems.size()); }
    // The first id of the list, taken off it; -1 when it is empty.
    int32_t PopOneSaveItem();
    int32_t PopOneSaveMaxItem();
    // Writes the cell's two flags and shows the glows.
    void RefreshSaveItems();
    std::string GetSaveItemStr() const;

    // The player gives the bubble up: the cell holds piece 13.
    void OnClickGiveUp();
    // The bubble is paid for: the piece stays, free.
    void OnBuySuccess(bool isAd);
    void OnCloseTip();
    // One look at the clock: the count-down, or the burst of a bubble whose time is up.
    void UpdateTime();

protected:
    void OnDestroy() override;

private:
    static Routine TimeDown(Ref<MergeIcon> icon);
    void StopTimeDown();
    void PlayBurst();
    void RefreshMarks();
    void LowerBubbleCount();

    RoutineHandle timeDown_;
    bool bursting_ = false;
};

}  // namespace vr
