/*
 * Checks the camera shake, the angle helpers and the horizontal 3D layout. The camera tests share
 * a fixture that builds a game and one camera object carrying both services, then compare view
 * matrices step by step against the one taken before any shake. The layout tests need no game and
 * run on the plain engine fixture. Components whose behaviour hangs on activation are configured
 * on an inactive object first, so their callbacks see the finished settings.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "core/testing/GameTestSupport.h"
#include "gameplay/utils/camera/AngleUtils.h"
#include "gameplay/utils/camera/CameraService.h"
#include "gameplay/utils/camera/CameraShakeController.h"
#include "gameplay/utils/camera/CameraShakeTrigger.h"
#include "gameplay/utils/camera/HorizontalLayout3D.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cogfront::CameraAndLayoutTests
{
namespace
{

using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

// Compares exactly, without a tolerance, so a view that is merely close to the default one does
// not pass as restored.
bool SameMatrix(const Engine::Matrix4x4& a, const Engine::Matrix4x4& b)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (a(row, column) != b(row, column))
                return false;
    return true;
}

// Gives each test a game with a single camera at (1, 2, -10) and 0.02 s frames. The step counts
// and remaining times expected below follow from that frame length.
class CameraTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The game is created before the service components, which the first test expects to find
        // registered with it.
        CreateGame();
        SetFrameDelta(0.02f);
        auto object = GameObject::Create("Camera");
        object->transform()->SetPosition(Vector3(1.0f, 2.0f, -10.0f));
        camera = object->AddComponent<Engine::Camera>();
        service = object->AddComponent<CameraService>();
        shake = object->AddComponent<CameraShakeController>();
        // Taken before any shake, this is the default view that later matrices are measured
        // against.
        initial = camera->worldToCameraMatrix();
    }

    // Physics steps until the shake switches itself off.
    int StepsUntilStill()
    {
        int steps = 0;
        // The cap ends the loop if the shake never switches itself off; the test then fails on its
        // count or state instead of hanging.
        while (shake->enabled() && steps < 100)
        {
            Step();
            ++steps;
        }
        return steps;
    }

    Ptr<Engine::Camera> camera;
    Ptr<CameraService> service;
    Ptr<CameraShakeController> shake;
    Engine::Matrix4x4 initial;
};

TEST_F(CameraTest, TheServicesAreRegisteredWithTheirCamera)
{
    EXPECT_EQ(Vesk::Core::GlobalManager::AGame::Service<CameraService>(), service);
    EXPECT_EQ(service->Camera(), camera);
    EXPECT_EQ(Vesk::Core::GlobalManager::AGame::Service<CameraShakeController>(), shake);
}

// Covers three things in turn: a shake offsets the view but not the transform, a new duration
// overrides the old one even when it is shorter, and the default matrix returns at the end.
TEST_F(CameraTest, AShorterShakeReplacesTheRemainingOneAndTheViewComesBack)
{
    shake->Shake(0.2f);
    Step();
    EXPECT_FALSE(SameMatrix(camera->worldToCameraMatrix(), initial)) << "the view is offset while shaking";
    EXPECT_EQ(camera->transform()->position(), Vector3(1.0f, 2.0f, -10.0f)) << "the transform never moves";

    // About 0.18 s of the first shake is left here. Keeping the longer of the two, or adding them
    // up, would fail the next check.
    shake->Shake(0.05f);
    EXPECT_FLOAT_EQ(shake->RemainingShake(), 0.05f);
    // 0.05 s of 0.02 s steps: three offset steps, then the step that restores.
    EXPECT_EQ(StepsUntilStill(), 4);
    EXPECT_TRUE(SameMatrix(camera->worldToCameraMatrix(), initial));
    // A matrix left set on the camera could equal the initial one and still ignore the transform.
    // Moving the transform shows that the camera computes its own view again.
    camera->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_FALSE(SameMatrix(camera->worldToCameraMatrix(), initial)) << "the default matrix follows the transform";
}

TEST_F(CameraTest, TheOffsetShrinksWithTheRemainingTime)
{
    shake->Shake(0.1f);
    // Starts well above the first expected offset of 0.052, so the shrinking check holds on the
    // first pass too.
    float previous = 1.0f;
    for (int step = 0; step < 4; ++step)
    {
        // Read before the step, because the offset is scaled by the time left before that step is
        // taken off. The four passes see about 0.1, 0.08, 0.06 and 0.04, which gives lengths near
        // 0.052, 0.042, 0.031 and 0.021.
        const float remaining = shake->RemainingShake();
        Step();
        // The camera-space offset is the translation part of the set matrix minus the default's.
        const Vector3 shaken = camera->worldToCameraMatrix().GetPosition();
        const Vector3 offset = shaken - initial.GetPosition();
        EXPECT_NEAR(offset.magnitude(), remaining * 0.52f, 1e-4f) << step;
        EXPECT_LT(offset.magnitude(), previous);
        previous = offset.magnitude();
    }
}

TEST_F(CameraTest, ATriggerShakesAtItsMoment)
{
    // Lets the controller switch itself off first, so that enabled() below tells what the trigger
    // did.
    StepsUntilStill();
    auto object = GameObject::Create("Enemy");
    // Inactive while the trigger is set up, so no activation callback runs with the default event
    // type.
    object->SetActive(false);
    auto trigger = object->AddComponent<CameraShakeTrigger>();
    trigger->m_EventType = CameraShakeTrigger::EventType::OnDisable;
    trigger->m_Duration = 0.05f;
    object->SetActive(true);
    EXPECT_FALSE(shake->enabled()) << "enabling is not its moment";
    object->SetActive(false);
    EXPECT_TRUE(shake->enabled());
    EXPECT_FLOAT_EQ(shake->RemainingShake(), 0.05f);
}

TEST(AngleUtilsTest, CompareTellsWhichWayAroundTheCircle)
{
    struct Case
    {
        float angle1, angle2;
        int expected;
    };
    // Two angles are compared by the shorter way round: 10 against 350 is 20 ahead, so 1, and the
    // swapped pair gives -1. Full turns cancel, as in 720 against 0. Exactly half a circle gives 1
    // in both orders, so swapping the angles does not flip the sign there, while 180.5 apart
    // already counts as -179.5.
    const std::vector<Case> cases = {{10, 350, 1}, {350, 10, -1}, {0, 180, 1},      {180, 0, 1},
                                     {720, 0, 0},  {-90, 270, 0}, {90, -90.5f, -1}, {45, 44, 1}};
    for (const Case& test : cases)
        EXPECT_EQ(AngleUtils::Compare(test.angle1, test.angle2), test.expected) << test.angle1 << " vs " << test.angle2;
}

// The computed components get a tolerance for rounding in the trigonometry; the axis outside the
// plane has to be exactly zero.
TEST(AngleUtilsTest, VectorsFromAnglesAreUnitVectors)
{
    const Engine::Vector2 up = AngleUtils::GetVectorFromAngle(90.0f);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
    const Vector3 xy = AngleUtils::GetVectorFromAngle3D_XY(180.0f);
    EXPECT_NEAR(xy.x, -1.0f, 1e-6f);
    EXPECT_NEAR(xy.y, 0.0f, 1e-6f);
    EXPECT_EQ(xy.z, 0.0f);
    const Vector3 xz = AngleUtils::GetVectorFromAngle3D_XZ(90.0f);
    EXPECT_NEAR(xz.x, 0.0f, 1e-6f);
    EXPECT_EQ(xz.y, 0.0f);
    EXPECT_NEAR(xz.z, 1.0f, 1e-6f);
}

// Runs the layout tests without a game, since none of them asks for a service.
class LayoutTest : public Engine::EngineFixture
{
};

TEST_F(LayoutTest, ChildrenLineUpByWidthAndAlignment)
{
    using Vesk::Utils::HorizontalAlignment;
    struct Case
    {
        HorizontalAlignment alignment;
        std::vector<float> widths;
        std::vector<float> expected;
    };
    // Expected values are child centres with a gap of 1 between neighbours. Widths 2 and 4 make a
    // row of 2 + 1 + 4 = 7, which centred starts at -3.5; the centres are then -3.5 + 1 = -2.5 and
    // -0.5 + 2 = 1.5. Left rows start at 0 and right rows end there.
    const std::vector<Case> cases = {
        {HorizontalAlignment::Center, {1, 1, 1}, {-2, 0, 2}},
        {HorizontalAlignment::Left, {1, 1, 1}, {0.5f, 2.5f, 4.5f}},
        {HorizontalAlignment::Right, {1, 1, 1}, {-4.5f, -2.5f, -0.5f}},
        {HorizontalAlignment::Center, {2, 4}, {-2.5f, 1.5f}},
    };
    for (const Case& test : cases)
    {
        auto row = GameObject::Create("Row");
        row->SetActive(false);
        for (float width : test.widths)
        {
            auto child = GameObject::Create("Digit", row->transform());
            child->transform()->SetLocalScale(Vector3(width, 1.0f, 1.0f));
            // Placed off the row on all three axes, so the check also proves that y and z are
            // brought to zero.
            child->transform()->SetLocalPosition(Vector3(9.0f, 9.0f, 9.0f));
        }
        auto layout = row->AddComponent<HorizontalLayout3D>();
        layout->m_HorizontalAlignment = test.alignment;
        row->SetActive(true); // enabling lays the row out
        for (size_t i = 0; i < test.expected.size(); ++i)
            EXPECT_EQ(row->transform()->GetChild(static_cast<int>(i))->localPosition(),
                      Vector3(test.expected[i], 0.0f, 0.0f))
                << static_cast<int>(test.alignment) << " child " << i;
    }
}

TEST_F(LayoutTest, AnAlignmentOutsideTheEnumerationIsRefused)
{
    auto layout = GameObject::Create("Row")->AddComponent<HorizontalLayout3D>();
    // A cast can put any number into the enumeration, so the layout has to refuse it rather than
    // pick an alignment silently.
    layout->m_HorizontalAlignment = static_cast<Vesk::Utils::HorizontalAlignment>(7);
    EXPECT_THROW(layout->Recalculate(), Engine::ArgumentOutOfRangeException);
}

TEST_F(LayoutTest, AuthoredFieldsAreReadAndBadOnesReported)
{
    Engine::AssetDatabase database(dataFolder());
    auto object = GameObject::Create("Row");
    auto layout = object->AddComponent<HorizontalLayout3D>();
    auto trigger = object->AddComponent<CameraShakeTrigger>();
    {
        Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Row.json", nullptr);
        // Enumerations are authored as numbers, here 2 for Right and 3 for OnDestroy, so
        // renumbering them would change what existing data means.
        layout->ReadFields(Engine::ParseJson(R"({"_Spacing": 0.5, "_HorizontalAlignment": 2})"), context);
        trigger->ReadFields(Engine::ParseJson(R"({"_EventType": 3, "_Duration": 0.05})"), context);
        EXPECT_EQ(context.ErrorCount(), 0);
    }
    EXPECT_EQ(layout->m_Spacing, 0.5f);
    EXPECT_EQ(layout->m_HorizontalAlignment, Vesk::Utils::HorizontalAlignment::Right);
    EXPECT_EQ(trigger->m_EventType, CameraShakeTrigger::EventType::OnDestroy);
    EXPECT_EQ(trigger->m_Duration, 0.05f);
    {
        // A fresh context starts its error counts at zero, apart from the good read above.
        Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Row.json", nullptr);
        layout->ReadFields(Engine::ParseJson(R"({"_HorizontalAlignment": 3})"), context);
        trigger->ReadFields(Engine::ParseJson(R"({"_EventType": -1, "_Duration": -1})"), context);
        // One error each for alignment 3, event type -1 and duration -1. The two counters are
        // added, so the test does not fix which kind each error is.
        EXPECT_EQ(context.ErrorCount() + context.NonFatalErrorCount(), 3);
    }
    EXPECT_EQ(layout->m_HorizontalAlignment, Vesk::Utils::HorizontalAlignment::Right) << "kept as it was";
    EXPECT_EQ(trigger->m_EventType, CameraShakeTrigger::EventType::OnDestroy);
    EXPECT_EQ(trigger->m_Duration, 0.05f);
}

} // namespace
} // namespace Cogfront::CameraAndLayoutTests
