#pragma once

#include "core/services/AServiceManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/tasks/Task.h"
#include "ui/tweens/TweenAnimationField.h"
#include "view/utils/ILoadingOverlay.h"

namespace Vesk::View::Utils
{

/// Base of full-screen overlay services that fade in and out with a show and a hide animation and can be awaited.
/// It registers as the service TSelf when created and starts hidden, whatever its authored look.
template <class TSelf>
class ATweenLoadingOverlay : public Core::AServiceManager<TSelf>,
                             public ILoadingOverlay,
                             public Engine::IAssetFieldReader
{
public:
    /// The fade-in ("_ShowAnimation").
    Vesk::Tweens::TweenAnimationField ShowAnimation;
    /// The fade-out ("_HideAnimation").
    Vesk::Tweens::TweenAnimationField HideAnimation;

    bool CurrentState() const override { return _currentState; }
    /// Starts `SetStateAsync(value, false, false)` without awaiting it.
    void SetCurrentState(bool value) { SetState(value, false, false); }
    /// The requested state.
    bool CurrentStateImmediate() const { return _currentState; }
    /// Starts `SetStateAsync(value, true, false)` without awaiting it.
    void SetCurrentStateImmediate(bool value) { SetState(value, true, false); }
    /// Shown, or fading (a hiding overlay still counts as visible).
    bool IsVisible() const override { return _currentState || IsFading(); }
    /// The show or the hide animation plays.
    bool IsFading() const override { return ShowAnimation.IsPlaying() || HideAnimation.IsPlaying(); }

    /// When fading, completes when the running fade ends; at once otherwise.
    Engine::Task<> WaitForEndOfFade() override
    {
        if (!IsFading() || _currentAnimation == nullptr || !_currentAnimation->Tween())
            return Engine::Task<>::CompletedTask();
        return _currentAnimation->Tween()->WaitForEnd();
    }

    /// A new state (or `force`) kills the running fade, plays the fade of the state and, unless `immediate`
    /// (which jumps to its end), completes when it ends. The same state completes at once; with `immediate` a
    /// running fade jumps to its end.
    Engine::Task<> SetStateAsync(bool newState, bool immediate = false, bool force = false) override
    {
        if (newState != _currentState || force)
        {
            _currentState = newState;
            if (_currentAnimation != nullptr)
                _currentAnimation->Kill(false);
            _currentAnimation = newState ? &ShowAnimation : &HideAnimation;
            Engine::Ptr<Engine::Tween> started = _currentAnimation->Play();
            if (immediate)
            {
                _currentAnimation->Kill(true);
                return Engine::Task<>::CompletedTask();
            }
            if (!started)
                return Engine::Task<>::CompletedTask();
            return started->WaitForEnd();
        }
        if (immediate && IsFading() && _currentAnimation != nullptr)
        {
            _currentAnimation->Kill(true);
            _currentAnimation = nullptr;
        }
        return Engine::Task<>::CompletedTask();
    }

    /// Starts `SetStateAsync` without awaiting it.
    void SetState(bool newState, bool immediate = false, bool force = false) override
    {
        Engine::Task<> started = SetStateAsync(newState, immediate, force);
        (void)started;
    }

    /// Reads "_ShowAnimation" and "_HideAnimation".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        context.ReadObject(fields, "_ShowAnimation",
                           [this, &context](const Engine::Json& object) { ShowAnimation.ReadFields(object, context); });
        context.ReadObject(fields, "_HideAnimation",
                           [this, &context](const Engine::Json& object) { HideAnimation.ReadFields(object, context); });
    }

protected:
    /// Registers the service, then hides the overlay at once.
    void Awake() override
    {
        Core::AServiceManager<TSelf>::Awake();
        SetState(false, true, true);
    }

private:
    // The field started last (one of the two members), or none.
    Vesk::Tweens::TweenAnimationField* _currentAnimation = nullptr;
    bool _currentState = false;
};

} // namespace Vesk::View::Utils
