// The plane: when it fires it hits the cells around it, then takes off and flies to the cell that most needs a hit.
#pragma once
#include "engine/anim/Curve.h"
#include "engine/base/OrderedMap.h"
#include "play/specials/SpecialSprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace vr {

class SpecialPlane : public SpecialSprite {
    VR_COMPONENT(SpecialPlane, SpecialSprite)
public:
    // The template of the mark shown on the cell the plane flies to.
    std::string planeLockEffect;
    // Flight time 0..1 to position along the path 0..1.
    Curve animationCurve;
    // The take-off fire and the blast at the target.
    Ref<ClipPlayer> fireAnimation;
    Ref<ClipPlayer> targetAnimation;
    VR_FIELDS(planeLockEffect, animationCurve, fireAnimation, targetAnimation)

public:
    // The cell's refill waits this long after the plane leaves it.
    static constexpr float kRemoveDeleyDropTime = 1.0f / 12.0f;

    // What the two animations draw with, taken each time the plane comes on the board.
    Ref<Renderable> fireRender;
    Ref<Renderable> targetRender;

    // Cells that show a plane's target mark now; emptied as each level starts.
    static OrderedMap<int, bool>& lockGridDic();

    // What the launcher took on the target cell for this flight, given back exactly if the plane arrives to find
    // something else there and hits nothing: the target's reserved hit, the cell's attack lock, the ground's hit.
    struct Claim {
        bool reserved = false;
        bool tileLocked = false;
        bool ground = false;
    };
    // Set before SetTarget; a flight without one assumes the target was reserved, or the empty cell locked.
    void SetClaim(Claim claim) {
        claim_ = claim;
        hasClaim_ = true;
    }

    // A plane from the level's pool, as a guest standing where a launch is; none when the pool has none.
    static SpecialPlane* TakeGuest(glm::vec3 at);
    // Reserves the cell a plain plane is sent to: the piece on it (a bird counts as none) or, on an empty cell, the
    // cell itself; nothing on a cell that is not on the board. Answers the piece, which flies as the target even
    // when its reservation is refused, and records what was taken.
    static ElementSprite* ReserveTarget(int target, bool lockGround, Claim& claim);

    // Launches this plane, a guest placed where it takes off, to the cell: reserved already by the caller for a
    // plain plane; the special it carries fires there instead. index is its place in a volley: each later plane
    // leaves 0.1 s after and flies a tenth longer. angle is taken and not used.
    void SetTarget(int targetTileIndex, ElementSprite* target, bool isCreateCarpet, SpecialElementType specialType,
                   int index, int angle);
    // After the take-off: the fire, the blast and the flying picture put away, the animation back to its idle, so
    // that the plane goes back to its pool clean.
    void ResetAfterTakeOff();
    // The end of a pair's take-off: reset as above, then the first of the pair's two ends to come destroys the plane
    // (off the board and its counts) and sets dataDeleted; a later one only pools it.
    void EndPairTakeOff(bool& dataDeleted);
    // Raises the plane over the board while it takes off, and lowers it again.
    void SetFlyOrder(bool fly);
    // Hides the plane's animation and picture once a pair's plane has taken off: a guest plane flies on for it.
    void HideBody();
    // The picture the plane flies with: with a rocket or a bomb under it, or alone.
    static std::string_view FlySpriteName(SpecialElementType carried);

    void OnActiveSpecial(bool isCreateCarpet) override;
    void AddOrder(int order) override;
    float RemoveDeleyDropTime() const override { return kRemoveDeleyDropTime; }
    int GetPlaneTargetWeight(int targetIndex) override;

protected:
    void OnEnable() override;

private:
    struct Flight;
    void Arrive(const std::shared_ptr<Flight>& flight);
    // The hit of a plain plane on its cell, after making sure what now stands there is reserved.
    bool ClaimArrivalHit(const std::shared_ptr<Flight>& flight);
    void FinishLook(const std::shared_ptr<Flight>& flight);
    Claim claim_{};
    bool hasClaim_ = false;
};

}  // namespace vr
