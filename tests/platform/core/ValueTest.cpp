/*
 * Checks that values survive JSON both ways, and when containers are shared or copied.
 */
#include "platform/core/Value.h"
#include "platform/core/Error.h"

#include <gtest/gtest.h>

namespace ks {
namespace {

TEST(Value, JsonRoundTripsInOrder) {
    const std::string json = R"({"z":[1,0.1,4294967295,null,true,[]],"a":{"é":"x\n\"y\","},"m":{}})";
    EXPECT_EQ(Value::fromJson(json).toJson(), json);
}

TEST(Value, BadJsonIsAParseError) {
    // The last text nests 100,000 lists; it must end in a ParseError, not in an exhausted stack.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(100'000, '[')})
        EXPECT_THROW(Value::fromJson(text), ParseError);
}

TEST(Value, CopiesShareContainersAndDeepCopiesDoNot) {
    const Value save = Value::record({{"scores", Value::list({1, 2})}});
    const Value snapshot = save.deepCopy();

    Value scores = save["scores"];
    // The list has two items, so setting index 3 fills index 2 with null. The change shows through
    // save because scores shares its container.
    scores.set(3, "x");

    EXPECT_EQ(save.toJson(), R"({"scores":[1,2,null,"x"]})");
    EXPECT_EQ(snapshot["scores"].size(), 2u);
    // Looking into something missing gives a value that can be looked into again, down to the
    // fallback.
    EXPECT_EQ(save["missing"][0]["deeper"].intOr(7), 7);
}

} // namespace
} // namespace ks
