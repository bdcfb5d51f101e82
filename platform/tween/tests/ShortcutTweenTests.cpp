/*
 * Plays one-call tweens for transforms, rects, cameras, lights, renderers, audio and text through
 * the frame loop and compares what they write with numbers worked out by hand. A test makes its
 * objects with Make, starts tweens, lets time pass with Seconds or Step, and reads the properties
 * back. Where a value part of the way is predicted, the tween is given a linear ease before the
 * first step, so that the share of time passed is also the share of the way covered. Tweens that
 * run at the same time share the frames, so the order of making, stepping and reading decides what
 * a check sees.
 */
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StrokeRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/tween/AudioTweens.h"
#include "platform/tween/CameraTweens.h"
#include "platform/tween/GenericTweens.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace ShortcutTweenTestSupport
{
// Shortcuts driven by the frame loop at 64 frames a second; one second is 64 steps.
class ShortcutTweenTest : public EngineFixture
{
protected:
    Ptr<GameObject> Make(const char* name) { return GameObject::Create(name); }
    // Turns seconds into whole frames, rounding to the nearest: 0.25 gives 16 steps and 0.5 gives
    // 32. A frame of 1/64 s is a power of two, so adding up such frames in a float brings no
    // rounding error, and quarters and halves of a second are met exactly.
    void Seconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 64.0f))); }
};

// Compares axis by axis, so a failure tells which component is off. The failure is reported at the
// lines in here, not at the caller's, so look at the running test's name to find the source.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace ShortcutTweenTestSupport

using namespace ShortcutTweenTestSupport;

// The cases run one after another on shared objects. Each plays its tween for half a second,
// checks the mean of start and end, then plays the rest. A new property needs just one more row in
// the table.
TEST_F(ShortcutTweenTest, NumberPropertiesReachTheirEndHalfWayAtHalfTime)
{
    auto object = Make("Thing");
    auto camera = object->AddComponent<Camera>();
    auto image = object->AddComponent<Image>();
    auto group = object->AddComponent<CanvasGroup>();
    auto slider = Make("Slider")->AddComponent<Slider>();
    // Puts the target of 10 used below within the slider's range.
    slider->SetMaxValue(10.0f);
    auto text = Make("Label")->AddComponent<Text>();
    auto light = object->AddComponent<Light>();
    auto sprite = Make("Sprite")->AddComponent<SpriteRenderer>();
    auto trail = Make("Trail")->AddComponent<TrailRenderer>();
    auto source = Make("Speaker")->AddComponent<AudioSource>();
    auto mixer = MakeObject<AudioMixer>("Master");
    // The parameter has to be exposed before the tween can read or write it; -20 is the start its
    // row in the table relies on.
    mixer->ExposeParameter("Volume", -20.0f);
    // From here to the pitch, the properties are set to the start values that the table gives as
    // plain numbers. Change one here and its row must change too.
    camera->SetAspect(1.0f);
    image->SetFillAmount(0.0f);
    light->SetIntensity(1.0f);
    light->SetShadowStrength(1.0f);
    source->SetVolume(1.0f);
    source->SetPitch(1.0f);
    struct Case
    {
        const char* name;
        // A function rather than a finished tween: the tween is made when its case comes up, so
        // the frames played for earlier cases do not move it.
        std::function<Ptr<Tween>()> make;
        std::function<float()> read;
        float start;
        float end;
    };
    // Starts such as the far clip plane are read while the table is built, before a tween has run.
    // That holds because no two rows drive the same property. The lambdas capture by reference, so
    // the objects above must outlive the table. The image is cast to Graphic to choose that
    // overload of DOFade.
    const std::vector<Case> cases = {
        {"aspect", [&] { return Tweens::DOAspect(camera, 2.0f, 1.0f); }, [&] { return camera->aspect(); }, 1, 2},
        {"far", [&] { return Tweens::DOFarClipPlane(camera, 500.0f, 1.0f); }, [&] { return camera->farClipPlane(); },
         camera->farClipPlane(), 500},
        {"fov", [&] { return Tweens::DOFieldOfView(camera, 90.0f, 1.0f); }, [&] { return camera->fieldOfView(); },
         camera->fieldOfView(), 90},
        {"near", [&] { return Tweens::DONearClipPlane(camera, 1.0f, 1.0f); }, [&] { return camera->nearClipPlane(); },
         camera->nearClipPlane(), 1},
        {"ortho", [&] { return Tweens::DOOrthoSize(camera, 9.0f, 1.0f); }, [&] { return camera->orthographicSize(); },
         camera->orthographicSize(), 9},
        {"fill", [&] { return Tweens::DOFillAmount(image, 1.0f, 1.0f); }, [&] { return image->fillAmount(); }, 0, 1},
        {"image alpha", [&] { return Tweens::DOFade(std::static_pointer_cast<Graphic>(image), 0.0f, 1.0f); },
         [&] { return image->color().a; }, 1, 0},
        {"group alpha", [&] { return Tweens::DOFade(group, 0.0f, 1.0f); }, [&] { return group->alpha(); }, 1, 0},
        {"font size", [&] { return Tweens::DOFontSize(text, 30.0f, 1.0f); }, [&] { return text->fontSize(); },
         text->fontSize(), 30},
        {"slider", [&] { return Tweens::DOValue(slider, 10.0f, 1.0f); }, [&] { return slider->value(); }, 0, 10},
        {"scale x", [&] { return Tweens::DOScaleX(object->transform(), 3.0f, 1.0f); },
         [&] { return object->transform()->localScale().x; }, 1, 3},
        {"light intensity", [&] { return Tweens::DOIntensity(light, 3.0f, 1.0f); }, [&] { return light->intensity(); },
         1, 3},
        {"shadow strength", [&] { return Tweens::DOShadowStrength(light, 0.0f, 1.0f); },
         [&] { return light->shadowStrength(); }, 1, 0},
        {"sprite alpha", [&] { return Tweens::DOFade(sprite, 0.0f, 1.0f); }, [&] { return sprite->color().a; }, 1, 0},
        {"trail time", [&] { return Tweens::DOTime(trail, trail->time() + 2.0f, 1.0f); }, [&] { return trail->time(); },
         trail->time(), trail->time() + 2.0f},
        {"volume", [&] { return Tweens::DOFade(source, 0.0f, 1.0f); }, [&] { return source->volume(); }, 1, 0},
        {"pitch", [&] { return Tweens::DOPitch(source, 2.0f, 1.0f); }, [&] { return source->pitch(); }, 1, 2},
        {"mixer parameter", [&] { return Tweens::DOSetFloat(mixer, "Volume", 0.0f, 1.0f); },
         [&] {
             // Zero is also the end value of this case, so a failed read would pass the last
             // check; the check of -10 at half time is the one that would catch it.
             float value = 0.0f;
             mixer->GetFloat("Volume", value);
             return value;
         },
         -20, 0},
    };
    for (const auto& c : cases)
    {
        auto tween = c.make();
        tween->SetEase(Ease::Linear);
        Seconds(0.5f);
        // The mean is right for a linear ease alone. For the mixer it is (-20 + 0) / 2 = -10, for
        // the slider (0 + 10) / 2 = 5.
        EXPECT_NEAR(c.read(), (c.start + c.end) / 2.0f, 1e-3f) << c.name;
        Seconds(0.5f);
        // Compared exactly, unlike the half-way value: the last frame must write the end value
        // itself, not something that rounding left close to it.
        EXPECT_EQ(c.read(), c.end) << c.name;
        EXPECT_FALSE(tween->IsActive()) << c.name;
    }
}

// Two tweens drive one position at the same time. Each must write its own axis and take the others
// as they are; writing back a whole vector remembered from the start would undo the other tween's
// progress.
TEST_F(ShortcutTweenTest, MovesOfOneAxisLeaveTheOthersAndSnappingWritesWholeNumbers)
{
    auto transform = Make("Mover")->transform();
    transform->SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
    Tweens::DOLocalMoveX(transform, 11.0f, 1.0f)->SetEase(Ease::Linear);
    // The last argument turns snapping on. The object has no parent, so this world move and the
    // local move above work in the same coordinates.
    auto alsoY = Tweens::DOMoveY(transform, 2.5f, 1.0f, true);
    alsoY->SetEase(Ease::Linear);
    Seconds(0.25f);
    // A quarter of the way from 1 to 11: 1 + 10 * 0.25 = 3.5. This tween does not snap, so the
    // fraction stays.
    EXPECT_NEAR(transform->localPosition().x, 3.5f, 1e-4f);
    EXPECT_EQ(transform->localPosition().y, 2.0f); // 2.125 snapped
    EXPECT_EQ(transform->localPosition().z, 3.0f);
    Seconds(0.75f);
    ExpectNear(transform->localPosition(), Vector3(11.0f, 2.0f, 3.0f)); // 2.5 snapped to even
}

TEST_F(ShortcutTweenTest, RectShortcutsReachTheirEnds)
{
    auto rect = Make("Panel")->AddComponent<RectTransform>();
    // The returned handles are not kept: a tween plays on without its caller holding it. No ease
    // is set because only the ends are checked.
    Tweens::DOAnchorPosX(rect, 40.0f, 1.0f);
    Tweens::DOAnchorPosY(rect, -20.0f, 1.0f);
    Tweens::DOAnchorMin(rect, Vector2(0.0f, 0.0f), 1.0f);
    Tweens::DOAnchorMax(rect, Vector2(1.0f, 1.0f), 1.0f);
    Tweens::DOPivotX(rect, 0.0f, 1.0f);
    Tweens::DOSizeDelta(rect, Vector2(10.0f, 30.0f), 1.0f);
    Seconds(1.0f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(40.0f, -20.0f));
    EXPECT_EQ(rect->anchorMin(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->anchorMax(), Vector2(1.0f, 1.0f));
    // Only x was driven; y keeps the 0.5 the pivot had from the start.
    EXPECT_EQ(rect->pivot(), Vector2(0.0f, 0.5f));
    EXPECT_EQ(rect->sizeDelta(), Vector2(10.0f, 30.0f));
    // All six tweens have ended and left the manager, so the count of two further down comes from
    // the new ones alone.
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 0);

    Tweens::DOAnchorPos(rect, Vector2(0.0f, 0.0f), 1.0f);
    Tweens::DOPivot(rect, Vector2(1.0f, 1.0f), 1.0f);
    // Nothing here calls SetTarget: the shortcuts themselves register the rect as the target,
    // which is what lets tweens be looked up, or killed, by object.
    EXPECT_EQ(TweenManager::TweensOf(rect.get()).size(), 2u);
    Seconds(1.0f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->pivot(), Vector2(1.0f, 1.0f));
}

TEST_F(ShortcutTweenTest, JumpsHopToTheirEnd)
{
    auto transform = Make("Jumper")->transform();
    // Two hops of height 2 share the one second, so each lasts half a second while x runs evenly
    // from 0 to 4. At 0.25 s that gives x = 1 at the top of a hop, at 0.5 s x = 2 back on the
    // ground.
    auto jump = Tweens::DOJump(transform, Vector3(4.0f, 0.0f, 0.0f), 2.0f, 2, 1.0f);
    jump->SetEase(Ease::Linear);
    Seconds(0.25f); // the top of the first hop
    ExpectNear(transform->position(), Vector3(1.0f, 2.0f, 0.0f));
    Seconds(0.25f); // between hops
    ExpectNear(transform->position(), Vector3(2.0f, 0.0f, 0.0f));
    Seconds(0.5f);
    EXPECT_EQ(transform->position(), Vector3(4.0f, 0.0f, 0.0f));

    auto rect = Make("Panel")->AddComponent<RectTransform>();
    Tweens::DOJumpAnchorPos(rect, Vector2(10.0f, 10.0f), 5.0f, 1, 1.0f)->SetEase(Ease::Linear);
    Seconds(0.5f);
    // The end is also at y = 10, but here the sum is 5 for half the climb plus 5 for the top of
    // the single hop.
    EXPECT_NEAR(rect->anchoredPosition().y, 10.0f, 1e-3f); // half way up plus the whole hop
    Seconds(0.5f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10.0f, 10.0f));
}

// The four modes differ in how they read the same kind of angles: as a target reached the short
// way, as a target with its full turns kept, or as an amount to add to the present rotation.
TEST_F(ShortcutTweenTest, RotateModes)
{
    struct Case
    {
        RotateMode mode;
        Vector3 angles;
        // Both expected angles are given in the range from 0 to 360, as the transform reports
        // them.
        float halfWayZ;
        float endZ;
    };
    // Fast goes from 0 to 270 as -90, so half way is -45, read as 315. Beyond 360, half of -990 is
    // -495, which plus two turns is 225, and -990 plus three turns is 90. The adding modes start
    // at 30: 30 + 45 = 75, then 30 + 90 = 120.
    const Case cases[] = {
        {RotateMode::Fast, {0.0f, 0.0f, 270.0f}, 315.0f, 270.0f},          // the short way round
        {RotateMode::FastBeyond360, {0.0f, 0.0f, -990.0f}, 225.0f, 90.0f}, // nearly three turns back
        {RotateMode::LocalAxisAdd, {0.0f, 0.0f, 90.0f}, 75.0f, 120.0f},
        {RotateMode::WorldAxisAdd, {0.0f, 0.0f, 90.0f}, 75.0f, 120.0f},
    };
    for (const Case& c : cases)
    {
        // A new object for each case, so that no rotation carries over from the one before.
        auto transform = Make("Wheel")->transform();
        // The adding modes start at 30 rather than 0, since from 0 an added 90 and a target of 90
        // would end at the same angle.
        transform->SetLocalEulerAngles(
            Vector3(0.0f, 0.0f, c.mode == RotateMode::FastBeyond360 || c.mode == RotateMode::Fast ? 0.0f : 30.0f));
        Tweens::DOLocalRotate(transform, c.angles, 1.0f, c.mode)->SetEase(Ease::Linear);
        Seconds(0.5f);
        EXPECT_NEAR(transform->localEulerAngles().z, c.halfWayZ, 1e-2f) << static_cast<int>(c.mode);
        Seconds(0.5f);
        EXPECT_NEAR(transform->localEulerAngles().z, c.endZ, 1e-2f) << static_cast<int>(c.mode);
    }
}

TEST_F(ShortcutTweenTest, RotationToAQuaternionAndLookAtWithAnAxisConstraint)
{
    auto transform = Make("Turret")->transform();
    Tweens::DORotateQuaternion(transform, Quaternion::Euler(0.0f, 90.0f, 0.0f), 1.0f);
    Seconds(1.0f);
    EXPECT_NEAR(transform->eulerAngles().y, 90.0f, 1e-3f);

    // Replaces the turn of 90 about y left by the first half; otherwise the look-at would begin at
    // the very angle it should reach. The 10 about x is there to show that the constraint leaves
    // it alone.
    transform->SetRotation(Quaternion::Euler(10.0f, 0.0f, 0.0f));
    // The point up and to the right: only the turn about y is taken.
    Tweens::DOLookAt(transform, Vector3(5.0f, 5.0f, 0.0f), 1.0f, AxisConstraint::Y);
    Seconds(1.0f);
    // Seen from the origin, the point lies along +x once its height is ignored, which is a turn of
    // 90 from +z. A look-at without the constraint would also tilt up towards it and lose the 10.
    ExpectNear(transform->eulerAngles(), Vector3(10.0f, 90.0f, 0.0f), 1e-2f);
}

TEST_F(ShortcutTweenTest, PunchesEndWhereTheyStartedAndElasticityLimitsTheSwingBack)
{
    auto transform = Make("Button")->transform();
    transform->SetLocalPosition(Vector3(1.0f, 1.0f, 0.0f));
    // The final 0 is the elasticity: the punch goes out towards y = 1 + 2 = 3 and comes back,
    // without swinging below the start at 1.
    Tweens::DOPunchPosition(transform, Vector3(0.0f, 2.0f, 0.0f), 1.0f, 10, 0.0f)->SetEase(Ease::Linear);
    float lowest = 1.0f;
    float highest = 1.0f;
    // Stepped frame by frame because the extremes lie inside the punch. The 64 steps are its whole
    // second, so the check after the loop sees the final position.
    for (int i = 0; i < 64; ++i)
    {
        Step();
        lowest = std::min(lowest, transform->localPosition().y);
        highest = std::max(highest, transform->localPosition().y);
    }
    EXPECT_EQ(transform->localPosition(), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_GE(lowest, 1.0f); // no swing back past the start
    // More than half of the punch must be reached; without this, a tween that never moved the
    // object would pass the other checks.
    EXPECT_GT(highest, 2.0f);
    EXPECT_LE(highest, 3.0f);

    // Scale and rotation are different properties of one transform, so these two can run together
    // without disturbing each other.
    Tweens::DOPunchScale(transform, Vector3(1.0f, 1.0f, 1.0f), 0.5f);
    Tweens::DOPunchRotation(transform, Vector3(0.0f, 0.0f, 30.0f), 0.5f);
    Seconds(0.5f);
    ExpectNear(transform->localScale(), Vector3::one());
    EXPECT_NEAR(transform->localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(ShortcutTweenTest, ShakesStayWithinTheirStrengthFadeOutAndEndWhereTheyStarted)
{
    // A fixed seed gives the same offsets on each run, so the comparison of early and late swings
    // cannot pass one time and fail the next.
    Random::InitState(7);
    auto transform = Make("Camera")->transform();
    // The strength is given per axis: up to 2 in x, up to 1 in y and none in z, which therefore
    // has to stay exactly 0.
    Tweens::DOShakePosition(transform, 1.0f, Vector3(2.0f, 1.0f, 0.0f), 10, 90.0f)->SetEase(Ease::Linear);
    float earlyLargest = 0.0f;
    float lateLargest = 0.0f;
    for (int i = 0; i < 64; ++i)
    {
        Step();
        // The object starts at the origin, so its position is the offset of the shake itself.
        Vector3 offset = transform->localPosition();
        EXPECT_LE(std::abs(offset.x), 2.0f + 1e-4f);
        EXPECT_LE(std::abs(offset.y), 1.0f + 1e-4f);
        EXPECT_EQ(offset.z, 0.0f);
        // The first and the last quarter of the shake.
        if (i < 16)
            earlyLargest = std::max(earlyLargest, offset.magnitude());
        else if (i >= 48)
            lateLargest = std::max(lateLargest, offset.magnitude());
    }
    EXPECT_EQ(transform->localPosition(), Vector3::zero());
    EXPECT_LT(lateLargest, earlyLargest);

    auto rect = Make("Panel")->AddComponent<RectTransform>();
    Tweens::DOShakeAnchorPos(rect, 0.5f, 10.0f, 5, 90.0f, true);
    // Ten frames are about 0.16 s of the 0.5 s, well inside the shake. The final argument above
    // asks for snapping, so x must equal its own rounded value here.
    Step(10);
    EXPECT_EQ(rect->anchoredPosition().x, std::nearbyint(rect->anchoredPosition().x));
    Seconds(0.5f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0.0f, 0.0f));

    // The same seed shakes the same way.
    auto path = [&](int seed) {
        // Seeded on each call; otherwise the second shake would carry on with the random numbers
        // the first one left.
        Random::InitState(seed);
        auto shaken = Make("Again")->transform();
        Tweens::DOShakeScale(shaken, 1.0f, 1.0f);
        Step(8);
        // Read after 8 of 64 frames. At the end the scale would be back at its start for any seed,
        // and the comparison would show nothing.
        return shaken->localScale();
    };
    EXPECT_EQ(path(3), path(3));
}

TEST_F(ShortcutTweenTest, BlendableMovesAddUpWithEachOtherAndWithOtherCode)
{
    auto transform = Make("Chunk")->transform();
    // The two moves differ in length and ease on purpose. OutBack runs past its target and
    // returns, so the amounts it adds must cancel out again to leave exactly 2 in y.
    Tweens::DOBlendableLocalMoveBy(transform, Vector3(4.0f, 0.0f, 0.0f), 1.0f)->SetEase(Ease::Linear);
    Tweens::DOBlendableLocalMoveBy(transform, Vector3(0.0f, 2.0f, 0.0f), 0.5f)->SetEase(Ease::OutBack);
    Seconds(0.5f);
    // Stands for other code that moves the object between frames. A blendable tween adds its
    // change since the last frame to the current value, so the 7 survives; a tween writing
    // absolute positions would wipe it out.
    transform->SetLocalPosition(transform->localPosition() + Vector3(0.0f, 0.0f, 7.0f));
    Seconds(0.5f);
    ExpectNear(transform->localPosition(), Vector3(4.0f, 2.0f, 7.0f));

    Tweens::DOBlendableScaleBy(transform, Vector3(1.0f, 1.0f, 1.0f), 0.5f);
    // Two equal turns at once must add up: 45 + 45 = 90. Two plain rotations to 45 would end at
    // 45.
    Tweens::DOBlendableRotateBy(transform, Vector3(0.0f, 0.0f, 45.0f), 0.5f);
    Tweens::DOBlendableRotateBy(transform, Vector3(0.0f, 0.0f, 45.0f), 0.5f);
    Seconds(0.5f);
    ExpectNear(transform->localScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_NEAR(transform->eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(ShortcutTweenTest, BlendableColourAndPlainColour)
{
    auto image = Make("Icon")->AddComponent<Image>();
    // Starting from opaque black, red and blue must both arrive in full. With two plain colour
    // tweens the one writing last would win and the other channel would be lost.
    image->SetColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    Tweens::DOBlendableColor(image, Color(1.0f, 0.0f, 0.0f, 1.0f), 1.0f)->SetEase(Ease::Linear);
    Tweens::DOBlendableColor(image, Color(0.0f, 0.0f, 1.0f, 1.0f), 1.0f)->SetEase(Ease::Linear);
    Seconds(1.0f);
    EXPECT_NEAR(image->color().r, 1.0f, 1e-4f);
    EXPECT_NEAR(image->color().b, 1.0f, 1e-4f);
    // Both targets carry the alpha the image already has, so it must stay at 1 and not grow with
    // each tween.
    EXPECT_NEAR(image->color().a, 1.0f, 1e-4f);

    Tweens::DOColor(image, Color::green(), 1.0f);
    Seconds(1.0f);
    EXPECT_EQ(image->color(), Color::green());
}

TEST_F(ShortcutTweenTest, RendererColourPairsWidthsAndTextureOffsets)
{
    auto sprite = Make("Sprite")->AddComponent<SpriteRenderer>();
    sprite->SetColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    Tweens::DOBlendableColor(sprite, Color(1.0f, 0.0f, 0.0f, 1.0f), 1.0f);
    Tweens::DOBlendableColor(sprite, Color(0.0f, 0.0f, 1.0f, 1.0f), 1.0f);
    auto light = Make("Lamp")->AddComponent<Light>();
    Tweens::DOColor(light, Color::red(), 1.0f);
    // The line takes the start pair at once, whatever it showed before.
    auto line = Make("Line")->AddComponent<LineRenderer>();
    line->SetStartColor(Color::green());
    // The first two colours are the start and end of the line at the beginning, the other two
    // those at the end of the tween.
    Tweens::DOColor(line, Color::white(), Color::black(), Color::black(), Color::white(), 1.0f)->SetEase(Ease::Linear);
    auto trail = Make("Trail")->AddComponent<TrailRenderer>();
    Tweens::DOResize(trail, 4.0f, 0.0f, 1.0f);
    auto material = MakeObject<Material>("Unlit/Texture");
    // The same id is used for the tween and for reading back, since a material keeps an offset for
    // each texture property.
    const int32_t mainTexture = Shader::PropertyToID("_MainTex");
    Tweens::DOOffset(material, Vector2(0.5f, 1.0f), mainTexture, 1.0f);

    Seconds(0.5f);
    // White to black is at 0.5 half way. Had the tween begun from the green set above, whose red
    // is 0, this would read 0.
    EXPECT_NEAR(line->startColor().r, 0.5f, 1e-3f);
    EXPECT_NEAR(line->endColor().r, 0.5f, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(sprite->color().r, 1.0f, 1e-4f);
    EXPECT_NEAR(sprite->color().b, 1.0f, 1e-4f);
    EXPECT_EQ(light->color(), Color::red());
    EXPECT_EQ(line->startColor(), Color::black());
    EXPECT_EQ(line->endColor(), Color::white());
    EXPECT_EQ(trail->startWidth(), 4.0f);
    EXPECT_EQ(trail->endWidth(), 0.0f);
    EXPECT_EQ(material->GetTextureOffset(mainTexture), Vector2(0.5f, 1.0f));
}

TEST_F(ShortcutTweenTest, AMixerParameterThatIsNotExposedIsNotWritten)
{
    auto mixer = MakeObject<AudioMixer>("Master");
    // A missing parameter is not an error for the caller: the tween is made, runs its second and
    // ends like others. The checks below show that it did not create the parameter either.
    auto tween = Tweens::DOSetFloat(mixer, "Missing", 1.0f, 1.0f);
    Seconds(1.0f);
    float value = 0.0f;
    EXPECT_FALSE(mixer->GetFloat("Missing", value));
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(ShortcutTweenTest, TypedTextWithRichTextAndScramble)
{
    auto text = Make("Label")->AddComponent<Text>();
    text->SetText("abcdef");
    // Progress counts visible letters, not characters: tags take no time. With four letters in one
    // second, a letter arrives every quarter, and what remains of the old text shows behind the
    // typed part.
    Tweens::DOText(text, "<b>XY</b>ZW", 1.0f)->SetEase(Ease::Linear);
    Seconds(0.25f);
    EXPECT_EQ(text->text(), "<b>X" + std::string("bcdef"));
    Seconds(0.25f);
    EXPECT_EQ(text->text(), "<b>XY</b>cdef"); // the closing tag arrives with the last letter before it
    Seconds(0.5f);
    EXPECT_EQ(text->text(), "<b>XY</b>ZW");

    text->SetText("abc");
    // The final false turns rich text off. At half time 1.5 of three characters are due, which
    // counts as one.
    Tweens::DOText(text, "<i>", 0.5f, false)->SetEase(Ease::Linear);
    Seconds(0.25f);
    EXPECT_EQ(text->text(), "<bc"); // without rich text a tag is three characters; the old text follows

    text->SetText("");
    // A set with a single letter makes the scramble predictable. The letter takes two bytes in
    // UTF-8, so the test also shows that text is cut and counted by letters, not bytes: half of
    // five is 2.5, so two are typed and three scrambled.
    Tweens::DOText(text, "héllo", 1.0f, true, ScrambleMode::Custom, std::string("é"))->SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_EQ(text->text(), "hééé" + std::string("é")); // "hé" typed, three scrambled from the set
    Seconds(0.5f);
    EXPECT_EQ(text->text(), "héllo");

    Tweens::DOText(text, "12345", 1.0f, true, ScrambleMode::Numerals)->SetEase(Ease::Linear);
    Seconds(0.5f);
    std::string shown = text->text();
    // An assertion that stops the test, since the next line takes a substring. Five bytes also
    // mean that no two-byte letter of the old text is left.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.substr(0, 2), "12");
    for (char c : shown)
        EXPECT_TRUE(c >= '0' && c <= '9') << shown;
}

TEST_F(ShortcutTweenTest, CameraRectsShakesAndColour)
{
    // Fixes the screen size, so that the pixel rect of 100 by 50 becomes 100/200 = 0.5 by 50/100 =
    // 0.5 in the camera's own units.
    Screen::SetResolution(200, 100);
    auto camera = Make("Main")->AddComponent<Camera>();
    Tweens::DOPixelRect(camera, Rect(0.0f, 0.0f, 100.0f, 50.0f), 1.0f);
    Tweens::DOColor(camera, Color::red(), 1.0f);
    Seconds(1.0f);
    EXPECT_EQ(camera->rect(), Rect(0.0f, 0.0f, 0.5f, 0.5f));
    EXPECT_EQ(camera->backgroundColor(), Color::red());
    Tweens::DORect(camera, Rect(0.0f, 0.0f, 1.0f, 1.0f), 0.5f);
    Tweens::DOShakePosition(camera, 0.5f, Vector3(1.0f, 1.0f, 1.0f));
    Tweens::DOShakeRotation(camera, 0.5f, Vector3(0.0f, 0.0f, 10.0f));
    // Looks in on the shake after 0.125 s to prove that it moves the camera's transform; the end
    // position alone equals the start. The half second that follows carries all three tweens past
    // their end.
    Step(8);
    EXPECT_NE(camera->transform()->localPosition(), Vector3::zero());
    Seconds(0.5f);
    EXPECT_EQ(camera->rect(), Rect(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(camera->transform()->localPosition(), Vector3::zero());
    EXPECT_NEAR(camera->transform()->localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(ShortcutTweenTest, GenericPunchShakeAndTextOverGetterAndSetter)
{
    // The tween reads and writes this local through the two lambdas, which hold references, so it
    // must live as long as the tween runs.
    Vector3 parameter;
    auto punch =
        Tweens::Punch([&] { return parameter; }, [&](Vector3 v) { parameter = v; }, Vector3(1.0f, 0.0f, 0.0f), 1.0f);
    punch->SetEase(Ease::Linear);
    Step(2);
    EXPECT_GT(parameter.x, 0.0f);
    Seconds(1.0f);
    EXPECT_EQ(parameter, Vector3::zero());
    EXPECT_FALSE(punch->IsActive());

    Vector3 shaken;
    Tweens::Shake([&] { return shaken; }, [&](Vector3 v) { shaken = v; }, 0.5f, Vector3(1.0f, 0.0f, 0.0f));
    Seconds(0.5f);
    EXPECT_EQ(shaken, Vector3::zero());

    std::string typed = "old";
    Tweens::ToText([&] { return typed; }, [&](std::string v) { typed = std::move(v); }, "new!", 1.0f)
        ->SetEase(Ease::Linear);
    Seconds(0.5f);
    // Half of the four new letters replace the first two of "old", and its third letter still
    // shows. The new text is longer than the old one, so the rest is appended.
    EXPECT_EQ(typed, "ned"); // two new letters over the old text
    Seconds(0.5f);
    EXPECT_EQ(typed, "new!");
}

TEST_F(ShortcutTweenTest, MissingObjectsAreRefusedAndDestroyedOnesStopTheirTweens)
{
    // The missing object is refused by the call itself, before any frame is played.
    EXPECT_THROW(Tweens::DOMove(nullptr, Vector3::one(), 1.0f), ArgumentNullException);
    EXPECT_THROW(Tweens::DOAnchorPos(nullptr, Vector2(), 1.0f), ArgumentNullException);
    // An empty pointer of a given type, because DOColor has overloads for several types and a bare
    // nullptr would not tell them apart.
    EXPECT_THROW(Tweens::DOColor(Ptr<Graphic>(), Color::red(), 1.0f), ArgumentNullException);
    EXPECT_THROW(Tweens::DOShakePosition(Ptr<Camera>(), 1.0f, Vector3::one()), ArgumentNullException);
    EXPECT_THROW(Tweens::DOText(nullptr, "x", 1.0f), ArgumentNullException);

    auto object = Make("Gone");
    auto move = Tweens::DOMove(object->transform(), Vector3(5.0f, 0.0f, 0.0f), 1.0f);
    auto shake = Tweens::DOShakeScale(object->transform(), 1.0f, 1.0f);
    Step(4);
    // Only 4 of 64 frames have been played, so tweens found inactive below cannot simply have
    // finished. They are given one more frame to notice that their object is gone.
    DestroyImmediate(object);
    Step(1);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(shake->IsActive());
}
