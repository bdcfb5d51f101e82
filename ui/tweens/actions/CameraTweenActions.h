#pragma once

// Object actions on cameras.

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "ui/tweens/actions/ATweenObjectAction.h"

namespace Vesk::Tweens
{

/// Changes the aspect ratio.
class CameraAspectTweenAction final : public TweenObjectAction<CameraAspectTweenAction, Engine::Camera>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Camera>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class CameraFarClipPlaneTweenAction final : public TweenObjectAction<CameraFarClipPlaneTweenAction, Engine::Camera>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Camera>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class CameraFieldOfViewTweenAction final : public TweenObjectAction<CameraFieldOfViewTweenAction, Engine::Camera>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Camera>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class CameraNearClipPlaneTweenAction final : public TweenObjectAction<CameraNearClipPlaneTweenAction, Engine::Camera>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Camera>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class CameraOrthoSizeTweenAction final : public TweenObjectAction<CameraOrthoSizeTweenAction, Engine::Camera>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Camera>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Changes the background colour.
class CameraColorTweenAction final : public TweenObjectAction<CameraColorTweenAction, Engine::Camera>
{
public:
    Engine::Color m_EndColor = Engine::Color::white();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Camera>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class CameraPixelRectTweenAction final : public TweenObjectAction<CameraPixelRectTweenAction, Engine::Camera>
{
public:
    Engine::Rect m_Rect{};

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Camera>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class CameraRectTweenAction final : public TweenObjectAction<CameraRectTweenAction, Engine::Camera>
{
public:
    Engine::Rect m_Rect{};

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Camera>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class CameraShakePositionTweenAction final : public TweenObjectAction<CameraShakePositionTweenAction, Engine::Camera>
{
public:
    Engine::Vector3 m_Strength = Engine::Vector3(3.0f, 3.0f, 3.0f);
    int m_Vibrato = 10;
    float m_Randomness = 90.0f;
    bool m_FadeOut = true;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Camera>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class CameraShakeRotationTweenAction final : public TweenObjectAction<CameraShakeRotationTweenAction, Engine::Camera>
{
public:
    Engine::Vector3 m_Strength = Engine::Vector3(3.0f, 3.0f, 3.0f);
    int m_Vibrato = 10;
    float m_Randomness = 90.0f;
    bool m_FadeOut = true;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Camera>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Tweens
