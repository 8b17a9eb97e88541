/*
 * Checks the one table of board kinds against the enums and data it must agree with. Each layer
 * has its own enum, and a row covers a range of values in one layer, giving folders, art names,
 * goal and palette name. The tests first show that every member falls in exactly one row, then
 * compare the derived names with a written-out list, the goal hints and unlock pictures with their
 * own lists, the goals with the template files and the palette names with the editor's enums. The
 * later tests rely on that first property when they look a row up by layer and value.
 */
#include "core/BoardKinds.h"
#include "core/CDNU.h"
#include "core/NamePrefab.h"
#include "core/QMEnumEx.h"
#include "editor/EditorTypes.h"
#include "play/flow/LevelTargetMgr.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace vr {
namespace {

// What a kind's layer enum answers for one member, whatever the enum.
struct Answers {
    // Layer and value together are what BoardKinds::Find takes when the enum type is no longer
    // known. The value alone would not do, because the layers are separate enums whose numbers may
    // coincide.
    KindLayer layer = KindLayer::Flex;
    int64_t value = 0;
    // Copies, so that an entry stays valid on its own in the map. A layer that has no particle or
    // spine folder leaves that string empty, which is also what the expected table writes for it.
    std::string folder, art, path, particle, spine;
};

// Walks one layer's enum and stores what the name functions answer for each member. The functions
// are overloaded on the enum type, so this has to be a template: the right overload is picked
// while the type is still known, and the result is stored in a form that is the same for every
// layer. It adds to the map and clears nothing, so that one map can gather all layers.
template <typename E>
void CollectAnswers(std::map<std::pair<std::string, std::string>, Answers>& out) {
    for (E value : EnumValues<E>()) {
        // The end marker is left out because the expected table has no entry for it, and the
        // comparison of sizes would fail.
        if (EnumName(value) == "XXXXX") continue;
        // Made anew for each member, so a folder set for one member cannot carry over to the next.
        Answers a;
        a.layer = kLayerOf<E>;
        a.value = static_cast<int64_t>(value);
        // These three answers hang together: the path is the prefix for the layer, then the
        // folder, then the art name. Cookie1 has folder "Biscuit/" and art "Biscuit1", which gives
        // "Prefabs/Element/Flex/Biscuit/Biscuit1". The member's own name need not appear in it at
        // all.
        a.folder = NamePrefab::GetPrefabFolder(value);
        a.art = QMEnumEx::ToString_Better(value);
        a.path = NamePrefab::GetPrefabFullPath(value);
        // Asks at compile time whether a particle folder can be requested for this enum. For a
        // layer without such a function the call is dropped instead of failing to compile, and the
        // string stays empty. Giving a layer the function later brings it under this test with no
        // change here.
        if constexpr (requires { NameEffect::GetParticleFolder(value); })
            a.particle = NameEffect::GetParticleFolder(value);
        // Only the ground layer is asked for a skeletal-effect folder. It can differ from the
        // template's folder: FlowerFloor has its template in "FlowerFloor/" and its effect in
        // "Clover/".
        if constexpr (std::is_same_v<E, GroundType>) a.spine = NameEffect::GetSpineFolder(value);
        // The layer's name is part of the key because member names repeat across layers; "None"
        // exists in every one of them and would otherwise overwrite itself.
        out[{EnumName(kLayerOf<E>), EnumName(value)}] = a;
    }
}

// Gathers the answers of all nine layers in one map, sorted by layer name and member name. A new
// layer enum has to be added here as well as in the test of rows below, or its members go
// unchecked.
std::map<std::pair<std::string, std::string>, Answers> AllAnswers() {
    std::map<std::pair<std::string, std::string>, Answers> out;
    CollectAnswers<FlexElementType>(out);
    CollectAnswers<SpecialElementType>(out);
    CollectAnswers<BarrierElementType>(out);
    CollectAnswers<LargeElementType>(out);
    CollectAnswers<GroundType>(out);
    CollectAnswers<SurroundType>(out);
    CollectAnswers<CoverType>(out);
    CollectAnswers<SkyType>(out);
    CollectAnswers<AppendType>(out);
    return out;
}

// Checks from the enum's side that the table has neither gaps nor overlaps for one layer. An enum
// member added without a row gives 0 rows and one caught by two ranges gives 2; both fail with the
// name of the member.
template <typename E>
void ExpectEveryMemberInOneRow() {
    for (E value : EnumValues<E>()) {
        if (EnumName(value) == "XXXXX") continue;  // the end marker of the enum, no kind
        // Counted by a scan over the whole table, not by Find, because Find returns a single row
        // and could not show that a second one also covers the value.
        int rows = 0;
        for (const BoardKind& kind : BoardKinds::All())
            if (kind.layer == kLayerOf<E> && kind.Covers(static_cast<int64_t>(value))) ++rows;
        EXPECT_EQ(rows, 1) << EnumTableOf<E>().TypeName() << "::" << EnumName(value);
        // Ties the lookup to the scan: Find must return a row exactly when the scan saw one. A
        // lookup that works in a different way from the scan is thus still held to the same table.
        EXPECT_EQ(BoardKinds::Find(value) != nullptr, rows > 0);
    }
}

// Looks at the table from both sides: first that each enum member has its row, then that each row
// is well formed in itself. The second loop also sees rows that no member of an enum reaches.
TEST(BoardKindsTest, EveryMemberOfEveryLayerHasExactlyOneRow) {
    ExpectEveryMemberInOneRow<FlexElementType>();
    ExpectEveryMemberInOneRow<SpecialElementType>();
    ExpectEveryMemberInOneRow<BarrierElementType>();
    ExpectEveryMemberInOneRow<LargeElementType>();
    ExpectEveryMemberInOneRow<GroundType>();
    ExpectEveryMemberInOneRow<SurroundType>();
    ExpectEveryMemberInOneRow<CoverType>();
    ExpectEveryMemberInOneRow<SkyType>();
    ExpectEveryMemberInOneRow<AppendType>();
    for (const BoardKind& kind : BoardKinds::All()) {
        // Both ends belong to the range, so a row for a single value has first equal to last. A
        // row with first 4 and last 6 covers 6 - 4 + 1 = 3 values and needs either three art names
        // or at most one for the whole row. Two names for three values would leave one value
        // without its own.
        EXPECT_LE(kind.first, kind.last) << EnumName(kind.layer) << " " << kind.first;
        // Art names are one for the row or one per value.
        EXPECT_TRUE(kind.art.size() <= 1 || kind.art.size() == static_cast<size_t>(kind.last - kind.first + 1))
            << EnumName(kind.layer) << " " << kind.first;
        // Folders are put directly in front of a file name, so each has to bring its own closing
        // slash. Without it "Jewel" and "Jewel_Red" would run together as "JewelJewel_Red". An
        // empty folder is allowed and puts the template straight into the layer's folder.
        for (std::string_view folder : {kind.folder, kind.particleFolder, kind.spineFolder})
            EXPECT_TRUE(folder.empty() || folder.ends_with('/')) << folder;
    }
}

// The answers the names gave when each was a table of its own, for every member: the template's folder, the asset
// name, the template's address, the particle folder and the skeletal-effect folder.
TEST(BoardKindsTest, NamesAnswerAsTheyAlwaysHaveForEveryMember) {
    // Plain text pointers are enough here, because every comparison below has a std::string on its
    // other side and so compares the characters, not the pointers.
    struct Old {
        const char* layer;
        const char* member;
        const char* folder;
        const char* art;
        const char* path;
        const char* particle;
        const char* spine;
    };
    // One entry for each member, in the order of the fields above. Most names follow the member,
    // and the exceptions are the ones to watch when a row is edited: MagicFlower uses
    // "TopHatFlower", PaintBottle uses "PaintCan", BirdNest uses "Incubator". Several members can
    // also share one template, as MidCandy1 and MidCandy2 share "MidCandy", and Blanket3 uses the
    // art of Blanket2. An added enum member needs an entry here too.
    static const Old kOld[] = {
        {"Flex", "None", "Edit/", "None", "Prefabs/Element/Flex/Edit/None", "", ""},
        {"Flex", "Jewel_Red", "Jewel/", "Jewel_Red", "Prefabs/Element/Flex/Jewel/Jewel_Red", "Jewel/", ""},
        {"Flex", "Jewel_Green", "Jewel/", "Jewel_Green", "Prefabs/Element/Flex/Jewel/Jewel_Green", "Jewel/", ""},
        {"Flex", "Jewel_Blue", "Jewel/", "Jewel_Blue", "Prefabs/Element/Flex/Jewel/Jewel_Blue", "Jewel/", ""},
        {"Flex", "Jewel_Yellow", "Jewel/", "Jewel_Yellow", "Prefabs/Element/Flex/Jewel/Jewel_Yellow", "Jewel/", ""},
        {"Flex", "Jewel_Pink", "Jewel/", "Jewel_Pink", "Prefabs/Element/Flex/Jewel/Jewel_Pink", "Jewel/", ""},
        {"Flex", "Jewel_Random", "Edit/", "Jewel_Random", "Prefabs/Element/Flex/Edit/Jewel_Random", "", ""},
        {"Flex", "Puzzle_Red", "Puzzle/", "Puzzle_Red", "Prefabs/Element/Flex/Puzzle/Puzzle_Red", "Puzzle/", ""},
        {"Flex", "Puzzle_Green", "Puzzle/", "Puzzle_Green", "Prefabs/Element/Flex/Puzzle/Puzzle_Green", "Puzzle/", ""},
        {"Flex", "Puzzle_Blue", "Puzzle/", "Puzzle_Blue", "Prefabs/Element/Flex/Puzzle/Puzzle_Blue", "Puzzle/", ""},
        {"Flex", "Puzzle_Yellow", "Puzzle/", "Puzzle_Yellow", "Prefabs/Element/Flex/Puzzle/Puzzle_Yellow", "Puzzle/",
         ""},
        {"Flex", "Puzzle_Pink", "Puzzle/", "Puzzle_Pink", "Prefabs/Element/Flex/Puzzle/Puzzle_Pink", "Puzzle/", ""},
        {"Flex", "Puzzle_Random", "Puzzle/", "Puzzle_Random", "Prefabs/Element/Flex/Puzzle/Puzzle_Random", "", ""},
        {"Flex", "Bird", "Bird/", "Bird", "Prefabs/Element/Flex/Bird/Bird", "", ""},
        {"Flex", "Rozuz1", "Rozuz/", "Rozuz1", "Prefabs/Element/Flex/Rozuz/Rozuz1", "", ""},
        {"Flex", "Rozuz2", "Rozuz/", "Rozuz2", "Prefabs/Element/Flex/Rozuz/Rozuz2", "", ""},
        {"Flex", "Rozuz3", "Rozuz/", "Rozuz3", "Prefabs/Element/Flex/Rozuz/Rozuz3", "", ""},
        {"Flex", "BubbleMachine_Red", "", "BubbleMachine_Red", "Prefabs/Element/Flex/BubbleMachine_Red", "", ""},
        {"Flex", "BubbleMachine_Green", "", "BubbleMachine_Green", "Prefabs/Element/Flex/BubbleMachine_Green", "", ""},
        {"Flex", "BubbleMachine_Blue", "", "BubbleMachine_Blue", "Prefabs/Element/Flex/BubbleMachine_Blue", "", ""},
        {"Flex", "BubbleMachine_Yellow", "", "BubbleMachine_Yellow", "Prefabs/Element/Flex/BubbleMachine_Yellow", "",
         ""},
        {"Flex", "BubbleMachine_Pink", "", "BubbleMachine_Pink", "Prefabs/Element/Flex/BubbleMachine_Pink", "", ""},
        {"Flex", "BubbleMachine_Random", "", "BubbleMachine_Random", "Prefabs/Element/Flex/BubbleMachine_Random", "",
         ""},
        {"Flex", "SnowIceCream", "", "SnowIceCream", "Prefabs/Element/Flex/SnowIceCream", "", ""},
        {"Flex", "Snow1", "", "Snow1", "Prefabs/Element/Flex/Snow1", "", ""},
        {"Flex", "Snow2", "", "Snow2", "Prefabs/Element/Flex/Snow2", "", ""},
        {"Flex", "Snow3", "", "Snow3", "Prefabs/Element/Flex/Snow3", "", ""},
        {"Flex", "Candlestick1", "Candlestick/", "Candlestick1", "Prefabs/Element/Flex/Candlestick/Candlestick1", "",
         ""},
        {"Flex", "Candlestick2", "Candlestick/", "Candlestick2", "Prefabs/Element/Flex/Candlestick/Candlestick2", "",
         ""},
        {"Flex", "Candlestick3", "Candlestick/", "Candlestick3", "Prefabs/Element/Flex/Candlestick/Candlestick3", "",
         ""},
        {"Flex", "Cookie1", "Biscuit/", "Biscuit1", "Prefabs/Element/Flex/Biscuit/Biscuit1", "Biscuit/", ""},
        {"Flex", "Cookie2", "Biscuit/", "Biscuit2", "Prefabs/Element/Flex/Biscuit/Biscuit2", "Biscuit/", ""},
        {"Flex", "Cookie3", "Biscuit/", "Biscuit3", "Prefabs/Element/Flex/Biscuit/Biscuit3", "Biscuit/", ""},
        {"Flex", "CrossCarpet1", "CrossCarpet/", "CrossCarpet1", "Prefabs/Element/Flex/CrossCarpet/CrossCarpet1", "",
         ""},
        {"Flex", "CrossCarpet2", "CrossCarpet/", "CrossCarpet2", "Prefabs/Element/Flex/CrossCarpet/CrossCarpet2", "",
         ""},
        {"Flex", "CrossCarpet3", "CrossCarpet/", "CrossCarpet3", "Prefabs/Element/Flex/CrossCarpet/CrossCarpet3", "",
         ""},
        {"Flex", "CrossCarpet4", "CrossCarpet/", "CrossCarpet4", "Prefabs/Element/Flex/CrossCarpet/CrossCarpet4", "",
         ""},
        {"Flex", "CrossCarpet5", "CrossCarpet/", "CrossCarpet5", "Prefabs/Element/Flex/CrossCarpet/CrossCarpet5", "",
         ""},
        {"Flex", "Lamp1", "Lamp/", "Lamp1", "Prefabs/Element/Flex/Lamp/Lamp1", "Lamp/", ""},
        {"Flex", "Lamp2", "Lamp/", "Lamp2", "Prefabs/Element/Flex/Lamp/Lamp2", "Lamp/", ""},
        {"Flex", "Locket", "Locket/", "Locket", "Prefabs/Element/Flex/Locket/Locket", "Locket/", ""},
        {"Flex", "FlowerPot1", "FlowerPot/", "FlowerPot1", "Prefabs/Element/Flex/FlowerPot/FlowerPot1", "FlowerPot/",
         ""},
        {"Flex", "FlowerPot2", "FlowerPot/", "FlowerPot2", "Prefabs/Element/Flex/FlowerPot/FlowerPot2", "FlowerPot/",
         ""},
        {"Flex", "Diamand1", "Diamand/", "Diamand1", "Prefabs/Element/Flex/Diamand/Diamand1", "Diamand/", ""},
        {"Flex", "Diamand2", "Diamand/", "Diamand2", "Prefabs/Element/Flex/Diamand/Diamand2", "Diamand/", ""},
        {"Flex", "Diamand3", "Diamand/", "Diamand3", "Prefabs/Element/Flex/Diamand/Diamand3", "Diamand/", ""},
        {"Flex", "PhoneCall_Open", "PhoneCall/", "PhoneCall_Open", "Prefabs/Element/Flex/PhoneCall/PhoneCall_Open",
         "PhoneCall/", ""},
        {"Flex", "PhoneCall_Close", "PhoneCall/", "PhoneCall_Close", "Prefabs/Element/Flex/PhoneCall/PhoneCall_Close",
         "PhoneCall/", ""},
        {"Flex", "SpecialBox", "SpecialBox/", "SpecialBox", "Prefabs/Element/Flex/SpecialBox/SpecialBox", "SpecialBox/",
         ""},
        {"Flex", "Coin", "Coin/", "Coin", "Prefabs/Element/Flex/Coin/Coin", "Coin/", ""},
        {"Flex", "MagicFlower", "TopHatFlower/", "TopHatFlower", "Prefabs/Element/Flex/TopHatFlower/TopHatFlower", "",
         ""},
        {"Flex", "CloudSpawn", "CloudSpawn/", "CloudSpawn", "Prefabs/Element/Flex/CloudSpawn/CloudSpawn", "CloudSpawn/",
         ""},
        {"Flex", "SpecialBox_Row", "SpecialBox/", "SpecialBox_Row", "Prefabs/Element/Flex/SpecialBox/SpecialBox_Row",
         "", ""},
        {"Flex", "SpecialBox_Col", "SpecialBox/", "SpecialBox_Col", "Prefabs/Element/Flex/SpecialBox/SpecialBox_Col",
         "", ""},
        {"Flex", "SpecialBox_Bomb", "SpecialBox/", "SpecialBox_Bomb", "Prefabs/Element/Flex/SpecialBox/SpecialBox_Bomb",
         "", ""},
        {"Flex", "SpecialBox_Plane", "SpecialBox/", "SpecialBox_Plane",
         "Prefabs/Element/Flex/SpecialBox/SpecialBox_Plane", "", ""},
        {"Flex", "SpecialBox_Color", "SpecialBox/", "SpecialBox_Color",
         "Prefabs/Element/Flex/SpecialBox/SpecialBox_Color", "", ""},
        {"Flex", "RingBox1", "RingBox/", "RingBox1", "Prefabs/Element/Flex/RingBox/RingBox1", "RingBox/", ""},
        {"Flex", "RingBox2", "RingBox/", "RingBox2", "Prefabs/Element/Flex/RingBox/RingBox2", "RingBox/", ""},
        {"Flex", "RingBox3", "RingBox/", "RingBox3", "Prefabs/Element/Flex/RingBox/RingBox3", "RingBox/", ""},
        {"Flex", "Pizza1", "Pizza/", "Pizza1", "Prefabs/Element/Flex/Pizza/Pizza1", "Pizza/", ""},
        {"Flex", "Pizza2", "Pizza/", "Pizza2", "Prefabs/Element/Flex/Pizza/Pizza2", "Pizza/", ""},
        {"Flex", "Ghost", "Ghost/", "Ghost", "Prefabs/Element/Flex/Ghost/Ghost", "", ""},
        {"Flex", "NutFruit1", "NutFruit/", "NutFruit1", "Prefabs/Element/Flex/NutFruit/NutFruit1", "NutFruit/", ""},
        {"Flex", "NutFruit2", "NutFruit/", "NutFruit2", "Prefabs/Element/Flex/NutFruit/NutFruit2", "NutFruit/", ""},
        {"Special", "None", "Total/", "None", "Prefabs/Element/Special/Total/None", "Total/", ""},
        {"Special", "SpecialRow", "Total/", "SpecialRow", "Prefabs/Element/Special/Total/SpecialRow", "Total/", ""},
        {"Special", "SpecialCol", "Total/", "SpecialCol", "Prefabs/Element/Special/Total/SpecialCol", "Total/", ""},
        {"Special", "SpecialBomb", "Total/", "SpecialBomb", "Prefabs/Element/Special/Total/SpecialBomb", "Total/", ""},
        {"Special", "SpecialPlane", "Total/", "SpecialPlane", "Prefabs/Element/Special/Total/SpecialPlane", "Total/",
         ""},
        {"Special", "SpecialColor", "Total/", "SpecialColor", "Prefabs/Element/Special/Total/SpecialColor", "Total/",
         ""},
        {"Barrier", "None", "Edit/", "None", "Prefabs/Element/Barrier/Edit/None", "", ""},
        {"Barrier", "Random", "Edit/", "Random", "Prefabs/Element/Barrier/Edit/Random", "", ""},
        {"Barrier", "WoodBox1", "WoodBox/", "WoodBox1", "Prefabs/Element/Barrier/WoodBox/WoodBox1", "WoodBox/", ""},
        {"Barrier", "WoodBox2", "WoodBox/", "WoodBox2", "Prefabs/Element/Barrier/WoodBox/WoodBox2", "WoodBox/", ""},
        {"Barrier", "WoodBox3", "WoodBox/", "WoodBox3", "Prefabs/Element/Barrier/WoodBox/WoodBox3", "WoodBox/", ""},
        {"Barrier", "WoodBox4", "WoodBox/", "WoodBox4", "Prefabs/Element/Barrier/WoodBox/WoodBox4", "WoodBox/", ""},
        {"Barrier", "WoodBox5", "WoodBox/", "WoodBox5", "Prefabs/Element/Barrier/WoodBox/WoodBox5", "WoodBox/", ""},
        {"Barrier", "StoneCat1", "StoneCat/", "StoneCat1", "Prefabs/Element/Barrier/StoneCat/StoneCat1", "StoneCat/",
         ""},
        {"Barrier", "StoneCat2", "StoneCat/", "StoneCat2", "Prefabs/Element/Barrier/StoneCat/StoneCat2", "StoneCat/",
         ""},
        {"Barrier", "StoneCat3", "StoneCat/", "StoneCat3", "Prefabs/Element/Barrier/StoneCat/StoneCat3", "StoneCat/",
         ""},
        {"Barrier", "ShoeBox0", "ShoeBox/", "ShoeBox0", "Prefabs/Element/Barrier/ShoeBox/ShoeBox0", "ShoeBox/", ""},
        {"Barrier", "ShoeBox1", "ShoeBox/", "ShoeBox1", "Prefabs/Element/Barrier/ShoeBox/ShoeBox1", "ShoeBox/", ""},
        {"Barrier", "ShoeBox2", "ShoeBox/", "ShoeBox2", "Prefabs/Element/Barrier/ShoeBox/ShoeBox2", "ShoeBox/", ""},
        {"Barrier", "ShoeBox3", "ShoeBox/", "ShoeBox3", "Prefabs/Element/Barrier/ShoeBox/ShoeBox3", "ShoeBox/", ""},
        {"Barrier", "ShoeBox4", "ShoeBox/", "ShoeBox4", "Prefabs/Element/Barrier/ShoeBox/ShoeBox4", "ShoeBox/", ""},
        {"Barrier", "ShoeBox5", "ShoeBox/", "ShoeBox5", "Prefabs/Element/Barrier/ShoeBox/ShoeBox5", "ShoeBox/", ""},
        {"Barrier", "PhotoSpawn", "PhotoSpawn/", "PhotoSpawn", "Prefabs/Element/Barrier/PhotoSpawn/PhotoSpawn",
         "PhotoSpawn/", ""},
        {"Barrier", "ColorBoxBlue1", "ColorBox/", "ColorBoxBlue1", "Prefabs/Element/Barrier/ColorBox/ColorBoxBlue1",
         "ColorBox/", ""},
        {"Barrier", "ColorBoxBlue2", "ColorBox/", "ColorBoxBlue2", "Prefabs/Element/Barrier/ColorBox/ColorBoxBlue2",
         "ColorBox/", ""},
        {"Barrier", "ColorBoxBlue3", "ColorBox/", "ColorBoxBlue3", "Prefabs/Element/Barrier/ColorBox/ColorBoxBlue3",
         "ColorBox/", ""},
        {"Barrier", "ColorBoxGreen1", "ColorBox/", "ColorBoxGreen1", "Prefabs/Element/Barrier/ColorBox/ColorBoxGreen1",
         "ColorBox/", ""},
        {"Barrier", "ColorBoxGreen2", "ColorBox/", "ColorBoxGreen2", "Prefabs/Element/Barrier/ColorBox/ColorBoxGreen2",
         "ColorBox/", ""},
        {"Barrier", "ColorBoxGreen3", "ColorBox/", "ColorBoxGreen3", "Prefabs/Element/Barrier/ColorBox/ColorBoxGreen3",
         "ColorBox/", ""},
        {"Barrier", "ColorBoxPink1", "ColorBox/", "ColorBoxPink1", "Prefabs/Element/Barrier/ColorBox/ColorBoxPink1",
         "ColorBox/", ""},
        {"Barrier", "ColorBoxPink2", "ColorBox/", "ColorBoxPink2", "Prefabs/Element/Barrier/ColorBox/ColorBoxPink2",
         "ColorBox/", ""},
        {"Barrier", "ColorBoxPink3", "ColorBox/", "ColorBoxPink3", "Prefabs/Element/Barrier/ColorBox/ColorBoxPink3",
         "ColorBox/", ""},
        {"Barrier", "ColorBoxRed1", "ColorBox/", "ColorBoxRed1", "Prefabs/Element/Barrier/ColorBox/ColorBoxRed1",
         "ColorBox/", ""},
        {"Barrier", "ColorBoxRed2", "ColorBox/", "ColorBoxRed2", "Prefabs/Element/Barrier/ColorBox/ColorBoxRed2",
         "ColorBox/", ""},
        {"Barrier", "ColorBoxRed3", "ColorBox/", "ColorBoxRed3", "Prefabs/Element/Barrier/ColorBox/ColorBoxRed3",
         "ColorBox/", ""},
        {"Barrier", "ColorBoxYellow1", "ColorBox/", "ColorBoxYellow1",
         "Prefabs/Element/Barrier/ColorBox/ColorBoxYellow1", "ColorBox/", ""},
        {"Barrier", "ColorBoxYellow2", "ColorBox/", "ColorBoxYellow2",
         "Prefabs/Element/Barrier/ColorBox/ColorBoxYellow2", "ColorBox/", ""},
        {"Barrier", "ColorBoxYellow3", "ColorBox/", "ColorBoxYellow3",
         "Prefabs/Element/Barrier/ColorBox/ColorBoxYellow3", "ColorBox/", ""},
        {"Barrier", "BedTable1", "BedTable/", "BedTable1", "Prefabs/Element/Barrier/BedTable/BedTable1", "BedTable/",
         ""},
        {"Barrier", "BedTable2", "BedTable/", "BedTable2", "Prefabs/Element/Barrier/BedTable/BedTable2", "BedTable/",
         ""},
        {"Barrier", "BedTable3", "BedTable/", "BedTable3", "Prefabs/Element/Barrier/BedTable/BedTable3", "BedTable/",
         ""},
        {"Barrier", "HamsterBox1", "", "HamsterBox1", "Prefabs/Element/Barrier/HamsterBox1", "", ""},
        {"Barrier", "HamsterBox2", "", "HamsterBox2", "Prefabs/Element/Barrier/HamsterBox2", "", ""},
        {"Barrier", "HamsterBox3", "", "HamsterBox3", "Prefabs/Element/Barrier/HamsterBox3", "", ""},
        {"Barrier", "MovingHamster", "", "MovingHamster", "Prefabs/Element/Barrier/MovingHamster", "", ""},
        {"Barrier", "BowTie1", "BowTie/", "BowTie1", "Prefabs/Element/Barrier/BowTie/BowTie1", "", ""},
        {"Barrier", "BowTie2", "BowTie/", "BowTie2", "Prefabs/Element/Barrier/BowTie/BowTie2", "", ""},
        {"Barrier", "BowTie3", "BowTie/", "BowTie3", "Prefabs/Element/Barrier/BowTie/BowTie3", "", ""},
        {"Barrier", "BowTie4", "BowTie/", "BowTie4", "Prefabs/Element/Barrier/BowTie/BowTie4", "", ""},
        {"Barrier", "BowTie5", "BowTie/", "BowTie5", "Prefabs/Element/Barrier/BowTie/BowTie5", "", ""},
        {"Barrier", "SmallFishTank", "", "SmallFishTank", "Prefabs/Element/Barrier/SmallFishTank", "", ""},
        {"Barrier", "CandySpawn", "CandySpawn/", "CandySpawn", "Prefabs/Element/Barrier/CandySpawn/CandySpawn", "", ""},
        {"Barrier", "DiskRack", "DiskRack/", "DiskRack", "Prefabs/Element/Barrier/DiskRack/DiskRack", "DiskRack/", ""},
        {"Barrier", "SmallCandy", "SmallCandy/", "SmallCandy", "Prefabs/Element/Barrier/SmallCandy/SmallCandy", "", ""},
        {"Barrier", "SodaSpawn", "SodaSpawn/", "SodaSpawn", "Prefabs/Element/Barrier/SodaSpawn/SodaSpawn", "", ""},
        {"Barrier", "FlowerSpawn", "TopHat/", "TopHat", "Prefabs/Element/Barrier/TopHat/TopHat", "TopHat/", ""},
        {"Barrier", "PaintBottle", "PaintCan/", "PaintCan", "Prefabs/Element/Barrier/PaintCan/PaintCan", "PaintCan/",
         ""},
        {"Barrier", "PizzaSpawn1", "PizzaSpawn/", "PizzaSpawn1", "Prefabs/Element/Barrier/PizzaSpawn/PizzaSpawn1",
         "PizzaSpawn/", ""},
        {"Barrier", "PizzaSpawn2", "PizzaSpawn/", "PizzaSpawn2", "Prefabs/Element/Barrier/PizzaSpawn/PizzaSpawn2",
         "PizzaSpawn/", ""},
        {"Barrier", "PizzaSpawn3", "PizzaSpawn/", "PizzaSpawn3", "Prefabs/Element/Barrier/PizzaSpawn/PizzaSpawn3",
         "PizzaSpawn/", ""},
        {"Large", "None", "Edit/", "None", "Prefabs/Element/Large/Edit/None", "", ""},
        {"Large", "BottleBox", "BottleBox/", "BottleBox", "Prefabs/Element/Large/BottleBox/BottleBox", "", ""},
        {"Large", "ExplodeUmbrella4", "ExplodeUmbrella/", "ExplodeUmbrella4",
         "Prefabs/Element/Large/ExplodeUmbrella/ExplodeUmbrella4", "", ""},
        {"Large", "ExplodeUmbrella6", "ExplodeUmbrella/", "ExplodeUmbrella6",
         "Prefabs/Element/Large/ExplodeUmbrella/ExplodeUmbrella6", "", ""},
        {"Large", "WoodColumn", "WoodColumn/", "WoodColumn", "Prefabs/Element/Large/WoodColumn/WoodColumn", "", ""},
        {"Large", "IceCrusher", "IceCrusher/", "IceCrusher", "Prefabs/Element/Large/IceCrusher/IceCrusher", "", ""},
        {"Large", "BigFishTank", "", "BigFishTank", "Prefabs/Element/Large/BigFishTank", "", ""},
        {"Large", "CakeBomb", "CakeBomb/", "CakeBomb", "Prefabs/Element/Large/CakeBomb/CakeBomb", "", ""},
        {"Large", "SafeBox1", "SafeBox/", "SafeBox1", "Prefabs/Element/Large/SafeBox/SafeBox1", "", ""},
        {"Large", "SafeBox2", "SafeBox/", "SafeBox2", "Prefabs/Element/Large/SafeBox/SafeBox2", "", ""},
        {"Large", "SafeBox3", "SafeBox/", "SafeBox3", "Prefabs/Element/Large/SafeBox/SafeBox3", "", ""},
        {"Large", "SafeBox4", "SafeBox/", "SafeBox4", "Prefabs/Element/Large/SafeBox/SafeBox4", "", ""},
        {"Large", "SafeBox5", "SafeBox/", "SafeBox5", "Prefabs/Element/Large/SafeBox/SafeBox5", "", ""},
        {"Large", "OilBox", "OilBox/", "OilBox", "Prefabs/Element/Large/OilBox/OilBox", "", ""},
        {"Large", "CatBox1", "CatBox/", "CatBox1", "Prefabs/Element/Large/CatBox/CatBox1", "", ""},
        {"Large", "CatBox2", "CatBox/", "CatBox2", "Prefabs/Element/Large/CatBox/CatBox2", "", ""},
        {"Large", "CatBox3", "CatBox/", "CatBox3", "Prefabs/Element/Large/CatBox/CatBox3", "", ""},
        {"Large", "CatBox4", "CatBox/", "CatBox4", "Prefabs/Element/Large/CatBox/CatBox4", "", ""},
        {"Large", "CatBox5", "CatBox/", "CatBox5", "Prefabs/Element/Large/CatBox/CatBox5", "", ""},
        {"Large", "MidCandy1", "BigCandy/", "MidCandy", "Prefabs/Element/Large/BigCandy/MidCandy", "", ""},
        {"Large", "MidCandy2", "BigCandy/", "MidCandy", "Prefabs/Element/Large/BigCandy/MidCandy", "", ""},
        {"Large", "BigCandy1", "BigCandy/", "BigCandy1", "Prefabs/Element/Large/BigCandy/BigCandy1", "", ""},
        {"Large", "BigCandy2", "BigCandy/", "BigCandy2", "Prefabs/Element/Large/BigCandy/BigCandy2", "", ""},
        {"Large", "BigCandy3", "BigCandy/", "BigCandy3", "Prefabs/Element/Large/BigCandy/BigCandy3", "", ""},
        {"Large", "BigCandy4", "BigCandy/", "BigCandy4", "Prefabs/Element/Large/BigCandy/BigCandy4", "", ""},
        {"Large", "BirdNest", "Incubator/", "Incubator", "Prefabs/Element/Large/Incubator/Incubator", "", ""},
        {"Large", "NeonLight", "NeonLight/", "NeonLight", "Prefabs/Element/Large/NeonLight/NeonLight", "", ""},
        {"Large", "GopherBox", "GopherBox/", "GopherBox", "Prefabs/Element/Large/GopherBox/GopherBox", "", ""},
        {"Large", "StoneColumn", "StoneColumn/", "StoneColumn", "Prefabs/Element/Large/StoneColumn/StoneColumn", "",
         ""},
        {"Large", "TapeMeasure2", "TapeMeasure2/", "TapeMeasure2", "Prefabs/Element/Large/TapeMeasure2/TapeMeasure2",
         "", ""},
        {"Large", "Train", "Train/", "Train", "Prefabs/Element/Large/Train/Train", "", ""},
        {"Large", "ShootingTargetBox", "ShootingTargetBox/", "ShootingTargetBox",
         "Prefabs/Element/Large/ShootingTargetBox/ShootingTargetBox", "", ""},
        {"Large", "PunchBox", "PunchBox/", "PunchBox", "Prefabs/Element/Large/PunchBox/PunchBox", "", ""},
        {"Ground", "None", "Edit/", "None", "Prefabs/Element/Ground/Edit/None", "", ""},
        {"Ground", "Blanket1", "Blanket/", "Blanket1", "Prefabs/Element/Ground/Blanket/Blanket1", "", "Blanket/"},
        {"Ground", "Blanket2", "Blanket/", "Blanket2", "Prefabs/Element/Ground/Blanket/Blanket2", "", "Blanket/"},
        {"Ground", "Blanket3", "Blanket/", "Blanket2", "Prefabs/Element/Ground/Blanket/Blanket2", "", "Blanket/"},
        {"Ground", "Carpet", "GoldPiece/", "GoldPiece", "Prefabs/Element/Ground/GoldPiece/GoldPiece", "", "GoldPiece/"},
        {"Ground", "ZhaoPian", "", "ZhaoPian", "Prefabs/Element/Ground/ZhaoPian", "", ""},
        {"Ground", "Paper", "Origami/", "Origami", "Prefabs/Element/Ground/Origami/Origami", "", "Origami/"},
        {"Ground", "FlowerFloor", "FlowerFloor/", "FlowerFloor", "Prefabs/Element/Ground/FlowerFloor/FlowerFloor", "",
         "Clover/"},
        {"Surround", "None", "Edit/", "None", "Prefabs/Element/Surround/Edit/None", "", ""},
        {"Surround", "IceCube1", "IceCube/", "IceCube1", "Prefabs/Element/Surround/IceCube/IceCube1", "IceCube/", ""},
        {"Surround", "IceCube2", "IceCube/", "IceCube2", "Prefabs/Element/Surround/IceCube/IceCube2", "IceCube/", ""},
        {"Surround", "IceCube3", "IceCube/", "IceCube3", "Prefabs/Element/Surround/IceCube/IceCube3", "IceCube/", ""},
        {"Cover", "None", "Edit/", "None", "Prefabs/Element/Cover/Edit/None", "", ""},
        {"Cover", "ChainLock1", "ChainLock/", "ChainLock1", "Prefabs/Element/Cover/ChainLock/ChainLock1", "ChainLock/",
         ""},
        {"Cover", "ChainLock2", "ChainLock/", "ChainLock2", "Prefabs/Element/Cover/ChainLock/ChainLock2", "ChainLock/",
         ""},
        {"Cover", "TinCan1", "", "TinCan1", "Prefabs/Element/Cover/TinCan1", "", ""},
        {"Cover", "TinCan2", "", "TinCan2", "Prefabs/Element/Cover/TinCan2", "", ""},
        {"Cover", "TinCan3", "", "TinCan3", "Prefabs/Element/Cover/TinCan3", "", ""},
        {"Cover", "TinCan4", "", "TinCan4", "Prefabs/Element/Cover/TinCan4", "", ""},
        {"Cover", "TinCan5", "", "TinCan5", "Prefabs/Element/Cover/TinCan5", "", ""},
        {"Sky", "None", "Edit/", "None", "Prefabs/Element/Sky/Edit/None", "", ""},
        {"Sky", "Blinds", "Blinds/", "Blinds", "Prefabs/Element/Sky/Blinds/Blinds", "", ""},
        {"Sky", "TableCloth", "TableCloth/", "TableCloth", "Prefabs/Element/Sky/TableCloth/TableCloth", "", ""},
        {"Sky", "Cloud", "Cloud/", "Cloud", "Prefabs/Element/Sky/Cloud/Cloud", "", ""},
        {"Sky", "PuzzleMap", "PuzzleMap/", "PuzzleMap", "Prefabs/Element/Sky/PuzzleMap/PuzzleMap", "", ""},
        {"Append", "None", "Edit/", "None", "Prefabs/Element/Append/Edit/None", "", ""},
        {"Append", "Bubble", "", "Bubble", "Prefabs/Element/Append/Bubble", "", ""},
        {"Append", "HolidayCollect", "", "HolidayCollect", "Prefabs/Element/Append/HolidayCollect", "", ""},
    };
    const auto answers = AllAnswers();
    // The loop below goes through the written list only, so it would not notice a member that is
    // missing from the list. The equal sizes close that gap: with every listed key found and the
    // counts the same, neither side has an entry the other lacks.
    EXPECT_EQ(answers.size(), std::size(kOld));
    for (const Old& old : kOld) {
        auto it = answers.find({old.layer, old.member});
        // Stops the test at the first unknown member, since the iterator is dereferenced right
        // after and must not be the end. The comparisons that follow only record their failure, so
        // one run shows every wrong name.
        ASSERT_NE(it, answers.end()) << old.layer << "::" << old.member;
        const Answers& now = it->second;
        // The message names the member because the values alone may not tell which one failed:
        // "Edit/" is the folder of None in most layers.
        EXPECT_EQ(now.folder, old.folder) << old.member;
        EXPECT_EQ(now.art, old.art) << old.member;
        EXPECT_EQ(now.path, old.path) << old.member;
        EXPECT_EQ(now.particle, old.particle) << old.member;
        EXPECT_EQ(now.spine, old.spine) << old.member;
    }
}

// Asks for the hint of every goal and compares both parts of the answer, whether a hint is shown
// and which picture it uses, with the list. Goals that are not in the list are checked as well:
// they must show no hint.
TEST(BoardKindsTest, GoalHintsShowTheSamePictures) {
    // The picture cannot be worked out from the goal's name, which is why it is written out. Bird
    // shows "Penguin", Diamand shows "Nut1" and CatBox shows "Snowman1". Many names carry a number
    // for the state of the piece that is pictured, and upper and lower case count, as in
    // "TARGETBOX1".
    static const std::pair<LevelCollectType, std::string_view> kOld[] = {
        {LevelCollectType::JewelRed, "Jewel_Red"},
        {LevelCollectType::JewelGreen, "Jewel_Green"},
        {LevelCollectType::JewelBlue, "Jewel_Blue"},
        {LevelCollectType::JewelYellow, "Jewel_Yellow"},
        {LevelCollectType::JewelPink, "Jewel_Pink"},
        {LevelCollectType::Bird, "Penguin"},
        {LevelCollectType::Rozuz, "Rozuz1"},
        {LevelCollectType::Biscuit, "Biscuit1"},
        {LevelCollectType::Lamp, "Lamp"},
        {LevelCollectType::Locket, "Locket"},
        {LevelCollectType::FlowerPot, "FlowerPot"},
        {LevelCollectType::Candlestick, "CandleHolder"},
        {LevelCollectType::Diamand, "Nut1"},
        {LevelCollectType::PhoneCall, "PhoneCall"},
        {LevelCollectType::RingBox, "RingBox"},
        {LevelCollectType::Ghost, "Ghost"},
        {LevelCollectType::Shoe, "BearBox1"},
        {LevelCollectType::StoneCat, "OwlStatue1"},
        {LevelCollectType::BottleBox, "MilkBasket1"},
        {LevelCollectType::Photo, "BreadMachine"},
        {LevelCollectType::Bubble, "Bubble"},
        {LevelCollectType::Origami, "Origami1"},
        {LevelCollectType::ColorBox, "ColorBox_Blue_1"},
        {LevelCollectType::MovingHamster, "MovingHamster"},
        {LevelCollectType::TapeMeasure, "TapeMeasure"},
        {LevelCollectType::SmallFishTank, "SmallFishTank"},
        {LevelCollectType::WoodBox, "WoodBox1"},
        {LevelCollectType::BowTie, "BowTie1"},
        {LevelCollectType::OilBox, "Balloon1"},
        {LevelCollectType::CandyJar, "CandyJar"},
        {LevelCollectType::Key, "KeyCabinet"},
        {LevelCollectType::TNT, "TNT1"},
        {LevelCollectType::SafeBox, "Safe1"},
        {LevelCollectType::CatBox, "Snowman1"},
        {LevelCollectType::SmallCandy, "SmallCandy"},
        {LevelCollectType::NeonLight, "Neon1"},
        {LevelCollectType::Incubator, "Incubator1"},
        {LevelCollectType::StoneColumn, "Column"},
        {LevelCollectType::Train, "BrickTrain"},
        {LevelCollectType::ShootingTarget, "TARGETBOX1"},
        {LevelCollectType::CannedSoda, "VendingMachine"},
        {LevelCollectType::TopHatFlower, "MagicHat5_Flower1"},
        {LevelCollectType::PaintCan, "PaintCan1"},
        {LevelCollectType::GopherBox, "GopherBox4"},
        {LevelCollectType::Blanket, "Blanket1"},
        {LevelCollectType::Carpet, "CrossCarpet1"},
        {LevelCollectType::FlowerFloor, "FlowerFloor"},
        {LevelCollectType::Cloud, "Cloud"},
        {LevelCollectType::IceCube, "IceCube1"},
    };
    // Turned into a map so that a goal can be looked up, and so that its absence can be read as
    // the expected answer "no hint".
    std::map<LevelCollectType, std::string_view> old(std::begin(kOld), std::end(kOld));
    // Runs over the enum and not over the list, so that a goal which gains a hint by mistake is
    // caught too.
    for (LevelCollectType goal : EnumValues<LevelCollectType>()) {
        // Filled with a word that is no picture, so the check can tell whether the call wrote to
        // it. If a goal without a hint left the string untouched, "stale" would remain and the
        // comparison with the empty string would fail.
        std::string picture = "stale";
        const bool shown = LevelTargetUI::IsNeedTopAimTips(goal, picture);
        auto it = old.find(goal);
        EXPECT_EQ(shown, it != old.end()) << EnumName(goal);
        EXPECT_EQ(picture, it != old.end() ? it->second : "") << EnumName(goal);
    }
}

// Compares the list of downloads with the expected pictures as sets: the order of the paths does
// not matter, but a missing, an extra or a repeated picture fails.
TEST(BoardKindsTest, TheUnlockModuleDownloadsTheSamePictures) {
    // The names stand for the picture files and not for the kinds. Some differ from the members of
    // the enums, such as "Chain" for the chain locks and "BrickTrain" for the train.
    const std::set<std::string> old = {
        "BedTable",      "BigCandy", "Blinds",     "BrickTrain", "CakeBomb",  "CandleHolder",     "CandyJar",
        "Carpet",        "Chain",    "ColorBox",   "Column",     "Cookie",    "CottonCandyMaker", "Diamand",
        "DiskRack",      "IceCube",  "Incubator",  "Lamp",       "PuzzleMap", "FlowerPot",        "Locket",
        "MagicBox",      "MagicHat", "SpecialBox", "Neon",       "Origami",   "PaintCan",         "PhoneCall",
        "PicnicBlanket", "Portal",   "BowTie",     "RingBox",    "ShoeBox",   "Target",           "VendingMachine"};
    std::set<std::string> now;
    for (const std::string& path : CDNU::GetModuleAssetPathList_UnlockElement()) {
        // Checked first and fatal, because the next step cuts off everything up to the last slash.
        // With the folder confirmed here, comparing the bare names afterwards loses nothing.
        ASSERT_TRUE(path.starts_with("Textures/NotAtlas/UnlockElement_remote/")) << path;
        // The second part of what insert returns is false when the name was already there. The set
        // would swallow a repeated path silently, so this is the only place where one shows. A
        // path ending in "/Lamp" is stored as "Lamp": the search finds the last slash, and + 1
        // steps over it.
        EXPECT_TRUE(now.insert(path.substr(path.rfind('/') + 1)).second) << path << " twice";
    }
    // Printed as whole sets on failure, so the picture that was added or lost can be read from the
    // message.
    EXPECT_EQ(now, old);
}

// A row's goal is the one its templates count for: the goal hints, the editor's icons and the template must agree.
TEST(BoardKindsTest, EachRowsGoalIsTheOneItsTemplatesCountFor) {
    // Finds the assets beside the running program, whatever directory the test was started from.
    // The path /proc/self/exe is a link that Linux keeps to the current executable, and canonical
    // follows it to the real file before the folder is taken.
    const auto assets = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets";
    // The bracketed group catches the value between the quotes. The raw string uses the delimiter
    // "re" because the pattern itself contains a closing bracket followed by a quote, which would
    // end a plain raw string too early.
    const std::regex collect(R"re(collectType="([A-Za-z0-9]+)")re");
    // Counts the members whose template was really read, so that skipped files cannot make the
    // test pass unnoticed.
    int read = 0;
    // Goes through members and not through files, so a template shared by two members, such as
    // "MidCandy", is read twice and checked against the row of each.
    for (const auto& [member, answers] : AllAnswers()) {
        std::ifstream file(assets / (answers.path + ".xml"));
        // Not every member has a template on disk; one whose file cannot be opened has nothing to
        // compare and is passed over without counting.
        if (!file) continue;
        std::stringstream text;
        text << file.rdbuf();
        std::smatch match;
        // Kept in a named string because the match holds positions inside the text it searched.
        // The text must therefore live until the group has been read in the next step, and the
        // library refuses a temporary string here.
        const std::string body = text.str();
        // Only the first collectType in the file is taken. A template without one counts for no
        // goal, which the table expresses as the goal named "None", so both cases end in the same
        // comparison of names.
        const std::string said = std::regex_search(body, match, collect) ? match[1].str() : "None";
        // Looked up by layer and number, since the enum type was left behind when the answers were
        // collected. The pointer is checked before use, as Find gives null for a value that no row
        // covers.
        const BoardKind* kind = BoardKinds::Find(answers.layer, answers.value);
        ASSERT_NE(kind, nullptr) << answers.path;
        // Compares the goal's enum name with the text of the template, so the two must be spelt
        // alike. The address in the message leads straight to the file to look at.
        EXPECT_EQ(EnumName(kind->goal), said) << answers.path;
        ++read;
    }
    // With a missing or moved assets folder every file would be skipped and the loop would check
    // nothing. The bound turns that into a failure, while leaving room for members without a
    // template.
    EXPECT_GT(read, 100);
}

// A palette name is a tool of the family that lists the kind; the append family writes no tool.
TEST(BoardKindsTest, PaletteNamesAreToolsOfTheirFamily) {
    // Tells whether a name is a member of the editor's enum for the given layer. The layer is
    // known only at run time but EnumParse needs the enum as a type, so the switch leads from one
    // to the other. A name that belongs to another family's enum is refused.
    auto isTool = [](KindLayer layer, std::string_view name) {
        switch (layer) {
            case KindLayer::Flex:
            // Flex and special kinds share one family of tools, so both are looked up in the same
            // enum.
            case KindLayer::Special:
                return EnumParse<EditSecondElementType>(name).has_value();
            case KindLayer::Barrier:
                return EnumParse<EditSecondBarrierType>(name).has_value();
            case KindLayer::Large:
                return EnumParse<EditSecondLargeType>(name).has_value();
            case KindLayer::Ground:
                return EnumParse<EditSecondGroundType>(name).has_value();
            case KindLayer::Surround:
                return EnumParse<EditSecondSurroundType>(name).has_value();
            case KindLayer::Cover:
                return EnumParse<EditSecondCoverType>(name).has_value();
            case KindLayer::Sky:
                return EnumParse<EditSecondSkyType>(name).has_value();
            case KindLayer::Append:
                // This layer has no enum of tools, so any palette name on one of its rows fails
                // the test. Such a row has to leave the name empty, and is then skipped by the
                // loop below.
                return false;
        }
        // Reached only with a value that is none of the layers above. The switch has no default,
        // so a compiler that warns about unhandled enum values can point here when a layer is
        // added.
        return false;
    };
    // Counts the rows that carry a name, for the same reason as the count of templates: rows
    // without one are skipped, and an empty column would pass unseen.
    int named = 0;
    for (const BoardKind& kind : BoardKinds::All()) {
        // An empty name is allowed and means that the row offers no tool. It also has to be sorted
        // out before the next check, which reads the first character.
        if (kind.palette.empty()) continue;
        // A number would parse too; a tool is named.
        EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(kind.palette.front()))) << kind.palette;
        // The name is checked against the family of its own row's layer, and the message gives
        // both, since the same name might be right in a different layer.
        EXPECT_TRUE(isTool(kind.layer, kind.palette)) << EnumName(kind.layer) << " " << kind.palette;
        ++named;
    }
    // A lower bound and not an exact number, so that adding a named kind does not break the test
    // while losing most of the names does.
    EXPECT_GT(named, 50);
    // The palette names that differ from the kinds'.
    EXPECT_EQ(BoardKinds::Find(LargeElementType::WoodColumn)->palette, "TapeMeasure");
    // The colour and the state are not part of the tool's name: the second pink box is listed
    // under the same "ColorBox" tool that serves the family.
    EXPECT_EQ(BoardKinds::Find(BarrierElementType::ColorBoxPink2)->palette, "ColorBox");
    // The bird's tool carries the same name as the picture of its goal hint. These lookups use the
    // result without a null check, which rests on every member having a row, as the first test
    // shows.
    EXPECT_EQ(BoardKinds::Find(FlexElementType::Bird)->palette, "Penguin");
}

}  // namespace
}  // namespace vr
