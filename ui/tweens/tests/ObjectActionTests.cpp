/*
 * Builds tweens from actions on real components, steps the fixture's frames and reads the animated
 * property back from the target. The bulk is table driven: a row pairs a target factory, a reader
 * and an action factory, and one loop checks the value before, during and after the tween. The
 * remaining tests cover refused targets, the moment at which offsets and goals are read, sprite
 * sheets, copies and values loaded from JSON. Sixty-four steps make one second and these actions
 * last one second unless told otherwise, so 65 steps carry such a tween past its end.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetLoadContext.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StrokeRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/layout/LayoutElement.h"
#include "ui/testing/UiFixture.h"
#include "ui/tweens/TweenAnimationPreset.h"
#include "ui/tweens/actions/AudioTweenActions.h"
#include "ui/tweens/actions/CameraTweenActions.h"
#include "ui/tweens/actions/RectTransformTweenActions.h"
#include "ui/tweens/actions/RenderTweenActions.h"
#include "ui/tweens/actions/RichTextTweenActions.h"
#include "ui/tweens/actions/SpriteSheetTweenActions.h"
#include "ui/tweens/actions/TransformTweenActions.h"
#include "ui/tweens/actions/UiTweenActions.h"

namespace ObjectActionTests
{

using namespace Vesk::Tweens;
using Engine::GameObject;
using Engine::MakeObject;
using Engine::Ptr;

// One row: a target made fresh, the property watched, the action, and where the property starts and ends.
struct ActionCase
{
    // Streamed into the assertions of the loop, since a failure there would otherwise not tell
    // which row it came from.
    std::string name;
    // A factory and not an object, so that a row works on a target no other row has moved.
    std::function<Ptr<Engine::Object>()> makeTarget;
    std::function<float(const Ptr<Engine::Object>&)> read;
    std::function<Ptr<ATweenObjectAction<>>()> makeAction;
    // Checked before the tween is built. Where the target factory sets nothing, this is the
    // component's own default, so a changed default fails the row here and not at its end value.
    float start;
    float end;
};

// Gives null when the target is of another kind. The readers dereference the result unchecked, so
// a row must pair its reader with a target factory that makes the matching type.
template <class T> Ptr<T> As(const Ptr<Engine::Object>& target) { return std::dynamic_pointer_cast<T>(target); }

// Puts a RectTransform on the object before C is added, for UI components and for others such as
// Camera or Light alike. The component is returned as a plain Object, the form in which
// TryGetTween takes its target.
template <class C> Ptr<Engine::Object> Component()
{
    auto object = GameObject::Create("Target");
    object->AddComponent<Engine::RectTransform>();
    return object->AddComponent<C>();
}

Ptr<Engine::Object> TransformTarget() { return GameObject::Create("Target")->transform(); }

Ptr<Engine::Object> RectTarget()
{
    auto rect = GameObject::Create("Target")->AddComponent<Engine::RectTransform>();
    // The "size delta width" row counts on this 100 as its start and shrinks it to 40.
    rect->SetSizeDelta({100, 100});
    return rect;
}

// Returns a factory that makes a new A on each call and then lets `set` fill in its fields. A has
// to be named at the call, because it can't be deduced from a lambda; naming it is also what gives
// the `auto& a` of the rows its type.
template <class A> std::function<Ptr<ATweenObjectAction<>>()> Make(std::function<void(A&)> set)
{
    return [set] {
        // Made inside the lambda, so two calls of one factory never share an action; only `set` is
        // captured, by value, and it outlives the call to Make that way.
        auto action = MakeObject<A>();
        set(*action);
        return action;
    };
}

// A line that starts thin and ends wide, to taper the other way.
Ptr<Engine::Object> LineTarget()
{
    auto line = GameObject::Create("Line")->AddComponent<Engine::LineRenderer>();
    // Both widths are set so that the two ends have opposite ways to go: with Taper the start goes
    // from 0 to 1 while the end goes from 1 to 0.
    line->SetStartWidth(0);
    line->SetEndWidth(1);
    return line;
}

// Makes a new material for each target. The texture offset row writes into the shared material
// itself, so a material used by several targets would carry the offset over from one to the next.
Ptr<Engine::Object> TexturedTarget()
{
    auto renderer = GameObject::Create("Quad")->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSharedMaterial(MakeObject<Engine::Material>("Unlit/Texture"));
    return renderer;
}

Ptr<Engine::Object> MixerTarget()
{
    auto mixer = MakeObject<Engine::AudioMixer>("Master");
    // The name has to match the one used by the reader and by the action of the "mixer parameter"
    // row, and -20 is that row's start value.
    mixer->ExposeParameter("Volume", -20);
    return mixer;
}

// Serves two rows, one reading the start width and one the end width, which together show that a
// single tween drives both ends. It has the signature of a factory already, so the rows pass it
// without Make.
Engine::Ptr<ATweenObjectAction<>> Taper()
{
    auto action = MakeObject<LineRendererWidthTweenAction>();
    action->m_StartWidth = 1;
    action->m_EndWidth = 0;
    return action;
}

// Reads the local position, where the "move" rows read the world position through `position()`.
float LocalX(const Ptr<Engine::Object>& target) { return As<Engine::Transform>(target)->localPosition().x; }

// Builds the table anew on each call. The punch and shake rows have the same start and end,
// because those actions swing out and come back; for them only the check in the middle of the
// tween shows that anything happened. The blendable rows give an amount to add, so a scale of 1
// with an end value of 1 finishes at 2.
std::vector<ActionCase> Cases()
{
    return {
        {"move", TransformTarget, [](auto& t) { return As<Engine::Transform>(t)->position().x; },
         Make<TransformMoveTweenAction>([](auto& a) { a.m_EndValue = {4, 0, 0}; }), 0, 4},
        {"move y", TransformTarget, [](auto& t) { return As<Engine::Transform>(t)->position().y; },
         Make<TransformMoveYTweenAction>([](auto& a) { a.m_EndValue = 3; }), 0, 3},
        {"local move", TransformTarget, LocalX,
         Make<TransformLocalMoveTweenAction>([](auto& a) { a.m_EndValue = {-2, 0, 0}; }), 0, -2},
        {"relative move", TransformTarget, LocalX,
         Make<TransformRelativeMoveXTweenAction>([](auto& a) { a.m_EndValue = 5; }), 0, 5},
        {"scale", TransformTarget, [](auto& t) { return As<Engine::Transform>(t)->localScale().x; },
         Make<TransformScaleXTweenAction>([](auto& a) { a.m_EndValue = 2; }), 1, 2},
        {"jump", TransformTarget, LocalX, Make<TransformJumpTweenAction>([](auto& a) {
             // The reader of this row watches x alone, so the 6 is what gets checked; the power
             // and the number of jumps are set, but nothing is asserted about the height.
             a.m_EndValue = {6, 0, 0};
             a.m_JumpPower = 1;
             a.m_NumJumps = 2;
         }),
         0, 6},
        {"rotate", TransformTarget, [](auto& t) { return As<Engine::Transform>(t)->eulerAngles().z; },
         Make<TransformRotateTweenAction>([](auto& a) { a.m_EndValue = {0, 0, 90}; }), 0, 90},
        {"blendable move", TransformTarget, LocalX,
         Make<TransformBlendableMoveByTweenAction>([](auto& a) { a.m_EndValue = {3, 0, 0}; }), 0, 3},
        {"blendable scale", TransformTarget, [](auto& t) { return As<Engine::Transform>(t)->localScale().x; },
         Make<TransformBlendableScaleByTweenAction>([](auto& a) { a.m_EndValue = {1, 0, 0}; }), 1, 2},
        {"punch position", TransformTarget, LocalX,
         Make<TransformPunchPositionTweenAction>([](auto& a) { a.m_Punch = {2, 0, 0}; }), 0, 0},
        {"punch scale", TransformTarget, [](auto& t) { return As<Engine::Transform>(t)->localScale().x; },
         Make<TransformPunchScaleTweenAction>([](auto& a) { a.m_Punch = {1, 0, 0}; }), 1, 1},
        {"shake position", TransformTarget, LocalX, Make<TransformShakePositionTweenAction>([](auto&) {}), 0, 0},
        {"anchored position", RectTarget, [](auto& t) { return As<Engine::RectTransform>(t)->anchoredPosition().x; },
         [] {
             auto action = MakeObject<RectTransformAnchorPosXTweenAction>();
             // Written out as a lambda with an explicit conversion to the base pointer, which does
             // by hand what Make does for the other rows.
             action->m_EndXValue = 50;
             return Ptr<ATweenObjectAction<>>(action);
         },
         0, 50},
        {"size delta width", RectTarget, [](auto& t) { return As<Engine::RectTransform>(t)->sizeDelta().x; },
         Make<RectTransformSizeDeltaWidthTweenAction>([](auto& a) { a.m_EndValue = 40; }), 100, 40},
        {"camera field of view", Component<Engine::Camera>,
         [](auto& t) { return As<Engine::Camera>(t)->fieldOfView(); },
         Make<CameraFieldOfViewTweenAction>([](auto& a) { a.m_EndValue = 30; }), 60, 30},
        {"image fade", Component<Engine::Image>, [](auto& t) { return As<Engine::Image>(t)->color().a; },
         Make<ImageFadeTweenAction>([](auto& a) { a.m_EndValue = 0; }), 1, 0},
        {"image fill", Component<Engine::Image>, [](auto& t) { return As<Engine::Image>(t)->fillAmount(); },
         Make<ImageFillAmountTweenAction>([](auto& a) { a.m_EndValue = 0.25f; }), 1, 0.25f},
        {"canvas group fade", Component<Engine::CanvasGroup>,
         [](auto& t) { return As<Engine::CanvasGroup>(t)->alpha(); },
         Make<CanvasGroupFadeTweenAction>([](auto& a) { a.m_EndValue = 0; }), 1, 0},
        {"preferred size", Component<Engine::LayoutElement>,
         [](auto& t) { return As<Engine::LayoutElement>(t)->preferredWidth(); },
         Make<LayoutElementPreferredSizeTweenAction>([](auto& a) { a.m_EndValue = {19, 0}; }), -1, 19},
        {"slider", Component<Engine::Slider>, [](auto& t) { return As<Engine::Slider>(t)->value(); },
         Make<SliderValueTweenAction>([](auto& a) { a.m_EndValue = 1; }), 0, 1},
        {"rich text visible characters", Component<Engine::RichTextLabel>,
         [](auto& t) { return static_cast<float>(As<Engine::RichTextLabel>(t)->maxVisibleCharacters()); },
         [] {
             auto action = MakeObject<RichTextMaxVisibleCharactersTweenAction>();
             // Counts down from the label's default of 99999 to 0. The reader turns the count into
             // a float, which is exact here, since a float holds whole numbers up to 16777216
             // without rounding.
             action->m_EndCharacterCount = 0;
             return Ptr<ATweenObjectAction<>>(action);
         },
         99999, 0},
        {"sprite renderer fade", Component<Engine::SpriteRenderer>,
         [](auto& t) { return As<Engine::SpriteRenderer>(t)->color().a; },
         Make<SpriteRendererFadeTweenAction>([](auto& a) { a.m_EndValue = 0; }), 1, 0},
        {"sprite renderer blendable colour", Component<Engine::SpriteRenderer>,
         [](auto& t) { return As<Engine::SpriteRenderer>(t)->color().g; },
         Make<SpriteRendererBlendableColorTweenAction>([](auto& a) { a.m_EndColor = Engine::Color::red(); }), 1, 0},
        {"light colour", Component<Engine::Light>, [](auto& t) { return As<Engine::Light>(t)->color().b; },
         Make<LightColorTweenAction>([](auto& a) { a.m_EndColor = Engine::Color::red(); }), 1, 0},
        {"light intensity", Component<Engine::Light>, [](auto& t) { return As<Engine::Light>(t)->intensity(); },
         Make<LightIntensityTweenAction>([](auto& a) { a.m_EndValue = 4; }), 1, 4},
        {"light shadow strength", Component<Engine::Light>,
         [](auto& t) { return As<Engine::Light>(t)->shadowStrength(); },
         Make<LightShadowStrengthTweenAction>([](auto& a) { a.m_EndValue = 0; }), 1, 0},
        {"line start width", LineTarget, [](auto& t) { return As<Engine::LineRenderer>(t)->startWidth(); }, Taper, 0,
         1},
        {"line end width (at the same time)", LineTarget,
         [](auto& t) { return As<Engine::LineRenderer>(t)->endWidth(); }, Taper, 1, 0},
        {"line colour pair", Component<Engine::LineRenderer>,
         [](auto& t) { return As<Engine::LineRenderer>(t)->endColor().g; },
         Make<LineRendererColorTweenAction>([](auto& a) { a.m_EndColorB = Engine::Color::red(); }), 1, 0},
        {"trail resize", Component<Engine::TrailRenderer>,
         [](auto& t) { return As<Engine::TrailRenderer>(t)->endWidth(); },
         Make<TrailRendererResizeTweenAction>([](auto& a) { a.m_ToEndWidth = 3; }), 1, 3},
        {"trail time", Component<Engine::TrailRenderer>, [](auto& t) { return As<Engine::TrailRenderer>(t)->time(); },
         Make<TrailRendererTimeTweenAction>([](auto& a) { a.m_EndValue = 0; }), 5, 0},
        {"shared texture offset", TexturedTarget,
         [](auto& t) { return As<Engine::Renderer>(t)->sharedMaterial()->GetTextureOffset("_MainTex").x; },
         Make<RendererTextureOffsetTweenAction>([](auto& a) {
             a.m_EndValue = {0.5f, 0};
             // The reader looks at `sharedMaterial()`, so the action has to write there too; an
             // offset set on a material of the renderer's own would not show up in this row.
             a.m_UseSharedMaterial = true;
         }),
         0, 0.5f},
        {"audio fade", Component<Engine::AudioSource>, [](auto& t) { return As<Engine::AudioSource>(t)->volume(); },
         Make<AudioSourceFadeTweenAction>([](auto& a) { a.m_EndValue = 0; }), 1, 0},
        {"audio pitch", Component<Engine::AudioSource>, [](auto& t) { return As<Engine::AudioSource>(t)->pitch(); },
         Make<AudioSourcePitchTweenAction>([](auto& a) { a.m_EndValue = 2; }), 1, 2},
        {"mixer parameter", MixerTarget,
         [](auto& t) {
             // If GetFloat left this untouched, the reader would return 0, which is also the row's
             // end value. The check of the start value, -20, is what tells such a miss from a real
             // result.
             float value = 0;
             As<Engine::AudioMixer>(t)->GetFloat("Volume", value);
             return value;
         },
         Make<AudioMixerSetFloatTweenAction>([](auto& a) {
             a.m_Name = "Volume";
             a.m_Value = 0;
         }),
         -20, 0},
    };
}

// Adds nothing to UiFixture, which supplies `Step`, `log()`, `database` and `Write`; the class
// gives the tests below their suite name.
class ObjectActionTest : public Vesk::UI::Testing::UiFixture
{
};

// Runs the whole table through one sequence of checks: start value, tween built, value moved, end
// value reached, tween finished.
TEST_F(ObjectActionTest, EachActionTakesItsPropertyFromStartToEndOverTheDuration)
{
    for (const ActionCase& test : Cases())
    {
        auto target = test.makeTarget();
        auto action = test.makeAction();
        // A failed ASSERT leaves the test function, so the rows after it don't run; a failed
        // EXPECT further down reports its row and lets the loop go on.
        ASSERT_NEAR(test.read(target), test.start, 1e-3f) << test.name;

        // Declared inside the loop, so it is null at the start of each row and the check for null
        // below can't be satisfied by the tween of the row before.
        Ptr<Engine::Tween> tween;
        ASSERT_TRUE(action->TryGetTween(target, tween)) << test.name;
        ASSERT_NE(tween, nullptr) << test.name;
        // 20 of 64 steps, or 0.3125 of the one second. The value needs only to have left its start
        // by then, so the check holds whatever the ease of the action.
        Step(20);
        const float halfway = test.read(target);
        EXPECT_GT(std::abs(halfway - test.start), 1e-4f) << test.name; // on its way (or out, for punches)
        // Brings the total to 65 steps, one more than the second needs, so the tween has not only
        // reached its end value but has also been completed and deactivated.
        Step(45);
        EXPECT_NEAR(test.read(target), test.end, 1e-3f) << test.name;
        EXPECT_FALSE(tween->IsActive()) << test.name;
    }
}

// Uses one action throughout and builds tweens from it with different settings, which also shows
// that building doesn't alter the action.
TEST_F(ObjectActionTest, AnActionRefusesATargetOfAnotherKindAndAZeroDurationGetsItsDelayButNoEase)
{
    auto action = MakeObject<TransformLocalMoveXTweenAction>();
    Ptr<Engine::Tween> tween;
    // A GameObject is not its transform: the action doesn't look the component up, but returns
    // false and leaves `tween` null.
    EXPECT_FALSE(action->TryGetTween(GameObject::Create("NotATransform"), tween));
    EXPECT_EQ(tween, nullptr);
    EXPECT_FALSE(action->IsValidFor(std::type_index(typeid(Engine::Camera))));
    // A RectTransform passes for an action on Transform, so the check accepts more than the exact
    // type.
    EXPECT_TRUE(action->IsValidFor(std::type_index(typeid(Engine::RectTransform))));

    action->SetEase(EaseBundle(Engine::Ease::OutQuad));
    action->SetDelay(0.5f);
    // With no duration there is nothing to ease, so the tween keeps Unset although the action
    // holds OutQuad. The delay of 0.5 still applies.
    action->SetDuration(0.0f);
    ASSERT_TRUE(action->TryGetTween(TransformTarget(), tween));
    EXPECT_EQ(tween->GetEase(), Engine::Ease::Unset);
    EXPECT_EQ(tween->Delay(), 0.5f);

    // The ease was left out of the tween and not removed from the action: with a duration of 1 the
    // next tween gets OutQuad again.
    action->SetDuration(1.0f);
    ASSERT_TRUE(action->TryGetTween(TransformTarget(), tween));
    EXPECT_EQ(tween->GetEase(), Engine::Ease::OutQuad);
    // The label is the type name without its TweenAction ending, split into words at the capitals.
    EXPECT_EQ(action->ToString(), "Transform Local Move X");
}

// Builds two tweens from one action at different positions, to show that the offset is added to
// the position at each build and isn't fixed by the first one.
TEST_F(ObjectActionTest, ARelativeMoveTakesItsOffsetFromWhereTheTargetIsWhenBuilt)
{
    auto target = As<Engine::Transform>(TransformTarget());
    auto action = MakeObject<TransformRelativeMoveXTweenAction>();
    action->m_EndValue = 2;
    Ptr<Engine::Tween> tween;
    // Built at x = 0, so this tween would end at 2. No step follows, so it never gets to move the
    // target.
    action->TryGetTween(target, tween);
    target->SetLocalPosition({10, 0, 0});
    action->TryGetTween(target, tween);
    // Killing with completion jumps to the end value without stepping: 10 + 2 = 12. An offset
    // taken at the first build would give 2.
    tween->Kill(true);
    EXPECT_FLOAT_EQ(target->position().x, 12.0f);
}

// TryGetTween returns true here with a null tween: true says that the target was accepted, not
// that there is something to play. Callers have to check the tween as well.
TEST_F(ObjectActionTest, TransformTargetTypeWithoutATargetBuildsNothingAndIsLogged)
{
    auto action = MakeObject<TransformMoveTweenAction>();
    action->m_TargetType = PositionTargetType::Transform;
    Ptr<Engine::Tween> tween;
    EXPECT_TRUE(action->TryGetTween(TransformTarget(), tween));
    EXPECT_EQ(tween, nullptr);
    EXPECT_TRUE(
        log().ContainsFragment("[TransformMoveTweenAction] The target type is Transform, but no target is set"));

    auto goal = As<Engine::Transform>(TransformTarget());
    // With a goal set, the end value comes from its position, and `m_EndValue`, still unset, plays
    // no part.
    goal->SetPosition({7, 0, 0});
    action->m_Target = goal;
    auto target = As<Engine::Transform>(TransformTarget());
    ASSERT_TRUE(action->TryGetTween(target, tween));
    tween->Kill(true);
    EXPECT_FLOAT_EQ(target->position().x, 7.0f);
}

// Checks the two plain sprite sheet actions first, then the tweener that drives an Image and a
// SpriteRenderer together from one sheet definition.
TEST_F(ObjectActionTest, SpriteSheetActionsStepThroughTheSheet)
{
    std::vector<Ptr<Engine::Sprite>> sprites;
    for (int i = 0; i < 3; ++i)
        sprites.push_back(MakeObject<Engine::Sprite>(nullptr, Engine::Rect(0, 0, 1, 1)));
    auto image = As<Engine::Image>(Component<Engine::Image>());
    auto imageAction = MakeObject<ImageSpriteSheetTweenAction>();
    imageAction->m_Sprites = sprites;
    Ptr<Engine::Tween> tween;
    ASSERT_TRUE(imageAction->TryGetTween(image, tween));
    // One step is enough to put the first sprite on the image; the 64 that follow pass the end of
    // the second, where the last of the three stays.
    Step(1);
    EXPECT_EQ(image->sprite(), sprites[0]);
    Step(64);
    EXPECT_EQ(image->sprite(), sprites[2]);

    auto renderer = GameObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
    auto rendererAction = MakeObject<SpriteRendererSpriteSheetTweenAction>();
    rendererAction->m_Sprites = sprites;
    ASSERT_TRUE(rendererAction->TryGetTween(renderer, tween));
    Step(65);
    EXPECT_EQ(renderer->sprite(), sprites[2]);

    // Sits on the image's object, while the renderer belongs to another one; both are handed over
    // explicitly.
    auto tweener = image->gameObject()->AddComponent<SpriteSheetTweener>();
    tweener->Image = image;
    tweener->SpriteRenderer = renderer;
    auto sheetAction = MakeObject<SpriteSheetTweenActions>();
    // True again with a null tween, as for a move without its goal: the tweener is a fitting
    // target, but has nothing to show yet.
    EXPECT_TRUE(sheetAction->TryGetTween(tweener, tween));
    EXPECT_EQ(tween, nullptr); // no sheet, no tween

    auto sheet = MakeObject<Vesk::DataStructures::SpriteSheets::SpriteSheetDefinition>();
    sheet->SetSprites(sprites);
    tweener->SetSpriteSheetDefinition(sheet);
    // A negative index wraps around the sheet: with three sprites, -2 becomes -2 + 3 = 1. The
    // renderer was left at the last sprite above, so finding sprite 1 on it proves that setting
    // the index shows the sprite at once, without a tween.
    tweener->SetSpriteIndex(-2);
    EXPECT_EQ(tweener->SpriteIndex(), 1);
    EXPECT_EQ(renderer->sprite(), sprites[1]);
    ASSERT_TRUE(sheetAction->TryGetTween(tweener, tween));
    // Completion takes the index to the last sprite, 3 - 1 = 2.
    tween->Kill(true);
    EXPECT_EQ(tweener->SpriteIndex(), 2);
    EXPECT_EQ(image->sprite(), sprites[2]);
}

TEST_F(ObjectActionTest, ACopyIsDeepAndAuthoredActionsLoad)
{
    auto action = MakeObject<TransformShakePositionTweenAction>();
    // GetCopy hands back a less specific pointer, so it is cast to reach the fields of the shake
    // action.
    auto copy = std::dynamic_pointer_cast<TransformShakePositionTweenAction>(action->GetCopy());
    copy->m_Vibrato = 3;
    copy->SetDuration(4.0f);
    // The changes made to the copy must not reach the original, which keeps its defaults of 10 and
    // 1 second; the strength of 3 shows that the copy took over values it wasn't given.
    EXPECT_EQ(action->m_Vibrato, 10);
    EXPECT_EQ(action->Duration(), 1.0f);
    EXPECT_EQ(copy->m_Strength.x, 3.0f);

    // Neither inner segment names a target, and `_Duration` is left out of both actions, so they
    // fall back to one second.
    Write("Actions.json", R"({"$type": "Vesk.Tweens.TweenAnimationPreset", "_Sequence": {"_Segments": [
        {"$type": "Vesk.Tweens.SequenceTweenSegment", "_Sequence": [
            {"$type": "Vesk.Tweens.ObjectReferenceTweenSegment", "_InvalidAction": 1,
             "_ObjectAction": {"$type": "Vesk.Tweens.CameraColorTweenAction", "_Delay": 0.25,
                               "_EndColor": {"r": 1, "g": 0, "b": 0, "a": 1}}},
            {"$type": "Vesk.Tweens.ObjectReferenceTweenSegment", "_InvalidAction": 1,
             "_ObjectAction": {"$type": "Vesk.Tweens.TransformRotateQuaternionTweenAction",
                               "_EndValue": {"x": 0, "y": 0, "z": 0, "w": 1}}}]}]}})");
    database->LoadAll();
    ASSERT_TRUE(database->FailedFiles().empty());
    auto preset = database->Get<TweenAnimationPreset>("Actions");
    auto sequence = preset->CreateSequence();
    // The first action counts 0.25 + 1 and the second 0 + 1, one after the other: 1.25 + 1 = 2.25.
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.25f); // both unbound: intervals of delay plus duration
}

// Reads authored fields over a bundle that already holds an ease, and checks that a number outside
// the enum is reported and changes nothing.
TEST_F(ObjectActionTest, AnAuthoredEaseOutsideTheKnownOnesIsRefusedAndTheOldOneKept)
{
    struct Case
    {
        const char* fields;
        EaseType type;
        Engine::Ease ease;
        const char* error; // empty: none
    };
    // 35 is the highest ease accepted and 36 the first one refused, so the rows sit on either side
    // of the limit. The first row also shows that both fields are read when both are present.
    const Case cases[] = {
        {R"({"_EaseType": 1, "_Ease": 35})", EaseType::Curve, Engine::Ease::InOutFlash, ""},
        {R"({"_Ease": 36})", EaseType::Ease, Engine::Ease::OutQuad, "'_Ease' is 36, which is no Ease (0 to 35)"},
        {R"({"_EaseType": 2})", EaseType::Ease, Engine::Ease::OutQuad, "'_EaseType' is 2, which is no EaseType"},
    };
    for (const auto& c : cases)
    {
        // Without this, an error from an earlier row would fail a row that expects none, or
        // satisfy one that expects the same text.
        log().Clear();
        Engine::AssetLoadContext context(*database, database->Types(), "Eased.json", nullptr);
        // Starts from OutQuad in each row, so that a refused number can be recognised by OutQuad
        // still being there.
        EaseBundle ease(Engine::Ease::OutQuad);
        ease.ReadFields(Engine::Json::parse(c.fields), context);
        EXPECT_EQ(ease.GetEaseType(), c.type) << c.fields;
        EXPECT_EQ(ease.EaseFunction(), c.ease) << c.fields;
        if (*c.error != '\0')
            EXPECT_TRUE(log().ContainsFragment(c.error)) << c.fields;
        else
            EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty()) << c.fields;
    }
}

} // namespace ObjectActionTests
