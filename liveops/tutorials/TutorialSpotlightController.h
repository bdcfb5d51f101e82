#pragma once

// The tutorial spotlight: a full-screen shadow with a rounded hole around the current step's objects.

#include <cstdint>
#include <vector>

#include "data/values/URectOffset.h"
#include "liveops/tutorials/TutorialTemplateReferences.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Delegate.h"

namespace Engine
{
class Canvas;
class Component;
class Image;
class Material;
class RectTransform;
class Transform;
} // namespace Engine

namespace Vesk::Tutorials
{

/// A component on an object that is no UI element, giving the size it takes on the canvas.
class INonCanvasSpotlightTarget
{
public:
    virtual ~INonCanvasSpotlightTarget() = default;
    virtual Engine::Vector3 CanvasSize() const = 0;
};

/// The box around some targets, in the spotlight's canvas: its centre and size (negative without a usable target).
struct TutorialSpotlightBox
{
    Engine::Vector2 Center;
    Engine::Vector2 Size{-1.0f, -1.0f};
};

/// Darkens the screen except a rounded box around its targets: the box glides to new targets, follows moving ones
/// and fades in and out. It starts faded out; focusing activates its object and a finished unfocus deactivates it.
class TutorialSpotlightController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Shows the hole around `targets` grown by `padding`; nothing without targets, and targets whose box has no
    /// area change nothing but the stored list.
    void FocusAt(const std::vector<Engine::Ptr<Engine::Component>>* targets, DataStructures::URectOffset padding = {});
    void FocusAt(const std::vector<Engine::Ptr<Engine::Component>>& targets, DataStructures::URectOffset padding = {})
    {
        FocusAt(&targets, padding);
    }
    /// Fades the shadow out, then deactivates the object.
    void Unfocus();

    /// The box around `targets` grown by `padding`, in the canvas of the spotlight box.
    TutorialSpotlightBox GetBoundingBox(const std::vector<Engine::Weak<Engine::Component>>& targets,
                                        const DataStructures::URectOffset& padding) const;

    /// The corner radius cap; below 1 the hole is a circle around the box.
    float MaxCornerRadius() const { return _MaxCornerRadius; }
    void SetMaxCornerRadius(float radius) { _MaxCornerRadius = radius; }
    float Feather() const { return _Feather; }
    void SetFeather(float feather) { _Feather = feather; }
    const Engine::Ptr<Engine::Canvas>& ParentCanvas() const { return _ParentCanvas; }
    /// The private copy when one is used, else the authored material.
    const Engine::Ptr<Engine::Material>& SpotlightMaterial() const;
    float Focus() const { return _focus; }

    /// Authored set-up (before the component is created, as a template would give it).
    void SetSpotlightMaterial(Engine::Ptr<Engine::Material> material, bool useInstance);
    void SetSpotlightImage(Engine::Ptr<Engine::Image> image) { _SpotlightImage = std::move(image); }
    void SetSpotlightTransform(Engine::Ptr<Engine::RectTransform> box) { _SpotlightTransform = std::move(box); }
    void SetDurations(float focus, float unfocus, float move);
    void SetDefaultNonCanvasObjectSize(Engine::Vector3 size) { _DefaultNonCanvasObjectSize = size; }
    void SetIgnoreTimeScale(bool ignore) { _IgnoreTimeScale = ignore; }
    void SetShadowColor(Engine::Color color) { _ShadowColor = color; }

    /// Reads the settings under their field names ("_Feather", "_ShadowColor", "MaxCornerRadius", ...; durations not
    /// negative) and "_SpotlightImage" and "_SpotlightTransform" as paths of objects below this one in its JSON
    /// template ("" this object). The material is set in code.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Resolves the template's parts named in the fields first.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplySettings();
    void SetFocused(bool focused);
    void UpdateShader();
    void OnWillRenderBlurredBackground();
    void OnBlurredBackgroundRenderingFinished();
    void MoveTowardsTarget(float deltaTime);

    Engine::Ptr<Engine::Material> _SpotlightMaterial;
    bool _UseSpotlightMaterialInstance = false;
    Engine::Ptr<Engine::Image> _SpotlightImage;
    Engine::Ptr<Engine::RectTransform> _SpotlightTransform;
    float _Feather = 2.0f;
    float _FocusAnimDuration = 1.5f;
    float _UnfocusAnimDuration = 0.05f;
    float _MoveAnimDuration = 0.3f;
    Engine::Vector3 _DefaultNonCanvasObjectSize{150.0f, 150.0f, 0.0f};
    bool _isBlurredBackgroundRendering = false;
    bool _IgnoreTimeScale = false;
    float _focus = 1.0f;
    float _MaxCornerRadius = -1.0f;
    Engine::Ptr<Engine::Canvas> _ParentCanvas;
    Engine::Color _ShadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    Engine::Ptr<Engine::Material> _spotlightMaterialInstance;
    Engine::Vector2 _targetPosition;
    Engine::Vector2 _targetPositionVelocity;
    Engine::Vector2 _targetSize;
    Engine::Vector2 _targetSizeVelocity;
    DataStructures::URectOffset _padding;
    std::vector<Engine::Weak<Engine::Component>> _targets;
    bool _listening = false;
    TutorialTemplateReferences _templateReferences;
};

} // namespace Vesk::Tutorials
