/*
 * Each shortcut pairs a library tween with whatever turns its values into a visible change.
 * Punches and shakes animate an abstract parameter through closures over a blendable helper, while
 * moves and arcs run one progress tween whose helper type decides the path. The closures share
 * ownership of the helper, so it lives as long as the tween holds them; the helper itself refers
 * to its transforms weakly. The text and size tweens need no helper, since they read and write the
 * property directly.
 */
#include "utils/extensions/TweenShortcutExtensions.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tween/GenericTweens.h"
#include "platform/tween/ShortcutSupport.h"
#include "platform/ui/InputField.h"
#include "utils/extensions/TweenShortcutHelpers.h"

#include <memory>

namespace Vesk::ExtensionMethods::TweenShortcutExtensions
{

namespace
{

using Engine::Ptr;
using Engine::Transform;
using Engine::Vector3;

// The library animates a parameter of size 1 along x, and the helper scales it by the real vector.
// With a punch of (0, 2, 0), a parameter x of 0.5 stands for an offset of (0, 1, 0).
constexpr Vector3 Unit{1.0f, 0.0f, 0.0f};

// The parameter of a blendable helper, read and written by a punch or shake of the library.
std::function<Vector3()> ParamReader(const std::shared_ptr<ABlendableTweenPositionHelper>& helper)
{
    // Capturing the shared pointer by value keeps the helper alive after the shortcut function has
    // returned; a captured reference would dangle.
    return [helper] { return helper->CurrentLerpParam(); };
}

std::function<void(Vector3)> ParamWriter(const std::shared_ptr<ABlendableTweenPositionHelper>& helper)
{
    return [helper](Vector3 value) { helper->SetCurrentLerpParam(value); };
}

// `Helper` selects which property is driven, and the rest is the same for each punch. The null
// check comes first, so a missing transform fails before a helper or tween exists.
template <class Helper>
Ptr<Engine::PunchTweener<Vector3>> BlendablePunch(const Ptr<Transform>& transform, Vector3 punch, float duration,
                                                  int vibrato, float elasticity, bool resetOnComplete)
{
    Engine::Tweens::Detail::Require(transform, "transform");
    std::shared_ptr<ABlendableTweenPositionHelper> helper = std::make_shared<Helper>(transform, punch);
    auto tween = Engine::Tweens::Punch(ParamReader(helper), ParamWriter(helper), Unit, duration, vibrato, elasticity);
    tween->SetTarget(transform);
    // Writing zero makes the helper subtract whatever offset is still applied: with x left at 0.1
    // and a punch of (0, 2, 0), the object moves by (0, -0.2, 0). Movement added by other code in
    // the meantime stays.
    if (resetOnComplete)
        tween->OnComplete([helper] { helper->SetCurrentLerpParam(Vector3()); });
    return tween;
}

// A float tween of a move helper's progress from 0 to 1, linked to the moved object.
Ptr<Engine::FloatTweener> ProgressTween(const Ptr<Transform>& transform,
                                        const std::shared_ptr<MoveToTransformHelper>& helper, float duration)
{
    // The start value comes from the helper, which begins at 0. `SetCurrentPos` is virtual, so
    // this one function serves straight moves and arcs alike.
    auto tween = Engine::Tweens::To([helper] { return helper->CurrentPos(); },
                                    [helper](float value) { helper->SetCurrentPos(value); }, 1.0f, duration);
    tween->SetTarget(transform);
    return tween;
}

// Accessors for the whole vector, shared by the two size tweens below; the axis index they pass
// picks the component, 0 for x and 1 for y.
const Engine::Tweens::Detail::Property<Engine::RectTransform, Engine::Vector2> SizeDelta{
    [](Engine::RectTransform& r) { return r.sizeDelta(); },
    [](Engine::RectTransform& r, Engine::Vector2 v) { r.SetSizeDelta(v); }};

} // namespace

Ptr<Engine::PunchTweener<Vector3>> TweenBlendablePunchPosition(const Ptr<Transform>& transform, Vector3 punch,
                                                               float duration, int vibrato, float elasticity)
{
    return BlendablePunch<BlendableTweenWorldPositionHelper>(transform, punch, duration, vibrato, elasticity, true);
}

Ptr<Engine::PunchTweener<Vector3>> DOBlendablePunchLocalPosition(const Ptr<Transform>& transform, Vector3 punch,
                                                                 float duration, int vibrato, float elasticity)
{
    return BlendablePunch<BlendableTweenLocalPositionHelper>(transform, punch, duration, vibrato, elasticity, true);
}

// Passes false for the reset, so whatever parameter the tween ends on remains in the scale.
Ptr<Engine::PunchTweener<Vector3>> DOBlendablePunchScale(const Ptr<Transform>& transform, Vector3 punch, float duration,
                                                         int vibrato, float elasticity)
{
    return BlendablePunch<BlendablePunchScaleHelper>(transform, punch, duration, vibrato, elasticity, false);
}

Ptr<Engine::ShakeTweener<Vector3>> DOBlendableShakeLocalPosition(const Ptr<Transform>& transform, float duration,
                                                                 Vector3 strength, int vibrato, float randomness,
                                                                 bool fadeOut)
{
    Engine::Tweens::Detail::Require(transform, "transform");
    // The helper holds the real strength and the shake gets `Unit`. As the helper reads only x,
    // the object shakes back and forth along the line of `strength`, not freely in space.
    std::shared_ptr<ABlendableTweenPositionHelper> helper =
        std::make_shared<BlendableTweenLocalPositionHelper>(transform, strength);
    auto tween =
        Engine::Tweens::Shake(ParamReader(helper), ParamWriter(helper), duration, Unit, vibrato, randomness, fadeOut);
    tween->SetTarget(transform);
    tween->OnComplete([helper] { helper->SetCurrentLerpParam(Vector3()); });
    return tween;
}

// Only the moved transform is required. A null target is accepted by the helper, which then uses
// the zero vector as the point to reach.
Ptr<Engine::FloatTweener> DOMove(const Ptr<Transform>& transform, const Ptr<Transform>& target, float duration)
{
    Engine::Tweens::Detail::Require(transform, "transform");
    return ProgressTween(transform, std::make_shared<MoveToTransformHelper>(transform, target), duration);
}

// An empty `targetMod` is valid and gives the same path as the overload without one. Otherwise the
// modifier is called again on each step while the target is alive, so it should be cheap and free
// of side effects.
Ptr<Engine::FloatTweener> DOMove(const Ptr<Transform>& transform, const Ptr<Transform>& target, float duration,
                                 TargetModifier targetMod)
{
    Engine::Tweens::Detail::Require(transform, "transform");
    return ProgressTween(
        transform, std::make_shared<MoveToTransformOffsetHelper>(transform, target, std::move(targetMod)), duration);
}

// `forwardVector` only sets the plane of the arc, and its length does not matter because the
// helper normalises the cross product. The sign does matter: reversing it makes the arc bend the
// other way.
Ptr<Engine::FloatTweener> TweenMoveParabola(const Ptr<Transform>& transform, const Ptr<Transform>& target,
                                            Vector3 forwardVector, float amplitude, float duration, bool rotate,
                                            TargetModifier targetMod)
{
    Engine::Tweens::Detail::Require(transform, "transform");
    return ProgressTween(transform,
                         std::make_shared<MoveToTransformParabolaHelper>(transform, target, forwardVector, amplitude,
                                                                         rotate, std::move(targetMod)),
                         duration);
}

// Here the length of `normalVector` counts: a normal of (0, 2, 0) with an amplitude of 3 peaks 6
// units above the straight line.
Ptr<Engine::FloatTweener> DOMoveParabolaWithNormal(const Ptr<Transform>& transform, const Ptr<Transform>& target,
                                                   Vector3 normalVector, float amplitude, float duration, bool rotate,
                                                   TargetModifier targetMod)
{
    Engine::Tweens::Detail::Require(transform, "transform");
    return ProgressTween(transform,
                         std::make_shared<MoveToTransformParabolaWithNormalHelper>(
                             transform, target, normalVector, amplitude, rotate, std::move(targetMod)),
                         duration);
}

const Engine::CustomEase& ParabolaEase()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid for callers that store it.
    static const Engine::CustomEase ease = [](float time, float duration, float, float) {
        if (time < 0.5f)
        {
            float u = 2.0f * time / duration;
            return u * (2.0f - u);
        }
        float u = 2.0f * (time - 0.5f) / duration;
        return 1.0f - u * u;
    };
    return ease;
}

Ptr<Engine::TextTweener> DOText(const Ptr<Engine::InputField>& inputField, std::string endValue, float duration,
                                bool richTextEnabled, Engine::ScrambleMode scrambleMode,
                                std::optional<std::string> scrambleChars)
{
    Engine::Tweens::Detail::Require(inputField, "inputField");
    // The closures go through the field's own text accessors, so the tween works on the live text
    // and not on a copy kept here.
    auto tween = Engine::Tweens::ToText(
        Engine::Tweens::Detail::Reader<std::string>(inputField, [](Engine::InputField& field) { return field.text(); }),
        Engine::Tweens::Detail::Writer<std::string>(
            inputField, [](Engine::InputField& field, std::string text) { field.SetText(std::move(text)); }),
        std::move(endValue), duration, richTextEnabled, scrambleMode, std::move(scrambleChars));
    tween->SetTarget(inputField);
    return tween;
}

Ptr<Engine::FloatTweener> TweenSizeDeltaX(const Ptr<Engine::RectTransform>& rect, float endValue, float duration,
                                          bool snapping)
{
    // There is no separate check or link here: `AxisTo` receives the rectangle together with the
    // name "rect" to handle both.
    return Engine::Tweens::Detail::AxisTo(rect, "rect", SizeDelta, 0, endValue, duration, snapping);
}

Ptr<Engine::FloatTweener> TweenSizeDeltaY(const Ptr<Engine::RectTransform>& rect, float endValue, float duration,
                                          bool snapping)
{
    return Engine::Tweens::Detail::AxisTo(rect, "rect", SizeDelta, 1, endValue, duration, snapping);
}

} // namespace Vesk::ExtensionMethods::TweenShortcutExtensions
