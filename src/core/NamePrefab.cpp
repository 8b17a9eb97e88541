#include "core/NamePrefab.h"

#include "core/QMEnumEx.h"
#include "core/StrU.h"

#include <initializer_list>

namespace vr {
namespace {

// The kinds from first to last (by number) share a folder.
template <typename E>
struct KindFolder {
    E first;
    E last;
    std::string_view folder;
};

template <typename E>
std::string_view FolderOf(std::initializer_list<KindFolder<E>> table, E kind) {
    auto n = static_cast<int64_t>(kind);
    for (const auto& row : table)
        if (n >= static_cast<int64_t>(row.first) && n <= static_cast<int64_t>(row.last)) return row.folder;
    return {};
}

template <typename E>
KindFolder<E> One(E kind, std::string_view folder) {
    return {kind, kind, folder};
}

template <typename E>
const std::string& FullPath(std::string_view root, E kind) {
    std::string& builder = BuilderU::GetStrBuilder();
    builder.append(root).append(NamePrefab::GetPrefabFolder(kind)).append(QMEnumEx::ToString_Better(kind));
    return builder;
}

constexpr std::string_view kEdit = "Edit/";

}  // namespace

const std::string& NamePrefab::GetPrefabFullPath(FlexElementType type) {
    return FullPath("Prefabs/Element/Flex/", type);
}
const std::string& NamePrefab::GetPrefabFullPath(SpecialElementType type) {
    return FullPath("Prefabs/Element/Special/", type);
}
const std::string& NamePrefab::GetPrefabFullPath(BarrierElementType type) {
    return FullPath("Prefabs/Element/Barrier/", type);
}
const std::string& NamePrefab::GetPrefabFullPath(LargeElementType type) {
    return FullPath("Prefabs/Element/Large/", type);
}
const std::string& NamePrefab::GetPrefabFullPath(GroundType type) { return FullPath("Prefabs/Element/Ground/", type); }
const std::string& NamePrefab::GetPrefabFullPath(SurroundType type) {
    return FullPath("Prefabs/Element/Surround/", type);
}
const std::string& NamePrefab::GetPrefabFullPath(CoverType type) { return FullPath("Prefabs/Element/Cover/", type); }
const std::string& NamePrefab::GetPrefabFullPath(SkyType type) { return FullPath("Prefabs/Element/Sky/", type); }
const std::string& NamePrefab::GetPrefabFullPath(AppendType type) { return FullPath("Prefabs/Element/Append/", type); }

std::string_view NamePrefab::GetPrefabFolder(FlexElementType type) {
    using F = FlexElementType;
    return FolderOf<F>({One(F::None, kEdit),
                        One(F::Jewel_Random, kEdit),
                        {F::Jewel_Red, F::Jewel_Pink, "Jewel/"},
                        {F::Puzzle_Red, F::Puzzle_Random, "Puzzle/"},
                        One(F::Bird, "Bird/"),
                        {F::Rozuz1, F::Rozuz3, "Rozuz/"},
                        {F::Candlestick1, F::Candlestick3, "Candlestick/"},
                        {F::Cookie1, F::Cookie3, "Biscuit/"},
                        {F::CrossCarpet1, F::CrossCarpet5, "CrossCarpet/"},
                        {F::Lamp1, F::Lamp2, "Lamp/"},
                        One(F::Locket, "Locket/"),
                        {F::FlowerPot1, F::FlowerPot2, "FlowerPot/"},
                        {F::Diamand1, F::Diamand3, "Diamand/"},
                        {F::PhoneCall_Open, F::PhoneCall_Close, "PhoneCall/"},
                        One(F::SpecialBox, "SpecialBox/"),
                        {F::SpecialBox_Row, F::SpecialBox_Color, "SpecialBox/"},
                        One(F::Coin, "Coin/"),
                        One(F::MagicFlower, "TopHatFlower/"),
                        One(F::CloudSpawn, "CloudSpawn/"),
                        {F::RingBox1, F::RingBox3, "RingBox/"},
                        {F::Pizza1, F::Pizza2, "Pizza/"},
                        One(F::Ghost, "Ghost/"),
                        {F::NutFruit1, F::NutFruit2, "NutFruit/"}},
                       type);
}

std::string_view NamePrefab::GetPrefabFolder(SpecialElementType) { return "Total/"; }

std::string_view NamePrefab::GetPrefabFolder(BarrierElementType type) {
    using B = BarrierElementType;
    return FolderOf<B>({One(B::None, kEdit),
                        One(B::Random, kEdit),
                        {B::WoodBox1, B::WoodBox5, "WoodBox/"},
                        {B::StoneCat1, B::StoneCat3, "StoneCat/"},
                        {B::ShoeBox0, B::ShoeBox5, "ShoeBox/"},
                        One(B::PhotoSpawn, "PhotoSpawn/"),
                        {B::ColorBoxBlue1, B::ColorBoxYellow3, "ColorBox/"},
                        {B::BedTable1, B::BedTable3, "BedTable/"},
                        {B::BowTie1, B::BowTie5, "BowTie/"},
                        One(B::CandySpawn, "CandySpawn/"),
                        One(B::DiskRack, "DiskRack/"),
                        One(B::SmallCandy, "SmallCandy/"),
                        One(B::SodaSpawn, "SodaSpawn/"),
                        One(B::FlowerSpawn, "TopHat/"),
                        One(B::PaintBottle, "PaintCan/"),
                        {B::PizzaSpawn1, B::PizzaSpawn3, "PizzaSpawn/"}},
                       type);
}

std::string_view NamePrefab::GetPrefabFolder(LargeElementType type) {
    using L = LargeElementType;
    return FolderOf<L>({One(L::None, kEdit),
                        One(L::BottleBox, "BottleBox/"),
                        {L::ExplodeUmbrella4, L::ExplodeUmbrella6, "ExplodeUmbrella/"},
                        One(L::WoodColumn, "WoodColumn/"),
                        One(L::IceCrusher, "IceCrusher/"),
                        One(L::CakeBomb, "CakeBomb/"),
                        {L::SafeBox1, L::SafeBox5, "SafeBox/"},
                        One(L::OilBox, "OilBox/"),
                        {L::CatBox1, L::CatBox5, "CatBox/"},
                        {L::MidCandy1, L::BigCandy4, "BigCandy/"},
                        One(L::BirdNest, "Incubator/"),
                        One(L::NeonLight, "NeonLight/"),
                        One(L::GopherBox, "GopherBox/"),
                        One(L::StoneColumn, "StoneColumn/"),
                        One(L::TapeMeasure2, "TapeMeasure2/"),
                        One(L::Train, "Train/"),
                        One(L::ShootingTargetBox, "ShootingTargetBox/"),
                        One(L::PunchBox, "PunchBox/")},
                       type);
}

std::string_view NamePrefab::GetPrefabFolder(BoosterType type) {
    using B = BoosterType;
    return FolderOf<B>({One(B::Booster_Hammer, "Booster_Hammer/"), One(B::Booster_H, "Booster_H/"),
                        One(B::Booster_V, "Booster_V/"), One(B::Booster_Exchange, "Booster_Exchange/")},
                       type);
}

std::string_view NamePrefab::GetPrefabFolder(GroundType type) {
    using G = GroundType;
    return FolderOf<G>({One(G::None, kEdit),
                        {G::Blanket1, G::Blanket3, "Blanket/"},
                        One(G::Carpet, "GoldPiece/"),
                        One(G::Paper, "Origami/"),
                        One(G::FlowerFloor, "FlowerFloor/")},
                       type);
}

std::string_view NamePrefab::GetPrefabFolder(SurroundType type) {
    using S = SurroundType;
    return FolderOf<S>({One(S::None, kEdit), {S::IceCube1, S::IceCube3, "IceCube/"}}, type);
}

std::string_view NamePrefab::GetPrefabFolder(CoverType type) {
    using C = CoverType;
    return FolderOf<C>({One(C::None, kEdit), {C::ChainLock1, C::ChainLock2, "ChainLock/"}}, type);
}

std::string_view NamePrefab::GetPrefabFolder(SkyType type) {
    using S = SkyType;
    return FolderOf<S>({One(S::None, kEdit), One(S::Blinds, "Blinds/"), One(S::TableCloth, "TableCloth/"),
                        One(S::Cloud, "Cloud/"), One(S::PuzzleMap, "PuzzleMap/")},
                       type);
}

std::string_view NamePrefab::GetPrefabFolder(LevelCollectType) { return {}; }

std::string_view NamePrefab::GetPrefabFolder(AppendType type) { return type == AppendType::None ? kEdit : ""; }

// --- Effects ------------------------------------------------------------------------------------------------------

std::string_view NameEffect::GetParticleFolder(FlexElementType type) {
    using F = FlexElementType;
    return FolderOf<F>({{F::Jewel_Red, F::Jewel_Pink, "Jewel/"},
                        {F::Puzzle_Red, F::Puzzle_Pink, "Puzzle/"},
                        {F::Cookie1, F::Cookie3, "Biscuit/"},
                        {F::Lamp1, F::Lamp2, "Lamp/"},
                        One(F::Locket, "Locket/"),
                        {F::FlowerPot1, F::FlowerPot2, "FlowerPot/"},
                        {F::Diamand1, F::Diamand3, "Diamand/"},
                        {F::PhoneCall_Open, F::PhoneCall_Close, "PhoneCall/"},
                        One(F::SpecialBox, "SpecialBox/"),
                        One(F::Coin, "Coin/"),
                        One(F::CloudSpawn, "CloudSpawn/"),
                        {F::RingBox1, F::RingBox3, "RingBox/"},
                        {F::Pizza1, F::Pizza2, "Pizza/"},
                        {F::NutFruit1, F::NutFruit2, "NutFruit/"}},
                       type);
}

std::string_view NameEffect::GetParticleFolder(SpecialElementType) { return "Total/"; }

std::string_view NameEffect::GetParticleFolder(BarrierElementType type) {
    using B = BarrierElementType;
    return FolderOf<B>({{B::WoodBox1, B::WoodBox5, "WoodBox/"},
                        {B::StoneCat1, B::StoneCat3, "StoneCat/"},
                        {B::ShoeBox0, B::ShoeBox5, "ShoeBox/"},
                        One(B::PhotoSpawn, "PhotoSpawn/"),
                        {B::ColorBoxBlue1, B::ColorBoxYellow3, "ColorBox/"},
                        {B::BedTable1, B::BedTable3, "BedTable/"},
                        One(B::DiskRack, "DiskRack/"),
                        One(B::FlowerSpawn, "TopHat/"),
                        One(B::PaintBottle, "PaintCan/"),
                        {B::PizzaSpawn1, B::PizzaSpawn3, "PizzaSpawn/"}},
                       type);
}

std::string_view NameEffect::GetParticleFolder(SurroundType type) {
    return FolderOf<SurroundType>({{SurroundType::IceCube1, SurroundType::IceCube3, "IceCube/"}}, type);
}

std::string_view NameEffect::GetParticleFolder(CoverType type) {
    return FolderOf<CoverType>({{CoverType::ChainLock1, CoverType::ChainLock2, "ChainLock/"}}, type);
}

std::string_view NameEffect::GetSpineFolder(GroundType type) {
    using G = GroundType;
    return FolderOf<G>({{G::Blanket1, G::Blanket3, "Blanket/"},
                        One(G::Carpet, "GoldPiece/"),
                        One(G::Paper, "Origami/"),
                        One(G::FlowerFloor, "Clover/")},
                       type);
}

}  // namespace vr
