// The key cabinet: a glass-doored cabinet cell with a key behind the glass. Cabinets come in groups whose cells join
// their frames into one case. A hit makes the whole group twitch and empties the hit cabinet, which counts its key
// at once but stays on the board as an empty cell of the case; when every cabinet of the group is empty, the whole
// group breaks and leaves together.
#pragma once
#include "elements/layers/FrameCorner.h"
#include "elements/obstacles/barriers/BarrierSprite.h"
#include "engine/base/OrderedMap.h"

namespace vr {

class DishRack : public BarrierSprite {
    VR_COMPONENT(DishRack, BarrierSprite)
public:
    // The four quarters of the cabinet's part of the case.
    Ref<FrameCorner> backLeftUp, backRightUp, backLeftDown, backRightDown;
    VR_FIELDS(backLeftUp, backRightUp, backLeftDown, backRightDown)

public:
    static constexpr std::string_view kHitParticle = "Perfume/PerfumeBottleParticle";
    // The group twitches out of step: each cabinet waits up to this long.
    static constexpr float kShakeSpreadSeconds = 0.4f;

    // The cabinet's group in the level's list of groups; -1 for none.
    int groupIdx = -1;

    void UpdateElementSprite() override;
    void PlaySound_BeAttacked() override;
    void Preload() override;
    void Init(int tileIndex) override;
    void OnTouchClick() override;
    void Destroyed() override;
    int GetPlaneTargetWeight(int targetIndex) override;
    void OnSetHidden(bool hide) override;
    void Init_Edit(int tileIndex, Node* elementObj) override;
    float RemoveDeleyDropTime() const override { return kQuickRemoveDelayDropTime; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    float CollectedScale() const override { return 0.52f; }

    // Leaves the board with its group: its particle, its break sound and its cell emptied.
    void DestoryByGroup();
    // Twitches after a random wait.
    void Shake();
    // Redraws the frame from the neighbours of its group on the board.
    void Refresh();
    // Redraws the frame from the eight neighbour flags, keyed by direction (Up 1 ... RightDown 8).
    void Refresh(const OrderedMap<int, bool>& around);
    // The editor's preview of the cabinet on a cell of the edited level.
    void Refresh_Edit(int tileIndex, int group);

private:
    Routine ShakeLater(float wait);
};

struct KeyCabinetU {
    // Every standing cabinet of the group twitches.
    static void ShakeAllKeyCabinetByGroup(int groupIdx);
    // When no cabinet of the group has a layer left, the group breaks, after delay when it is above 0.
    static void CheckAllKeyCabinetDestroyByGroup(int groupIdx, float delay);
    // Rebuilds the editor's key-cabinet group frames from the edited level.
    static void UpdateSprite_Edit();
};

}  // namespace vr
