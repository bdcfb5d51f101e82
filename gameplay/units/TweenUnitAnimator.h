#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class Tween;
} // namespace Engine

namespace Vesk::Tweens
{
class TweenAnimationController;
} // namespace Vesk::Tweens

namespace Cogfront
{

/// Plays named states made of tween animations, for objects animated without a state machine: a blend animation
/// first, then the state's own, then back to idle.
class TweenUnitAnimator : public Engine::MonoBehaviour
{
public:
    static constexpr std::string_view Attack = "Attack";
    static constexpr std::string_view Death = "Death";
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view Move = "Move";
    static constexpr std::string_view Win = "Win";

    /// One named state and the animation that plays it.
    struct AnimationState
    {
        std::string m_Name;
        Engine::Ptr<Vesk::Tweens::TweenAnimationController> m_AnimationController;

        const std::string& Name() const { return m_Name; }
        const Engine::Ptr<Vesk::Tweens::TweenAnimationController>& AnimationController() const
        {
            return m_AnimationController;
        }
        /// The started tween; none without a controller or while it already plays.
        Engine::Ptr<Engine::Tween> Play() const;
        /// Kills the controller's tween without completing it.
        void Stop() const;
    };

    /// Played before every state.
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> m_BlendAnimation;
    std::vector<AnimationState> m_AnimationStates;

    /// The last state asked for.
    const std::string& CurrentState() const { return _currentState; }

    /// Plays the state (the blend animation first) and falls back to idle when it ends; completes at once when it is
    /// the current state already or there is no such state, and early when another state starts or the object goes.
    Engine::Task<> PlayAnimation(std::string_view animationName);
    /// Adds a state without animation for each of the five names that no state carries yet.
    void GenerateAllStates();

protected:
    void OnDestroy() override;

private:
    static Engine::Task<> PlayState(Engine::Ptr<TweenUnitAnimator> self, size_t stateIndex,
                                    Engine::CancellationToken token);
    static Engine::Task<> WaitForTween(Engine::Ptr<Engine::Tween> tween, Engine::CancellationToken token);
    void CancelCurrent();

    std::string _currentState;
    std::optional<Engine::CancellationTokenSource> _currentCancellationToken;
    bool _destroyed = false;
};

} // namespace Cogfront
