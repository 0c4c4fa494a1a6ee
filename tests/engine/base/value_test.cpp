/*
 * Checks how a Value converts between kinds, copies nested containers and describes itself, and
 * that string formatting handles long output. The conversion cases run from one table, with each
 * row read through all four accessors.
 */
#include "engine/base/Value.h"
#include "engine/base/StringUtils.h"

#include <gtest/gtest.h>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(Value, ConvertsBetweenKinds) {
    struct Case {
        Value value;
        int i;
        double d;
        bool b;
        const char* s;
    };
    // Numbers truncate toward zero, so -2.75 gives -2, and 1e300 is held at the largest int. Text
    // is parsed from its start, so "42abc" gives 42. In these rows text is true unless it is
    // empty, "0" or "false": "x" is true although its number is 0.
    const Case cases[] = {
        {Value(), 0, 0.0, false, ""},
        {Value(true), 1, 1.0, true, "true"},
        {Value(false), 0, 0.0, false, "false"},
        {Value(-7), -7, -7.0, true, "-7"},
        {Value(2.75), 2, 2.75, true, "2.75"},
        {Value(-2.75), -2, -2.75, true, "-2.75"},
        {Value(0.1f), 0, static_cast<double>(0.1f), true, "0.1"},
        {Value(1e300), 2147483647, 1e300, true, "1e+300"},
        {Value("42abc"), 42, 42.0, true, "42abc"},
        {Value("0"), 0, 0.0, false, "0"},
        {Value("false"), 0, 0.0, false, "false"},
        {Value(""), 0, 0.0, false, ""},
        {Value("x"), 0, 0.0, true, "x"},
        {Value(ValueVector{Value(1)}), 0, 0.0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.getDescription());
        EXPECT_EQ(c.value.asInt(), c.i);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.d);
        EXPECT_EQ(c.value.asBool(), c.b);
        EXPECT_EQ(c.value.asString(), c.s);
    }
}

TEST(Value, CopiesAreDeepAndIndexingInsertsNull) {
    ValueMap inner{{"n", Value(1)}};
    Value original(ValueMap{{"inner", Value(inner)}, {"list", Value(ValueVector{Value("a")})}});
    Value copy = original;
    // Writes go two maps deep, where a copy that shared its inner containers would change the
    // original too.
    copy.asValueMap()["inner"].asValueMap()["n"] = Value(2);
    copy.asValueMap()["list"].asValueVector().push_back(Value("b"));
    EXPECT_EQ(original.asValueMap().at("inner").asValueMap().at("n").asInt(), 1);
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 1u);
    EXPECT_NE(copy, original);

    ValueMap m;
    // Reading through [] inserts the key with a null Value, so the count below is 1.
    EXPECT_TRUE(m["missing"].isNull());
    EXPECT_EQ(m.count("missing"), 1u);
    // The shared empty container of a non-container value is never handed out for writing.
    const Value scalar(3);
    EXPECT_TRUE(scalar.asValueMap().empty());
    Value v(3);
    // Non-const access turns the int into an empty vector before the push; const access leaves the
    // value as it is.
    v.asValueVector().push_back(Value(1));
    EXPECT_EQ(v.getType(), Value::Type::VECTOR);
    EXPECT_TRUE(scalar.asValueVector().empty());
}

TEST(Value, DescriptionIsNestedAndStable) {
    Value v(ValueMap{{"b", Value(ValueVector{Value(1), Value("x")})}, {"a", Value(true)}});
    // Keys come out in order, a before b, although b was given first.
    EXPECT_EQ(v.getDescription(), "{\n  a: true\n  b: [\n    1\n    \"x\"\n  ]\n}");
}

TEST(StringUtils, FormatsTextLongerThanAnyFixedBuffer) {
    const std::string big(5000, 'q');
    EXPECT_EQ(engine::StringUtils::format("LEVEL_%d_MINI_%d", 3, 12), "LEVEL_3_MINI_12");
    EXPECT_EQ(engine::StringUtils::format("%s|%s", big.c_str(), "end"), big + "|end");
    EXPECT_EQ(engine::StringUtils::format("%s", ""), "");
}
