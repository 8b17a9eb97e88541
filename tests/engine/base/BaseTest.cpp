/*
 * Pins down the rules of the small base types: enum names, JSON text and its limits, structs saved
 * as JSON, ordered maps, strict float parsing, seeded random numbers and state made on demand. The
 * saved-struct test joins several of them, taking an enum, a map and a nested struct to JSON and
 * back and gathering fields of the wrong kind as errors. The tests share no data of their own, but
 * the state registry is global, so its test replaces its callbacks before it ends.
 */
#include "engine/base/Clock.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/TextNumber.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// Down has no value of its own and gets 2, one after Up; Right is 16, written in hexadecimal. The
// macro has to arrive at the same numbers as the language does.
VR_ENUM(Facing, int32_t, Up = 1, Down, Left = -3, Right = 0x10)

TEST(Enum, NamesValuesAndUnnamedNumbers) {
    EXPECT_EQ(EnumName(Facing::Down), "Down");
    EXPECT_EQ(static_cast<int>(Facing::Down), 2);
    EXPECT_EQ(EnumParse<Facing>("Left"), Facing::Left);
    // Digits are accepted as well as names, which matches EnumName giving "77" for a value with no
    // name.
    EXPECT_EQ(EnumParse<Facing>("16"), Facing::Right);
    EXPECT_EQ(EnumName(static_cast<Facing>(77)), "77");
    EXPECT_FALSE(EnumParse<Facing>("Sideways"));
    EXPECT_EQ(EnumValues<Facing>().size(), 4u);
}

TEST(Json, KeepsMemberOrderAndScalarText) {
    auto parsed = Json::Parse(R"({"zeta": 1, "alpha": 25.5, "mid": "25", "list": [1, 2]})");
    ASSERT_TRUE(parsed);
    const Json& j = *parsed.value;
    EXPECT_EQ(j.Keys(), (std::vector<std::string>{"zeta", "alpha", "mid", "list"}));
    EXPECT_EQ(j["alpha"].Text(), "25.5");
    // A fraction is not rounded to an integer: Int() comes back empty for 25.5.
    EXPECT_FALSE(j["alpha"].Int());
    EXPECT_EQ(j["mid"].Text(), "25");
    EXPECT_FALSE(j["missing"].Exists());
    EXPECT_FALSE(j["list"][5].Exists());
    // Changing the copy must leave j alone, and a member that is set again keeps its place in the
    // order.
    Json copy = j;
    copy.Set("zeta", Json("changed"));
    EXPECT_EQ(copy.Dump(), R"({"zeta":"changed","alpha":25.5,"mid":"25","list":[1,2]})");
    EXPECT_EQ(j["zeta"].Int(), 1);
}

TEST(Json, ParseErrorGivesLine) {
    auto parsed = Json::Parse("{\n\"a\": 1,\n\"b\": }\n");
    EXPECT_FALSE(parsed);
    EXPECT_EQ(parsed.line, 3);
    EXPECT_FALSE(parsed.error.empty());
}

TEST(Json, ANumberTooLargeIsAParseErrorNotAThrow) {
    // Such numbers come in saves, cloud copies and downloads, where a throw would end the game.
    for (std::string_view text : {"[1e400]", "{\n\"a\": 2,\n\"b\": -532828E880000057}"}) {
        Json::ParseResult parsed;
        EXPECT_NO_THROW(parsed = Json::Parse(text)) << text;
        EXPECT_FALSE(parsed) << text;
        EXPECT_NE(parsed.error.find("number overflow"), std::string::npos) << parsed.error;
        // The second text has its oversized number on the third line.
        EXPECT_EQ(parsed.line, text.starts_with("[") ? 1 : 3) << text;
    }
}

// Wraps the inner text in as many arrays as asked: a depth of 2 gives [[1]].
std::string Nested(int depth, std::string_view inside = "1") {
    return std::string(static_cast<size_t>(depth), '[') + std::string(inside) +
           std::string(static_cast<size_t>(depth), ']');
}

TEST(Json, NestingBeyondTheLimitIsRefusedWithItsLine) {
    // A document nested 40,000 deep once overflowed the stack of every launch that read it.
    EXPECT_TRUE(Json::Parse(Nested(Json::kMaxDepth)));
    for (int depth : {Json::kMaxDepth + 1, 40'000}) {
        auto parsed = Json::Parse("{\"a\":\n" + Nested(depth) + "}");
        EXPECT_FALSE(parsed) << depth;
        EXPECT_NE(parsed.error.find("deeper than"), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.line, 2);
    }
    // Brackets in strings are text, escaped quotes included.
    std::string text = "[\"" + std::string(1000, '[') + "\\\"{{{\"]";
    auto parsed = Json::Parse(text);
    ASSERT_TRUE(parsed) << parsed.error;
    // The string holds 1000 brackets, one quote and three braces, 1004 characters in all; the
    // backslash before the quote is not part of the value.
    EXPECT_EQ((*parsed.value)[0].String()->size(), 1004u);
}

struct Inner {
    std::string name = "x";
    std::vector<int32_t> values;
    VR_SAVED_FIELDS(name, values)
};

struct Saved {
    // A default other than zero lets the test tell a field that was kept from one that was
    // cleared.
    int32_t count = 5;
    int64_t start = 0;
    bool on = true;
    float speed = 1.5f;
    Facing facing = Facing::Up;
    std::map<int32_t, Inner> byId;
    VR_SAVED_FIELDS(count, start, on, speed, facing, byId)
};

TEST(SavedFields, RoundTripAndReportWrongKinds) {
    Saved s;
    s.count = 3;
    // Entry 7 is made here and its name stays at the default "x". In the JSON the integer key
    // becomes the text "7".
    s.byId[7].values = {1, 2};
    Json j = FieldsToJson(s);
    // Fields are written in the order VR_SAVED_FIELDS lists them. The enum is stored as its
    // number, so renumbering Facing would change what existing saves mean.
    EXPECT_EQ(j.Dump(),
              R"({"count":3,"start":0,"on":true,"speed":1.5,"facing":1,"byId":{"7":{"name":"x","values":[1,2]}}})");

    Saved back;
    FieldErrors errors;
    FieldsFromJson(back, j, errors);
    EXPECT_TRUE(errors.Empty());
    EXPECT_EQ(back.count, 3);
    EXPECT_EQ(back.byId[7].values, (std::vector<int32_t>{1, 2}));

    auto bad = Json::Parse(R"({"count": "many", "start": 4})");
    Saved partial;
    // A field of the wrong kind is reported and skipped, and reading goes on with the next: count
    // keeps 5 and start becomes 4. The errors object was still empty after the first read, so its
    // one line comes from here.
    FieldsFromJson(partial, *bad.value, errors);
    EXPECT_EQ(partial.count, 5);  // kept
    EXPECT_EQ(partial.start, 4);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0], "count: is not an integer in range");
}

TEST(OrderedMap, AddRefusesDuplicatesAndRemoveKeepsOrder) {
    OrderedMap<std::string, int> m;
    EXPECT_TRUE(m.Add("b", 1));
    EXPECT_TRUE(m.Add("a", 2));
    // Add refuses a key that is already there, while Set below overwrites it without moving it:
    // 'b' ends as 4 and still comes first.
    EXPECT_FALSE(m.Add("b", 9));
    m.Set("c", 3);
    m.Set("b", 4);
    EXPECT_TRUE(m.Remove("a"));
    std::vector<std::string> keys;
    for (auto& [k, v] : m) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(*m.Find("b"), 4);
    // 'c' moved up a place when 'a' was removed, and must still be found by its key.
    EXPECT_EQ(*m.Find("c"), 3);
}

TEST(ParseFloat, TakesOnlyTextThatIsWhollyANumber) {
    // Spaces are not trimmed and a leading plus is refused. 1e99 is well formed but lies beyond
    // the range of a float, about 3.4e38, and gives no value instead of infinity.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"0", 0.0f},          {"-2.5", -2.5f},        {"1e2", 100.0f},      {".5", 0.5f},
        {"", std::nullopt},   {" 1", std::nullopt},   {"1 ", std::nullopt}, {"1.5s", std::nullopt},
        {"+1", std::nullopt}, {"1e99", std::nullopt}, {"x", std::nullopt},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(ParseFloat(text), want) << '"' << text << '"';
    // A number cut out of a longer text reads only its own characters.
    EXPECT_EQ(ParseFloat(std::string_view("0.25:3").substr(0, 4)), 0.25f);
}

TEST(Random, SeededAndRangeRules) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Next(), b.Next());
    EXPECT_EQ(a.Range(5, 5), 5);
    // The upper bound is excluded, so 5 to 5 is already empty. An empty or reversed range gives
    // its lower bound.
    EXPECT_EQ(a.Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        int v = a.Range(-2, 3);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
    }
}

// A caller that waits on one piece of the state line every frame gets that piece and makes no other.
TEST(DriveRegistry, StateOfNamedPiecesMakesOnlyThose) {
    int made[2] = {0, 0};
    // The callbacks refer to 'made', which is gone once the test returns, so both names are
    // registered again at the end. A failing ASSERT in between would return before that happens; a
    // failing EXPECT goes on.
    DriveRegistry::RegisterState("test.cheap", [&made](JsonValue state) {
        ++made[0];
        state.Set("cheap", Json(1));
    });
    DriveRegistry::RegisterState("test.dear", [&made](JsonValue state) {
        ++made[1];
        state.Set("dear", Json(2));
    });
    // A name that nobody registered is passed over and does not keep the other piece from being
    // made.
    const Json some = DriveRegistry::State({"test.cheap", "no such piece"});
    EXPECT_EQ(some["cheap"].Dump(), "1");
    EXPECT_TRUE(some["dear"].IsNull());
    EXPECT_EQ(made[0], 1);
    EXPECT_EQ(made[1], 0);
    const Json all = DriveRegistry::State();
    EXPECT_EQ(all["dear"].Dump(), "2");
    EXPECT_EQ(made[1], 1);
    // The registry outlives the test: leave pieces that ask for nothing of it.
    DriveRegistry::RegisterState("test.cheap", [](JsonValue) {});
    DriveRegistry::RegisterState("test.dear", [](JsonValue) {});
}

}  // namespace
}  // namespace vr
