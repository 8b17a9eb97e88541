// The multi-tile obstacle sections of the level file: one record array per kind, each object an anchor tile and the
// kind's settings. An older key of a section is read after the current one into the same map.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "board/level/LevelDocU.h"
#include "elements/obstacles/LargeConfigs.h"
#include "engine/base/Log.h"

#include <optional>

namespace vr {
namespace {

// One section: where its records live, its keys, and how an object becomes a record and a record an object. A read
// that gives no record has logged why, and the record is left out of the level: the rest of the level still plays.
template <typename Config>
struct BlockSection {
    // Names the map inside LevelConfig, so Load can fill and Save can read the right one on any
    // level.
    LevelConfig::Dic<Config> LevelConfig::*field;
    // Read first, and the one name used for writing.
    std::string_view key;
    // Empty when the section has had one name only. It is read but never written, so saving moves
    // such records to the current key.
    std::string_view olderKey;
    // Reads the object; the older section names some members otherwise.
    std::shared_ptr<Config> (*read)(JsonValue item, int anchor, bool older);
    // Null for kinds that have nothing besides their anchor; Save checks for that. The read
    // function has no such check and must be set.
    void (*write)(JsonValue item, const Config& config);
};

// The fallback stands in for a missing member. A member that is present with a wrong value comes
// through as it is, to be judged by KindIn.
int Member(JsonValue item, std::string_view key, int missing) { return JsonU::GetInt_DV(item, key, missing); }

// The kind a record names, when it is one of the section's; else none, logged.
std::optional<LargeElementType> KindIn(int value, LargeElementType first, LargeElementType last, std::string_view what,
                                       int anchor) {
    // Compared as numbers before the cast, so a value outside the section's range never becomes a
    // kind. Both ends count as inside, and the members between them must all belong to the
    // section.
    if (value >= static_cast<int>(first) && value <= static_cast<int>(last))
        return static_cast<LargeElementType>(value);
    // The message carries the tile and the number found, so the record can be traced in the level
    // file.
    Log::Error("{} at tile {} names kind {}, which is none of its kinds; it is left out{}", what, anchor, value,
               LevelConfigU::FileNote());
    return std::nullopt;
}

// Runs a section's records through its read function and files them by anchor tile. The current
// and the older key share this one path, with the flag telling read which member names to expect.
template <typename Config>
void Load(JsonValue document, LevelConfig& level, const BlockSection<Config>& section) {
    auto& dic = level.*section.field;
    // Cleared once, before both arrays: clearing per array would lose the current key's records
    // when the older one is read.
    dic.Clear();
    auto readArray = [&](std::string_view key, bool older) {
        LevelDocU::ForEachRecord(document, key, key, [&](JsonValue item) {
            // The anchor is checked before read is called, because read may work out further tiles
            // from it.
            int anchor = LevelDocU::RequireTile(JsonU::GetInt(item, "tileIndex"), key);
            // A null record means it was refused and logged, so it is skipped and the loop goes
            // on. Records from both keys meet in the same map, so an anchor used under each of
            // them counts as a repeat.
            if (auto record = section.read(item, anchor, older)) LevelDocU::AddUnique(dic, anchor, record, key);
        });
    };
    readArray(section.key, false);
    if (!section.olderKey.empty()) readArray(section.olderKey, true);
}

template <typename Config>
void Save(JsonValue document, const LevelConfig& level, const BlockSection<Config>& section) {
    const auto& dic = level.*section.field;
    // A kind the level does not use leaves no key in the file.
    if (dic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, section.key);
    for (const auto& [anchor, config] : dic) {
        JsonValue item = JsonU::Add_Object(array);
        // Taken from the record, not from the map key. Code that moves an obstacle must keep the
        // two equal, as the next load files the record under this tile.
        JsonU::Put(item, "tileIndex", config->tileIndex);
        // Adds the kind's own members after the shared anchor.
        if (section.write) section.write(item, *config);
    }
}

// The kinds with nothing but an anchor.
template <typename Config>
std::shared_ptr<Config> AnchorOnly(JsonValue, int anchor, bool) {
    // The item and the older flag go unused: for these kinds the older section differs in its key
    // alone.
    return std::make_shared<Config>(anchor);
}

// A level with "appleBoxConfigDic" loads into the bottle boxes and is saved as
// "bottleBoxConfigDic".
const BlockSection<BottleBoxConfig> kBottleBox{&LevelConfig::bottleBoxConfigDic, "bottleBoxConfigDic",
                                               "appleBoxConfigDic", &AnchorOnly<BottleBoxConfig>, nullptr};
const BlockSection<BigFishTankConfig> kBigFishTank{
    &LevelConfig::bigFishTankConfigDic, "bigFishTankConfigDic", {}, &AnchorOnly<BigFishTankConfig>, nullptr};
// The older key here is "tntConfigDic"; its records have the same anchor-only form.
const BlockSection<CakeBombConfig> kCakeBomb{&LevelConfig::cakeBombConfigDic, "cakeBombConfigDic", "tntConfigDic",
                                             &AnchorOnly<CakeBombConfig>, nullptr};
const BlockSection<GopherBoxConfig> kGopherBox{
    &LevelConfig::gopherBoxConfigDic, "gopherBoxConfigDic", {}, &AnchorOnly<GopherBoxConfig>, nullptr};
const BlockSection<IncubatorConfig> kIncubator{
    &LevelConfig::incubatorConfigDic, "incubatorConfigDic", {}, &AnchorOnly<IncubatorConfig>, nullptr};
const BlockSection<ShootingTargetBoxConfig> kShootingTargetBox{&LevelConfig::shootingTargetBoxConfigDic,
                                                               "shootingTargetBoxConfigDic",
                                                               {},
                                                               &AnchorOnly<ShootingTargetBoxConfig>,
                                                               nullptr};

// The read and write steps are lambdas stored as plain function pointers, so they must not capture
// anything.
const BlockSection<ExplodeUmbrellaConfig> kExplodeUmbrella{
    &LevelConfig::explodeUmbrellaConfigDic,
    "explodeUmbrellaConfigDic",
    {},
    [](JsonValue item, int anchor, bool) -> std::shared_ptr<ExplodeUmbrellaConfig> {
        // A missing member is read as 0 and goes through the same test as a written number; there
        // is no default kind here, unlike for the safes below.
        const int kind = JsonU::GetInt(item, "umbrellaType");
        // The two kinds are named one by one, since a range check as in KindIn would also let
        // through values numbered between them.
        if (kind != static_cast<int>(LargeElementType::ExplodeUmbrella4) &&
            kind != static_cast<int>(LargeElementType::ExplodeUmbrella6)) {
            Log::Error("An umbrella at tile {} names kind {}, which is none of its kinds; it is left out{}", anchor,
                       kind, LevelConfigU::FileNote());
            // Load takes the null as left out and carries on with the next record.
            return nullptr;
        }
        auto config = std::make_shared<ExplodeUmbrellaConfig>(anchor);
        config->umbrellaType = static_cast<LargeElementType>(kind);
        return config;
    },
    [](JsonValue item, const ExplodeUmbrellaConfig& config) {
        JsonU::Put(item, "umbrellaType", static_cast<int>(config.umbrellaType));
    }};

const BlockSection<OilBoxConfig> kOilBox{
    &LevelConfig::oilBoxConfigDic, "oilBoxConfigDic", "balloonBoxConfigDic",
    [](JsonValue item, int anchor, bool older) {
        // The one read step here that uses the older flag: the older section names its colour
        // member after balloons.
        int colour = JsonU::GetInt(item, older ? "balloonBoxColorType" : "oilBoxColorType");
        // The colour is cast unchecked, so no record is refused for it.
        return std::make_shared<OilBoxConfig>(anchor, static_cast<BallonBoxColorType>(colour));
    },
    [](JsonValue item, const OilBoxConfig& config) {
        // Always the current member name, to go with the current key that Save writes under.
        JsonU::Put(item, "oilBoxColorType", static_cast<int>(config.ballonBoxColorType));
    }};

// Takes the base record, so the safe, cat box and big candy sections can share it.
void PutLargeType(JsonValue item, const LargeConfig& config) {
    JsonU::Put(item, "largeType", static_cast<int>(config.largeType));
}

const BlockSection<SafeBoxConfig> kSafeBox{
    &LevelConfig::safeBoxConfigDic,
    "safeBoxConfigDic",
    {},
    [](JsonValue item, int anchor, bool) -> std::shared_ptr<SafeBoxConfig> {
        // A safe without "largeType" counts as SafeBox5, the last of the range. A number outside
        // SafeBox1 to SafeBox5 is not replaced by that default; the safe is left out.
        auto type = KindIn(Member(item, "largeType", static_cast<int>(LargeElementType::SafeBox5)),
                           LargeElementType::SafeBox1, LargeElementType::SafeBox5, "A safe", anchor);
        return type ? std::make_shared<SafeBoxConfig>(anchor, *type) : nullptr;
    },
    [](JsonValue item, const SafeBoxConfig& config) { PutLargeType(item, config); }};

const BlockSection<CatBoxConfig> kCatBox{
    &LevelConfig::catBoxConfigDic, "catBoxConfigDic", "snowmanConfigDic",
    [](JsonValue item, int anchor, bool) -> std::shared_ptr<CatBoxConfig> {
        // Missing kinds become CatBox5. The older flag is ignored, so records under
        // "snowmanConfigDic" are read by the same member names.
        auto type = KindIn(Member(item, "largeType", static_cast<int>(LargeElementType::CatBox5)),
                           LargeElementType::CatBox1, LargeElementType::CatBox5, "A cat box", anchor);
        return type ? std::make_shared<CatBoxConfig>(anchor, *type) : nullptr;
    },
    [](JsonValue item, const CatBoxConfig& config) { PutLargeType(item, config); }};

const BlockSection<BigCandyConfig> kBigCandy{
    &LevelConfig::bigCandyConfigDic, "bigCandyConfigDic", "bigGummyConfigDic",
    [](JsonValue item, int anchor, bool) -> std::shared_ptr<BigCandyConfig> {
        // A missing kind is read as BigCandy4, the highest accepted.
        auto type = KindIn(Member(item, "largeType", static_cast<int>(LargeElementType::BigCandy4)),
                           LargeElementType::BigCandy1, LargeElementType::BigCandy4, "A big candy", anchor);
        // Leaves before the weights are read, so a refused candy costs nothing but its log line.
        if (!type) return nullptr;
        // The horizontal weight goes before the vertical one; both are plain numbers, so swapping
        // them would still compile.
        return std::make_shared<BigCandyConfig>(anchor, JsonU::GetInt(item, "weight_H"),
                                                JsonU::GetInt(item, "weight_V"), *type);
    },
    [](JsonValue item, const BigCandyConfig& config) {
        JsonU::Put(item, "weight_H", config.weight_H);
        JsonU::Put(item, "weight_V", config.weight_V);
        PutLargeType(item, config);
    }};

const BlockSection<MidCandyConfig> kMidCandy{
    &LevelConfig::midCandyConfigDic,
    "midCandyConfigDic",
    {},
    [](JsonValue item, int anchor, bool) -> std::shared_ptr<MidCandyConfig> {
        // Cast first and tested further down, where anything but Horizontal or Vertical refuses
        // the candy.
        auto direction = static_cast<DirectionType>(JsonU::GetInt(item, "directionType"));
        auto type = KindIn(Member(item, "largeType", static_cast<int>(LargeElementType::MidCandy2)),
                           LargeElementType::MidCandy1, LargeElementType::MidCandy2, "A middle candy", anchor);
        if (!type) return nullptr;
        // The second cell is worked out and not stored: right of the anchor when horizontal, below
        // it when vertical. The file therefore needs just the anchor and the direction.
        int second = 0;
        if (direction == DirectionType::Horizontal)
            second = TileU::GetIndex_ByDirection(anchor, DirectionType::Right);
        else if (direction == DirectionType::Vertical)
            second = TileU::GetIndex_ByDirection(anchor, DirectionType::Down);
        else {
            // Without a direction it has no second cell to stand on.
            Log::Error("A middle candy at tile {} lies neither across nor upright; it is left out{}", anchor,
                       LevelConfigU::FileNote());
            // Reached after the kind was accepted, so a candy that is wrong in both respects is
            // logged for its kind alone.
            return nullptr;
        }
        // The anchor comes third here, after direction and kind, where the other records take it
        // first.
        return std::make_shared<MidCandyConfig>(direction, *type, anchor, second);
    },
    [](JsonValue item, const MidCandyConfig& config) {
        // Must be written, because a candy read back without a valid direction is left out.
        JsonU::Put(item, "directionType", static_cast<int>(config.directionType));
        // The candy's own kind, not the base record's.
        JsonU::Put(item, "largeType", static_cast<int>(config.largeType));
    }};

const BlockSection<NeonLightConfig> kNeonLight{
    &LevelConfig::neonLightConfigDic,
    "neonLightConfigDic",
    {},
    [](JsonValue item, int anchor, bool) {
        // Both colours are cast as they are, so this read gives a record for each item and refuses
        // none.
        return std::make_shared<NeonLightConfig>(
            anchor, static_cast<NeonLightCircleColorType>(JsonU::GetInt(item, "circleColorType")),
            static_cast<ElementColorType>(JsonU::GetInt(item, "startColorType")));
    },
    [](JsonValue item, const NeonLightConfig& config) {
        // The same two names the read step uses; the anchor has been written by Save.
        JsonU::Put(item, "circleColorType", static_cast<int>(config.circleColorType));
        JsonU::Put(item, "startColorType", static_cast<int>(config.startColorType));
    }};

}  // namespace

// Produces the load and save members for one kind from a single section constant, so the two
// cannot drift apart in keys or map. It is dropped again after the list.
#define VR_BLOCK_SECTION(Name, Section)                                                                             \
    void LevelConfig::LoadConfig_##Name(JsonValue document, LevelConfig& level) { Load(document, level, Section); } \
    void LevelConfig::SaveConfig_##Name(JsonValue document) { Save(document, *this, Section); }

// Name completes the member names, which LevelConfig has to declare. A new kind needs its section
// constant above and a line here; without the line its two members would have no definition.
VR_BLOCK_SECTION(BottleBox, kBottleBox)
VR_BLOCK_SECTION(BigFishTank, kBigFishTank)
VR_BLOCK_SECTION(ExplodeUmbrella, kExplodeUmbrella)
VR_BLOCK_SECTION(CakeBomb, kCakeBomb)
VR_BLOCK_SECTION(OilBox, kOilBox)
VR_BLOCK_SECTION(GopherBox, kGopherBox)
VR_BLOCK_SECTION(SafeBox, kSafeBox)
VR_BLOCK_SECTION(CatBox, kCatBox)
VR_BLOCK_SECTION(BigCandy, kBigCandy)
VR_BLOCK_SECTION(MidCandy, kMidCandy)
VR_BLOCK_SECTION(Incubator, kIncubator)
VR_BLOCK_SECTION(NeonLight, kNeonLight)
VR_BLOCK_SECTION(ShootingTargetBox, kShootingTargetBox)
#undef VR_BLOCK_SECTION

}  // namespace vr
