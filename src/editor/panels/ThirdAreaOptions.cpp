// The table of the option panels that differ only in their entries, and the panels made from it.
#include "core/ObserverMgr.h"
#include "editor/LEMgr.h"
#include "editor/authoring/TargetAreaU.h"
#include "editor/panels/ThirdAreaPanels.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "engine/base/Enum.h"

#include <array>
#include <type_traits>
#include <utility>

namespace vr {

namespace {

// The plain type of the selection field that Field points to, with reference and const taken off.
// The declval sits in an unevaluated decltype, so no selection is built for it.
template <auto Field>
using FieldEnum = std::remove_cvref_t<decltype(std::declval<LESelection&>().*Field)>;

// Becomes one function per field, all with the same signature, so that a row can hold it as a
// plain pointer. The value is cast without a range check: the caller keeps it within the field's
// enum.
template <auto Field>
void WriteField(LESelection& selection, int value) {
    selection.*Field = static_cast<FieldEnum<Field>>(value);
}

// The reverse of WriteField. MakePanels calls it on a default-built selection to find the toggle a
// panel opens with.
template <auto Field>
int ReadField(const LESelection& selection) {
    return static_cast<int>(selection.*Field);
}

template <auto Field>
std::string MemberName(int value) {
    return EnumName(static_cast<FieldEnum<Field>>(value));
}

// The field is a template argument, so its accessors are chosen while compiling and the row needs
// no captured state. The start value and the chosen hook keep their defaults, -1 and null, until
// MakeTable sets them.
template <auto Field>
ThirdAreaOption Option(std::string_view name, int count, bool takesOnToggle, void (*showOverlays)(bool) = nullptr) {
    ThirdAreaOption row;
    // A view, not a copy: the name must outlive the table, as the string literals in MakeTable do.
    row.name = name;
    row.count = count;
    row.takesOnToggle = takesOnToggle;
    row.write = &WriteField<Field>;
    row.read = &ReadField<Field>;
    row.member = &MemberName<Field>;
    row.showOverlays = showOverlays;
    return row;
}

// Finishing a puzzle map is a toggle of its options: the grid completes the cells picked so far.
void OnPuzzleOption(int value) {
    if (static_cast<EditThirdPuzzleType>(value) == EditThirdPuzzleType::AddFinish)
        ObserverMgr::Notify("LevelEditlayer_AddPuzzleDone");
}

using S = LESelection;

// The count is written by hand, not taken from the enum: 7 makes toggles for the values 0 to 6, so
// an enumerator added at the end needs a larger count to appear. Toggle i stands for value i, so a
// new order in an enum changes what its toggles choose.
std::vector<ThirdAreaOption> MakeTable() {
    std::vector<ThirdAreaOption> table{
        Option<&S::editThirdTypeShoeBox>("ThirdAreaBarrierBearBox", 7, true),
        Option<&S::editThirdType_bedsideTable>("ThirdAreaBarrierBedsideTable", 7, true,
                                               &BedTableU::SetTargetAreaEnable_Edit),
        Option<&S::editThirdType_bowTie>("ThirdAreaBarrierBowTie", 7, true),
        Option<&S::editThirdTypeStoneCat>("ThirdAreaBarrierDogStatue", 3, true),
        Option<&S::editThirdType_DiskRack>("ThirdAreaBarrierKeyCabinet", 2, false),
        Option<&S::editThirdType_movingHamster>("ThirdAreaBarrierMovingHamster", 6, false),
        Option<&S::editThirdType_PizzaSpawn>("ThirdAreaBarrierPizzaSpawn", 7, true,
                                             &PizzaSpawnU::SetTargetAreaEnable_Edit),
        Option<&S::editThirdType_TopHat>("ThirdAreaBarrierTopHat", 5, false, &TopHatU::SetTargetAreaEnable_Edit),
        Option<&S::editThirdType_woodBox>("ThirdAreaBarrierWoodBox", 4, true),
        Option<&S::editThirdType_CottonCandy>("ThirdAreaCottonCandy", 2, false),
        Option<&S::editThirdType_chainLock>("ThirdAreaCoverChainLock", 2, true),
        Option<&S::editThirdType_tinCan>("ThirdAreaCoverTinCan", 7, false),
        Option<&S::editThirdType_biscuit>("ThirdAreaElementBiscuit", 3, true),
        Option<&S::editThirdType_ClockworkBox>("ThirdAreaElementClockworkBox", 8, true),
        Option<&S::editThirdType_CrossCarpet>("ThirdAreaElementCrossCarpet", 5, true),
        Option<&S::editThirdType_Diamand>("ThirdAreaElementDiamand", 4, true),
        Option<&S::editThirdTypeRozuz>("ThirdAreaElementDonut", 3, true),
        Option<&S::editThirdTypeLamp>("ThirdAreaElementLamp", 2, true),
        Option<&S::editThirdType_LeafSpawn>("ThirdAreaElementLeafSpawn", 3, true),
        Option<&S::editThirdType_NutFruit>("ThirdAreaElementNutFruit", 3, true),
        Option<&S::editThirdTypePhoneCall>("ThirdAreaElementPhoneCall", 2, true),
        Option<&S::editThirdType_RingBox>("ThirdAreaElementRingBox", 4, true),
        Option<&S::editThirdType_snow>("ThirdAreaElementSnow", 4, false),
        Option<&S::editThirdType_special>("ThirdAreaElementSpecial", 5, false),
        Option<&S::editThirdType_glass>("ThirdAreaGroundGlass", 2, true),
        Option<&S::editThirdType_bigFishTank>("ThirdAreaLargeBigFishTank", 2, false),
        Option<&S::editThirdType_CatBox>("ThirdAreaLargeCatBox", 6, true),
        Option<&S::editThirdType_explodeUmbrella>("ThirdAreaLargeExplodeUmbrella", 3, false),
        Option<&S::editThirdType_GopherBoxType>("ThirdAreaLargeGopherBox", 2, true),
        Option<&S::editThirdType_IceCrusher>("ThirdAreaLargeIceCrusher", 2, false),
        Option<&S::editThirdType_Incubator>("ThirdAreaLargeIncubator", 5, false),
        Option<&S::editThirdType_MidCandy>("ThirdAreaLargeMidCandy", 4, true),
        Option<&S::editThirdType_milkBasket>("ThirdAreaLargeMilkBasket", 2, false),
        Option<&S::editThirdType_PunchBox>("ThirdAreaLargePunchBox", 7, false),
        Option<&S::editThirdType_SafeBox>("ThirdAreaLargeSafeBox", 6, true),
        Option<&S::editThirdType_ShootingTargetBox>("ThirdAreaLargeShootingTarget", 2, false),
        Option<&S::editThirdType_StoneColumn>("ThirdAreaLargeStoneColumn", 2, false),
        Option<&S::editThirdType_tapeMeasure>("ThirdAreaLargeTapeMeasure", 2, false),
        Option<&S::editThirdType_TNT>("ThirdAreaLargeTNT", 2, false),
        Option<&S::editThirdType_Train>("ThirdAreaLargeTrain", 3, false),
        Option<&S::editThirdType_blinds>("ThirdAreaSkyBlinds", 2, false),
        Option<&S::editThirdType_picnicCloth>("ThirdAreaSkyPicnicCloth", 3, false),
        Option<&S::editThirdType_iceCube>("ThirdAreaSurroundIceCube", 2, true),
        // Two more of the same shape: the jewel's options start on any colour, and a puzzle map is finished by
        // choosing its last-but-two option.
        Option<&S::editThirdType_jewel>("ThirdAreaElementJewel", 6, false),
        Option<&S::editThirdType_puzzleMap>("ThirdAreaSkyPuzzleMap", 10, false),
    };
    // Both extra settings find their rows by position: the jewel's row must stay last but one and
    // the puzzle map's last. New rows therefore go above the pair.
    table[table.size() - 2].startValue = static_cast<int>(EditThirdJewelType::Jewel_Random);
    table.back().chosen = &OnPuzzleOption;
    return table;
}

// The editor's words for the parts of the member names that options share; whatever is left shows as it is named.
constexpr std::array<std::pair<std::string_view, std::string_view>, 31> kWords{{
    {"Add", "添加"},
    {"Delete", "删除"},
    {"Config", "配置"},
    {"AddFirstTarget", "目标一"},
    {"AddSecondTarget", "目标二"},
    {"AddExceptTarget", "排除"},
    {"DeleteTarget", "删目标"},
    {"AddLine", "连线"},
    {"AddFinish", "完成"},
    {"Hamster", "仓鼠"},
    {"DeleteHamster", "删仓鼠"},
    {"DeleteHamsterBox", "删鼠箱"},
    {"DiskRack", "柜子"},
    {"TopHat", "帽子"},
    {"Random", "随机"},
    {"Red", "红"},
    {"Green", "绿"},
    {"Blue", "蓝"},
    {"Yellow", "黄"},
    {"Pink", "粉"},
    {"SpecialRow", "横消"},
    {"SpecialCol", "竖消"},
    {"SpecialBomb", "炸弹"},
    {"SpecialPlane", "飞机"},
    {"SpecialColor", "彩球"},
    {"Open", "开"},
    {"Close", "关"},
    {"Umbrella4", "4格"},
    {"Umbrella6", "6格"},
    // The two mid gummies are not strengths: one stands over the cell below, the other lies across the next.
    {"MiddleCanndy1", "竖"},
    {"MiddleCanndy2", "横"},
}};

// Matches the whole part exactly. The result views into the constant list, so it may be kept; an
// empty one means that no word was found.
std::string_view Word(std::string_view part) {
    for (const auto& [name, word] : kWords)
        if (name == part) return word;
    return {};
}

}  // namespace

// Built at the first call and kept until the program ends. The panels hold pointers to its rows,
// so the vector must not change once made.
const std::vector<ThirdAreaOption>& ThirdAreaOptions::Table() {
    static const std::vector<ThirdAreaOption> table = MakeTable();
    return table;
}

// Gives a pointer into the static table, which the caller may keep but does not own.
const ThirdAreaOption* ThirdAreaOptions::Find(std::string_view name) {
    for (const ThirdAreaOption& row : Table())
        if (row.name == name) return &row;
    return nullptr;
}

// "Delete" is 删除; "PunchBox_Red" is 红, its kind left out; "WoodBox3" is 3级; a "Delelted..." option deletes.
std::string ThirdAreaOptions::Caption(std::string_view member) {
    // The whole name is tried before its parts: Umbrella4 shows 4格 and MiddleCanndy1 shows 竖,
    // where the digit rule would make them 4级 and 1级.
    if (std::string_view word = Word(member); !word.empty()) return std::string(word);
    if (member.starts_with("Deleleted") || member.starts_with("Delelted")) return std::string(Word("Delete"));
    // Takes the part after the last underscore, so Jewel_Random becomes 随机. When that part has no
    // word, the name goes on to the digit rule.
    if (const size_t cut = member.rfind('_'); cut != std::string_view::npos)
        if (std::string_view word = Word(member.substr(cut + 1)); !word.empty()) return std::string(word);
    // Walks back to the first of the trailing digits: for WoodBox3, 8 characters long, it stops at
    // 7 and the rest is 3. Without a digit at the end it stays at the size, and the name is
    // returned unchanged.
    size_t digits = member.size();
    while (digits > 0 && member[digits - 1] >= '0' && member[digits - 1] <= '9') --digits;
    if (digits < member.size()) return std::string(member.substr(digits)) + "级";
    return std::string(member);
}

}  // namespace vr
