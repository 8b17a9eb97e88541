/*
 * Pairs a table's name with a function that builds its reader. One constant list serves both
 * calls: NewReader searches it by name and Names copies its names out in the same order. No reader
 * is kept here, so a caller owns what it gets.
 */
#include "app/tables/TableCatalog.h"

#include "app/tables/BoardTables.h"
#include "app/tables/FontTables.h"
#include "app/tables/LanguageExcel.h"
#include "app/tables/MetaTables.h"

#include <array>
#include <functional>

namespace vr {
namespace {

struct Maker {
    std::string_view name;
    std::unique_ptr<BaseExcel> (*make)();
};

// One plain function per table type, so that its address fits Maker::make. T must derive from
// BaseExcel and be constructible without arguments.
template <typename T>
std::unique_ptr<BaseExcel> Make() {
    return std::make_unique<T>();
}

// A table missing from this list is unknown to both NewReader and Names.
constexpr std::array kMakers{
    Maker{"DressItem", &Make<DressItemExcel>},
    Maker{"DressStep", &Make<DressStepExcel>},
    Maker{"Element", &Make<ElementExcel>},
    Maker{"ElementGuide", &Make<ElementGuideExcel>},
    Maker{"ElementGuide_B", &Make<ElementGuide_BExcel>},
    Maker{"Guide", &Make<GuideExcel>},
    Maker{"IapProduct", &Make<IapProductExcel>},
    Maker{"Item", &Make<ItemExcel>},
    Maker{"Language", &Make<LanguageExcel>},
    Maker{"Story", &Make<StoryExcel>},
    Maker{"DecorationChapter", &Make<DecorationChapterExcel>},
    Maker{"DecorationTask", &Make<DecorationTaskExcel>},
    Maker{"Demo_bytes", &Make<Demo_bytesExcel>},
    Maker{"EndlessGift", &Make<EndlessGiftExcel>},
    Maker{"MergeItem", &Make<MergeItemExcel>},
    Maker{"ActivityLayout", &Make<ActivityLayoutExcel>},
    Maker{"BattlePass", &Make<BattlePassExcel>},
    Maker{"StageReward", &Make<StageRewardExcel>},
    Maker{"WinningStreak", &Make<WinningStreakExcel>},
    Maker{"Font", &Make<FontExcel>},
    Maker{"TextOutline", &Make<TextOutlineExcel>},
};

}  // namespace

std::unique_ptr<BaseExcel> TableCatalog::NewReader(std::string_view tableName) {
    // The match is exact and case-sensitive: "Item" finds a reader, "item" gives null.
    for (const auto& maker : kMakers)
        if (maker.name == tableName) return maker.make();
    return nullptr;
}

// The views point at string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> TableCatalog::Names() {
    std::vector<std::string_view> names;
    names.reserve(kMakers.size());
    for (const auto& maker : kMakers) names.push_back(maker.name);
    return names;
}

}  // namespace vr
