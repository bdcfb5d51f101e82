/*
 * Checks 4x4 matrices mostly by transforming points and comparing them with answers built from
 * vectors and quaternions, so the matrix code is not judged by itself alone. A shared constant
 * table of position, Euler angles and scale feeds the composition, inverse and extraction tests.
 * Vectors are columns: translation sits in column 3 and the right-hand factor of a product acts
 * first. Projections look down negative z and map depth to -1..1, while rotations and look-at
 * matrices treat positive z as forward.
 */
#include "platform/math/Matrix4x4.h"

#include "platform/math/tests/MathTestHelpers.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Vector4;
using MathTest::Near;
using MathTest::SameRotation;

namespace
{

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f)
{
    // Stops at the first element outside the tolerance and reports its flat index, which decodes
    // as row i % 4 and column i / 4. The tolerance is absolute, so matrices with large entries may
    // need a looser one than the default.
    for (int i = 0; i < 16; ++i)
        if (std::fabs(actual[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "element " << i << ": " << actual[i] << " vs " << expected[i] << "\n"
                   << actual.ToString();
    return ::testing::AssertionSuccess();
}

// One set of inputs to TRS, with Euler angles in degrees.
struct TrsCase
{
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// New rows must suit each test that loops over them. A zero scale would make the matrix singular
// and break the inverse test. A negative scale may only be a single one on x, because extraction
// reports a mirror on x and would not return the original scale otherwise.
const std::vector<TrsCase> kTrsCases = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {2, 2, 2}},
    {{-4, 0.5f, 9}, {30, -45, 60}, {1, 3, 0.5f}},
    {{10, -20, 5}, {270, 10, 200}, {-2, 1, 4}},
};

TEST(Matrix4x4Test, StorageIsColumnMajorWithRowColumnAccess)
{
    // The translation fills rows 0 to 2 of column 3, so its z is at flat index 2 + 4 * 3 = 14.
    Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
    EXPECT_EQ(m.m03, 7.0f);
    EXPECT_EQ(m(1, 3), 8.0f);
    EXPECT_EQ(m[14], 9.0f); // linear index row + 4 * column
    EXPECT_TRUE(m.GetColumn(3).Equals(Vector4(7, 8, 9, 1)));
    EXPECT_TRUE(m.GetRow(0).Equals(Vector4(1, 0, 0, 7)));
    EXPECT_TRUE(m.GetPosition().Equals(Vector3(7, 8, 9)));

    // The constructor takes columns, not rows: 7 is the third entry of the second argument, hence
    // row 2, column 1 and flat index 2 + 4 * 1 = 6.
    Matrix4x4 built({1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16});
    EXPECT_EQ(built(2, 1), 7.0f);
    EXPECT_EQ(built[6], 7.0f);
    built.SetRow(2, {0, -1, -2, -3});
    // The digits in the field name are row then column, so the second value of the new row lands
    // here.
    EXPECT_EQ(built.m21, -1.0f);
    built.SetColumn(0, {5, 5, 5, 5});
    EXPECT_EQ(built(3, 0), 5.0f);
    // Row and column need their own range checks. A test of the flat index alone would accept (4,
    // 0), since 4 + 4 * 0 is the valid slot of (0, 1).
    EXPECT_THROW((void)built(4, 0), Engine::IndexOutOfRangeException);
    EXPECT_THROW((void)built[16], Engine::IndexOutOfRangeException);
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_FALSE(Matrix4x4::zero().isIdentity());
}

TEST(Matrix4x4Test, TrsAppliesScaleThenRotationThenTranslation)
{
    const Vector3 point(1, -2, 3);
    for (const TrsCase& c : kTrsCases)
    {
        Quaternion rotation = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
        // For the second row the point scales to (2, -4, 6), the 90 degree yaw turns that into (6,
        // -4, -2), and the move gives (7, -2, 1).
        Vector3 expected = c.position + rotation * Vector3::Scale(c.scale, point);
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(point), expected, 1e-4f)) << c.euler.ToString();
        // The bottom row of a TRS matrix is (0, 0, 0, 1), so w stays 1 and the version with a
        // divide must agree with the one without.
        EXPECT_TRUE(Near(m.MultiplyPoint(point), expected, 1e-4f));
        // Directions take scale and rotation but no translation.
        EXPECT_TRUE(Near(m.MultiplyVector(point), rotation * Vector3::Scale(c.scale, point), 1e-4f));
        EXPECT_TRUE(
            NearMatrix(m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(c.scale)));
        EXPECT_TRUE(
            Near(m * Vector4(point.x, point.y, point.z, 1), Vector4(expected.x, expected.y, expected.z, 1), 1e-4f));
    }
}

TEST(Matrix4x4Test, RotateIsLeftHandedLikeQuaternion)
{
    Matrix4x4 yaw = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Near(yaw.MultiplyVector(Vector3::forward()), Vector3::right()));
    Matrix4x4 pitch = Matrix4x4::Rotate(Quaternion::Euler(90, 0, 0));
    EXPECT_TRUE(Near(pitch.MultiplyVector(Vector3::forward()), Vector3::down()));
}

TEST(Matrix4x4Test, ProductAppliesRightOperandFirst)
{
    Matrix4x4 translate = Matrix4x4::Translate({10, 0, 0});
    Matrix4x4 scale = Matrix4x4::Scale({2, 2, 2});
    // Scaling first gives 2 + 10 = 12 on x; translating first gives (1 + 10) * 2 = 22.
    EXPECT_TRUE(Near((translate * scale).MultiplyPoint3x4({1, 1, 1}), {12, 2, 2}));
    EXPECT_TRUE(Near((scale * translate).MultiplyPoint3x4({1, 1, 1}), {22, 2, 2}));
}

TEST(Matrix4x4Test, InverseTimesMatrixIsIdentity)
{
    for (const TrsCase& c : kTrsCases)
    {
        Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity(), 1e-5f)) << c.euler.ToString();
        EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity(), 1e-4f)) << c.euler.ToString();
    }
    // A projection has a bottom row other than (0, 0, 0, 1), so an inverse that took a shortcut
    // for affine matrices would fail here.
    Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    EXPECT_TRUE(NearMatrix(projection.inverse() * projection, Matrix4x4::identity(), 1e-4f));
    // A singular matrix has no inverse: the answer is the zero matrix.
    EXPECT_TRUE(Matrix4x4::Scale({1, 0, 1}).inverse().Equals(Matrix4x4::zero()));
}

TEST(Matrix4x4Test, DeterminantAndTranspose)
{
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
    // Rotation contributes 1 and translation nothing, which leaves the product of the scales, 1 *
    // 2 * -1 = -2.
    EXPECT_NEAR(Matrix4x4::TRS({5, 6, 7}, Quaternion::Euler(10, 20, 30), {1, 2, -1}).determinant(), -2.0f, 1e-5f);
    Matrix4x4 m({1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16});
    Matrix4x4 t = m.transpose();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(t(row, column), m(column, row));
}

TEST(Matrix4x4Test, MultiplyPointDividesByW)
{
    Matrix4x4 projection = Matrix4x4::Perspective(90, 1, 1, 100);
    // The frustum edge at depth 2 lands on the clip edge only after the divide by w = 2.
    Vector3 onEdge(2, -2, -2);
    // The expected z is taken from the result itself, so only x and y are really tested.
    EXPECT_TRUE(Near(projection.MultiplyPoint(onEdge), {1, -1, projection.MultiplyPoint(onEdge).z}));
    // The 3x4 version skips the divide, so x and y keep their values before it. It suits affine
    // matrices, not projections.
    Vector3 affine = projection.MultiplyPoint3x4(onEdge);
    EXPECT_FLOAT_EQ(affine.x, 2.0f);
    EXPECT_FLOAT_EQ(affine.y, -2.0f);
}

TEST(Matrix4x4Test, ProjectionsMapNearAndFarToMinusOneAndOne)
{
    const float zNear = 0.3f;
    const float zFar = 1000.0f;
    Matrix4x4 ortho = Matrix4x4::Ortho(-2, 2, -1, 1, zNear, zFar);
    // The volume lies in front of a viewer who looks down negative z, so plane distances are
    // negated to get points. Orthographic depth is linear, which is why the midpoint maps to 0.
    EXPECT_TRUE(Near(ortho.MultiplyPoint({2, 1, -zNear}), {1, 1, -1}, 1e-4f));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({-2, -1, -zFar}), {-1, -1, 1}, 1e-4f));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({0, 0, -(zNear + zFar) / 2}), {0, 0, 0}, 1e-4f));

    Matrix4x4 perspective = Matrix4x4::Perspective(60, 2, zNear, zFar);
    EXPECT_NEAR(perspective.MultiplyPoint({0, 0, -zNear}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(perspective.MultiplyPoint({0, 0, -zFar}).z, 1.0f, 1e-3f);
    // Top of the view at the near plane: tan(30 degrees) * near; the sides are aspect times wider.
    float top = std::tan(30.0f * Engine::Mathf::Deg2Rad) * zNear;
    EXPECT_TRUE(Near(perspective.MultiplyPoint({2 * top, top, -zNear}), {1, 1, -1}, 1e-4f));
    // These two entries make w equal to -z, the distance in front of the viewer, which the divide
    // then uses.
    EXPECT_EQ(perspective.m32, -1.0f);
    EXPECT_EQ(perspective.m33, 0.0f);

    // Built from the same edges the field of view and aspect of 2 imply, so the two constructors
    // must agree.
    Matrix4x4 frustum = Matrix4x4::Frustum(-2 * top, 2 * top, -top, top, zNear, zFar);
    EXPECT_TRUE(NearMatrix(frustum, perspective, 1e-4f));
}

TEST(Matrix4x4Test, LossyScaleAndRotationExtraction)
{
    for (const TrsCase& c : kTrsCases)
    {
        Quaternion rotation = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
        EXPECT_TRUE(Near(m.lossyScale(), c.scale, 1e-4f)) << c.euler.ToString();
        EXPECT_TRUE(SameRotation(m.rotation(), rotation, 1e-5f)) << c.euler.ToString();
        EXPECT_TRUE(m.ValidTRS());
    }
    // A mirror on another axis is reported on x, with a rotation that rebuilds the same matrix.
    Matrix4x4 mirroredY = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(20, 40, 60), {2, -3, 4});
    // The sign of the determinant shows that a mirror exists but not on which axis. Scale (2, -3,
    // 4) equals a half turn about z applied after (-2, 3, 4), so the extracted rotation absorbs
    // that half turn. For this reason the next check compares rebuilt matrices and not rotations.
    EXPECT_TRUE(Near(mirroredY.lossyScale(), {-2, 3, 4}, 1e-4f));
    EXPECT_TRUE(NearMatrix(Matrix4x4::TRS(mirroredY.GetPosition(), mirroredY.rotation(), mirroredY.lossyScale()),
                           mirroredY, 1e-4f));
    // The perspective bottom row cannot come from any translation, rotation and scale.
    EXPECT_FALSE(Matrix4x4::Perspective(60, 1, 1, 10).ValidTRS());
}

TEST(Matrix4x4Test, LookAtPlacesForwardTowardsTarget)
{
    Matrix4x4 m = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::up());
    // The target lies along positive x, and it is local positive z that turns to face it, unlike
    // the negative z view direction of the projections.
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), Vector3::right()));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up()), Vector3::up()));
}

TEST(Matrix4x4Test, EqualityIsApproximateLikeVector4)
{
    Matrix4x4 a = Matrix4x4::identity();
    Matrix4x4 b = a;
    // An offset of 1e-6 is within the tolerance of == but not exact, so only Equals sees it; 1e-3
    // is beyond both.
    b.m03 = 1e-6f;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.Equals(b));
    b.m03 = 1e-3f;
    EXPECT_TRUE(a != b);
}

} // namespace
