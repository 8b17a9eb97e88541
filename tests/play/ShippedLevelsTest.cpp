// Every shipped level, in both layouts, starts with no line or square on its board and with a move to make, shows
// each of its goals with its own picture and can meet it, a goal of an obstacle that counts a part at a time asks
// for every part its board holds, and its puzzle maps can fill. The level that first holds a kind opens the new-element
// window.
#include "app/player/PlayerData.h"
#include "app/tables/BoardTables.h"
#include "board/grid/TileU.h"
#include "board/level/FileDBU.h"
#include "board/level/LevelConfig.h"
#include "core/AddressU.h"
#include "core/QMC.h"
#include "elements/AreaConfigs.h"
#include "elements/layers/AppendSprite.h"
#include "elements/layers/AppendSpriteU.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/GroundSprite.h"
#include "elements/layers/SkySprite.h"
#include "elements/layers/SurroundSprite.h"
#include "elements/main/FlexSprite.h"
#include "elements/obstacles/barriers/BarrierSprite.h"
#include "elements/obstacles/large/BottleBox.h"
#include "elements/obstacles/large/CakeBomb.h"
#include "elements/obstacles/large/NeonLight.h"
#include "elements/obstacles/large/ShootingTargetBox.h"
#include "elements/obstacles/large/Train.h"
#include "play/PlayBoard.h"
#include "play/flow/GoalItem.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace vr {
namespace {

class ShippedLevelsTest : public test::PlayBoardTest {
protected:
    // The level file, read as play reads it; none when the layout has no such level.
    std::shared_ptr<LevelConfig> Read(const std::string& path, int levelId) {
        std::optional<LevelDocumentRead> read;
        FileDBU::LoadJson_From_File_Async(path, [&read](LevelDocumentRead answer) { read = std::move(answer); });
        for (int frame = 0; frame < 30 && !read; ++frame) app_.Frames(1);
        if (!read || !read->document) return nullptr;
        return LevelConfig::TryLoadLevelConfig(*read->document, levelId, path);
    }

    // What a board must offer at the start besides goals it can meet. An example level may show a board that has
    // no move or a match waiting, on purpose (the reshuffle, the pieces that alone can move).
    enum class Start { Playable, AsDrawn };

    // Builds the level's board in a level scene of its own and checks it the moment it is ready.
    void Check(std::shared_ptr<LevelConfig> level, const std::string& path, Start start = Start::Playable) {
        SCOPED_TRACE(path);
        LevelScene(std::move(level));
        pools_->Init();
        effects_->Init();
        logic_->CreateLevelMap();
        for (int frame = 0; frame < 300 && !logic_->isMapReady; ++frame) app_.Frames(1);
        ASSERT_TRUE(logic_->isMapReady);
        if (start == Start::Playable) {
            EXPECT_FALSE(logic_->CheckMatchAndClear(false, false, false)) << "a line or square at the start";
            EXPECT_TRUE(logic_->IsHaveExchageToMatch() || logic_->IsHaveSpecialElement_ToDoubleClick()) << "no move";
        }
        // A cake counts a candle a hit, a crate a bottle, a neon box a sign, a booth a target and a train a car: a
        // goal below their parts is met before the obstacles are cleared, one above them never.
        CheckGoals(*logic_->levelConfig);
        CheckPuzzleMaps(*logic_->levelConfig);
        const std::map<LevelCollectType, int> parts = PartsOnBoard();
        for (const auto& target : logic_->levelConfig->levelTargetConfig->levelTargetList) {
            const auto found = parts.find(target->collectType);
            if (found == parts.end()) continue;
            EXPECT_EQ(target->RealCollectCount(), found->second)
                << "goal " << static_cast<int>(target->collectType) << " against the parts on the board";
        }
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
        TileMgr::Destroy();
    }

    // A goal shows its kind's picture and a count, and the board holds what meets it: on a coin level only coins
    // count, so its goals are coins and its board or its entrances have some; elsewhere a coin is no goal, a jewel
    // goal's colour drops, a layer goal asks for no more cells than can take it, and any other goal's kind stands on
    // the board at the start or is made there as the level goes.
    static void CheckGoals(const LevelConfig& level) {
        const std::map<LevelCollectType, int> onBoard = GoalKindsOnBoard();
        const bool coinLevel = level.levelDifficultyType == LevelDifficultyType::Coin;
        int goals = 0;
        for (const auto& target : level.levelTargetConfig->levelTargetList) {
            if (target->targetType == LevelTargetType::None && target->collectType == LevelCollectType::None) continue;
            ++goals;
            const LevelCollectType type = target->collectType;
            const std::string name(EnumName(type));
            SCOPED_TRACE("goal " + name);
            ASSERT_NE(type, LevelCollectType::None) << "a goal of no kind";
            EXPECT_TRUE(FileDBU::Env().assets->Exists(AddressU::SpriteAddress(GoalItem::kIconFolder, name)))
                << "no picture to show the goal";
            if (coinLevel) {
                EXPECT_EQ(type, LevelCollectType::Coin) << "a coin level counts only coins";
                continue;
            }
            EXPECT_NE(type, LevelCollectType::Coin) << "only a coin level counts coins";
            // The glass that a cat box lays as its cat leaves adds itself to the blanket goal, which may so start at
            // nothing.
            if (type == LevelCollectType::Blanket && target->collectCount == 0 && !level.catBoxConfigDic.Empty())
                continue;
            EXPECT_GT(target->collectCount, 0) << "a goal of nothing";
            const int kind = static_cast<int>(type);
            if (kind >= static_cast<int>(LevelCollectType::JewelRed) &&
                kind <= static_cast<int>(LevelCollectType::JewelPink)) {
                const int* weight = level.colorWeightDic.Find(kind);
                EXPECT_TRUE(weight && *weight != 0) << "the goal's colour never drops";
                continue;
            }
            const auto found = onBoard.find(type);
            const int count = found == onBoard.end() ? 0 : found->second;
            if (type == LevelCollectType::Carpet) {
                EXPECT_LE(target->collectCount, CellsWithout(type)) << "more carpet than cells to spread it over";
                continue;
            }
            if (type == LevelCollectType::Bird || type == LevelCollectType::Ghost) {
                EXPECT_TRUE(HasExit()) << "a penguin or a ghost is collected only through an exit, and none is there";
            }
            if (MadeInPlay(level, type)) continue;
            // The clouds that a candy floss maker spreads, like the quilts and clovers laid in play, add themselves
            // to their goal as they land, so the level's own count is of the cells covered at the start.
            if (type == LevelCollectType::Blanket || type == LevelCollectType::Cloud) {
                EXPECT_LE(target->collectCount, count) << "more cells to clear than the board has";
                continue;
            }
            EXPECT_GT(count, 0) << "the goal's kind is not on the board and nothing makes it";
            if (!CountsByPart(type)) {
                EXPECT_LE(target->collectCount, count) << "the goal asks for more than the board holds";
            }
        }
        EXPECT_GT(goals, 0) << "a level with no goal";
        if (coinLevel) {
            EXPECT_TRUE(onBoard.contains(LevelCollectType::Coin) || OffersFlex(level, FlexElementType::Coin))
                << "a coin level with no coin";
        }
    }

    // A puzzle map fills a cell for each puzzle piece cleared, so the board and the entrances bring a piece for every
    // cell of its maps: one that could never fill would cover its cells for the whole level.
    static void CheckPuzzleMaps(const LevelConfig& level) {
        size_t cells = 0;
        for (const auto& [start, map] : level.puzzleMapCfgDic) cells += map->areaIndexList.size();
        if (cells == 0) return;
        for (int kind = static_cast<int>(FlexElementType::Puzzle_Red);
             kind <= static_cast<int>(FlexElementType::Puzzle_Random); ++kind)
            if (OffersFlex(level, static_cast<FlexElementType>(kind))) return;
        size_t pieces = 0;
        for (int kind = static_cast<int>(FlexElementType::Puzzle_Red);
             kind <= static_cast<int>(FlexElementType::Puzzle_Pink); ++kind)
            pieces += CountKind<FlexSprite>(&FlexSprite::flexType, static_cast<FlexElementType>(kind));
        EXPECT_GE(pieces, cells) << "puzzle maps of more cells than the puzzle pieces that can fill them";
    }

    // Whether the board makes a goal's kind while it is played: flowers, sweets, cans, photos and pizzas from the
    // hats, jars, machines, cameras and ovens that hold them; puzzle pieces from the entrances; the hamster that runs
    // from the box it starts in; the small candies a big one breaks into and the photo that its glass shows once the
    // blankets over it are cleared.
    static bool MadeInPlay(const LevelConfig& level, LevelCollectType type) {
        using C = LevelCollectType;
        using B = BarrierElementType;
        const auto barrier = [](B kind) { return HasKind<BarrierSprite>(&BarrierSprite::barrierType, kind); };
        const int kind = static_cast<int>(type);
        const bool puzzle = kind >= static_cast<int>(C::PuzzleRed) && kind <= static_cast<int>(C::PuzzlePink);
        return (type == C::TopHatFlower && barrier(B::FlowerSpawn)) ||
               (type == C::CandyJar && barrier(B::CandySpawn)) || (type == C::CannedSoda && barrier(B::SodaSpawn)) ||
               (type == C::Photo && barrier(B::PhotoSpawn)) ||
               (type == C::Pizza && (barrier(B::PizzaSpawn1) || barrier(B::PizzaSpawn2) || barrier(B::PizzaSpawn3))) ||
               (puzzle && OffersFlex(level, static_cast<FlexElementType>(kind + 4))) ||
               (type == C::MovingHamster && !level.hamsterConfigList.empty()) ||
               (type == C::SmallCandy && !(level.bigCandyConfigDic.Empty() && level.midCandyConfigDic.Empty())) ||
               (type == C::ZhaoPian && !level.glassPaperConfigDic.Empty());
    }

    // Kinds whose goal counts a piece more than once, a part or a cell of it at a time.
    static bool CountsByPart(LevelCollectType type) {
        using C = LevelCollectType;
        return type == C::BottleBox || type == C::TNT || type == C::NeonLight || type == C::ShootingTarget ||
               type == C::Train || type == C::GopherBox || type == C::OilBox;
    }

    // How many pieces of the main layer of that kind stand on the board.
    template <typename Sprite, typename Kind>
    static size_t CountKind(Kind Sprite::*field, Kind kind) {
        size_t count = 0;
        for (Tile* tile : TileMgr::TileList()) {
            const ElementSprite* element = tile ? TileMgr::GetElementSprite(tile->tileIndex) : nullptr;
            if (element && element->Kind().IsA(Sprite::StaticKind()) &&
                static_cast<const Sprite*>(element)->*field == kind)
                ++count;
        }
        return count;
    }
    template <typename Sprite, typename Kind>
    static bool HasKind(Kind Sprite::*field, Kind kind) {
        return CountKind(field, kind) > 0;
    }

    static bool HasExit() {
        return std::ranges::any_of(TileMgr::TileList(), [](const Tile* tile) { return tile && tile->isTileExit; });
    }

    // Whether any entrance's weights or script drop the kind.
    static bool OffersFlex(const LevelConfig& level, FlexElementType kind) {
        for (const auto& choice : level.entranceCommonChanceConfigList)
            if (choice.flexType == kind && choice.weights > 0) return true;
        for (const auto& [key, custom] : level.entranceCustomChanceConfigDic)
            for (const auto& choice : custom->entranceConfigList)
                if (choice.flexType == kind && choice.weights > 0) return true;
        for (const auto& [key, preset] : level.entranceCustomPresetConfigDic)
            for (const auto& step : preset->presetElementConfigList)
                if (step.flexType == kind && step.count > 0) return true;
        return false;
    }

    // The cells of the board that a layer goal's kind does not cover yet.
    static int CellsWithout(LevelCollectType type) {
        int cells = 0;
        for (Tile* tile : TileMgr::TileList()) {
            if (!tile) continue;
            const GroundSprite* ground = TileMgr::GetGround(tile->tileIndex);
            if (!ground || ground->collectType != type) ++cells;
        }
        return cells;
    }

    // The elements of every layer at the start, counted by the goal they count for.
    static std::map<LevelCollectType, int> GoalKindsOnBoard() {
        std::map<LevelCollectType, int> kinds;
        std::set<const ElementSprite*> seen;
        for (Tile* tile : TileMgr::TileList()) {
            if (!tile) continue;
            const int index = tile->tileIndex;
            for (const ElementSprite* element : {static_cast<const ElementSprite*>(TileMgr::GetElementSprite(index)),
                                                 static_cast<const ElementSprite*>(TileMgr::GetGround(index)),
                                                 static_cast<const ElementSprite*>(TileMgr::GetSky(index)),
                                                 static_cast<const ElementSprite*>(TileMgr::GetCover(index)),
                                                 static_cast<const ElementSprite*>(TileMgr::GetSurround(index)),
                                                 static_cast<const ElementSprite*>(AppendSpriteU::GetAppend(index))}) {
                if (element && seen.insert(element).second && element->collectType != LevelCollectType::None)
                    ++kinds[element->collectType];
            }
        }
        return kinds;
    }

    // What a player meets on the level's board at the start: every kind that counts for a goal (jewels and coins
    // aside, which every level has), and the portals and conveyor belts of its terrain.
    static std::set<std::string> KindsMet(const LevelConfig& level) {
        std::set<std::string> kinds;
        for (const auto& [type, count] : GoalKindsOnBoard()) {
            const int kind = static_cast<int>(type);
            const bool jewel = kind >= static_cast<int>(LevelCollectType::JewelRed) &&
                               kind <= static_cast<int>(LevelCollectType::JewelPink);
            if (!jewel && type != LevelCollectType::Coin) kinds.insert(std::string(EnumName(type)));
        }
        if (!level.portalConfigList.empty()) kinds.insert("Portal");
        if (!level.conveyorDic.Empty()) kinds.insert("Conveyor");
        return kinds;
    }

    // The kinds met on a level file's board, built in a level scene of its own.
    std::set<std::string> KindsAt(const std::string& path, int levelId) {
        auto level = Read(path, levelId);
        EXPECT_TRUE(level) << path;
        if (!level) return {};
        LevelScene(level);
        pools_->Init();
        effects_->Init();
        logic_->CreateLevelMap();
        for (int frame = 0; frame < 300 && !logic_->isMapReady; ++frame) app_.Frames(1);
        EXPECT_TRUE(logic_->isMapReady) << path;
        std::set<std::string> kinds = KindsMet(*level);
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
        TileMgr::Destroy();
        return kinds;
    }

    // The goal items that the board's part-counting obstacles give, by their goal.
    static std::map<LevelCollectType, int> PartsOnBoard() {
        std::map<LevelCollectType, int> parts;
        std::set<const ElementSprite*> seen;
        for (int slot = 0; slot < QMC::kTileCount; ++slot) {
            const ElementSprite* element = TileMgr::GetElementSprite(TileU::GetIndex(slot));
            if (!element || !seen.insert(element).second) continue;
            const ComponentKind& kind = element->Kind();
            int count = -1;
            if (kind.IsA(CakeBomb::StaticKind()) || kind.IsA(NeonLight::StaticKind()))
                count = element->Excel_MaxHp();
            else if (kind.IsA(BottleBox::StaticKind()) || kind.IsA(ShootingTargetBox::StaticKind()))
                count = element->Excel_MaxHp() - 1;  // the door or the curtains count nothing
            else if (kind.IsA(Train::StaticKind()))
                count = element->Hp() - 1;  // nor does the engine
            if (count >= 0) parts[element->collectType] += count;
        }
        return parts;
    }
};

// The levels are checked a hundred at a time, each hundred a test of its own, so that ctest spreads them over its jobs:
// under the sanitisers the whole run takes minutes, and as one test it finished last.
constexpr int kLevelsPerRange = 100;
constexpr int kRanges = (PlayerData::kLastLevelId + kLevelsPerRange - 1) / kLevelsPerRange;
int FirstOf(int range) { return range * kLevelsPerRange + 1; }
int LastOf(int range) { return std::min(PlayerData::kLastLevelId, FirstOf(range) + kLevelsPerRange - 1); }

const char* const kLayoutFolders[] = {"Configs/Level/", "Configs/Level_B/"};

bool HasSecondLayout(int id) {
    return FileDBU::Env().assets->Exists(FileDBU::PackagedAddress(kLayoutFolders[1] + std::to_string(id)));
}

class ShippedLevelRangeTest : public ShippedLevelsTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevelRangeTest, EveryLevelStartsWithNoMatchAndAMoveInBothLayouts) {
    // The start button offers every level up to the last, so none of them may be missing.
    for (int id = FirstOf(GetParam()); id <= LastOf(GetParam()); ++id) {
        for (const char* folder : kLayoutFolders) {
            if (folder != kLayoutFolders[0] && !HasSecondLayout(id)) continue;
            const std::string path = folder + std::to_string(id);
            auto level = Read(path, id);
            ASSERT_TRUE(level) << path;
            Check(std::move(level), path);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelRangeTest, ::testing::Range(0, kRanges),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(FirstOf(info.param)) + "_to_" + std::to_string(LastOf(info.param));
                         });

// A kind that arrives unannounced leaves the player to guess what it does: the first level whose board holds it opens
// the new-element window there, for the players of either layout (the second layout's players play the first one's
// levels where it has none of its own). The made levels past the hand-made ones bring no kind of their own, since each
// is drawn from a hand-made one.
TEST_F(ShippedLevelsTest, EveryKindIsIntroducedAtTheFirstLevelThatHoldsIt) {
    constexpr int kLastHandMade = 200;
    std::set<std::string> metFirst, metSecond;
    const auto meet = [](std::set<std::string>& met, const std::set<std::string>& kinds, bool introduces,
                         const std::string& path) {
        for (const std::string& kind : kinds) {
            if (!met.insert(kind).second) continue;
            EXPECT_TRUE(introduces) << path << " brings the " << kind << " with no new-element window";
        }
    };
    for (int id = 1; id <= kLastHandMade; ++id) {
        const std::string key = std::to_string(id);
        const std::string first = kLayoutFolders[0] + key;
        const std::set<std::string> kinds = KindsAt(first, id);
        meet(metFirst, kinds, ElementGuideExcel::Instance().getVo(key) != nullptr, first);
        if (!HasSecondLayout(id)) {
            meet(metSecond, kinds, ElementGuideExcel::Instance().getVo(key) != nullptr, first);
            continue;
        }
        const std::string second = kLayoutFolders[1] + key;
        meet(metSecond, KindsAt(second, id), ElementGuide_BExcel::Instance().getVo(key) != nullptr, second);
    }
}

// The example levels are what the editor's users and the content page start from: each shows goals it can meet, as
// a shipped level does (the candy floss example once asked for ten clouds on a board that had none).
TEST_F(ShippedLevelsTest, EveryExampleLevelCanMeetItsGoals) {
    constexpr std::string_view kExamples = "levels/examples/";
    const std::vector<std::string> examples = FileDBU::Env().assets->Addresses(kExamples);
    ASSERT_FALSE(examples.empty());
    for (const std::string& address : examples) {
        const std::string path = std::string(kLayoutFolders[0]) + address.substr(std::string_view("levels/").size());
        auto level = Read(path, 1);
        ASSERT_TRUE(level) << path;
        Check(std::move(level), path, Start::AsDrawn);
    }
}

// The second layouts are looked up by the address the ranges use: one that found none would check no second layout.
TEST_F(ShippedLevelsTest, SomeLevelsHaveASecondLayout) {
    int second = 0;
    for (int id = 1; id <= PlayerData::kLastLevelId; ++id) second += HasSecondLayout(id) ? 1 : 0;
    EXPECT_GT(second, 0);
}

}  // namespace
}  // namespace vr
