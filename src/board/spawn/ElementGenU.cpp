/*
 * Chooses what an entrance spawns next. A count-control group short of its minimum forces one of
 * its kinds; otherwise the groups at a limit are put on a skip list and the remaining entries are
 * drawn by weight. Weight the entries leave free goes to a base colour drawn by the level's colour
 * weights. Both weighted draws damp a colour that has come several times running at the same
 * entrance, and record the result, so the order of draws matters to the next one.
 */
#include "board/spawn/ElementGenU.h"

#include "board/level/LevelConfig.h"
#include "board/spawn/CountControlCounter.h"
#include "core/CollectionPool.h"
#include "core/CoreState.h"
#include "core/RandomU.h"
#include "engine/base/Log.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"

#include <algorithm>
#include <vector>

namespace vr {
namespace {

constexpr int kFullWeight = 100;
// Added to a base colour 1..5 it gives the puzzle kind of that colour, which relies on both colour
// sets standing in the same order in the enum.
constexpr int kPuzzleOffset =
    static_cast<int>(FlexElementType::Puzzle_Red) - static_cast<int>(FlexElementType::Jewel_Red);

bool IsBaseColor(int kind) { return kind >= 1 && kind <= 5; }

// The kinds whose runs at an entrance are recorded and damped: the jewel colours and the puzzle kinds.
bool IsRunKind(FlexElementType kind) {
    int value = static_cast<int>(kind);
    // Taking the offset off folds a puzzle kind back onto 1..5, so one range test serves both
    // sets.
    return IsBaseColor(value) || IsBaseColor(value - kPuzzleOffset);
}

// An entrance's run record, looked up once for a draw that weighs every kind by its run.
class EntranceRuns {
public:
    explicit EntranceRuns(int entranceElementIndex)
        : entrance_(entranceElementIndex), record_(LevelLogicU::GetEntranceFixedWightDic(entranceElementIndex)) {}

    int RunOf(int kind) const {
        // An entrance without a record, or a kind not in it, has a run of 0 and so keeps its full
        // weight.
        const int* run = record_ ? record_->Find(kind) : nullptr;
        return run ? *run : 0;
    }
    // The kind drawn: its run grows by one and any other kind's ends.
    void Record(int kind) {
        LevelLogicU::SetEntranceFixedWightDic(entrance_, kind, RunOf(kind) + 1);
        // Fetched again because the entrance may have had no record before the write; the pointer
        // is borrowed, not owned.
        record_ = LevelLogicU::GetEntranceFixedWightDic(entrance_);
    }

private:
    int entrance_;
    const OrderedMap<int, int>* record_;
};

// The draws here share this one generator, so adding, dropping or reordering a draw changes what
// later ones get.
Random& Source() { return CoreState::Current().GlobalRandom(); }

// The level's count-control groups paired with their counters, by position.
template <typename Visit>
void ForEachGroup(Visit visit) {
    // Visits stop as soon as one returns true. Without a running level no group is visited, so
    // nothing is forced or barred.
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->levelConfig) return;
    const auto& configs = logic->levelConfig->countControlConfigList;
    const auto& counters = logic->countControlCounterList;
    for (size_t i = 0; i < configs.size() && i < counters.size(); ++i)
        if (visit(configs[i], counters[i])) return;
}

// The maximums go before the minimum: with minExistCount 3, maxGenCount 10, 2 on the board and 10
// made, the group is not forced. A maximum of 0 sets no limit.
bool IsForced(const CountControlConfig& config, const CountControlCounter& counter) {
    if (config.maxGenCount != 0 && counter.totalGenCount >= config.maxGenCount) return false;
    if (config.maxExistCount != 0 && counter.nowExistCount >= config.maxExistCount) return false;
    return counter.nowExistCount < config.minExistCount;
}

// A limit bars once it is reached, not once it is passed. The minimum plays no part, and a group
// barred here is never forced by IsForced.
bool IsBarred(const CountControlConfig& config, const CountControlCounter& counter) {
    return (config.maxGenCount != 0 && counter.totalGenCount >= config.maxGenCount) ||
           (config.maxExistCount > 0 && counter.nowExistCount >= config.maxExistCount);
}

// The colour weights as the picker takes them: percent x 100, truncated; a negative weight counts as 0.
int PickerWeight(float percent) { return std::max(0, static_cast<int>(percent * 100.0f)); }

// The level's colours with their weights, in the level's order: RandomMaker's weighted pick without its table, as
// every piece an entrance spawns draws one.
class ColourPick {
public:
    explicit ColourPick(size_t colours) { entries_.reserve(colours); }
    void Add(int colour, int weight) {
        entries_.push_back({colour, weight});
        total_ += weight;
    }
    // RandomMaker::randomKey's draw: 0 when no colour is weighed, or when every weight is 0.
    int Draw() const {
        if (entries_.empty()) return 0;
        // The upper bound is exclusive, so r lies in 1..total. With weights 20, 0 and 30, r = 20
        // takes the first colour and r = 21 the third; a weight of 0 cannot win, as it does not
        // raise the sum.
        const int r = Source().Range(1, total_ + 1);
        int sum = 0;
        for (const Entry& entry : entries_) {
            sum += entry.weight;
            if (sum >= r) return entry.colour;
        }
        return 0;
    }

private:
    struct Entry {
        int colour;
        int weight;
    };
    std::vector<Entry> entries_;
    int total_ = 0;
};

// A base colour 1..5 by the level's weights, each damped by the run of kind colour + offset at the entrance.
int DrawColour(int entranceElementIndex, int offset) {
    // A negative index means no entrance: the colour is drawn by the plain weights and no run is
    // recorded.
    bool damped = entranceElementIndex >= 0;
    LevelLogic* logic = LevelLogic::Instance();
    ColourPick pick(logic ? logic->baseColorWeightsDynamicDic.Size() : 0);
    EntranceRuns runs(entranceElementIndex);
    if (logic)
        for (const auto& [colour, percent] : logic->baseColorWeightsDynamicDic) {
            int weight = PickerWeight(percent);
            // The offset keeps jewel and puzzle runs apart, so red jewels do not damp red puzzle
            // pieces. Keys outside 1..5 are weighed undamped.
            if (damped && IsBaseColor(colour)) weight = ElementGenU::DampWeight(weight, runs.RunOf(colour + offset));
            pick.Add(colour, weight);
        }
    int colour = pick.Draw();
    if (colour == 0) {
        Log::Warn("the level's colour weights leave no colour to spawn; a base colour is drawn evenly");
        colour = Source().Range(1, 6);
    }
    // The evenly drawn colour is recorded as well. The offset goes into the record only; the
    // caller gets the bare colour.
    if (damped && IsBaseColor(colour)) runs.Record(colour + offset);
    return colour;
}

}  // namespace

// Runs up to 2 cost nothing; each further one halves the weight, rounding up. Weight 100 at run 5
// goes 50, 25, 13. A positive weight never falls below 1, so a long run makes a kind rare but not
// impossible.
int ElementGenU::DampWeight(int weight, int run) {
    for (int i = 2; i < run; ++i) weight = weight / 2 + weight % 2;
    return weight;
}

bool ElementGenU::CheckHasConfig(const CountControlCounter& counter,
                                 const std::vector<EntranceGenConfig>& genConfigList) {
    return std::any_of(genConfigList.begin(), genConfigList.end(),
                       [&](const EntranceGenConfig& entry) { return counter.CheckHasType(entry.flexType); });
}

bool ElementGenU::checkListIfContain(const EntranceGenConfig& entranceConfig,
                                     const std::vector<EntranceGenConfig>& entranceGenConfigList) {
    // Weights are left out of the comparison, since skip entries are built with weight 0 and would
    // otherwise match no weighted entry.
    return std::any_of(entranceGenConfigList.begin(), entranceGenConfigList.end(), [&](const EntranceGenConfig& entry) {
        return entry.flexType == entranceConfig.flexType && entry.specialType == entranceConfig.specialType;
    });
}

std::optional<EntranceGenConfig> ElementGenU::getCountLimit_ForcedGenEntranceConfig(
    const std::vector<EntranceGenConfig>& genConfigList) {
    std::optional<EntranceGenConfig> forced;
    ForEachGroup([&](const CountControlConfig& config, const CountControlCounter& counter) {
        // The first group in the level's order that is short and has a kind in this list wins; a
        // short group this entrance does not offer is passed over.
        if (!IsForced(config, counter) || !CheckHasConfig(counter, genConfigList)) return false;
        forced = EntranceConfigU::getGenConfig_ForceGen(config, genConfigList);
        return true;
    });
    return forced;
}

void ElementGenU::getCountLimit_SkipGenList(std::vector<EntranceGenConfig>& skipGenList) {
    ForEachGroup([&](const CountControlConfig& config, const CountControlCounter& counter) {
        if (IsBarred(config, counter)) EntranceConfigU::getGenConfigList_SkipGen(config, skipGenList);
        // Returning false keeps the visit going, so the kinds of all barred groups gather in the
        // one list.
        return false;
    });
}

EntranceGenConfig ElementGenU::getRandomGenEntranceConfig(const std::vector<EntranceGenConfig>& entranceGenConfigList,
                                                          const std::vector<EntranceGenConfig>& skipGenList,
                                                          int entranceElementIndex) {
    // The pointers lead into the caller's list, which must not change before the choice is copied
    // out.
    std::vector<const EntranceGenConfig*> offered;
    int sum = 0;
    for (const auto& entry : entranceGenConfigList) {
        if (checkListIfContain(entry, skipGenList)) continue;
        offered.push_back(&entry);
        sum += std::max(0, entry.weights);
    }
    // What the entries leave of 100 goes to a random base colour; a remainder of 1 is dropped.
    int remainder = sum <= kFullWeight - 1 ? kFullWeight - sum : 0;
    // Skipped entries add to the remainder: of entries 60 and 40 with the 40 barred, sum is 60 and
    // a draw up to 40 gives a base colour. With nothing offered the remainder is 100 and this
    // branch is always taken. The sum is undamped, so runs shift the odds among the entries but
    // not the base colour's share.
    if (remainder >= 2 && Source().Range(1, sum + remainder) <= remainder)
        return EntranceConfigU::randomBaseColorEntranceConfig_available(entranceElementIndex);

    std::vector<int> effective;
    int total = 0;
    EntranceRuns runs(entranceElementIndex);
    for (const EntranceGenConfig* entry : offered) {
        int weight = std::max(0, entry->weights);
        if (IsRunKind(entry->flexType)) weight = DampWeight(weight, runs.RunOf(static_cast<int>(entry->flexType)));
        effective.push_back(weight);
        total += weight;
    }
    int r = Source().Range(1, total);
    int running = 0;
    for (size_t i = 0; i < offered.size(); ++i) {
        running += effective[i];
        if (running < r) continue;
        // Other kinds leave the record alone, so a special falling between two red jewels does not
        // end the red run.
        if (IsRunKind(offered[i]->flexType)) runs.Record(static_cast<int>(offered[i]->flexType));
        return *offered[i];
    }
    Log::Warn("entrance {}: no spawn weight can be drawn; a random base colour comes instead", entranceElementIndex);
    return EntranceConfigU::randomBaseColorEntranceConfig_available(entranceElementIndex);
}

EntranceGenConfig ElementGenU::randomEntranceGenConfig(const std::vector<EntranceGenConfig>& entranceGenConfigList,
                                                       int entranceElementIndex) {
    // A forced kind returns at once, past the weights, the skip list and the run record.
    if (auto forced = getCountLimit_ForcedGenEntranceConfig(entranceGenConfigList)) return *forced;
    std::vector<EntranceGenConfig> skipGenList = ListPool::Apply<EntranceGenConfig>();
    // Only kinds barred at this moment may stand in the list, whatever the pool handed over.
    skipGenList.clear();
    getCountLimit_SkipGenList(skipGenList);
    EntranceGenConfig choice = getRandomGenEntranceConfig(entranceGenConfigList, skipGenList, entranceElementIndex);
    // Handed back only after the draw, which still reads it.
    ListPool::Return(skipGenList);
    return choice;
}

FlexElementType ElementTypeU::randomBaseColorType_available(int entranceElementIndex) {
    return static_cast<FlexElementType>(DrawColour(entranceElementIndex, 0));
}

FlexElementType ElementTypeU::randomPuzzleColorType_available(int entranceElementIndex) {
    // DrawColour uses the offset just to find the runs, so it is added again here to turn the
    // colour into a puzzle kind.
    return static_cast<FlexElementType>(DrawColour(entranceElementIndex, kPuzzleOffset) + kPuzzleOffset);
}

// The special type stays None and the weight 0: the result names a kind and carries no odds.
EntranceGenConfig EntranceConfigU::getEntranceConfig(FlexElementType flexType) {
    EntranceGenConfig choice;
    choice.flexType = flexType;
    return choice;
}

EntranceGenConfig EntranceConfigU::getEntranceConfig(SpecialElementType specialType) {
    EntranceGenConfig choice;
    choice.specialType = specialType;
    return choice;
}

EntranceGenConfig EntranceConfigU::getGenConfig_ForceGen(const CountControlConfig& config,
                                                         const std::vector<EntranceGenConfig>& genConfigList) {
    std::vector<FlexElementType> candidates;
    int first = static_cast<int>(config.startFlexType);
    // Walking the group's kinds rather than the list counts a kind once however often it is
    // listed, so each candidate has the same chance whatever its weight.
    for (int kind = first; kind < first + config.subTypeCount; ++kind) {
        auto flexType = static_cast<FlexElementType>(kind);
        if (std::any_of(genConfigList.begin(), genConfigList.end(),
                        [&](const EntranceGenConfig& entry) { return entry.flexType == flexType; }))
            candidates.push_back(flexType);
    }
    // Keeps the draw below from running over an empty range.
    if (candidates.empty()) return getEntranceConfig(FlexElementType::None);
    return getEntranceConfig(candidates[static_cast<size_t>(Source().Range(0, static_cast<int>(candidates.size())))]);
}

void EntranceConfigU::getGenConfigList_SkipGen(const CountControlConfig& config,
                                               std::vector<EntranceGenConfig>& genConfigList) {
    int first = static_cast<int>(config.startFlexType);
    // Appends without clearing, and adds the group's whole range whether or not the entrance
    // offers each kind.
    for (int kind = first; kind < first + config.subTypeCount; ++kind)
        genConfigList.push_back(getEntranceConfig(static_cast<FlexElementType>(kind)));
}

EntranceGenConfig EntranceConfigU::randomBaseColorEntranceConfig_available(int entranceElementIndex) {
    return getEntranceConfig(ElementTypeU::randomBaseColorType_available(entranceElementIndex));
}

}  // namespace vr
