/*
 * Pins down the JSON form of the reflected test types and how their text is read back. Writing
 * goes from an object's declared field list to compact text; reading walks parsed JSON against the
 * same list, filling the object and gathering problems by path. FromJsonText returns one error
 * string, while FromJson takes a LoadContext that sets the strictness and receives the errors and
 * missing keys. ParseUniqueKeys guards the step before that, where a repeated key would otherwise
 * be settled by the parser. The last test covers the registry that finds a type by its name.
 */
#include "Tests/Engine/Resources/TestTypes.h"

#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;
using namespace EngineTest;

namespace {

TEST(Reflection, SavesCompactUtf8InDeclarationOrderBaseFirst) {
    CappedAsset hp;
    // The inherited field comes first in the text even though the most derived type is the one
    // being saved.
    hp._value = 5;
    hp.maxHp = 100;
    EXPECT_EQ(Serialization::ToJsonText(hp), R"({"_value":5,"maxHp":100})");

    DeckAsset deck;
    deck.cardList = {{"卡牌", 2}, {"b", 4}};
    // 0.1f has to be written as 0.1. Widened to double and printed in full it would read
    // 0.10000000149, so the writer must use the shortest text for a float. Whole values keep their
    // ".0" and so stay floats when read again.
    deck.offset = {0.1f, -2.0f, 0.0f};
    deck.tint = {1.0f, 0.5f, 0.25f, 1.0f};
    EXPECT_EQ(Serialization::ToJsonText(deck),
              R"({"EditMode":false,"cardList":[{"id":"卡牌","level":2},{"id":"b","level":4}],)"
              R"("offset":{"x":0.1,"y":-2.0,"z":0.0},"tint":{"r":1.0,"g":0.5,"b":0.25,"a":1.0},"tags":[]})");
}

TEST(Reflection, ReadingOverwritesPresentKeysOnlyAndReplacesArraysWhole) {
    DeckAsset deck;
    deck.EditMode = true;
    deck.cardList = {{"a", 1}, {"b", 2}, {"c", 3}};
    deck.tags = {"keep"};
    std::string error;
    // The offset object names y alone, so x and z keep the 0 they had. The list goes from three
    // elements to one, because arrays are not merged by index.
    ASSERT_TRUE(Serialization::FromJsonText(deck, R"({"cardList":[{"id":"z"}],"offset":{"y":3},"unknown":1})", error))
        << error;
    EXPECT_TRUE(deck.EditMode);
    ASSERT_EQ(deck.cardList.size(), 1u);
    EXPECT_EQ(deck.cardList[0].id, "z");
    EXPECT_EQ(deck.cardList[0].level, 1) << "a new array element starts from its defaults";
    EXPECT_EQ(deck.offset, glm::vec3(0, 3, 0));
    EXPECT_EQ(deck.tags, std::vector<std::string>{"keep"});
}

TEST(Reflection, SaveThenLoadRestoresEveryField) {
    DeckAsset original;
    original.EditMode = true;
    original.cardList = {{"x", 3}};
    original.offset = {1.5f, 2.25f, -3.0f};
    original.tint = {0.1f, 0.2f, 0.3f, 0.4f};
    original.tags = {"一", "二"};
    DeckAsset copy;
    std::string error;
    ASSERT_TRUE(Serialization::FromJsonText(copy, Serialization::ToJsonText(original), error)) << error;
    // Comparing the two texts covers the declared fields in one check. The tint is compared as
    // floats as well, which shows that 0.1f to 0.4f survive the trip through decimal text exactly.
    EXPECT_EQ(Serialization::ToJsonText(copy), Serialization::ToJsonText(original));
    EXPECT_EQ(copy.tint, original.tint);
}

TEST(Reflection, WrongKindNamesTheKeyAndTheExpectedKind) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The integer cases sit just outside 32 bits: 4294967296 is 2^32, whose low 32 bits are zero,
    // so a plain narrowing would quietly store 0. The value -2147483649 is one below the smallest
    // int. 1e30 is refused earlier, by its kind, because exponent notation parses as a float.
    const Case cases[] = {
        {R"({"cost":"3"})", "cost: expected int, got string"},
        {R"({"cost":1.5})", "cost: expected int, got float"},
        {R"({"cost":1e30})", "cost: expected int, got float"},
        {R"({"cost":4294967296})", "cost: expected int in range -2147483648..2147483647, got 4294967296"},
        {R"({"cost":-2147483649})", "cost: expected int in range -2147483648..2147483647, got -2147483649"},
        {R"({"levels":[1,"a"]})", "levels[1]: expected int, got string"},
        {R"({"title":7})", "title: expected string, got int"},
        {R"({"kind":true})", "kind: expected enum (int), got bool"},
        // A wider value would wrap into another member.
        {R"({"kind":4294967296})", "kind: expected enum in range -2147483648..2147483647, got 4294967296"},
        {R"({"kind":9223372036854775807})", "kind: expected enum in range -2147483648..2147483647, got 9223372036854775807"},
        {R"({"levels":{}})", "levels: expected array, got object"},
        // Beyond single precision the conversion would be undefined.
        {R"({"time":1e39})", "time: expected float in range -3.4028235e+38..3.4028235e+38, got 1e+39"},
        {R"({"time":-3.5e38})", "time: expected float in range -3.4028235e+38..3.4028235e+38, got -3.5e+38"},
        {R"({"time":"1"})", "time: expected float, got string"},
    };
    for (const Case& c : cases) {
        // A new object and error string for each row keep one row's result from leaking into the
        // next.
        TestSkill skill;
        std::string error;
        EXPECT_FALSE(Serialization::FromJsonText(skill, c.json, error)) << c.json;
        EXPECT_EQ(error, c.message);
    }
    // Paths grow while reading goes deeper: an index is added in brackets and a member after a
    // dot, giving cardList[0].level.
    DeckAsset deck;
    std::string error;
    EXPECT_FALSE(Serialization::FromJsonText(deck, R"({"cardList":[{"level":"x"}]})", error));
    EXPECT_EQ(error, "cardList[0].level: expected int, got string");
    // The error string still holds the previous message here, so the exact match below also shows
    // that a failing call replaces the text instead of appending to it.
    EXPECT_FALSE(Serialization::FromJsonText(deck, R"({"cardList":)", error));
    EXPECT_EQ(error, "malformed JSON");
}

TEST(Reflection, SaveFilesTakeNoNullForAList) {
    DeckAsset deck;
    deck.cardList = {{"a", 1}};
    // A default context is the tolerant one; strictKeys has to be switched on.
    LoadContext lenient;
    ASSERT_TRUE(Serialization::FromJson(deck, Json::parse(R"({"cardList":null})"), lenient));
    EXPECT_TRUE(deck.cardList.empty()) << "content may write null for an empty list";
    LoadContext strict;
    strict.strictKeys = true;
    EXPECT_FALSE(Serialization::FromJson(deck, Json::parse(R"({"cardList":null})"), strict));
    ASSERT_EQ(strict.errors.size(), 1u);
    EXPECT_EQ(strict.errors.front(), "cardList: expected array, got null");
}

TEST(Reflection, ParsingRefusesAKeyTwiceInOneObject) {
    struct Case {
        const char* text;
        const char* twice;  // null when the text is fine
    };
    // Uniqueness is judged within one object. The last two rows repeat "id" and "x" in sibling or
    // enclosing objects and must pass, while the third repeats "c" two levels down and must fail.
    const Case cases[] = {
        {R"({"cleared":[1,2],"cleared":null})", "cleared"},
        {R"({"list":[{"id":"a","level":1,"level":4}]})", "level"},
        {R"({"a":{"b":{"c":1,"c":2}}})", "c"},
        {R"({"list":[{"id":"a"},{"id":"b"}],"id":"c"})", nullptr},
        {R"({"a":{"x":1},"b":{"x":1}})", nullptr},
    };
    for (const Case& c : cases) {
        if (!c.twice) {
            EXPECT_NO_THROW(Serialization::ParseUniqueKeys(c.text)) << c.text;
            continue;
        }
        try {
            Serialization::ParseUniqueKeys(c.text);
            // Reached only when the call above did not throw.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::invalid_argument& e) {
            // The key is searched for with its quotes, since a bare "c" could match a letter
            // elsewhere in the message.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.twice + "\""), std::string::npos) << e.what();
        }
    }
    // Truncated text must throw too, but here the exception type is left open.
    EXPECT_THROW(Serialization::ParseUniqueKeys(R"({"a":)"), std::exception);
}

TEST(Reflection, NonFiniteFloatsAreWrittenAsNumbersThatReadBack) {
    DeckAsset deck;
    // JSON has no notation for infinity or NaN. The infinities are expected back as the largest
    // finite floats of their sign and NaN as 0, so the saved file remains readable.
    deck.offset = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), std::nanf("")};
    const std::string text = Serialization::ToJsonText(deck);
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    DeckAsset back;
    std::string error;
    ASSERT_TRUE(Serialization::FromJsonText(back, text, error)) << error;
    EXPECT_EQ(back.offset, glm::vec3(std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 0.0f));
}

TEST(Reflection, StrictKeysRejectUndeclaredKeysAtAnyDepthAndNoteMissingOnes) {
    DeckAsset deck;
    LoadContext strict;
    strict.strictKeys = true;
    // The misspelt "levle" counts twice: as an undeclared key, which fails the read, and as a
    // missing "level", which is merely noted. Missing keys come in declaration order, with nested
    // ones at the place of their parent, hence cardList[0].level between EditMode and offset.
    EXPECT_FALSE(Serialization::FromJson(deck, Json::parse(R"({"cardList":[{"id":"a","levle":2}],"tags":[]})"), strict));
    ASSERT_EQ(strict.errors.size(), 1u);
    EXPECT_EQ(strict.errors.front(), "cardList[0].levle: a key the type does not declare");
    EXPECT_EQ(strict.missingKeys, (std::vector<std::string>{"EditMode", "cardList[0].level", "offset", "tint"}));

    LoadContext lenient;
    EXPECT_TRUE(Serialization::FromJson(deck, Json::parse(R"({"EditMode":true,"unknown":1})"), lenient))
        << "content files may carry keys of other versions";
    // Several declared keys are absent from this text, yet a lenient read does not record them.
    EXPECT_TRUE(lenient.missingKeys.empty());
}

TEST(Reflection, TypesAreFoundByRegisteredName) {
    const TypeInfo* info = TypeRegistry::Find("CappedAsset");
    ASSERT_NE(info, nullptr);
    std::unique_ptr<Object> made = info->create();
    EXPECT_NE(dynamic_cast<CappedAsset*>(made.get()), nullptr);
    // The argument is an Object reference, so the lookup must go by the dynamic type to arrive at
    // the same entry.
    EXPECT_EQ(TypeRegistry::FindFor(*made), info);
    // One inherited field, _value, and the type's own maxHp.
    EXPECT_EQ(info->fields->Entries().size(), 2u);
    EXPECT_TRUE(TypeRegistry::Find("TestUnitView")->isComponent);
    EXPECT_EQ(TypeRegistry::Find("NoSuchType"), nullptr);
}

} // namespace
