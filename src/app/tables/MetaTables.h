// The tables of the meta-game and the shop: dress-up chapters, story lines, the battle pass, the weekly collection,
// the merge board and its gift chain, the shop's products, and the tables that are loaded with them but read by no
// feature yet.
#pragma once
#include "app/tables/BaseExcel.h"
#include "app/tables/ExcelReader.h"
#include "engine/base/Enum.h"

namespace vr {

// One dress-up chapter. The per-step columns hold an entry per step joined by "_".
struct DressStepVo {
    int32_t Id = 0;
    std::string OriginalDress;
    // "4_1_3" has three entries, so that chapter has three steps.
    std::string UnlockOrder;  // its entry count is the number of steps
    std::string CostStar;
    std::string DressSpecialOpt;
    std::string DressDialog;
    std::string ChapterReward;
    // A chapter with fewer steps still needs a cell for each of these columns, if only an empty
    // one. A line with fewer than 22 cells fails in FillRow, and ReadText stops there, losing that
    // row and all after it.
    std::string DressStep1, DressStep2, DressStep3, DressStep4, DressStep5, DressStep6, DressStep7, DressStep8,
        DressStep9, DressStep10, DressStep11, DressStep12, DressStep13, DressStep14, DressStep15;
    // Cells are matched to this list by position, not by name, so its order must change together
    // with the table's data. Cells beyond the last listed column are ignored.
    VR_TABLE_COLUMNS(DressStepVo, Id, OriginalDress, UnlockOrder, CostStar, DressSpecialOpt, DressDialog, ChapterReward,
                     DressStep1, DressStep2, DressStep3, DressStep4, DressStep5, DressStep6, DressStep7, DressStep8,
                     DressStep9, DressStep10, DressStep11, DressStep12, DressStep13, DressStep14, DressStep15)
};

// Offers no lookup of its own, and Find is protected, so other code goes through the public
// `items`.
class DressStepExcel : public KeyedExcel<DressStepVo> {
public:
    VR_EXCEL_READER(DressStepExcel)
};

// Rows store these as numbers, so renumbering a value changes what existing rows mean.
VR_ENUM(StoryEventType, int32_t, None = 0, SceneTalk = 1, PhoneTalk = 2, BlackAside = 3, SceneAside = 4, Photo = 5)
// Emily is the player's own character.
VR_ENUM(StoryRoleId, int32_t, None = 0, Emily = 1, James = 2, Vanessa = 3, Lucy = 4, Michael = 5, Sofia = 6,
        Secretary = 7, Lucas = 8, Drunk = 9)

// One story line; the id is chapter x 1000 + list x 100 + line.
struct StoryVo {
    int32_t EventId = 0;
    // A column can fill only an int32_t, a float or a string, so the enum is kept as its number.
    // Reading does not check that the number is one of the enum's values.
    int32_t EventType = 0;  // a StoryEventType
    std::string TextId;
    std::string BgId;
    int32_t RoleId = 0;  // a StoryRoleId
    std::string RolePicId;
    std::string ExtStr;
    VR_TABLE_COLUMNS(StoryVo, EventId, EventType, TextId, BgId, RoleId, RolePicId, ExtStr)
};

class StoryExcel : public KeyedExcel<StoryVo> {
public:
    VR_EXCEL_READER(StoryExcel)
};

struct BattlePassVo {
    int32_t Id = 0;
    std::string Level;
    // Both kinds share one table keyed by `Id`, so an id must be unique across them. The macro
    // turns the member's name into the column's name, so this spelling is also what ColumnInfo and
    // read errors show.
    int32_t Tyep = 0;  // 1 a level of the pass, 2 the bonus bank
    int32_t GoalNumber = 0;
    std::string FreeReward;
    std::string FreeChest;
    std::string PaidReward;
    std::string PaidChest;
    VR_TABLE_COLUMNS(BattlePassVo, Id, Level, Tyep, GoalNumber, FreeReward, FreeChest, PaidReward, PaidChest)
};

class BattlePassExcel : public KeyedExcel<BattlePassVo> {
public:
    VR_EXCEL_READER(BattlePassExcel)
};

struct StageRewardVo {
    int32_t Id = 0;
    // Not part of the key: reading refuses a repeated `Id`, but accepts two rows with the same
    // type and number to collect.
    int32_t CollectType = 0;  // 1 planes, 2 red
    int32_t CollectNum = 0;
    std::string Reward;
    int32_t Ad = 0;
    std::string ChestIcon;
    VR_TABLE_COLUMNS(StageRewardVo, Id, CollectType, CollectNum, Reward, Ad, ChestIcon)
};

class StageRewardExcel : public KeyedExcel<StageRewardVo> {
public:
    VR_EXCEL_READER(StageRewardExcel)
};

struct MergeItemVo {
    int32_t Id = 0;
    std::string Name;
    int32_t Type = 0;
    int32_t Level = 0;
    std::string Icon;
    std::string Reward;
    // Reading takes any integer here and does not hold it to 0 to 100.
    int32_t Bubble = 0;  // percent chance of a bubble copy
    int32_t IFAds = 0;
    int32_t Gold = 0;
    VR_TABLE_COLUMNS(MergeItemVo, Id, Name, Type, Level, Icon, Reward, Bubble, IFAds, Gold)
};

class MergeItemExcel : public KeyedExcel<MergeItemVo> {
public:
    VR_EXCEL_READER(MergeItemExcel)
    Row getVo(const std::string& key) const { return Find(key); }
    // Makes the key with the same KeyText that KeyOf used when the row was stored, so both
    // overloads reach the same row. The result is null for an unknown id, so check it before use.
    // A row already obtained stays valid after the table is read again, since the pointer shares
    // ownership.
    Row getVo(int32_t id) const { return Find(table_detail::KeyText(id)); }
};

struct EndlessGiftVo {
    int32_t Id = 0;
    int32_t GiftType = 0;  // 1: in the merge gift chain
    std::string Reward1;
    std::string Reward2;
    std::string ChestIcon;
    std::string IapProduct;
    // Reading does not sort by this number; `items` keeps the order of the file.
    int32_t GiftOrder = 0;
    VR_TABLE_COLUMNS(EndlessGiftVo, Id, GiftType, Reward1, Reward2, ChestIcon, IapProduct, GiftOrder)
};

class EndlessGiftExcel : public KeyedExcel<EndlessGiftVo> {
public:
    VR_EXCEL_READER(EndlessGiftExcel)
};

// The banner on a product's card.
VR_ENUM(CoinStoreBannerType, int32_t, None = 0, Popular = 1, BestValue = 2, XXOFF = 3, XXValue = 4)

struct IapProductVo {
    // The key is this name and not a store's product id, so two rows may not share it even if
    // their store ids differ.
    std::string ProductName;
    int32_t TextId = 0;
    std::string ProductId_Google;
    std::string ProductId_Ios;
    int32_t ProductType = 0;
    // A float holds most prices only nearly, 4.99 as about 4.98999977, so do not compare it for
    // equality with a decimal price.
    float PriceUSD = 0.0f;
    int32_t CountLimit = 0;
    int32_t BannerType = 0;  // a CoinStoreBannerType
    int32_t BannerNum = 0;
    // Cells are integers, floats or text, with no boolean kind, so a flag is an integer column.
    int32_t IsRemoveAds = 0;
    std::string Reward1, Reward2, Reward3, Reward4, Reward5;
    VR_TABLE_COLUMNS(IapProductVo, ProductName, TextId, ProductId_Google, ProductId_Ios, ProductType, PriceUSD,
                     CountLimit, BannerType, BannerNum, IsRemoveAds, Reward1, Reward2, Reward3, Reward4, Reward5)
};

class IapProductExcel : public KeyedExcel<IapProductVo> {
public:
    VR_EXCEL_READER(IapProductExcel)
};

struct DressItemVo {
    int32_t Id = 0;
    // The names match DressStepVo's but end at DressStep11, where that type goes on to
    // DressStep15.
    std::string DressStep1, DressStep2, DressStep3, DressStep4, DressStep5, DressStep6, DressStep7, DressStep8,
        DressStep9, DressStep10, DressStep11;
    VR_TABLE_COLUMNS(DressItemVo, Id, DressStep1, DressStep2, DressStep3, DressStep4, DressStep5, DressStep6,
                     DressStep7, DressStep8, DressStep9, DressStep10, DressStep11)
};

class DressItemExcel : public KeyedExcel<DressItemVo> {
public:
    VR_EXCEL_READER(DressItemExcel)
};

struct DecorationChapterVo {
    int32_t Id = 0;
    int32_t SceneId = 0;
    int32_t TextBefore = 0;
    int32_t TextAfter = 0;
    std::string Reward;
    std::string CharacterImage;
    std::string CharacterName;
    std::string Dialog;
    VR_TABLE_COLUMNS(DecorationChapterVo, Id, SceneId, TextBefore, TextAfter, Reward, CharacterImage, CharacterName,
                     Dialog)
};

class DecorationChapterExcel : public KeyedExcel<DecorationChapterVo> {
public:
    VR_EXCEL_READER(DecorationChapterExcel)
};

struct DecorationTaskVo {
    int32_t DecorateId = 0;
    int32_t DecoorateType = 0;
    std::string Precedence;
    std::string Icon;
    int32_t CostStarNumber = 0;
    int32_t TalkId = 0;
    std::string Dialog;
    // All eight are text, the loop and time columns included. Loading therefore reports no
    // malformed number in them; code that needs a number has to parse the text and handle a
    // failure itself.
    std::string SceneSoundBefore, IsLoopBefore, SoundBeginTImeBefore, SoundLoopTImeBefore, SceneSoundAfter, IsLoopAfter,
        SoundBeginTImeAfter, SoundLoopTImeAfter;
    VR_TABLE_COLUMNS(DecorationTaskVo, DecorateId, DecoorateType, Precedence, Icon, CostStarNumber, TalkId, Dialog,
                     SceneSoundBefore, IsLoopBefore, SoundBeginTImeBefore, SoundLoopTImeBefore, SceneSoundAfter,
                     IsLoopAfter, SoundBeginTImeAfter, SoundLoopTImeAfter)
};

class DecorationTaskExcel : public KeyedExcel<DecorationTaskVo> {
public:
    VR_EXCEL_READER(DecorationTaskExcel)
};

struct ActivityLayoutVo {
    int32_t Id = 0;
    // Rows are keyed by `Id`, so a node name may appear in more than one row.
    std::string NodeName;
    int32_t Layout = 0;
    int32_t Priority = 0;
    int32_t HidePriority = 0;
    VR_TABLE_COLUMNS(ActivityLayoutVo, Id, NodeName, Layout, Priority, HidePriority)
};

class ActivityLayoutExcel : public KeyedExcel<ActivityLayoutVo> {
public:
    VR_EXCEL_READER(ActivityLayoutExcel)
};

// The one design table kept in the binary form.
struct Demo_bytesVo {
    int32_t Id = 0;
    std::string DressStep1, DressStep2, DressStep3, DressStep4, DressStep5, DressStep6, DressStep7, DressStep8,
        DressStep9, DressStep10, DressStep11, DressStep12, DressStep13, DressStep14, DressStep15;
    std::string CostStar;
    std::string DressSpecialOpt;
    std::string UnlockOrder;
    // Binary rows carry neither names nor separators, so a column added, moved or retyped here
    // without rebuilding the data shifts every field after it. The smallest row is 22 bytes: 4 for
    // `Id` and 1 for each of the 18 texts. With 220 bytes after the count, a claim of 12 rows is
    // logged and at most 10 are read.
    VR_TABLE_COLUMNS(Demo_bytesVo, Id, DressStep1, DressStep2, DressStep3, DressStep4, DressStep5, DressStep6,
                     DressStep7, DressStep8, DressStep9, DressStep10, DressStep11, DressStep12, DressStep13,
                     DressStep14, DressStep15, CostStar, DressSpecialOpt, UnlockOrder)
};

// The template argument makes Form() answer Binary, which sends ReadAsset to the BinaryReader
// overload. There a repeated key is logged and the read goes on, while in the text form it ends
// the read.
class Demo_bytesExcel : public KeyedExcel<Demo_bytesVo, TableForm::Binary> {
public:
    VR_EXCEL_READER(Demo_bytesExcel)
};

}  // namespace vr
