/*
 * Reads curves and gradients from JSON and checks their values at, between and outside the keys,
 * including unsorted keys, two keys at one time and no keys. Parse reads under the name "test", so
 * an error starts with it and then gives the index of the bad key.
 */
#include "engine/animation/curve.h"

#include <limits>

#include "engine/animation/gradient.h"
#include "support/world.h"

namespace Engine {
namespace {

template <class T>
T Parse(std::string_view json) {
    ReadContext context("test");
    T value;
    context.Within({}, [&] { ReadValue(value, Json::Parse(json), context); });
    return value;
}

TEST(Curve, FollowsItsKeysAndTangents) {
    // A key is time, value, arriving slope and leaving slope. In the third case 1.5 is a quarter
    // of the way from 1 to 3; both slopes are multiplied by the length 2, and the weights at a
    // quarter are 27/32, 9/64, 5/32 and -3/64, the last made positive by the slope -1.
    const struct {
        const char* keys;
        float time;
        float expected;
    } cases[] = {
        {"[[0, 0, 0, 0], [1, 1, 0, 0]]", 0.25f, 0.15625f},  // 3t² - 2t³
        {"[[0, 0, -1, 1], [1, 1, 1, -1]]", 0.3f, 0.3f},     // The outer tangents have no say.
        {"[[1, 2, 0, 3], [3, 6, -1, 0]]", 1.5f, 3.5625f},   // 2·27/32 + 2·3·9/64 + 6·5/32 + 2·1·3/64
        {"[[1, 2, 0, 3], [3, 6, -1, 0]]", -5, 2},
        {"[[1, 2, 0, 3], [3, 6, -1, 0]]", 9, 6},
        {"[[2, 0], [0, 0], [1, 10]]", 1.25f, 7.5f},  // Sorted, then joined by straight lines.
        {R"([[0, 4, "step"], [1, 8]])", 0.99f, 4},
        {"[[0, 0], [1, 1], [1, 5], [2, 7]]", 1, 5},  // Two keys at one time are a jump.
        {"[[0, 3], [1, 4]]", std::numeric_limits<float>::quiet_NaN(), 3},
        {"7", 100, 7},
        {"[]", 1, 0},
    };
    for (const auto& [keys, time, expected] : cases) {
        EXPECT_NEAR(Parse<Curve>(keys).Evaluate(time), expected, 1e-6) << keys << " at " << time;
    }
    EXPECT_THAT(Testing::FailureOf([] { Parse<Curve>("[[0, 1], [1]]"); }), testing::StartsWith("test: 1: a key is"));
}

TEST(Gradient, BlendsBetweenItsKeysAndHoldsOutsideThem) {
    const auto gradient = Parse<Gradient>(R"([[1, [0, 0, 1, 0]], [0.5, "#FF0000"]])");
    EXPECT_EQ(gradient.Evaluate(0), (Color{1, 0, 0, 1}));
    // A quarter of the way from 0.5 to 1 leaves three quarters of red and of its full alpha.
    EXPECT_EQ(gradient.Evaluate(0.625f), (Color{0.75f, 0, 0.25f, 0.75f}));
    EXPECT_EQ(gradient.Evaluate(2), (Color{0, 0, 1, 0}));
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color::White());
}

}  // namespace
}  // namespace Engine
