// The tables that the board, the level flow, the item windows and the tutorial read: elements, element
// introductions, items, winning-streak boosters and tutorial steps.
#pragma once
#include "app/tables/BaseExcel.h"
#include "app/tables/ExcelReader.h"
#include "engine/base/Enum.h"

namespace vr {

// One board element design id (a kind at one hit-point level) and how it behaves.
struct ElementVo {
    std::string Id;
    int32_t Weight = 0;
    int32_t TargetWeight = 0;
    int32_t Hp = 0;
    int32_t Type = 0;  // 2: a special
    int32_t isMatchable = 0;
    int32_t isDropable = 0;
    int32_t isExchangeable = 0;
    int32_t isCanBeAttack = 0;
    int32_t isCanDestroy = 0;
    int32_t isCanSide = 0;
    int32_t isAttackCanSide = 0;
    int32_t isCanBeSide = 0;
    int32_t DestroySideRemoveDuplicate = 0;
    int32_t EffectAttackRemoveDuplicate = 0;
    int32_t isCanEffectGround = 0;
    int32_t AttackMove = 0;
    int32_t MatchColorType = 0;
    int32_t isFlyToCollectTarget = 0;
    int32_t isTip = 0;
    VR_TABLE_COLUMNS(ElementVo, Id, Weight, TargetWeight, Hp, Type, isMatchable, isDropable, isExchangeable,
                     isCanBeAttack, isCanDestroy, isCanSide, isAttackCanSide, isCanBeSide, DestroySideRemoveDuplicate,
                     EffectAttackRemoveDuplicate, isCanEffectGround, AttackMove, MatchColorType, isFlyToCollectTarget,
                     isTip)
};

class ElementExcel : public KeyedExcel<ElementVo> {
public:
    VR_EXCEL_READER(ElementExcel)
};

// The introduction of a new element at the start of a level.
struct ElementGuideVo {
    int32_t LV = 0;
    int32_t ElementName = 0;
    int32_t ElementUnlock = 0;
    int32_t ElementIntroduction = 0;
    std::string ElementPicture;  // a text id whose text names the picture
    int32_t IsBigElement = 0;
    VR_TABLE_COLUMNS(ElementGuideVo, LV, ElementName, ElementUnlock, ElementIntroduction, ElementPicture, IsBigElement)
};

// The second level variant's introductions: the same columns, its own type so that the two tables stay apart.
struct ElementGuide_BVo : ElementGuideVo {
    VR_TABLE_COLUMNS(ElementGuide_BVo, LV, ElementName, ElementUnlock, ElementIntroduction, ElementPicture,
                     IsBigElement)
};

class ElementGuideExcel : public KeyedExcel<ElementGuideVo> {
public:
    VR_EXCEL_READER(ElementGuideExcel)
    Row getVo(const std::string& levelId) const { return Find(levelId); }
};

class ElementGuide_BExcel : public KeyedExcel<ElementGuide_BVo> {
public:
    VR_EXCEL_READER(ElementGuide_BExcel)
    Row getVo(const std::string& levelId) const { return Find(levelId); }
};

struct ItemVo {
    int32_t Id = 0;
    int32_t Type = 0;
    std::string Name;         // text id
    std::string Description;  // text id
    std::string ItemIcon;
    int32_t CostId = 0;  // the buy window sells only items priced in coins (2)
    int32_t CostNum = 0;
    int32_t GetNum = 0;
    int32_t UnlockType = 0;
    int32_t UnlockNum = 0;
    int32_t Value = 0;
    VR_TABLE_COLUMNS(ItemVo, Id, Type, Name, Description, ItemIcon, CostId, CostNum, GetNum, UnlockType, UnlockNum,
                     Value)
};

class ItemExcel : public KeyedExcel<ItemVo> {
public:
    VR_EXCEL_READER(ItemExcel)
    Row getVo(const std::string& key) const { return Find(key); }
    Row getVo(int32_t id) const { return Find(table_detail::KeyText(id)); }
};

struct WinningStreakVo {
    int32_t Id = 0;  // streak length, 1 to 3
    int32_t Type = 0;
    std::string Props;  // reward text of the boosters granted
    VR_TABLE_COLUMNS(WinningStreakVo, Id, Type, Props)
};

class WinningStreakExcel : public KeyedExcel<WinningStreakVo> {
public:
    VR_EXCEL_READER(WinningStreakExcel)
    Row getVo(const std::string& key) const { return Find(key); }
    Row getVo(int32_t id) const { return Find(table_detail::KeyText(id)); }
};

VR_ENUM(GuideTriggerType, int32_t, None = 0, LevelId = 1, LevelRange = 2)

// One step of a tutorial guide; a guide is the rows sharing an `Id`.
struct GuideVo {
    int32_t Id = 0;
    int32_t Step = 0;
    int32_t Type = 0;
    int32_t TriggerScene = 0;
    std::string TriggerUI;
    int32_t TriggerType = 0;
    std::string TriggerValue;
    int32_t CompleteValue = 0;
    int32_t ArrowType = 0;
    int32_t ArrowDirect = 0;
    float ArrowX = 0.0f;
    float ArrowY = 0.0f;
    int32_t Tip = 0;
    float TipX = 0.0f;
    float TipY = 0.0f;
    int32_t TipWidth = 0;
    int32_t TipHeight = 0;
    std::string TipLanguage;
    int32_t Lock = 0;
    int32_t Dark = 0;
    int32_t TargetType = 0;
    std::string Target;
    std::string ParameterValue;
    int32_t DelayTime = 0;
    std::string Animation;
    int32_t CanSkip = 0;
    VR_TABLE_COLUMNS(GuideVo, Id, Step, Type, TriggerScene, TriggerUI, TriggerType, TriggerValue, CompleteValue,
                     ArrowType, ArrowDirect, ArrowX, ArrowY, Tip, TipX, TipY, TipWidth, TipHeight, TipLanguage, Lock,
                     Dark, TargetType, Target, ParameterValue, DelayTime, Animation, CanSkip)
};

class GuideExcel : public ListExcel<GuideVo> {
public:
    VR_EXCEL_READER(GuideExcel)
};

}  // namespace vr
