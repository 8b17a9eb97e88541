// One cell of the merge board. It holds the piece object now on it (whose MergeIcon keeps the piece's bubble and
// lists), shows the piece's picture, flies new pieces in, and turns the player's drags and taps into the board's
// moves: a drop on a twin merges, a tap collects a reward piece, opens a box or makes a top piece hand out.
#pragma once
#include "app/tables/MetaTables.h"
#include "core/BaseMono.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"
#include "meta/merge/MergeIcon.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include <cstdint>

namespace vr {

class MergeView;
struct PointerEventData;

class MergeItem : public BaseMono {
    VR_COMPONENT(MergeItem, BaseMono)
public:
    Ref<Node> parentTransform;
    Ref<Node> childTransform;
    Ref<Image> icon;
    Ref<ClipPlayer> childAni;
    Ref<Canvas> flyCanvas;
    VR_FIELDS(parentTransform, childTransform, icon, childAni, flyCanvas)

public:
    static constexpr std::string_view kGridTag = "Grid";
    static constexpr std::string_view kNamePrefix = "mergeItem_";
    static constexpr int32_t kFlyOrder = 14010;

    std::string iconIDAndTime = "0";
    int32_t iconID = 0;
    int32_t gridID = 0;
    bool canMove = true;
    std::shared_ptr<const MergeItemVo> mergeItemVo;
    Ref<MergeView> mergeView;
    Ref<Node> light1;
    Ref<Node> light2;
    Tween light2Fade;
    Ref<MergeIcon> mergeIcon;
    bool isHaveAD = false;
    bool isShowTip = false;
    bool isShowAD = false;
    bool isSaveItems = false;
    bool isSaveMaxItems = false;
    int64_t endTime = 0;
    int32_t flyRewardCount = 0;
    bool lightOpen = false;
    Sequence seq;

    void Init(MergeView& board, int32_t gridNum, const std::string& iconIDAndTimes);
    void ChangeIcon(const std::string& iconIDAndTimes, bool isAdd);
    void ItemInit();
    void SetChild(Node* piece, const std::string& id, bool isAdd);
    void CreateInit(glm::vec3 startPos);
    float CreateReward(const std::string& id, glm::vec3 fromPos);
    void PlayAni(std::string_view name);
    void OnClick();
    void OnItemIn();
    void OnItemOut(bool isShowOverLight);
    void Guide(glm::vec3 targetPos);
    void GetReward();

    // The cell holds a piece (a piece object that is shown).
    bool HasPiece() const { return iconID > 0; }
    // A live bubble: its deadline lies ahead.
    bool IsLiveBubble() const { return isHaveAD; }

    void SetSaveMaxItems(const std::vector<int32_t>& list);
    void SetSaveMaxItems(const std::string& list);
    void SetSaveItems(const std::string& list);
    void AddSaveItem(int32_t id);
    void ResetSaveItems(const std::vector<int32_t>& ids);
    void ClearSaveItems();
    void RefreshSaveItems();
    int32_t PopOneSaveItem();
    int32_t PopOneSaveMaxItem();
    int32_t GetSaveItemCount() const;
    int32_t GetSaveMaxItemCount() const;
    std::string GetSaveItemStr() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBeginDrag(const PointerEventData& e);
    void OnDrag(const PointerEventData& e);
    void OnEndDrag(const PointerEventData& e);
    MergeItem* CellUnder(const PointerEventData& e) const;
    void ReadPiece(Node* piece);
    void LoadIcon();
    void RaiseForFlight(float seconds);
    MergeView* Board() const;
};

}  // namespace vr
