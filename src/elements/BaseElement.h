// The root of everything that stands on the board: pieces, obstacles and the layer elements. It holds the element's
// design row, its logical hit points and the hit points it shows; a hit is reserved against Hp first and lands on
// ShowHp later, so between the two Hp is below ShowHp.
#pragma once
#include "app/tables/BoardTables.h"
#include "core/BaseMono.h"
#include "core/ElementTypes.h"

#include <glm/vec3.hpp>

#include <string>

namespace vr {

class BaseElement : public BaseMono {
    VR_COMPONENT(BaseElement, BaseMono)
public:
    // The element's id in the element table; set on the template.
    std::string voId;
    // The design row of voId.
    ElementVo excel;
    VR_FIELDS(voId)

public:
    virtual int Hp() const { return _hp; }
    virtual void Hp(int value) { _hp = value; }
    virtual int ShowHp() const { return _showhp; }
    virtual void ShowHp(int value) { _showhp = value; }

    bool Excel_IsMatchable() const { return excel.isMatchable == 1; }
    int Excel_MatchType() const { return excel.MatchColorType; }
    bool Excel_IsCanDestroy() const { return excel.isCanDestroy == 1; }
    bool Excel_IsDropable() const { return excel.isDropable == 1; }
    int Excel_MaxHp() const { return excel.Hp; }
    bool Excel_IsCanBeAttack() const { return excel.isCanBeAttack == 1; }
    bool Excel_IsSpecialElementType() const { return excel.Type == 2; }

    // Reveals the element behind an edge moving along direct while it travels to position.
    virtual void FillIn(glm::vec3 position, DirectionType direct);
    // Hands the element back to its pool, once.
    virtual void MarkDestryAndReturnPool();

private:
    int _hp = 0;
    int _showhp = 0;
};

}  // namespace vr
