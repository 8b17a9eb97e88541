/*
 * Turns the device tier into the addresses and display scales of art. GetResLowHighPath looks an
 * address up in the variant tables and remembers the answer, while the water challenge, story and
 * dress-up functions compose theirs at each call. Where a picture has both a path function and a
 * scale function, the two choose by tier separately, so a change to one must be matched in the
 * other or the picture shows at the wrong size.
 */
#include "core/PathU.h"

#include "core/CoreState.h"
#include "core/DressTypes.h"
#include "core/StrU.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace vr {
namespace {

// The variants of an address lie in a sibling folder: its last folder with this suffix.
struct VariantRule {
    std::string_view suffix;
    bool onLowDevicesOnly;
};

// Tier 2 takes this variant as well as tier 1, because onLowDevicesOnly is tested with
// IsLowDevice().
constexpr VariantRule kSuperLowRule{"_superlow", true};
constexpr VariantRule kLowRule{"_low", true};
// Art kept only in its large size: every device loads it.
constexpr VariantRule kStandardRule{"_high", false};

// The array size has to follow the entries: too many don't compile, too few leave an empty address
// that would go into the table. List an address in one table only, since the lookup stops at the
// first that has it.
constexpr std::array<std::string_view, 8> kSuperLowAddresses{"Prefabs/Element/Special/Total/SpecialRow",
                                                             "Prefabs/Element/Special/Total/SpecialCol",
                                                             "Prefabs/Element/Special/Total/SpecialBomb",
                                                             "Prefabs/Element/Special/Total/SpecialPlane",
                                                             "Prefabs/Element/Special/Total/SpecialColor",
                                                             "Prefabs/UI/LevelScene/LevelDone/LevelDoneLogoEffect",
                                                             "Prefabs/UI/LevelScene/LevelDone/LevelSucessStarSpine",
                                                             "Prefabs/UI/LevelScene/LevelDone/LevelSucessTitleSpine"};

constexpr std::array<std::string_view, 36> kStandardAddresses{
    "Effects/Particle/Element/Special/Total/SpecialRowColSpreadEffect",
    "Effects/Particle/Element/Special/Total/SpecialRowColStripeEffect",
    "Effects/Particle/Element/Special/Total/SpecialRowColStripe2Effect",
    "Effects/Particle/Element/Special/Total/DoubleBombExplode",
    "Effects/Particle/Element/Barrier/CandySpawn/CandySpawn_Break",
    "Effects/Particle/Element/Barrier/StoneCat/StoneCatBreakParticle_collect",
    "Effects/Particle/Element/Barrier/DiskRack/DiskRackParticle",
    "Effects/Particle/Element/Barrier/TopHat/TopHat_Eliminate2Particle",
    "Effects/Particle/Element/Barrier/TopHat/TopHat_Eliminate3Particle",
    "Effects/Particle/Element/Flex/Lamp2/Lamp_Disappear",
    "Effects/Particle/Element/Cover/ChainLock/ChainLockParticle_Light",
    "Effects/Particle/Element/Ground/Origami/OrigamiCatParticle_Create",
    "Effects/Particle/Element/Ground/Origami/OrigamiParticle_Create3",
    "Effects/Particle/Element/Terrain/Total/SpecialComboTip",
    "Effects/Particle/Element/Large/BigCandy/CandySmallBreakParticle_1",
    "Effects/Particle/Element/Large/CakeBomb/CakeParticle_Ribbons",
    "Effects/Particle/Element/Large/CatBox/Element_CatBoxBreak",
    "Effects/Particle/UI/MainScene/AdsGotPropsEffect",
    "Effects/Particle/UI/MainScene/CoinCollectParticle_Hit",
    "Effects/Particle/UI/MainScene/LevelDoneRibbonParticle_Left",
    "Effects/Particle/UI/MainScene/LevelDoneRibbonParticle_Right",
    "Effects/Particle/UI/MainScene/StarCollectParticle_Trial3",
    "Effects/Particle/UI/MainScene/LevelIconLight",
    "Effects/Spine/UI/MainScene/GiftBoxSpine1",
    "Effects/Spine/UI/MainScene/GiftBoxSpine2",
    "Effects/Spine/UI/MainScene/GiftBoxSpine4",
    "Effects/Spine/UI/MainScene/GiftBoxSpine6",
    "Prefabs_remote/UI/Weekend/WeekendRole",
    "Prefabs_remote/UI/Weekend_BlackFriday/WeekendRole",
    "Prefabs_remote/UI/CollectActivity/CollectActivityInfo_red",
    "Prefabs_remote/UI/CollectActivity/CollectActivityInfo_plane",
    "Prefabs_remote/UI/BattlePass/BattlePassRole",
    "Prefabs_remote/UI/BattlePass_Halloween/BattlePassRole",
    "Prefabs_remote/UI/BattlePass_Thanksgiving/BattlePassRole",
    "Prefabs_remote/UI/BattlePass_Christmas/BattlePassRole",
    "Prefabs_remote/Element/Special/Total/SuperSpecialColor"};

// Each table holds its addresses with their resolved form, empty until first asked (the tier is fixed for a run).
using ResDic = std::unordered_map<std::string, std::string>;

// Copies the views into std::string keys, each with an empty value that GetResLowHighPath reads as
// "not resolved yet".
template <size_t N>
ResDic MakeResDic(const std::array<std::string_view, N>& addresses) {
    ResDic table;
    for (auto address : addresses) table.emplace(std::string(address), std::string());
    return table;
}

struct VariantState {
    ResDic ResDic_SuperLow = MakeResDic(kSuperLowAddresses);
    ResDic ResDic_Low;  // no art has a low-only variant yet
    ResDic ResDic_ST_Low = MakeResDic(kStandardAddresses);
};

// Puts the suffix before the last slash: "Prefabs/UI/Icon" with "_low" gives
// "Prefabs/UI_low/Icon". An address without a slash has no folder to rename and comes back
// unchanged.
std::string WithFolderSuffix(std::string_view path, std::string_view suffix) {
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return std::string(path);
    std::string out;
    out.reserve(path.size() + suffix.size());
    out.append(path.substr(0, slash)).append(suffix).append(path.substr(slash));
    return out;
}

// The device's tier, 1 (lowest) to 4; the two lowest are the low devices.
constexpr int kSuperLowTier = 1;
constexpr int kLowTier = 2;
constexpr int kTopTier = 4;
int Level() { return PathU::deviceTier.Ask(kTopTier); }
bool IsLowDevice() { return Level() == kSuperLowTier || Level() == kLowTier; }

constexpr std::string_view kWaterChallengeRemote = "NotAtlas_Activity/WaterChallenge_remote";
constexpr std::string_view kRolePartLow = "Prefabs/UI/Dress/RolePart_low/";
constexpr std::string_view kRolePartHigh = "Prefabs/UI/Dress/RolePart_high/";
constexpr std::string_view kRolePartSuperHigh = "Prefabs/UI/Dress/RolePart_superHigh/";
// From this dress chapter the top tier draws clothes from the high folder.
constexpr int32_t kHighClothesChapter = 6;

}  // namespace

// Tries the tables in order and answers from the first that lists the address. On tier 1 or 2
// "Prefabs/Element/Special/Total/SpecialRow" becomes
// "Prefabs/Element/Special/Total_superlow/SpecialRow"; on tier 3 or 4 it stays as it is.
// "Effects/Particle/UI/MainScene/LevelIconLight" becomes
// "Effects/Particle/UI/MainScene_high/LevelIconLight" on every tier. The match is exact, so an
// address that already carries a suffix isn't given a second one.
std::string PathU::GetResLowHighPath(std::string_view path) {
    auto& state = CoreState::Current().Store<VariantState>();
    const std::pair<ResDic*, const VariantRule*> tables[] = {{&state.ResDic_SuperLow, &kSuperLowRule},
                                                             {&state.ResDic_Low, &kLowRule},
                                                             {&state.ResDic_ST_Low, &kStandardRule}};
    std::string key(path);
    for (auto [table, rule] : tables) {
        auto entry = table->find(key);
        if (entry == table->end()) continue;
        if (entry->second.empty()) {
            bool useVariant = !rule->onLowDevicesOnly || IsLowDevice();
            // The unchanged address is stored too, so a strong device also works it out only once.
            // A change of tier after this point doesn't reach an entry already filled.
            entry->second = useVariant ? WithFolderSuffix(path, rule->suffix) : key;
        }
        return entry->second;
    }
    return key;
}

// Returns a reference to the shared builder, not a string of its own: copy the text if it must
// outlive the builder's next use.
const std::string& PathU::GetAtlasSpriteResPath(std::string_view fileName, std::string_view resName) {
    std::string& builder = BuilderU::GetStrBuilder();
    builder.append("Textures/Atlas/").append(fileName).append("/").append(resName);
    return builder;
}

std::string PathU::GetWaterChallengePrefebPath(std::string_view resName, bool /*needPrefix: the art root is empty*/) {
    std::string path =
        IsLowDevice() ? "Prefabs_remote/UI/WaterChallenge_low/" : "Prefabs_remote/UI/WaterChallenge_high/";
    return path.append(resName);
}

std::string PathU::GetActivityRemotePath(ModuleType moduletype) {
    return moduletype == ModuleType::WaterChallenge ? std::string(kWaterChallengeRemote) : std::string();
}

// Here the suffix goes on the picture's name, not on its folder: "Bg" on a low device gives
// "Textures/NotAtlas_Activity/WaterChallenge_remote/Bg_low".
std::string PathU::GetWaterChallengeUIResPath(std::string_view resName) {
    std::string path = "Textures/";
    path.append(GetActivityRemotePath(ModuleType::WaterChallenge)).append("/").append(resName);
    return path.append(IsLowDevice() ? "_low" : "_high");
}

// With supportSuperlow both low tiers get "_superlow"; tier 2 doesn't fall back to "_low".
std::string PathU::GetHighLowPathsuffix(bool supportSuperlow) {
    if (!IsLowDevice()) return "_high";
    return supportSuperlow ? "_superlow" : "_low";
}

// --- ResScaleU ----------------------------------------------------------------------------------------------------

namespace {
// The one story background drawn only in its large size.
constexpr std::string_view kLargeOnlyStoryBg = "StoryBg002";
}  // namespace

std::string ResScaleU::GetStoryBgPath(std::string_view bgId) {
    if (bgId == kLargeOnlyStoryBg || !IsLowDevice()) return "NotAtlas/Story_Bg_high";
    return "NotAtlas/Story_Bg_low";
}

// Must make the same choice as GetStoryBgPath: the low folder goes with scale 2, and the
// large-only background keeps 1 even on a low device.
float ResScaleU::GetStoryBgScale(std::string_view bgId) {
    if (bgId == kLargeOnlyStoryBg) return 1;
    return IsLowDevice() ? 2.0f : 1.0f;
}

std::string ResScaleU::GetStoryRolePath() {
    switch (Level()) {
        case 1:
            return "NotAtlas/Story_Role_superLow";
        case 2:
            return "NotAtlas/Story_Role_low";
        default:
            return "NotAtlas/Story_Role_high";
    }
}

// The scale is the inverse of the picture's relative size: one kept at 70 percent needs 1 / 0.7 =
// 1.4285715, so 700 pixels are drawn as 1000. The cases follow those of GetStoryRolePath.
float ResScaleU::GetStoryRoleScale() {
    switch (Level()) {
        case 1:
            return 2.0f;
        case 2:
            return 1.4285715f;
        default:
            return 1.0f;
    }
}

// Chapters 6 and 9 share the second background, all others use the first. Tiers 3 and 4 get the
// bare name, without a "_high": chapter 9 gives "DressBg002_low" on tier 2 and "DressBg002" on
// tier 4.
std::string ResScaleU::GetDressBgName(int32_t dressChapter) {
    std::string name = dressChapter == 6 || dressChapter == 9 ? "DressBg002" : "DressBg001";
    if (Level() == 1)
        name += "_superLow";
    else if (Level() == 2)
        name += "_low";
    return name;
}

namespace {
int32_t PlayerDressChapter() { return ResScaleU::playerDressChapter.Ask(1); }
}  // namespace

std::string ResScaleU::GetDressBgName() { return GetDressBgName(PlayerDressChapter()); }

std::string ResScaleU::GetDressRolePartPrefabPath(int32_t dressId) {
    return GetDressRolePartPrefabPath(dressId, PlayerDressChapter());
}

// Goes with the suffixes of GetDressBgName: 3.3333333 for "_superLow", 2 for "_low", 1 for the
// bare name.
float ResScaleU::GetDressBgScale() {
    switch (Level()) {
        case 1:
            return 3.3333333f;
        case 2:
            return 2.0f;
        default:
            return 1.0f;
    }
}

std::string ResScaleU::GetDressRoleBodyPngPath() {
    switch (Level()) {
        case 1:
        case 2:
            return "NotAtlas/Dress_RolePart_low/Role";
        case 3:
            return "NotAtlas/Dress_RolePart_high/Role";
        default:
            return "NotAtlas/Dress_RolePart_superHigh/Role";
    }
}

// Tier 3's picture is the measure at scale 1. The top tier loads a larger one and halves it, and
// tiers 1 and 2 enlarge the low one. The grouping of tiers has to stay that of
// GetDressRoleBodyPngPath.
float ResScaleU::GetDressRoleScale() {
    switch (Level()) {
        case 1:
        case 2:
            return 1.6666666f;
        case 3:
            return 1.0f;
        default:
            return 0.5f;
    }
}

std::string ResScaleU::GetDressRolePartPrefabPath(int32_t dressId, int32_t dressChapter) {
    // Kinds are the id divided by 1000; jewellery and tools exist only in the largest size.
    using enum DressItemType;
    constexpr std::array kSuperHighOnly{Bracelet, Necklace, Earrings, Tool};
    // Clothes of the later chapters are drawn from the high folder on the top tier.
    constexpr std::array kHighFromLaterChapters{Hair, UpCloth, DownCloth, SetCloth, Shoe, HairAppend, Bag};
    DressItemType kind = DressItemKind(dressId);
    int level = Level();
    // The tier only proposes a folder; the item can override it below. Common items and the
    // super-high-only kinds are tested first, so a necklace comes from the superHigh folder even
    // on tier 1. Hair on tier 4 comes from superHigh in chapter 5 but from high in chapter 6.
    std::string_view folder = level <= 2 ? kRolePartLow : level == 3 ? kRolePartHigh : kRolePartSuperHigh;
    if (IsCommonDressItem(dressId) || std::ranges::find(kSuperHighOnly, kind) != kSuperHighOnly.end())
        folder = kRolePartSuperHigh;
    else if (level == 4 && dressChapter >= kHighClothesChapter &&
             std::ranges::find(kHighFromLaterChapters, kind) != kHighFromLaterChapters.end())
        folder = kRolePartHigh;
    return std::string(folder) + DressItemFolder(dressId) + std::to_string(dressId);
}

}  // namespace vr
