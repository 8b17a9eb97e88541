// The root of everything that stands on the board: pieces, obstacles and the layer elements. It holds the element's
// design row, its logical hit points and the hit points it shows (a hit is reserved against Hp first and lands on
// ShowHp later, so between the two Hp is below ShowHp), the picture for each shown hit point, the temporary raises
// of its sorting order while it is tapped or hit, the wipe that reveals it as it comes out of an entrance, and its
// hand-back to its pool.
//
// Hooks: Awake is the creation hook (once per pooled object: design row, renderer, UV bounds), OnEnable the
// activation hook (each take from the pool: Hp = ShowHp = the row's Hp), OnDisable the hand-back, OnDestroy the end
// of the scene.
#pragma once
#include "app/tables/BoardTables.h"
#include "core/BaseMono.h"
#include "core/ElementTypes.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vr {

class PooledObject;

class BaseElement : public BaseMono {
    VR_COMPONENT(BaseElement, BaseMono)
public:
    // The element's id in the element table; set on the template.
    std::string voId;
    // The picture renderer; the node's own when the template names none.
    Ref<SpriteRenderer> spriteRenderer;
    // For kinds drawn as a mesh; may be absent.
    Ref<MeshRenderer> meshRenderer;
    Ref<ClipPlayer> animator;
    // The node that carries the element's skeletal animation, if any.
    Ref<Node> spine;
    // The picture shown at each shown hit point: entry ShowHp - 1. When not empty it holds at least the row's Hp.
    std::vector<std::string> spriteList;
    // A second list for kinds drawn with a back layer.
    std::vector<std::string> spriteBackList;
    VR_FIELDS(voId, spriteRenderer, meshRenderer, animator, spine, spriteList, spriteBackList)

public:
    // The largest float: where the UV bound searches start.
    static constexpr float kUvUnset = std::numeric_limits<float>::max();

    // The object's id, taken the first time it runs; for log texts.
    int64_t InstanceID = 0;
    // The design row of voId, looked up once at creation.
    ElementVo excel;
    // Handed back to its pool or destroyed.
    bool isDestory = false;
    // Forbids swapping; cleared at each take from the pool.
    bool LockSwap = false;
    // A wipe out of the cell is running.
    bool isFillOuting = false;
    // The mesh wipe's own shader values, made on first use.
    std::shared_ptr<RenderProperties> meshRenderMaterialPropertyBlock;
    // The current picture's place on its texture.
    float minUVY = kUvUnset, maxUVY = -kUvUnset, minUVX = kUvUnset, maxUVX = -kUvUnset;
    // The refused-swap shake may play; the key cabinet and the train switch it off.
    bool isCanPlayFakeMove = true;
    // Net sorting-order change applied through AddOrder.
    int orderChanged = 0;
    // Pending restores of the tap raise and of the hit raise.
    CallId clickLTDescr;
    CallId atkedLTDescr;
    // The marker naming the element's pool, found on its first hand-back.
    Ref<PooledObject> pooledObject;

    // --- Hit points ---------------------------------------------------------------------------------------------
    virtual int Hp() const { return _hp; }
    virtual void Hp(int value);
    virtual int ShowHp() const { return _showhp; }
    virtual void ShowHp(int value);
    // Hp - 1, through the accessors; spawners replace it.
    virtual void SubHp();
    // Shows spriteList[ShowHp - 1] when there is one, and recomputes the UV bounds.
    virtual void UpdateElementSprite();
    // Keeps the texture bounds of the picture shown now.
    void UpdateUV();

    // --- Design row ---------------------------------------------------------------------------------------------
    bool Excel_IsMatchable() const { return excel.isMatchable == 1; }
    int Excel_MatchType() const { return excel.MatchColorType; }
    bool Excel_IsCanDestroy() const { return excel.isCanDestroy == 1; }
    bool Excel_IsDropable() const { return excel.isDropable == 1; }
    int Excel_MaxHp() const { return excel.Hp; }
    bool Excel_IsExchangeable() const { return excel.isExchangeable == 1 && !LockSwap; }
    bool Excel_IsCanBeAttack() const { return excel.isCanBeAttack == 1; }
    bool Excel_IsCanSide() const { return excel.isCanSide == 1; }
    bool Excel_IsAttackCanSide() const { return excel.isAttackCanSide == 1; }
    bool Excel_IsCanEffectGround() const { return excel.isCanEffectGround == 1; }
    bool Excel_IsSpecialElementType() const { return excel.Type == 2; }
    // The base's side-hit flag; every caller uses ElementSprite's, which kinds override.
    virtual bool Excel_IsCanBeSide() const { return excel.isCanBeSide == 1; }
    // One match's side hits reach the element once, however many of its cells border the match.
    virtual bool Excel_IsSideAtkRemoveDuplicate() const { return excel.DestroySideRemoveDuplicate != 0; }
    // One blast, rocket line or booster line hits the element once, however many of its cells it covers.
    virtual bool Excel_IsAtkRemoveDuplicate() const { return excel.EffectAttackRemoveDuplicate != 0; }
    // Sorting-order steps of a tap raise and of a hit raise.
    virtual int Excel_OrderAddWhenClick() const { return kOrderAddWhenClick; }
    virtual int Excel_OrderSubWhenClickRecover() const { return -kOrderAddWhenClick; }
    virtual int Excel_OrderAddWhenAttacked() const { return kOrderAddWhenAttacked; }

    // --- Animation ----------------------------------------------------------------------------------------------
    // Plays the state when there is an animator.
    virtual void PlayAnimation(std::string_view name);
    // Plays the state when the animator is enabled and has it.
    virtual void PlayAnimation(uint32_t hash);
    virtual void PlayAnimationFromStart(uint32_t hash);
    // The refused-swap shake of a swap partner.
    virtual void PlayFakeMoveAnimation();
    virtual void PlaySound_BeAttacked() {}

    // --- Rendering ----------------------------------------------------------------------------------------------
    // Lights the picture ("_Light" up to 1.1) or resets it; the base ignores isColor.
    virtual void SetHighLight(bool light, bool isColor, float value);
    virtual void InitSpriteMaterialPropertyBlock() {}
    virtual void ResetSpriteRenderer() {}

    // --- Sorting order ------------------------------------------------------------------------------------------
    // Adds to the order of the picture and of the mesh, and to orderChanged.
    virtual void AddOrder(int order);
    // Raises the element for a tap and restores it delayTime later; a second tap meanwhile moves the restore.
    void AddOrder_ByClick(float delayTime);
    // Runs a pending tap restore now.
    void CancleClickAddOrder();
    // Raises the element for a hit and restores it later.
    void AddOrder_ByAtk(float delayRecoverTime);
    void CancleAddOrder_ByAtk();

    // --- Entrance wipe ------------------------------------------------------------------------------------------
    // Reveals the element behind the entrance edge as it moves into the cell at position along direct.
    virtual void FillIn(glm::vec3 position, DirectionType direct);
    // The reverse wipe; at its end the element goes back to its pool unless notPool.
    void FillOut(glm::vec3 position, DirectionType direct, bool notPool);

    // --- Pool ---------------------------------------------------------------------------------------------------
    // Hands the element back to its pool, once; pending raises are undone first.
    virtual void MarkDestryAndReturnPool();

protected:
    static constexpr int kOrderAddWhenClick = 2900;    // BoardOrder::ElementClick
    static constexpr int kOrderAddWhenAttacked = 400;  // BoardOrder::ElementActive

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Sets a wipe value on the picture's shader values.
    void SetFillValue(std::string_view name, float value);
    bool FillArrived(glm::vec3 position, DirectionType direct) const;
    Routine SpriteFillIn(glm::vec3 position, DirectionType direct);
    Routine MeshFillIn(glm::vec3 position, DirectionType direct);
    Routine SpriteFillOut(glm::vec3 position, DirectionType direct, bool notPool);

    int _hp = 0;
    int _showhp = 0;
};

}  // namespace vr
