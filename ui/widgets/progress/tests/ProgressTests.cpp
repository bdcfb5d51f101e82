/*
 * Checks the progress controllers, displays and sprite fills by driving them through their public
 * calls and comparing what reaches the far end. The recording classes stand at the two hooks,
 * HandleProgressChanged and ApplyProgress, and keep each value they receive. The fixtures give
 * each test a fresh object to which components are added. The sprite fill tests also read the
 * renderer's property block, so they see what the shader would get and not just what the
 * controller reports.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "ui/testing/UiFixture.h"
#include "ui/widgets/progress/BasicProgressController.h"
#include "ui/widgets/progress/GradientProgressDisplay.h"
#include "ui/widgets/progress/IndicatorTransformProgressDisplay.h"
#include "ui/widgets/progress/SpriteFillControllers.h"

namespace ProgressTestSupport
{

using namespace Engine;
using namespace Vesk::CustomUI;

// Keeps the values that arrive at ApplyProgress, which is after any progress transforms have run.
class RecordingDisplay : public AProgressDisplay
{
public:
    std::vector<float> shown;

protected:
    void ApplyProgress(float progress) override { shown.push_back(progress); }
};

// Notes the delta and then calls the base, so the normal handling still takes place and the
// displays can be checked in the same test.
class RecordingController : public BasicProgressController
{
public:
    std::vector<float> deltas;

protected:
    void HandleProgressChanged(float delta) override
    {
        deltas.push_back(delta);
        BasicProgressController::HandleProgressChanged(delta);
    }
};

class ProgressTest : public Vesk::UI::Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        object = GameObject::Create("Progress");
    }

    Ptr<GameObject> object;
};

TEST_F(ProgressTest, ControllerClampsToItsRangeAndReportsTheGivenDifference)
{
    struct Case
    {
        bool constrain;
        float given;
        float stored;
    };
    const Case cases[] = {{true, 1.3f, 1.0f}, {true, -0.5f, 0.0f}, {true, 0.4f, 0.4f}, {false, 1.3f, 1.3f}};
    for (const auto& testCase : cases)
    {
        // Components from earlier rounds stay on the object, so the checks use this round's own
        // pointers.
        auto controller = object->AddComponent<RecordingController>();
        auto display = object->AddComponent<RecordingDisplay>();
        // The null entry checks that an empty slot in the list is skipped and the display after it
        // is still served.
        controller->Displays() = {nullptr, display};
        int changes = 0;
        controller->OnChangeEvent().AddListener([&changes](const Ptr<AProgressController>&) { ++changes; });
        controller->SetConstrain(testCase.constrain);

        controller->Progress(testCase.given);
        EXPECT_FLOAT_EQ(controller->Progress(), testCase.stored);
        // No frame has been stepped yet, so the one value comes from the setter and not from the
        // showing on first run.
        ASSERT_EQ(display->shown.size(), 1u);
        EXPECT_FLOAT_EQ(display->shown[0], testCase.stored);
        ASSERT_EQ(controller->deltas.size(), 1u);
        // The delta uses the given value, not the stored one: 1.3 gives 0.3 although 1.0 is
        // stored, and -0.5 gives -1.5 although 0.0 is stored.
        EXPECT_FLOAT_EQ(controller->deltas[0], testCase.given - 1.0f) << "relative to the default 1, unclamped";
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(ProgressTest, ControllerShowsItsValueWhenItFirstRuns)
{
    auto controller = object->AddComponent<RecordingController>();
    auto display = object->AddComponent<RecordingDisplay>();
    controller->Displays() = {display};
    // Two frames are stepped to show that the first showing happens once: a repeat in the second
    // frame would add another entry to both lists.
    Step(2);
    EXPECT_EQ(controller->deltas, std::vector<float>{0.0f});
    EXPECT_EQ(display->shown, std::vector<float>{1.0f});
}

TEST_F(ProgressTest, HalvedMirroredTransformPeaksAtTheMiddle)
{
    auto display = object->AddComponent<RecordingDisplay>();
    // The null transform must be passed over without changing the value.
    display->ProgressTransforms() = {nullptr, std::make_shared<HalvedMirroredProgressTransform>()};
    for (float progress : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
        display->SetProgress(progress);
    // Up to the middle the value doubles, so 0.25 gives 0.5; beyond it the remainder doubles, so
    // 0.75 gives 2 * (1 - 0.75) = 0.5. These fractions are exact in binary, so plain equality
    // works.
    EXPECT_EQ(display->shown, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.5f, 0.0f}));
}

TEST_F(ProgressTest, GradientDisplayColoursItsTargetsAndKeepsTheShownValueOnANewGradient)
{
    auto display = object->AddComponent<GradientProgressDisplay>();
    auto image = GameObject::Create("Image")->AddComponent<Image>();
    auto sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    // A null sits first in one list and last in the other, so skipping is checked on both sides of
    // a live target.
    display->Graphics() = {nullptr, image};
    display->SpriteRenderers() = {sprite, nullptr};
    display->ProgressTransforms() = {std::make_shared<HalvedMirroredProgressTransform>()};

    display->SetProgress(0.25f);
    EXPECT_EQ(image->color(), Color(1, 1, 1, 1)) << "no preset: nothing shown";

    // The default gradient runs green to red; the transform turns 0.25 into 0.5.
    display->SetGradient(std::make_shared<Vesk::DataStructures::Gradients::Gradient1DPreset>());
    // Setting the gradient recolours at once from the kept value. Transforming 0.5 a second time
    // would give 1 and plain red, which this colour rules out.
    EXPECT_EQ(image->color(), Color(0.5f, 0.5f, 0, 1)) << "the transform is not applied twice";
    EXPECT_EQ(sprite->color(), Color(0.5f, 0.5f, 0, 1));
    display->SetProgress(0.5f);
    // Here 0.5 is transformed to 1, the red end of the gradient.
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
}

TEST_F(ProgressTest, IndicatorPresetsFollowTheClampedProgress)
{
    auto display = object->AddComponent<IndicatorTransformProgressDisplay>();
    auto target = GameObject::Create("Indicator")->transform();
    const Quaternion turned = Quaternion::AngleAxis(90, Vector3(0, 0, 1));
    IndicatorTransformProgressDisplay::TranslationPreset move;
    move.m_MaxPosition = {10, 20, 0};
    move.m_Target = target;
    IndicatorTransformProgressDisplay::ScalePreset grow;
    grow.m_MinScale = {1, 1, 1};
    grow.m_MaxScale = {3, 3, 3};
    grow.m_Target = target;
    // The first preset has no target and must not stop the second from being applied.
    display->TranslationPresets() = {IndicatorTransformProgressDisplay::TranslationPreset(), move};
    display->ScalePresets() = {grow};

    // Clamped to 1, this lands on the maximum; without the clamp the position would be (15, 30,
    // 0).
    display->SetProgress(1.5f);
    EXPECT_EQ(target->localPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(target->localScale(), Vector3(3, 3, 3));
    display->SetProgress(0.5f);
    EXPECT_EQ(target->localPosition(), Vector3(5, 10, 0));

    auto rotation = IndicatorTransformProgressDisplay::RotationPreset::CreateNew(target);
    rotation.m_MaxAngle = turned;
    display->RotationPresets() = {rotation};
    display->SetProgress(1.0f);
    EXPECT_EQ(target->localRotation(), turned);

    // Equal rotations give the identity whatever they are.
    rotation.m_MinAngle = turned;
    // The list holds a copy of the preset, so the changed minimum angle has to be assigned again
    // to take effect.
    display->RotationPresets() = {rotation};
    for (float progress : {0.0f, 0.5f, 1.0f})
    {
        // Turning the target away first proves that SetProgress writes the identity in each round,
        // and that it is not left over from the round before.
        target->SetLocalRotation(turned);
        display->SetProgress(progress);
        EXPECT_EQ(target->localRotation(), Quaternion::identity());
    }
}

class SpriteFillTest : public ProgressTest
{
protected:
    // The sprite and material are set before the controller is added, because the shader check and
    // the first reset happen on creation. The sprite takes up only part of its texture, so its
    // atlas data differs from that of a full texture.
    template <class T> Ptr<T> AddFill(const std::string& shader)
    {
        auto renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture2D>(200, 100), Rect(50, 25, 100, 50)));
        renderer->SetSharedMaterial(std::make_shared<Material>(shader));
        return object->AddComponent<T>();
    }
    // Reads a fresh copy of the block from the renderer, independent of the controller's getters.
    float Property(const char* name) const
    {
        MaterialPropertyBlock block;
        object->GetComponent<SpriteRenderer>()->GetPropertyBlock(block);
        return block.GetFloat(name);
    }
};

TEST_F(SpriteFillTest, LinearFillCutsTheRectangleByMode)
{
    using Mode = SpriteLinearFillController::FillMode;
    struct Case
    {
        Mode mode;
        float startX, endX, startY, endY;
    };
    const Case cases[] = {{Mode::VerticalFromBottom, 0, 1, 0, 0.25f},
                          {Mode::VerticalFromTop, 0, 1, 0.75f, 1},
                          {Mode::HorizontalFromLeft, 0, 0.25f, 0, 1},
                          {Mode::HorizontalFromRight, 0.75f, 1, 0, 1}};
    auto fill = AddFill<SpriteLinearFillController>("Custom/LinearFill");
    EXPECT_EQ(log().Messages(LogLevel::Error), std::vector<std::string>{});
    for (const auto& testCase : cases)
    {
        fill->SetFillMode(testCase.mode);
        // The same progress is set in each round, so this relies on a repeated value being applied
        // again under the new mode.
        fill->SetProgress(0.25f);
        // All four edges are compared, so an edge left over from the previous mode would fail,
        // such as the start y of 0.75 from VerticalFromTop.
        EXPECT_FLOAT_EQ(Property("_StartX"), testCase.startX);
        EXPECT_FLOAT_EQ(Property("_EndX"), testCase.endX);
        EXPECT_FLOAT_EQ(Property("_StartY"), testCase.startY);
        EXPECT_FLOAT_EQ(Property("_EndY"), testCase.endY);
    }
    MaterialPropertyBlock block;
    object->GetComponent<SpriteRenderer>()->GetPropertyBlock(block);
    // Offset and size are fractions of the 200 by 100 texture: 50/200, 25/100, 100/200 and 50/100.
    EXPECT_EQ(block.GetVector("_SpriteData"), Vector4(0.25f, 0.25f, 0.5f, 0.5f)) << "the sprite within its atlas";

    // The enum's underlying type is int, so it can hold 7, which matches no mode.
    fill->SetFillMode(static_cast<Mode>(7));
    EXPECT_THROW(fill->SetProgress(0.5f), ArgumentOutOfRangeException);
}

TEST_F(SpriteFillTest, RadialFillSetsTheArcsByModeAndKeepsTheStartAngle)
{
    using Mode = SpriteRadialFillController::FillMode;
    struct Case
    {
        Mode mode;
        float arc1, arc2;
    };
    const Case cases[] = {
        {Mode::IncreaseCW, 0, 270}, {Mode::IncreaseCCW, 270, 0}, {Mode::DecreaseCW, 90, 0}, {Mode::DecreaseCCW, 0, 90}};
    auto fill = AddFill<SpriteRadialFillController>("Custom/RadialFill");
    EXPECT_FLOAT_EQ(fill->Angle(), 90.0f) << "reset when created";
    for (const auto& testCase : cases)
    {
        fill->SetFillMode(testCase.mode);
        fill->SetProgress(0.25f);
        EXPECT_FLOAT_EQ(fill->Arc1(), testCase.arc1);
        EXPECT_FLOAT_EQ(fill->Arc2(), testCase.arc2);
        // The start angle must survive each mode and progress change; only the arcs move.
        EXPECT_FLOAT_EQ(Property("_Angle"), 90.0f);
    }
}

TEST_F(SpriteFillTest, WrongShaderLogsOnceAndTheFillStillWorks)
{
    auto fill = AddFill<SpriteLinearFillController>("UI/Default");
    EXPECT_EQ(log().Count(LogLevel::Error, "SpriteLinearFillController shader is not set to Custom/LinearFill"), 1);
    fill->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(Property("_EndY"), 0.5f);
    // The total is still one, so setting progress does not repeat the shader message.
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);
}

TEST_F(SpriteFillTest, AfterDestructionFillsOnlyLogAndClearTheirBlock)
{
    auto linear = AddFill<SpriteLinearFillController>("Custom/LinearFill");
    // Both controllers share one renderer, whose material has the linear shader. Messages from
    // creation are dropped below, so only those after destruction count.
    auto radial = object->AddComponent<SpriteRadialFillController>();
    log().Clear();
    DestroyImmediate(linear);
    DestroyImmediate(radial);
    EXPECT_FALSE(object->GetComponent<SpriteRenderer>()->HasPropertyBlock());
    // The local pointers keep the C++ objects in memory after destruction, so these calls are
    // valid and reach the controllers' own check.
    linear->SetProgress(0.5f);
    radial->SetProgress(0.5f);
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>{"SpriteLinearFillController is not initialized!",
                                        "SpriteRadialFillController is not initialized!"}));
    // A destroyed controller reads properties as 0.
    EXPECT_FLOAT_EQ(linear->GetMaterialProperty(SpriteLinearFillController::END_Y()), 0.0f);
    // Neither the late writes nor the read may give the renderer a block again.
    EXPECT_FALSE(object->GetComponent<SpriteRenderer>()->HasPropertyBlock());
}

} // namespace ProgressTestSupport
