/*
 * Checks quaternion rotations against directions worked out by hand, then checks the other ways to
 * build, combine, invert, interpolate and read back a rotation. The Euler table comes first
 * because many later tests use Euler as their reference, so a fault there can show up as failures
 * further down. Angles are in degrees, frames are left-handed with Y up, and in a product the
 * right operand turns first. Euler angles and quaternions can both describe one rotation in
 * several ways, so many checks compare the rotation itself instead of raw components.
 */
#include "platform/math/Quaternion.h"

#include "platform/math/tests/MathTestHelpers.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Quaternion;
using Engine::Vector3;
using MathTest::Near;
using MathTest::SameRotation;

namespace
{

// One hand-worked rotation: Euler angles in degrees, the vector to turn, and where it must end up.
struct EulerCase
{
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// Hand-worked in the left-handed, Y-up frame: Z is applied first, then X, then Y.
const std::vector<EulerCase> kEulerCases = {
    {{90, 0, 0}, Vector3::forward(), Vector3::down()},
    {{90, 0, 0}, Vector3::up(), Vector3::forward()},
    {{0, 90, 0}, Vector3::forward(), Vector3::right()},
    {{0, 90, 0}, Vector3::right(), Vector3::back()},
    {{0, 0, 90}, Vector3::right(), Vector3::up()},
    {{0, 0, 90}, Vector3::up(), Vector3::left()},
    {{0, 180, 0}, Vector3::forward(), Vector3::back()},
    {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
    // X before Y: forward pitches down first, and the yaw then leaves it pointing down.
    {{90, 90, 0}, Vector3::forward(), Vector3::down()},
    {{90, 90, 0}, Vector3::up(), Vector3::right()},
    // Z before Y: right rolls up first, and the yaw then leaves it pointing up.
    {{0, 90, 90}, Vector3::right(), Vector3::up()},
    // Z before X: right rolls up first, then pitches to forward.
    {{90, 0, 90}, Vector3::right(), Vector3::forward()},
    {{90, 90, 90}, Vector3::right(), Vector3::right()},
    {{90, 90, 90}, Vector3::up(), Vector3::forward()},
    {{90, 90, 90}, Vector3::forward(), Vector3::down()},
};

TEST(QuaternionTest, EulerRotatesInLeftHandedZxyOrder)
{
    for (const EulerCase& c : kEulerCases)
    {
        Quaternion q = Quaternion::Euler(c.euler);
        // Several rows share the same Euler angles, so the message also prints the input vector to
        // identify the row.
        EXPECT_TRUE(Near(q * c.input, c.expected)) << "Euler " << c.euler.ToString() << " of " << c.input.ToString();
    }
}

TEST(QuaternionTest, EulerEqualsProductOfSingleAxisTurnsYThenXThenZ)
{
    // Read from the right: 10 about forward, then 20 about right, then 30 about up. Three
    // different angles are used so that swapped axes or a changed order cannot cancel out.
    Quaternion composed = Quaternion::AngleAxis(30, Vector3::up()) * Quaternion::AngleAxis(20, Vector3::right()) *
                          Quaternion::AngleAxis(10, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(20, 30, 10), composed));
}

TEST(QuaternionTest, IdentityAndComponentOrder)
{
    Quaternion identity = Quaternion::identity();
    EXPECT_EQ(identity.w, 1.0f);
    EXPECT_EQ(identity.x, 0.0f);
    EXPECT_TRUE(Quaternion::Euler(0, 0, 0).Equals(identity));
    EXPECT_TRUE(Near(identity * Vector3(1, 2, 3), {1, 2, 3}));
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    // Half of 90 degrees goes into the components: sin 45 at index 1, which is y, and cos 45 at
    // index 3, which is w. This pins the index order x, y, z, w.
    EXPECT_NEAR(yaw[1], 0.70710678f, 1e-6f);
    EXPECT_NEAR(yaw[3], 0.70710678f, 1e-6f);
    EXPECT_THROW((void)yaw[4], Engine::IndexOutOfRangeException);
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360)
{
    struct Case
    {
        Vector3 input;
        Vector3 expected;
    };
    // Input angles may be negative or above 360, but readings are in 0 to 360, so -30 reads as 330
    // and 370 as 10. A pitch of 100 goes over the pole and reads as 80 with yaw and roll both 180,
    // which is the same rotation.
    const std::vector<Case> cases = {
        {{10, 20, 30}, {10, 20, 30}},   {{-30, 0, 0}, {330, 0, 0}},       {{0, 370, 0}, {0, 10, 0}},
        {{45, 190, 80}, {45, 190, 80}}, {{300, 45, 270}, {300, 45, 270}}, {{0, 0, -90}, {0, 0, 270}},
        {{100, 0, 0}, {80, 180, 180}},  {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        Vector3 angles = Quaternion::Euler(c.input).eulerAngles();
        EXPECT_TRUE(Near(angles, c.expected, 2e-3f)) << "input " << c.input.ToString();
    }
}

TEST(QuaternionTest, EulerAnglesAtGimbalLockPutTheCombinedTurnOnY)
{
    // At a 90 degree pitch a roll of 30 equals a yaw of -30.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 30).eulerAngles(), {90, 330, 0}, 2e-3f));
    // With no roll the yaw is returned as it was. A pitch of -90 reads as 270 under the 0 to 360
    // rule.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 0).eulerAngles(), {90, 30, 0}, 2e-3f));
    EXPECT_TRUE(Near(Quaternion::Euler(-90, 30, 0).eulerAngles(), {270, 30, 0}, 2e-3f));
}

TEST(QuaternionTest, EulerAnglesRebuildTheSameRotationAcrossASweep)
{
    // The step sizes differ between the axes to vary the combinations, and each one is tried at
    // the plain pitch and at two pitches close to the pole.
    for (float x = -180; x <= 180; x += 15)
        for (float y = -180; y <= 180; y += 40)
            for (float z = -180; z <= 180; z += 35)
                for (float nearPole : {0.0f, 89.9f, 89.99f})
                {
                    // Zero stands for "use x as the pitch". For the other two values x only
                    // supplies the sign, so x = -30 with 89.9 gives -89.9.
                    float pitch = nearPole == 0.0f ? x : (x < 0 ? -nearPole : nearPole);
                    Quaternion q = Quaternion::Euler(pitch, y, z);
                    Vector3 angles = q.eulerAngles();
                    // The upper limit is exclusive. Adding 360 to a tiny negative float rounds to
                    // exactly 360, which must not escape as a reading.
                    EXPECT_GE(angles.x, 0.0f);
                    EXPECT_LT(angles.x, 360.0f);
                    EXPECT_GE(angles.y, 0.0f);
                    EXPECT_LT(angles.y, 360.0f);
                    EXPECT_GE(angles.z, 0.0f);
                    EXPECT_LT(angles.z, 360.0f);
                    // Compares rotations, because different angle triples can mean the same turn.
                    // The 0.05 degree allowance leaves room for the loss of float precision near
                    // the pole.
                    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(angles), q), 0.05f)
                        << "input " << pitch << ", " << y << ", " << z << " read " << angles.ToString();
                }
}

TEST(QuaternionTest, CompositionAppliesRightOperandFirst)
{
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    Quaternion pitch = Quaternion::Euler(90, 0, 0);
    Vector3 v(1, 2, 3);
    // Turning by the product must match turning by pitch and then by yaw, one after the other.
    EXPECT_TRUE(Near((yaw * pitch) * v, yaw * (pitch * v)));
    // forward pitched down stays down under the yaw; yawed to right it stays right under the pitch.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward(), Vector3::right()));
}

TEST(QuaternionTest, InverseUndoesTheRotation)
{
    Quaternion q = Quaternion::Euler(12, -70, 33);
    // The three unequal angles give x, y and z nonzero parts, so a sign missed on one component
    // would show.
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(4, -5, 6)), {4, -5, 6}, 1e-4f));
}

TEST(QuaternionTest, AngleAxisAndToAngleAxis)
{
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::up()), Quaternion::Euler(0, 90, 0)));
    // The axis is normalised here.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3(0, 5, 0)), Quaternion::Euler(0, 90, 0)));
    // A zero vector names no axis to turn about, so the result is exactly the identity whatever
    // the angle.
    EXPECT_TRUE(Quaternion::AngleAxis(45, Vector3::zero()).Equals(Quaternion::identity()));

    float angle = 0;
    Vector3 axis;
    // Both results come back through the arguments, the angle in degrees and the axis at unit
    // length, so (1, 1, 0) returns as about (0.707, 0.707, 0).
    Quaternion::AngleAxis(60, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3(1, 1, 0).normalized(), 1e-5f));
}

TEST(QuaternionTest, LookRotation)
{
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
    // When looking straight up, world up is no use as a hint, so back is passed. A pitch of -90
    // takes forward to up and up to back, which matches both arguments.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::up(), Vector3::back()), Quaternion::Euler(-90, 0, 0)));

    // A forward that is not perpendicular to up: forward is exact, up the closest perpendicular.
    Quaternion look = Quaternion::LookRotation(Vector3(1, 1, 1), Vector3::up());
    EXPECT_TRUE(Near(look * Vector3::forward(), Vector3(1, 1, 1).normalized()));
    Vector3 lookUp = look * Vector3::up();
    // Only a zero dot product matters here, so the second vector need not have unit length.
    EXPECT_NEAR(Vector3::Dot(lookUp, Vector3(1, 1, 1)), 0.0f, 1e-5f);
    // Two opposite directions satisfy the perpendicular test; this picks the one on the side of
    // the hint.
    EXPECT_GT(lookUp.y, 0.0f);
    // Left-handed: right = Cross(up, forward).
    EXPECT_TRUE(Near(look * Vector3::right(), Vector3::Cross(lookUp, look * Vector3::forward())));

    // Without a direction to face, the result falls back to the identity.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()).Equals(Quaternion::identity()));
    // up parallel to forward still points forward where asked.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up(), Vector3::up()) * Vector3::forward(), Vector3::up()));
}

TEST(QuaternionTest, FromToRotationIncludingOppositeDirections)
{
    struct Case
    {
        Vector3 from;
        Vector3 to;
    };
    // Opposite directions have a zero cross product, so it cannot supply an axis, and any
    // perpendicular axis is a valid choice. The last row differs only in length, which a rotation
    // must ignore.
    const std::vector<Case> cases = {
        {Vector3::forward(), Vector3::right()}, {Vector3(1, 2, 3), Vector3(-2, 0, 5)},
        {Vector3::forward(), Vector3::back()},  {Vector3::right(), Vector3::left()},
        {Vector3::up(), Vector3::up() * 3.0f},
    };
    for (const Case& c : cases)
    {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // Checks where the vector lands and not the quaternion, as the axis is free for opposite
        // pairs. Both sides are normalised because the inputs have different lengths.
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized(), 1e-5f))
            << c.from.ToString() << " -> " << c.to.ToString();
    }
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::FromToRotation(Vector3::up(), Vector3::right())),
                90.0f, 1e-3f);
}

TEST(QuaternionTest, SlerpAndLerp)
{
    Quaternion from = Quaternion::identity();
    Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.0f), from));
    // The clamped version stops at the target, while the unclamped one continues to 2 * 90 = 180
    // degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 2.0f), to));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 180, 0)));
    // At the halfway point normalised linear interpolation agrees with Slerp by symmetry. At other
    // fractions the two can differ, so this check should stay at 0.5.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0)));

    // The short way round: 10 to 350 degrees passes through 0, not 180.
    Quaternion mid = Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f);
    // The angles amount to 10 and -10, whose midpoint is no turn at all.
    EXPECT_TRUE(SameRotation(mid, Quaternion::identity()));
    // A negated target is the same rotation and gives the same path.
    Quaternion negated(-to.x, -to.y, -to.z, -to.w);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
}

TEST(QuaternionTest, AngleRotateTowardsAndEquality)
{
    Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), to), 90.0f, 1e-3f);
    // Needs exact zero, which a bare arccosine does not ensure: a dot product one float step below
    // 1 would already read as about 0.04 degrees.
    EXPECT_EQ(Quaternion::Angle(to, to), 0.0f);

    // The last argument is a limit in degrees, so 30 of the 90 are covered. A limit of 500 ends at
    // the target without passing it.
    Quaternion step = Quaternion::RotateTowards(Quaternion::identity(), to, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), step), 30.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), to, 500.0f), to));

    // == is the engine's dot test: q and -q are the same rotation but compare unequal.
    Quaternion negated(-to.x, -to.y, -to.z, -to.w);
    // The dot product of a unit quaternion with its negation is -1, far from the value near 1 that
    // equality needs, while the angle treats both signs alike.
    EXPECT_FALSE(to == negated);
    EXPECT_EQ(Quaternion::Angle(to, negated), 0.0f);
    // The x component is about zero here, so a small offset barely changes the dot product and ==
    // still holds. Equals compares exactly and notices it.
    EXPECT_TRUE(to == Quaternion(to.x + 1e-5f, to.y, to.z, to.w));
    EXPECT_FALSE(to.Equals(Quaternion(to.x + 1e-5f, to.y, to.z, to.w)));
}

TEST(QuaternionTest, NormalizeAndInverseOfZero)
{
    // A zero length cannot be scaled up to 1, so the identity is returned instead of a division by
    // zero.
    EXPECT_TRUE(Quaternion::Normalize(Quaternion(0, 0, 0, 0)).Equals(Quaternion::identity()));
    Quaternion scaled(0, 0, 0, 3);
    EXPECT_TRUE(Quaternion::Normalize(scaled).Equals(Quaternion::identity()));
    // Inverting a default-constructed quaternion must give it back unchanged under the exact
    // comparison.
    EXPECT_TRUE(Quaternion::Inverse(Quaternion()).Equals(Quaternion()));
}

} // namespace
