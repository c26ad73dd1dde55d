/*
 * Checks how loose outside data becomes typed values: records from JSON, numbers, money, UTF-8
 * text, dates and random rolls. Records can be read in two ways. The loose reading converts what
 * it can and keeps the default otherwise, while the strict one throws an error that names the path
 * of the mistyped value. Most tests run a table of inputs and print the failing one. The money
 * table goes through the plain reader, the fault text and both record readings, so that they
 * cannot drift apart.
 */
#include "core/JsonMapping.hpp"
#include "core/Number.hpp"
#include "core/Random.hpp"
#include "core/Text.hpp"
#include "core/WallClock.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace korvane::core {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The defaults differ from field to field so that a kept default can be told from a value that was
// read. The list of children holds the type itself, which makes nested paths and nested defaults
// testable.
struct SampleVO {
    int count = 3;
    Money amount = 0;
    std::optional<double> ratio;
    std::optional<std::string> text = "";
    std::string name;
    // The key in JSON is "operator". The trailing underscore is there because the plain word is
    // reserved in C++.
    bool operator_ = false;
    std::vector<SampleVO> children;
};
// The mapping finds fields through this description, so a new field has to be added to the list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(SampleVO, (), (count, amount, ratio, text, name, operator_, children))

struct PrizeVO {
    // No case below expects 7 as a value read, so a result of 7 means that the default was kept.
    Amount win = 7;
};
BOOST_DESCRIBE_STRUCT(PrizeVO, (), (win))

TEST(Records, AreFilledLooselyByFieldName) {
    // Fractions are cut off (2.9 gives 2), numeric texts become numbers, and numbers and booleans
    // become texts. Null empties an optional field, and unknown keys are ignored.
    const auto sample = fromJson<SampleVO>(parseJson(R"({
        "count": 2.9, "amount": "1700000000123", "text": null, "name": 0.5, "operator": 1, "unknown": [],
        "children": [{"ratio": "0.25", "name": true}]})"));
    EXPECT_EQ(toJson(sample), parseJson(R"({
        "count": 2, "amount": 1700000000123, "ratio": null, "text": null, "name": "0.5", "operator": true,
        "children": [{"count": 3, "amount": 0, "ratio": 0.25, "text": "", "name": "true", "operator": false,
                      "children": []}]})"));
}

TEST(Records, KeepTheirDefaultsWhereAValueCannotBeRead) {
    // Each of these values is out of range or of a kind that cannot be converted, and the last two
    // are not objects at all. The records are compared through their JSON form, as the struct has
    // no comparison of its own.
    for (const char* text : {R"({"count": 1e12, "amount": 1e300, "ratio": "nan", "name": {}, "children": 5})",
                             R"({"count": "many", "amount": [], "text": [], "children": {}})", "[1]", "null"})
        EXPECT_EQ(toJson(fromJson<SampleVO>(parseJson(text))), toJson(SampleVO{})) << text;
}

TEST(Records, AreFilledStrictlyOnlyByValuesOfTheirFieldsKinds) {
    // Strict concerns the kind of a value, not its precision: 2.9 still becomes 2. Null is allowed
    // too. It empties an optional field, leaves another at its default, and as a child gives a
    // record of defaults.
    const auto read = fromJsonStrictly<SampleVO>(parseJson(R"({
        "count": 2.9, "amount": null, "ratio": 0.25, "text": null, "name": "x", "operator": false, "unknown": 5,
        "children": [null, {"count": -4}]})"),
                                                 "sample");
    EXPECT_EQ(toJson(read), parseJson(R"({
        "count": 2, "amount": 0, "ratio": 0.25, "text": null, "name": "x", "operator": false,
        "children": [{"count": 3, "amount": 0, "ratio": null, "text": "", "name": "", "operator": false, "children": []},
                     {"count": -4, "amount": 0, "ratio": null, "text": "", "name": "", "operator": false,
                      "children": []}]})"));

    // The second text is a part of the expected message. The path starts with the name passed by
    // the caller and gives list positions from 0, as in sample.children[1].name. A long value is
    // cut after a whole letter, not in the middle of its two bytes.
    const std::pair<const char*, const char*> mistyped[] = {
        {R"({"count": "3"})", R"("sample.count" is "3", not a number)"},
        {R"({"count": 1e12})", R"("sample.count" is 1000000000000.0, not a number from -2147483648 to 2147483647)"},
        {R"({"amount": 1e300})", "not a number from -9007199254740992 to 9007199254740992"},
        {R"({"ratio": true})", R"("sample.ratio" is true, not a number)"},
        {R"({"text": 7})", R"("sample.text" is 7, not a text)"},
        {R"({"operator": "false"})", R"("sample.operator" is "false", not true or false)"},
        {R"({"operator": 1})", R"("sample.operator" is 1, not true or false)"},
        {R"({"children": {}})", R"("sample.children" is {}, not a list)"},
        {R"({"children": [{}, {"name": ["x"]}]})", R"("sample.children[1].name" is ["x"], not a text)"},
        {R"({"children": [7]})", R"("sample.children[0]" is 7, not an object)"},
        {"[1]", R"("sample" is [1], not an object)"},
        {R"({"count": "ééééééééééééééééééééééééééééé"})", R"(is "ééééééééééééééééééé…, not a number)"},
    };
    for (const auto& [text, error] : mistyped) {
        const Json json = parseJson(text);
        EXPECT_THAT([&] { fromJsonStrictly<SampleVO>(json, "sample"); }, ThrowsMessage<MistypedValue>(HasSubstr(error)))
            << text;
        // The loose reading must accept the very same input without throwing.
        EXPECT_NO_THROW(fromJson<SampleVO>(json));
    }
}

TEST(JsonText, IsRefusedClearlyWithoutBeingQuoted) {
    // The message gives only a position, because the text may hold a secret. The byte is counted
    // from the start of the whole text, not of the line: 2 bytes on the first line and 19 on the
    // second put the end at byte 22.
    EXPECT_THAT([] { parseJson("{\n\"password\": \"secret"); },
                ThrowsMessage<std::runtime_error>("not valid JSON at line 2, byte 22"));
    // Nesting this deep has to end in an error and not in an exhausted stack.
    EXPECT_THAT([] { parseJson(std::string(100000, '[')); }, ThrowsMessage<std::runtime_error>(HasSubstr("deeper")));
    EXPECT_THAT([] { parseJson("1e999"); }, ThrowsMessage<std::runtime_error>(HasSubstr("out of range")));
    // Brackets inside a string do not count as nesting, and the escaped quote before them does not
    // end the string.
    EXPECT_NO_THROW(parseJson("\"\\\"" + std::string(100, '[') + "\""));
}

TEST(JsonText, MasksSecretsAtAnyDepthAndIsReadByPath) {
    // A secret key hides its whole value, even an object, and keys inside lists are masked too.
    const Json message = parseJson(R"({"data":{"list":[{"password":"p"}],"name":"ann"},"userToken":{"a":1}})");
    EXPECT_EQ(maskedText(message),
              R"({"data":{"list":[{"password":"********"}],"name":"ann"},"userToken":"********"})");
    EXPECT_EQ(at(message, "data.name"), "ann");
    // A path that leads on through a text finds nothing, and is not an error.
    EXPECT_FALSE(has(message, "data.name.first"));
}

TEST(Numbers, AreReadAndWritten) {
    EXPECT_EQ(parseColor("0xFFaa00"), 0xFFAA00U);
    EXPECT_EQ(parseColor("255"), 255U);
    EXPECT_EQ(parseColor("red"), 0U);
    EXPECT_EQ(parseNumber("1,5"), std::nullopt);
    EXPECT_EQ(shortestText(1), "1");
    EXPECT_EQ(shortestText(5.2), "5.2");
    // The sign is not counted as a digit, so no separator follows it directly.
    EXPECT_EQ(groupedText(-123456, ','), "-123,456");
    EXPECT_EQ(groupedText(1234567, '.'), "1.234.567");
    // A number too large for an int is held at the limit, since the plain conversion would be
    // undefined.
    EXPECT_EQ(truncated(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(truncated(-2.9), -2);
    // The result lies from 0 up to the size: -21 + 2 * 20 is 19, where the % of C++ would give -1.
    EXPECT_EQ(wrapped(-21, 20), 19);
}

TEST(Numbers, WholeNumbersAreReadWholeAndOnlyUpToTwoToThe53) {
    // This is 2 to the 53, up to which a double holds every whole number. One more would round
    // back to it, so a reading through a double would wrongly accept 9007199254740993.
    constexpr std::int64_t LARGEST = 9007199254740992;
    // The largest unsigned 64-bit number would turn into -1 in a signed one, and the smallest
    // signed one has no positive counterpart. Numbers written as text follow the same limits, even
    // with blanks and a plus sign around them.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"9007199254740992", LARGEST},
        {"-9007199254740992", -LARGEST},
        {"9007199254740993", std::nullopt},
        {"-9007199254740993", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"-9223372036854775808", std::nullopt},
        {R"("9007199254740991")", LARGEST - 1},
        {R"(" +9007199254740993 ")", std::nullopt},
        {R"("404")", 404},
        {"12.9", 12},
        {"-0.5", 0},
        {"1e300", std::nullopt},
        {R"("0x10")", 16},
        {"true", 1},
        {R"("lots")", std::nullopt},
        {"[]", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(asInteger(parseJson(text)), expected) << text;
}

// An amount of money is read by one rule wherever it comes from: nothing is rounded, signed or parsed from a text.
TEST(Numbers, MoneyIsAWholeNonNegativeNumberUpToTwoToThe53LessOne) {
    // The limit is one lower than for other whole numbers, because a double of 2 to the 53 may
    // stand for a rounded 2 to the 53 plus 1. 100.0 passes, as it is whole, while 9.1e15 is whole
    // but too large.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"0", 0},
        {"500000", 500000},
        {"100.0", 100},
        {"9007199254740991", 9007199254740991},
        {"9007199254740992", std::nullopt},
        {"9007199254740993", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"9.1e15", std::nullopt},
        {"1.5", std::nullopt},
        {"123456.7", std::nullopt},
        {"500000.7", std::nullopt},
        {"-0.5", std::nullopt},
        {"-100", std::nullopt},
        {R"("777777")", std::nullopt},
        {R"("abc")", std::nullopt},
        {"null", std::nullopt},
        {"true", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const Json value = parseJson(text);
        EXPECT_EQ(asMoney(value), expected) << text;
        // The fault text is empty exactly when the value is accepted.
        EXPECT_EQ(moneyFault(value).empty(), expected.has_value()) << text;
        // A record's field of money is read by the same rule, and otherwise keeps its default.
        const Json record{{"win", value}};
        EXPECT_EQ(fromJson<PrizeVO>(record).win.value, expected.value_or(7)) << text;
        // Null is no amount, but the strict reading takes it as a missing field and keeps the
        // default.
        if (expected || value.is_null())
            EXPECT_EQ(fromJsonStrictly<PrizeVO>(record, "prize").win.value, expected.value_or(7)) << text;
        else
            EXPECT_THAT([&] { fromJsonStrictly<PrizeVO>(record, "prize"); },
                        ThrowsMessage<MistypedValue>(HasSubstr("not an amount of money")))
                << text;
    }
    // These are built from signed integers and not parsed, so the limits are checked for that way
    // of holding a number as well.
    EXPECT_EQ(asMoney(Json(std::int64_t{-1})), std::nullopt);
    EXPECT_EQ(asMoney(Json(std::int64_t{9007199254740992})), std::nullopt);
    EXPECT_EQ(moneyFault(Json(-100)), "it is negative");
    EXPECT_EQ(moneyFault(Json("7")), "it is not a number");
}

TEST(Texts, AreHandledAsUtf8) {
    // One letter may become two, as ß does, so the result can have more letters than the input.
    EXPECT_EQ(upperCase("größe ü, čćđšž 5€ 🎰"), "GRÖSSE Ü, ČĆĐŠŽ 5€ 🎰");
    // Each broken sequence gives one replacement character, and the z after the unfinished \xC3 is
    // kept.
    EXPECT_EQ(decodeUtf8("a\xC3z\xC0\x80\xE2\x82"), U"a\uFFFDz\uFFFD\uFFFD");
    // The replacement contains the text searched for. It must not be searched again, or the
    // replacing would never end.
    EXPECT_EQ(replacedFirst("%a %a", "%a", "%a!"), "%a! %a");
    EXPECT_EQ(replacedAll("%a %a", "%a", "%a!"), "%a! %a!");
}

TEST(Dates, AreReadInEveryZoneForm) {
    // In this notation the sign is reversed: CET-1 is one hour ahead of UTC. A date without a zone
    // is read as local time, so 08:08:09 below means 07:08:09 UTC.
    setenv("TZ", "CET-1", 1);
    for (const char* text : {"2024-03-05T07:08:09Z", "2024-03-05T07:08:09.999999Z", "2024-03-05T12:38:09+05:30",
                             "2024-03-04T23:08:09-0800", "2024-03-05T08:08:09"})
        EXPECT_EQ(utcText(parseIso8601(text).value()), "Tue Mar 5 07:08:09 2024 UTC") << text;
    // Fractions of a second are kept as milliseconds, although the text form above does not show
    // them.
    EXPECT_EQ(parseIso8601("1970-01-01T00:00:01.25Z")->time_since_epoch().count(), 1250);
    // 2023 was no leap year, and anything left over after the zone makes the whole date invalid.
    for (const char* text : {"", "soon", "2023-02-29T00:00:00Z", "2024-03-05T07:61:00Z", "2024-03-05T07:08:09Zx"})
        EXPECT_EQ(parseIso8601(text), std::nullopt) << text;
}

TEST(Chance, IsUniformAndRepeatsFromASeed) {
    Random first(7);
    Random second(7);
    std::vector<int> counts(6);
    // Each face is expected 1000 times. The fixed seed gives the same rolls on each run, so the
    // tolerance of 100 cannot fail by chance.
    for (int i = 0; i < 6000; ++i) {
        const int roll = first.below(6);
        ASSERT_EQ(roll, second.below(6));
        ++counts.at(roll);
    }
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));
    EXPECT_NE(Random().bits(), Random().bits());
}

} // namespace
} // namespace korvane::core
