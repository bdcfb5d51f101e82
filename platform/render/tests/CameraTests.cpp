/*
 * Tests camera conversions between world, viewport, screen and ray, the choice of the main camera,
 * and the defaults of camera and screen. The fixture resets the screen around each test, because
 * the expected pixel positions are worked out from its starting size of 1080 x 1920. Conversions
 * are compared within a tolerance, mostly in both directions, while settings and the reset of the
 * view matrix are compared exactly.
 */
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"

using namespace Engine;

namespace
{
// Screen settings are static and would carry over from one test to the next. They are reset after
// the base set-up and again before the base tear-down.
class CameraTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Screen::ResetForTests();
    }
    void TearDown() override
    {
        Screen::ResetForTests();
        EngineFixture::TearDown();
    }

    // Makes a new object for each camera, so a test can tag, deactivate or destroy one without
    // touching the others.
    Ptr<Camera> MakeCamera(const std::string& name, const std::string& tag = "Untagged")
    {
        auto object = GameObject::Create(name);
        object->SetTag(tag);
        return object->AddComponent<Camera>();
    }
};

// Compares component by component, so a failure shows which axis is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

TEST_F(CameraTest, ScreenStartsAsAPortraitPhoneAndIsConfigurable)
{
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::dpi(), 440.0f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::safeArea(), Rect(0.0f, 0.0f, 1080.0f, 1920.0f));
    Screen::SetResolution(800, 600);
    Screen::SetSafeArea(Rect(0.0f, 20.0f, 800.0f, 560.0f));
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::safeArea().y(), 20.0f);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    // Compared with the plain number to pin the value behind NeverSleep.
    EXPECT_EQ(Screen::sleepTimeout(), -1);
}

TEST_F(CameraTest, OrthographicWorldToScreenAndBack)
{
    // 1080 x 1920 at size 5: 10 units tall, 5.625 wide; the camera at (0, 0, -10) looks along +z.
    auto camera = MakeCamera("Camera");
    camera->SetOrthographic(true);
    camera->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    struct Case
    {
        Vector3 world;
        Vector3 screen;
    };
    // One unit is 1920 / 10 = 192 pixels, from the screen centre at (540, 960). In the last case x
    // is 540 + 1.40625 * 192 = 810 and y is 960 - 2.5 * 192 = 480. The screen z is the distance
    // from the camera, so world z 5 seen from -10 gives 15.
    const Case cases[] = {
        {Vector3(0.0f, 0.0f, 0.0f), Vector3(540.0f, 960.0f, 10.0f)},
        {Vector3(2.8125f, 5.0f, 0.0f), Vector3(1080.0f, 1920.0f, 10.0f)},
        {Vector3(-2.8125f, -5.0f, 5.0f), Vector3(0.0f, 0.0f, 15.0f)},
        {Vector3(1.40625f, -2.5f, 0.0f), Vector3(810.0f, 480.0f, 10.0f)},
    };
    for (const auto& c : cases)
    {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    }
    // Viewport positions run from 0 to 1 across the view: y 5 is the top edge, and x 0 is the left
    // edge at -2.8125. The z stays a distance in world units.
    ExpectNear(camera->WorldToViewportPoint(Vector3(0.0f, 5.0f, 0.0f)), Vector3(0.5f, 1.0f, 10.0f));
    ExpectNear(camera->ViewportToWorldPoint(Vector3(0.0f, 0.5f, 10.0f)), Vector3(-2.8125f, 0.0f, 0.0f));
}

TEST_F(CameraTest, MovedAndRotatedCameraRoundTrips)
{
    auto camera = MakeCamera("Camera");
    camera->transform()->SetPosition(Vector3(3.0f, -2.0f, 1.0f));
    camera->transform()->SetRotation(Quaternion::Euler(Vector3(10.0f, 30.0f, 0.0f)));
    // Both projections must invert exactly the view they applied, with the camera off the origin
    // and turned about two axes.
    for (bool orthographic : {true, false})
    {
        camera->SetOrthographic(orthographic);
        Vector3 world(4.0f, 1.0f, 12.0f);
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
    }
    camera->SetOrthographic(false);
    // A point straight ahead lands in the middle of the screen at its distance.
    ExpectNear(camera->WorldToScreenPoint(camera->transform()->position() + camera->transform()->forward() * 7.0f),
               Vector3(540.0f, 960.0f, 7.0f));
}

TEST_F(CameraTest, PixelRectFollowsTheViewportRectAndTheScreen)
{
    auto camera = MakeCamera("Camera");
    // The right half and lower half of the screen: x starts at 0.5 * 1080 = 540 and the height is
    // 0.5 * 1920 = 960.
    camera->SetRect(Rect(0.5f, 0.0f, 0.5f, 0.5f));
    EXPECT_EQ(camera->pixelRect(), Rect(540.0f, 0.0f, 540.0f, 960.0f));
    EXPECT_EQ(camera->pixelWidth(), 540);
    // The aspect comes from the camera's own rectangle, 540 / 960, which here equals that of the
    // full screen.
    EXPECT_NEAR(camera->aspect(), 0.5625f, 1e-6f);
    camera->SetOrthographic(true);
    // A point straight ahead lands in the middle of the camera's rectangle, 540 + 270 = 810 across
    // and 480 up, not in the middle of the screen.
    ExpectNear(camera->WorldToScreenPoint(camera->transform()->position() + Vector3(0.0f, 0.0f, 1.0f)),
               Vector3(810.0f, 480.0f, 1.0f));
    // The rectangle is a fraction of the screen, so a new resolution shows at once without setting
    // it again.
    Screen::SetResolution(2000, 1000);
    EXPECT_EQ(camera->pixelRect(), Rect(1000.0f, 0.0f, 1000.0f, 500.0f));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera)
{
    // With no camera at all the answer is null, not an error.
    EXPECT_EQ(Camera::main(), nullptr);
    auto other = MakeCamera("Other");
    auto first = MakeCamera("First", "MainCamera");
    auto second = MakeCamera("Second", "MainCamera");
    EXPECT_EQ(Camera::main(), first);
    // The list follows creation order and includes cameras without the main tag.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Ptr<Camera>>{other, first, second}));

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Deactivating the object rules its camera out just as disabling the camera does. The first
    // camera is still disabled here, so no candidate is left.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    // Only the untagged camera counts: one tagged camera is destroyed and the other sits on an
    // inactive object.
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraTest, DefaultsMatchANewCamera)
{
    auto camera = MakeCamera("Camera");
    EXPECT_FALSE(camera->orthographic());
    EXPECT_EQ(camera->orthographicSize(), 5.0f);
    EXPECT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_EQ(camera->nearClipPlane(), 0.3f);
    EXPECT_EQ(camera->farClipPlane(), 1000.0f);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::Skybox);
    // Set under one name and read back under another, which shows that SolidColor and Color are
    // the same value.
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::Color);
}

TEST_F(CameraTest, SetWorldToCameraMatrixOffsetsTheViewAndResetRestoresItExactly)
{
    auto camera = MakeCamera("Camera");
    camera->SetOrthographic(true);
    camera->transform()->SetPosition(Vector3(1.0f, 2.0f, -10.0f));
    camera->transform()->SetRotation(Quaternion::Euler(Vector3(0.0f, 0.0f, 20.0f)));
    const Vector3 world(2.0f, 3.0f, 0.0f);
    const Vector3 before = camera->WorldToScreenPoint(world);
    // Camera space looks along -z: a point 10 in front has camera-space z -10.
    ExpectNear(camera->worldToCameraMatrix().MultiplyPoint3x4(Vector3(1.0f, 2.0f, 0.0f)), Vector3(0.0f, 0.0f, -10.0f));

    // A shake: offset in camera space, applied over the transform's world-to-local matrix.
    const Vector3 offset(0.5f, -0.25f, 0.1f);
    // The scale of -1 on z turns the transform's forward +z into camera space's -z, as a custom
    // view matrix must do itself.
    camera->SetWorldToCameraMatrix(Matrix4x4::TRS(offset, Quaternion::identity(), Vector3(1.0f, 1.0f, -1.0f)) *
                                   camera->transform()->worldToLocalMatrix());
    const Vector3 shaken = camera->WorldToScreenPoint(world);
    // The offset moves the image by 96 pixels across and -48 up. Adding 0.1 to a camera-space z of
    // -10 gives -9.9, so the distance shrinks by 0.1.
    ExpectNear(shaken, before + Vector3(0.5f * 192.0f, -0.25f * 192.0f, -0.1f)); // 192 pixels a unit
    ExpectNear(camera->ScreenToWorldPoint(shaken), world);

    camera->ResetWorldToCameraMatrix();
    const Vector3 after = camera->WorldToScreenPoint(world);
    // Exact equality, because after the reset the view must come from the transform again with no
    // trace of the shake.
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.z, before.z);
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneThroughThePixel)
{
    auto camera = MakeCamera("Camera");
    camera->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    struct Case
    {
        bool orthographic;
        Vector3 screen;
        Vector3 origin;
        Vector3 direction;
    };
    const float near = camera->nearClipPlane();
    // In the second case x is (732 - 540) / 192 = 1 and y is (480 - 960) / 192 = -2.5; its screen
    // z of 5 must not move the origin off the near plane. In the last, 0.57735 is the tangent of
    // 30 degrees, and the direction holds its sine and cosine.
    const Case cases[] = {
        {true, Vector3(540.0f, 960.0f, 0.0f), Vector3(0.0f, 0.0f, -10.0f + near), Vector3(0.0f, 0.0f, 1.0f)},
        {true, Vector3(732.0f, 480.0f, 5.0f), Vector3(1.0f, -2.5f, -10.0f + near), Vector3(0.0f, 0.0f, 1.0f)},
        {false, Vector3(540.0f, 960.0f, 0.0f), Vector3(0.0f, 0.0f, -10.0f + near), Vector3(0.0f, 0.0f, 1.0f)},
        // The top edge of a 60 degree view: 30 degrees up.
        {false, Vector3(540.0f, 1920.0f, 0.0f), Vector3(0.0f, near * 0.57735f, -10.0f + near),
         Vector3(0.0f, 0.5f, 0.8660254f)},
    };
    for (const Case& c : cases)
    {
        // One camera serves all cases, so the projection is set anew each time.
        camera->SetOrthographic(c.orthographic);
        const Ray ray = camera->ScreenPointToRay(c.screen);
        ExpectNear(ray.origin, c.origin, 1e-4f);
        ExpectNear(ray.direction, c.direction, 1e-4f);
    }
}
