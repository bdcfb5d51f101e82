/*
 * Drives the material that shades the screen around a tutorial's targets. FocusAt and Update
 * measure the targets through GetBoundingBox and keep the result as a goal; MoveTowardsTarget
 * glides the spotlight's rect transform towards it, and UpdateShader turns that rect and _focus
 * into material parameters. The fades are tweens that change nothing but _focus until an unfocus
 * ends, so the picture follows them through Update on an active object. Awake has to run before
 * the rest, since it resolves the template parts, picks the material and finds the canvas that
 * UpdateShader needs.
 */
#include "liveops/tutorials/TutorialSpotlightController.h"

#include <cmath>
#include <limits>

#include "data/values/ValueJson.h"
#include "liveops/tutorials/TutorialUtils.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "utils/fields/AssetValueReader.h"
#include "view/windows/CachedRenderTextures.h"

namespace Vesk::Tutorials
{

namespace
{

// The shader's parameters, looked up once for every spotlight.
struct SpotlightShaderIds
{
    int32_t CenterX = Engine::Shader::PropertyToID("_CenterX");
    int32_t CenterY = Engine::Shader::PropertyToID("_CenterY");
    int32_t ElongationX = Engine::Shader::PropertyToID("_ElongationX");
    int32_t ElongationY = Engine::Shader::PropertyToID("_ElongationY");
    int32_t Radius = Engine::Shader::PropertyToID("_Radius");
    int32_t Focus = Engine::Shader::PropertyToID("_Focus");
    // The feather setting goes to a property of a different name, so this string has to stay as
    // the shader spells it.
    int32_t Feather = Engine::Shader::PropertyToID("_Thickness");
    int32_t Color = Engine::Shader::PropertyToID("_Color");
};

const SpotlightShaderIds& SpotlightIds()
{
    // Created on the first call rather than at program start, so no property is looked up before a
    // spotlight needs one.
    static const SpotlightShaderIds ids;
    return ids;
}

// Element-wise division that leaves an axis of scale 0 at 0 rather than at infinity.
Engine::Vector3 SpotlightDivide(Engine::Vector3 value, Engine::Vector3 scale)
{
    const auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

const Engine::Ptr<Engine::Material>& TutorialSpotlightController::SpotlightMaterial() const
{
    return _UseSpotlightMaterialInstance ? _spotlightMaterialInstance : _SpotlightMaterial;
}

// Has to come before Awake, which makes the private copy and hands the material to the image. A
// later call can change what SpotlightMaterial returns while the image keeps what it was given.
void TutorialSpotlightController::SetSpotlightMaterial(Engine::Ptr<Engine::Material> material, bool useInstance)
{
    _SpotlightMaterial = std::move(material);
    _UseSpotlightMaterialInstance = useInstance;
}

void TutorialSpotlightController::SetDurations(float focus, float unfocus, float move)
{
    _FocusAnimDuration = focus;
    _UnfocusAnimDuration = unfocus;
    _MoveAnimDuration = move;
}

void TutorialSpotlightController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_UseSpotlightMaterialInstance", _UseSpotlightMaterialInstance);
    _templateReferences.Read(fields, "_SpotlightImage", _SpotlightImage, context);
    _templateReferences.Read(fields, "_SpotlightTransform", _SpotlightTransform, context);
    context.Read(fields, "_Feather", _Feather);
    context.ReadNonNegative(fields, "_FocusAnimDuration", _FocusAnimDuration);
    context.ReadNonNegative(fields, "_UnfocusAnimDuration", _UnfocusAnimDuration);
    context.ReadNonNegative(fields, "_MoveAnimDuration", _MoveAnimDuration);
    context.Read(fields, "_DefaultNonCanvasObjectSize", _DefaultNonCanvasObjectSize);
    context.Read(fields, "_IgnoreTimeScale", _IgnoreTimeScale);
    context.Read(fields, "MaxCornerRadius", _MaxCornerRadius);
    Utils::ReadAssetValue(fields, "_ShadowColor", _ShadowColor, context);
}

void TutorialSpotlightController::Awake()
{
    _templateReferences.Resolve(*this);
    // With a private copy the values UpdateShader writes stay with this spotlight; without one
    // they go into the authored material and show wherever that is used.
    if (_UseSpotlightMaterialInstance && _SpotlightMaterial != nullptr)
    {
        _spotlightMaterialInstance = Engine::MakeObject<Engine::Material>(_SpotlightMaterial);
        _spotlightMaterialInstance->SetName("SpotlightMaterialInstance");
    }
    // The image must draw with the same material UpdateShader writes to, so this waits until the
    // copy exists.
    if (_SpotlightImage != nullptr)
        _SpotlightImage->SetMaterial(SpotlightMaterial());
    // The nearest canvas may be nested in another; UpdateShader takes its scale factor from the
    // outermost one.
    if (const Engine::Ptr<Engine::Canvas> nearest = GetComponentInParent<Engine::Canvas>(true); nearest != nullptr)
        _ParentCanvas = nearest->rootCanvas();
    // Replaces the field's initial 1: FocusAt takes a focus near 0 as hidden and then places the
    // box without a glide.
    _focus = 0.0f;
    ApplySettings();
}

// Runs from Awake only, so a colour or feather set afterwards stays in its field and does not
// reach the material.
void TutorialSpotlightController::ApplySettings()
{
    if (_SpotlightImage == nullptr || _SpotlightImage->material() == nullptr)
        return;
    _SpotlightImage->material()->SetColor(SpotlightIds().Color, _ShadowColor);
    _SpotlightImage->material()->SetFloat(SpotlightIds().Feather, _Feather);
}

// Held weakly: the signals are static and outlive a spotlight whose scene went without destroying it.
void TutorialSpotlightController::Start()
{
    View::CachedRenderTextures::SignalWillRenderBlurredBackground().AddListener(Engine::Delegate<void()>::BindWeak(
        SharedAs<TutorialSpotlightController>(), &TutorialSpotlightController::OnWillRenderBlurredBackground));
    View::CachedRenderTextures::SignalBlurredBackgroundRenderingFinished().AddListener(
        Engine::Delegate<void()>::BindWeak(SharedAs<TutorialSpotlightController>(),
                                           &TutorialSpotlightController::OnBlurredBackgroundRenderingFinished));
    _listening = true;
    UpdateShader();
}

void TutorialSpotlightController::OnDestroy()
{
    // OnDestroy can come without Start having run, and then there is nothing to remove. The
    // delegates are bound anew, so they have to name the same object and methods as in Start to
    // match.
    if (_listening)
    {
        View::CachedRenderTextures::SignalWillRenderBlurredBackground().RemoveListener(
            Engine::Delegate<void()>::BindWeak(SharedAs<TutorialSpotlightController>(),
                                               &TutorialSpotlightController::OnWillRenderBlurredBackground));
        View::CachedRenderTextures::SignalBlurredBackgroundRenderingFinished().RemoveListener(
            Engine::Delegate<void()>::BindWeak(SharedAs<TutorialSpotlightController>(),
                                               &TutorialSpotlightController::OnBlurredBackgroundRenderingFinished));
        _listening = false;
    }
    Engine::TweenManager::Kill(this, true);
}

// Writes focus 0 to the material at once, because waiting for the next Update could be too late
// for the blur. _focus itself is untouched, so a running fade goes on.
void TutorialSpotlightController::OnWillRenderBlurredBackground()
{
    _isBlurredBackgroundRendering = true;
    UpdateShader();
}

// Clears only the flag; the real focus returns to the material with the next UpdateShader.
void TutorialSpotlightController::OnBlurredBackgroundRenderingFinished() { _isBlurredBackgroundRendering = false; }

// Unites the boxes of the targets, then pads the union once. Destroyed targets and UI targets
// without a root canvas are skipped; when none is left, or the spotlight has no canvas, the size
// stays at -1 by -1, which FocusAt and Update reject.
TutorialSpotlightBox
TutorialSpotlightController::GetBoundingBox(const std::vector<Engine::Weak<Engine::Component>>& targets,
                                            const DataStructures::URectOffset& padding) const
{
    TutorialSpotlightBox box;
    if (_SpotlightTransform == nullptr)
        return box;
    const Engine::Ptr<Engine::RectTransform> spotlightCanvas = TutorialUtils::RootCanvasRect(*_SpotlightTransform);
    if (spotlightCanvas == nullptr)
        return box;
    const Engine::Transform& root = *spotlightCanvas;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Reversed infinities let the first usable target set all four edges; minX still infinite
    // after the loop means that no target counted.
    float minX = kInfinity, minY = kInfinity, maxX = -kInfinity, maxY = -kInfinity;
    for (const Engine::Weak<Engine::Component>& weak : targets)
    {
        const Engine::Ptr<Engine::Component> target = weak.lock();
        if (!Engine::IsAlive(target))
            continue;
        const Engine::Ptr<Engine::Transform> transform = target->transform();
        if (transform == nullptr)
            continue;
        Engine::Vector3 position;
        Engine::Vector3 size;
        // Objects outside the UI have no pivot, so their box is centred on their position.
        Engine::Vector2 pivot(0.5f, 0.5f);
        if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(transform.get()))
        {
            const Engine::Ptr<Engine::RectTransform> ownCanvas = TutorialUtils::RootCanvasRect(*transform);
            if (ownCanvas == nullptr)
                continue;
            const Engine::Rect area = rect->rect();
            // The position is local to the target's own root canvas and is used as it stands in
            // the spotlight's, so the two canvases have to share a layout for the hole to fit.
            position = ownCanvas->InverseTransformPoint(transform->position());
            // Dividing by the canvas scale takes the world size back to canvas units. For an
            // element 200 wide, of scale 1, under an unparented canvas of scale 0.01,
            // TransformVector gives 2 and the division 200.
            size = SpotlightDivide(transform->TransformVector({area.width(), area.height(), 0.0f}),
                                   ownCanvas->localScale());
            pivot = rect->pivot();
        }
        else
        {
            Engine::Vector3 baseSize = _DefaultNonCanvasObjectSize;
            if (const auto sized = target->GetComponent<INonCanvasSpotlightTarget>(); sized != nullptr)
                baseSize = sized->CanvasSize();
            // The object's scale enters twice and its local part is divided out once. With a base
            // of 150 on an unrotated, unparented object of scale 2, Scale gives 300,
            // TransformVector 600 and the division 300.
            size =
                SpotlightDivide(transform->TransformVector(Engine::Vector3::Scale(baseSize, transform->lossyScale())),
                                transform->localScale());
            position = TutorialUtils::NonCanvasWorldToCanvasLocal(transform->position(), *spotlightCanvas);
        }
        // Takes out the rotation of the spotlight's canvas. Its scale cancels out when the canvas
        // has no scaled parent: at 0.01, 200 becomes 20000 and then 200 again.
        size = Engine::Vector3::Scale(root.InverseTransformVector(size), root.localScale());
        // The pivot splits the size around the position: at x 100 with width 200 and pivot 0.25,
        // the edges are 50 and 250.
        minX = std::min(minX, position.x - size.x * pivot.x);
        maxX = std::max(maxX, position.x + size.x * (1.0f - pivot.x));
        minY = std::min(minY, position.y - size.y * pivot.y);
        maxY = std::max(maxY, position.y + size.y * (1.0f - pivot.y));
    }
    if (minX == kInfinity)
        return box;
    // Unequal padding also shifts the centre: edges 100 and 300 with 10 left and 30 right become
    // 90 and 330, so the centre is 210 and the width 240.
    minX -= padding.Left();
    minY -= padding.Bottom();
    maxX += padding.Right();
    maxY += padding.Top();
    box.Center = {(minX + maxX) / 2.0f, (minY + maxY) / 2.0f};
    box.Size = {maxX - minX, maxY - minY};
    return box;
}

void TutorialSpotlightController::FocusAt(const std::vector<Engine::Ptr<Engine::Component>>* targets,
                                          DataStructures::URectOffset padding)
{
    if (targets == nullptr)
        return;
    // Stored before the box is checked, so a spotlight that is already active follows the new
    // targets as soon as they have an area, though without a new fade.
    _padding = padding;
    _targets.assign(targets->begin(), targets->end());
    const TutorialSpotlightBox box = GetBoundingBox(_targets, _padding);
    if (box.Size.x <= 0.0f || box.Size.y <= 0.0f)
        return;
    _targetPosition = box.Center;
    _targetSize = box.Size;
    // A spotlight that is still visible keeps its box here and lets Update glide it to the new
    // goal.
    if (Engine::Mathf::Approximately(_focus, 0.0f) && _SpotlightTransform != nullptr)
    {
        _SpotlightTransform->SetAnchoredPosition(_targetPosition);
        _SpotlightTransform->SetSizeDelta(_targetSize);
        // Placed, not glided: a glide under way while hidden must not carry the box off its place.
        _targetPositionVelocity = {};
        _targetSizeVelocity = {};
    }
    SetFocused(true);
    // Written now, so that the first frame does not show the values left from last time.
    UpdateShader();
}

void TutorialSpotlightController::Unfocus() { SetFocused(false); }

// Each fade starts from the present _focus and takes its full duration: an unfocus broken off at
// 0.4 rises from 0.4 to 1 in _FocusAnimDuration. The callbacks hold the spotlight weakly and do
// nothing to it once it is gone.
void TutorialSpotlightController::SetFocused(bool focused)
{
    // Two fades must not write _focus together, and a leftover unfocus would deactivate the object
    // when it finished.
    Engine::TweenManager::Kill(this);
    const Engine::Ptr<TutorialSpotlightController> self = SharedAs<TutorialSpotlightController>();
    const Engine::Weak<TutorialSpotlightController> weak = self;
    const auto get = [weak] {
        const auto spotlight = weak.lock();
        return spotlight != nullptr ? spotlight->_focus : 0.0f;
    };
    const auto set = [weak](float value) {
        if (const auto spotlight = weak.lock())
            spotlight->_focus = value;
    };
    if (focused)
    {
        // Update runs only on an active object, and without it the changing _focus would not reach
        // the material frame by frame.
        if (!gameObject()->activeSelf())
            gameObject()->SetActive(true);
        Engine::Tweens::To(get, set, 1.0f, _FocusAnimDuration)
            ->SetEase(Engine::Ease::OutCubic)
            .SetUpdate(_IgnoreTimeScale)
            .SetTarget(self);
        return;
    }
    Engine::Tweens::To(get, set, 0.0f, _UnfocusAnimDuration)
        ->SetEase(Engine::Ease::InCubic)
        .SetUpdate(_IgnoreTimeScale)
        .SetTarget(self)
        .OnComplete([weak] {
            if (const auto spotlight = weak.lock(); Engine::IsAlive(spotlight))
            {
                // Set outright, so that the next FocusAt is sure to take the box as hidden.
                spotlight->_focus = 0.0f;
                spotlight->gameObject()->SetActive(false);
            }
        });
}

void TutorialSpotlightController::Update()
{
    // Unfocus keeps the list, so the hole still follows its targets while it fades out. An empty
    // list skips the measuring and glides on to the last goal.
    if (!_targets.empty())
    {
        const TutorialSpotlightBox box = GetBoundingBox(_targets, _padding);
        // Without a usable box this frame, the goal, the rect and the material all stay as they
        // are.
        if (box.Size.x <= 0.0f || box.Size.y <= 0.0f)
            return;
        _targetPosition = box.Center;
        _targetSize = box.Size;
    }
    // This time step follows the time scale; _IgnoreTimeScale applies to the fades.
    MoveTowardsTarget(Engine::Time::deltaTime());
    UpdateShader();
}

void TutorialSpotlightController::MoveTowardsTarget(float deltaTime)
{
    if (_SpotlightTransform == nullptr)
        return;
    constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();
    // SmoothDamp updates the velocity passed to it, so position and size each need a field of
    // their own that lasts from frame to frame.
    _SpotlightTransform->SetAnchoredPosition(Engine::Vector2::SmoothDamp(_SpotlightTransform->anchoredPosition(),
                                                                         _targetPosition, _targetPositionVelocity,
                                                                         _MoveAnimDuration, kNoSpeedLimit, deltaTime));
    _SpotlightTransform->SetSizeDelta(Engine::Vector2::SmoothDamp(_SpotlightTransform->sizeDelta(), _targetSize,
                                                                  _targetSizeVelocity, _MoveAnimDuration, kNoSpeedLimit,
                                                                  deltaTime));
}

void TutorialSpotlightController::UpdateShader()
{
    const Engine::Ptr<Engine::Material>& material = SpotlightMaterial();
    if (material == nullptr || _SpotlightTransform == nullptr || _ParentCanvas == nullptr)
        return;
    const SpotlightShaderIds& ids = SpotlightIds();
    // Turns canvas units into pixels for the values below.
    const float scale = _ParentCanvas->scaleFactor();
    const Engine::Vector2 anchored = _SpotlightTransform->anchoredPosition();
    material->SetFloat(ids.CenterX, scale * anchored.x);
    material->SetFloat(ids.CenterY, scale * anchored.y);
    const Engine::Rect area = _SpotlightTransform->rect();
    const float halfWidth = scale * area.width() / 2.0f;
    const float halfHeight = scale * area.height() / 2.0f;
    // Half the diagonal is the radius of the circle through the box's corners: halves of 300 and
    // 400 give 500.
    float radius = std::sqrt(halfWidth * halfWidth + halfHeight * halfHeight);
    float elongationX = 0.0f;
    float elongationY = 0.0f;
    // The cap is compared with scaled lengths and is not scaled itself. With halves of 300 and 400
    // and a cap of 50, the radius is 50 and the elongations are 250 and 350, so radius plus
    // elongation again reaches the box's sides. A radius larger than one half leaves that axis
    // with elongation 0.
    if (_MaxCornerRadius >= 1.0f)
    {
        radius = std::min(radius, _MaxCornerRadius);
        elongationX = std::max(halfWidth - radius, 0.0f);
        elongationY = std::max(halfHeight - radius, 0.0f);
    }
    material->SetFloat(ids.ElongationX, elongationX);
    material->SetFloat(ids.ElongationY, elongationY);
    material->SetFloat(ids.Radius, radius);
    // Focus 0 keeps the shadow out of the blurred background while that is rendered.
    material->SetFloat(ids.Focus, _isBlurredBackgroundRendering ? 0.0f : _focus);
}

} // namespace Vesk::Tutorials
