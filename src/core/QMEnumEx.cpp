#include "core/QMEnumEx.h"

#include "core/StrU.h"
#include "engine/base/Log.h"

namespace vr::enum_detail {
namespace {

const std::string* PlainName(const EnumTable& table, int64_t value) {
    for (const auto& entry : table.Entries())
        if (entry.second == value) return &entry.first;
    return nullptr;
}

}  // namespace

const std::string* FixedName(FlexElementType value) {
    static const std::string biscuit1 = "Biscuit1", biscuit2 = "Biscuit2", biscuit3 = "Biscuit3";
    static const std::string topHatFlower = "TopHatFlower";
    switch (value) {
        case FlexElementType::Cookie1:
            return &biscuit1;
        case FlexElementType::Cookie2:
            return &biscuit2;
        case FlexElementType::Cookie3:
            return &biscuit3;
        case FlexElementType::MagicFlower:
            return &topHatFlower;
        default:
            return nullptr;
    }
}

const std::string* FixedName(BarrierElementType value) {
    static const std::string smallCandy = "SmallCandy", topHat = "TopHat", paintCan = "PaintCan";
    switch (value) {
        case BarrierElementType::SmallCandy:
            return &smallCandy;
        case BarrierElementType::FlowerSpawn:
            return &topHat;
        case BarrierElementType::PaintBottle:
            return &paintCan;
        default:
            return nullptr;
    }
}

const std::string* FixedName(LargeElementType value) {
    static const std::string woodColumn = "WoodColumn", midCandy = "MidCandy", incubator = "Incubator";
    switch (value) {
        case LargeElementType::WoodColumn:
            return &woodColumn;
        case LargeElementType::MidCandy1:
        case LargeElementType::MidCandy2:
            return &midCandy;
        case LargeElementType::BirdNest:
            return &incubator;
        case LargeElementType::BigCandy1:
        case LargeElementType::BigCandy2:
        case LargeElementType::BigCandy3:
        case LargeElementType::BigCandy4:
            return PlainName(EnumTableOf<LargeElementType>(), static_cast<int64_t>(value));
        default:
            return nullptr;
    }
}

const std::string* FixedName(GroundType value) {
    // The three blanket strengths share two pieces of art.
    static const std::string blanket1 = "Blanket1", blanket2 = "Blanket2", goldPiece = "GoldPiece", origami = "Origami";
    switch (value) {
        case GroundType::Blanket1:
            return &blanket1;
        case GroundType::Blanket2:
        case GroundType::Blanket3:
            return &blanket2;
        case GroundType::Carpet:
            return &goldPiece;
        case GroundType::Paper:
            return &origami;
        default:
            return nullptr;
    }
}

const std::string* FixedName(SkyType value) {
    static const std::string tableCloth = "TableCloth", cloud = "Cloud";
    switch (value) {
        case SkyType::TableCloth:
            return &tableCloth;
        case SkyType::Cloud:
            return &cloud;
        default:
            return nullptr;
    }
}

std::optional<int64_t> ParseDecimal(std::string_view text) { return StrU::TryParseLong(text); }

void LogBadName(std::string_view typeName, std::string_view text) {
    Log::Error("{} has no member '{}'", typeName, text);
}

}  // namespace vr::enum_detail
