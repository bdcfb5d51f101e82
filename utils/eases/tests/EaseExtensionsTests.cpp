/*
 * Checks the eases against a table and then the scaling between two values. The table drives the
 * first test alone: each row is evaluated at the start, the middle and the end, and its mirror is
 * looked up. A kind without a row is therefore not tried.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"
#include "utils/eases/EaseExtensions.h"

namespace EaseExtensionsTestSupport
{

using Engine::Ease;
namespace EaseExtensions = Vesk::Utils::EaseExtensions;

// The rows fill these fields by position, so their order here must match the table.
struct EaseCase
{
    Ease ease;
    // The value at time 0.5. For an In kind and its Out kind the two values add up to 1, as with
    // 0.25 and 0.75 for the Quad pair.
    float atHalf;
    // Linear for the kinds that have no mirror, the flash kinds among them.
    Ease inverse;
};

// Every kind: its value half-way and its mirror.
const EaseCase Cases[] = {
    {Ease::Unset, 0.5f, Ease::Linear}, // the library's default ease, Linear
    {Ease::Linear, 0.5f, Ease::Linear},
    {Ease::InSine, 0.2928932f, Ease::OutSine},
    {Ease::OutSine, 0.7071068f, Ease::InSine},
    {Ease::InOutSine, 0.5f, Ease::InOutSine},
    {Ease::InQuad, 0.25f, Ease::OutQuad},
    {Ease::OutQuad, 0.75f, Ease::InQuad},
    {Ease::InOutQuad, 0.5f, Ease::InOutQuad},
    {Ease::InCubic, 0.125f, Ease::OutCubic},
    {Ease::OutCubic, 0.875f, Ease::InCubic},
    {Ease::InOutCubic, 0.5f, Ease::InOutCubic},
    {Ease::InQuart, 0.0625f, Ease::OutQuart},
    {Ease::OutQuart, 0.9375f, Ease::InQuart},
    {Ease::InOutQuart, 0.5f, Ease::InOutQuart},
    {Ease::InQuint, 0.03125f, Ease::OutQuint},
    {Ease::OutQuint, 0.96875f, Ease::InQuint},
    {Ease::InOutQuint, 0.5f, Ease::InOutQuint},
    {Ease::InExpo, 0.03125f, Ease::OutExpo},
    {Ease::OutExpo, 0.96875f, Ease::InExpo},
    {Ease::InOutExpo, 0.5f, Ease::InOutExpo},
    {Ease::InCirc, 0.1339746f, Ease::OutCirc},
    {Ease::OutCirc, 0.8660254f, Ease::InCirc},
    {Ease::InOutCirc, 0.5f, Ease::InOutCirc},
    {Ease::InElastic, -0.015625f, Ease::OutElastic},
    {Ease::OutElastic, 1.015625f, Ease::InElastic},
    {Ease::InOutElastic, 0.5f, Ease::InOutElastic},
    {Ease::InBack, -0.0876975f, Ease::OutBack},
    {Ease::OutBack, 1.0876975f, Ease::InBack},
    {Ease::InOutBack, 0.5f, Ease::InOutBack},
    {Ease::InBounce, 0.234375f, Ease::OutBounce},
    {Ease::OutBounce, 0.765625f, Ease::InBounce},
    {Ease::InOutBounce, 0.5f, Ease::InOutBounce},
    {Ease::Flash, 0.5f, Ease::Linear},
    {Ease::InFlash, 0.25f, Ease::Linear}, // one flash, eased in
    {Ease::OutFlash, 0.75f, Ease::Linear},
    {Ease::InOutFlash, 0.5f, Ease::Linear},
};

TEST(EaseExtensionsTest, EveryEaseRunsFromZeroToOneAndMirrorsToItsCounterpart)
{
    for (const EaseCase& c : Cases)
    {
        const int kind = static_cast<int>(c.ease);
        // Both ends are compared exactly, while the middle gets a tolerance because the table
        // holds rounded decimals. The kind's number is printed on failure to identify the row.
        EXPECT_EQ(EaseExtensions::Evaluate(c.ease, 0.0f), 0.0f) << kind;
        EXPECT_NEAR(EaseExtensions::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f) << kind;
        EXPECT_EQ(EaseExtensions::Evaluate(c.ease, 1.0f), 1.0f) << kind;
        EXPECT_EQ(EaseExtensions::GetInverse(c.ease), c.inverse) << kind;
    }
    // One value below the enumeration and one above it, so that both range checks are exercised.
    EXPECT_EQ(EaseExtensions::GetInverse(static_cast<Ease>(-1)), Ease::Linear);
    EXPECT_EQ(EaseExtensions::GetInverse(static_cast<Ease>(99)), Ease::Linear);
}

TEST(EaseExtensionsTest, EvaluatesBetweenTwoValuesEitherWay)
{
    EXPECT_FLOAT_EQ(EaseExtensions::Evaluate(Ease::InQuad, 10.0f, 20.0f, 0.5f), 12.5f);
    // The range may run downwards: 20 + (10 - 20) * 0.25 = 17.5.
    EXPECT_FLOAT_EQ(EaseExtensions::Evaluate(Ease::InQuad, 20.0f, 10.0f, 0.5f), 17.5f);
    EXPECT_FLOAT_EQ(EaseExtensions::Evaluate(Ease::Linear, 10.0f, 20.0f, 2.0f), 20.0f); // time is clamped
    // InBack is about -0.0877 at half time, so the result is near 9.12, below the start value.
    EXPECT_LT(EaseExtensions::Evaluate(Ease::InBack, 10.0f, 20.0f, 0.5f), 10.0f);       // back eases overshoot
}

} // namespace EaseExtensionsTestSupport
