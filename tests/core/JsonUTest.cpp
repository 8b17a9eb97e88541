/*
 * Pins down how JSON reads and writes treat absent, null and wrongly typed values. Number and text
 * reads are lenient, while reads that need an object or array throw JsonError when another kind is
 * there. Writes to an empty handle do nothing.
 */
#include "core/JsonU.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// Bad text is reported as a failure and gives an empty Json, so the calling test carries on.
Json Parse(std::string_view text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed) << parsed.error;
    return parsed ? *parsed.value : Json();
}

TEST(JsonU, NumbersReadThroughTheirText) {
    Json j = Parse(R"({"s": "12", "n": 12, "f": 1.5, "z": null, "b": true, "big": 1742198400000, "o": {"a": 1}})");
    EXPECT_EQ(JsonU::GetInt(j, "s"), 12);
    EXPECT_EQ(JsonU::GetInt(j, "n"), 12);
    // The text "1.5" is no whole number, so the result is 0, not 1.
    EXPECT_EQ(JsonU::GetInt(j, "f"), 0);
    EXPECT_EQ(JsonU::GetInt(j, "z"), 0);
    // The default stands in only for a missing key: a null that is present reads as 0, and so does
    // the boolean below.
    EXPECT_EQ(JsonU::GetInt_DV(j, "z", 7), 0);
    EXPECT_EQ(JsonU::GetInt_DV(j, "missing", 7), 7);
    EXPECT_EQ(JsonU::ToInt_DV(j["b"], 7), 0);
    EXPECT_EQ(JsonU::ToLong(j["big"]), 1742198400000);
    EXPECT_EQ(JsonU::ToLong_DV(JsonValue(), 3), 3);
    EXPECT_EQ(JsonU::GetStr(j, "b"), "true");
    EXPECT_EQ(JsonU::GetStr(j, "o"), R"({"a":1})");
    EXPECT_EQ(JsonU::GetStr(j, "z"), "");
    EXPECT_EQ(JsonU::GetInt(JsonValue(), "n"), 0);
}

TEST(JsonU, KindReadsThrowOnAMismatch) {
    Json j = Parse(R"({"n": 3, "o": {"list": [1, 2], "x": 1}, "z": null})");
    EXPECT_FALSE(JsonU::ContainKey(j, "missing", "list"));
    EXPECT_TRUE(JsonU::ContainKey(j, "o", "list"));
    EXPECT_THROW(JsonU::ContainKey(j, "n", "list"), JsonError);
    EXPECT_EQ(JsonU::GetArray(j, "o", "list").Size(), 2u);
    EXPECT_FALSE(JsonU::GetArray(j, "o", "nothing"));
    EXPECT_THROW(JsonU::GetArray(j, "o", "x"), JsonError);
    EXPECT_THROW(JsonU::GetObject(j, "z"), JsonError);
    EXPECT_FALSE(JsonU::GetObject(j, "missing"));
    EXPECT_FALSE(JsonU::GetObject(JsonValue(), "o"));
    // An element of a list read as an object must be one.
    EXPECT_EQ(JsonU::GetInt(j["o"], "x"), 1);
    EXPECT_THROW(JsonU::GetInt(j["n"], "x"), JsonError);
    EXPECT_THROW(JsonU::GetInt(j["z"], "x"), JsonError);
}

TEST(JsonU, WritesKeepOrderAndIgnoreMissingNodes) {
    Json j = Json::Object();
    JsonU::Put(j, "b", 1);
    JsonU::Put(j, 5, 9);
    // Replaces the value 1 but keeps the key's first place, ahead of "5", which was written from
    // the integer key.
    JsonU::Put(j, "b", "text");
    JsonValue cells = JsonU::Add_Array(j, "cells");
    JsonU::Put(JsonU::Add_Object(cells), "i", 2);
    JsonU::Put(JsonValue(), "x", 1);
    EXPECT_FALSE(JsonU::Add_Object(JsonValue(), "x"));
    EXPECT_EQ(JsonU::ToString_NoFormat(j), R"({"b":"text","5":9,"cells":[{"i":2}]})");
    EXPECT_EQ(JsonU::ToString_NoFormat(JsonValue()), "");
}

TEST(JsonU, ToJsonNeedsAnObject) {
    // Empty text gives an empty result, whereas malformed text or a top-level array throws.
    EXPECT_FALSE(JsonU::ToJson(""));
    EXPECT_EQ(JsonU::GetInt(*JsonU::ToJson(R"({"a": "4"})"), "a"), 4);
    EXPECT_THROW(JsonU::ToJson("[1]"), JsonError);
    EXPECT_THROW(JsonU::ToJson("{oops"), JsonError);
}

}  // namespace
}  // namespace vr
