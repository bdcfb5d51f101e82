/*
 * Runs one named tween state at a time. PlayAnimation cancels the run in progress, stops the other
 * states' tweens and starts PlayState, which waits for the blend and the state's tween and then
 * calls PlayAnimation again for idle. Cancellation is polled once a frame and ends a run quietly,
 * without an exception, so PlayState checks its token after each wait.
 */
#include "gameplay/units/TweenUnitAnimator.h"

#include <algorithm>

#include "platform/tasks/FrameWaits.h"
#include "platform/tween/Tween.h"
#include "ui/tweens/TweenAnimationController.h"

namespace Cogfront
{

Engine::Ptr<Engine::Tween> TweenUnitAnimator::AnimationState::Play() const
{
    if (!Engine::IsAlive(m_AnimationController) || m_AnimationController->IsPlaying())
        return nullptr;
    return m_AnimationController->Play();
}

void TweenUnitAnimator::AnimationState::Stop() const
{
    if (Engine::IsAlive(m_AnimationController))
        m_AnimationController->Kill(false);
}

Engine::Task<> TweenUnitAnimator::PlayAnimation(std::string_view animationName)
{
    // When idle itself ends, its request for idle stops here, so idle is not restarted.
    if (_currentState == animationName)
        return Engine::Task<>::CompletedTask();
    CancelCurrent();
    _currentState = std::string(animationName);
    std::optional<size_t> chosen;
    for (size_t i = 0; i < m_AnimationStates.size(); ++i)
    {
        // When several states carry the same name, the last one is played.
        if (m_AnimationStates[i].Name() != _currentState)
            m_AnimationStates[i].Stop();
        else
            chosen = i;
    }
    // An unknown name has still become the current state and stopped the others.
    if (!chosen)
        return Engine::Task<>::CompletedTask();
    _currentCancellationToken.emplace();
    if (_destroyed)
        _currentCancellationToken->Cancel();
    // The run holds a pointer to the animator, which keeps it alive across frames, and an index
    // that is checked again after the blend, since the list can change meanwhile.
    return PlayState(SharedAs<TweenUnitAnimator>(), *chosen, _currentCancellationToken->Token());
}

Engine::Task<> TweenUnitAnimator::PlayState(Engine::Ptr<TweenUnitAnimator> self, size_t stateIndex,
                                            Engine::CancellationToken token)
{
    if (token.IsCancellationRequested())
        co_return;
    if (Engine::IsAlive(self->m_BlendAnimation))
        if (Engine::Ptr<Engine::Tween> blend = self->m_BlendAnimation->Play())
        {
            Engine::Task<> blending = WaitForTween(std::move(blend), token);
            co_await blending;
        }
    if (token.IsCancellationRequested() || stateIndex >= self->m_AnimationStates.size())
        co_return;
    if (Engine::Ptr<Engine::Tween> state = self->m_AnimationStates[stateIndex].Play())
    {
        Engine::Task<> playing = WaitForTween(std::move(state), token);
        co_await playing;
    }
    // Without this check a run that was replaced would put idle over the newer state.
    if (token.IsCancellationRequested())
        co_return;
    // Every state falls back to idle when it ends.
    static_cast<void>(self->PlayAnimation(Idle));
}

Engine::Task<> TweenUnitAnimator::WaitForTween(Engine::Ptr<Engine::Tween> tween, Engine::CancellationToken token)
{
    // A completed tween is killed, so its end and a kill look the same.
    while (tween->IsActive() && !token.IsCancellationRequested())
        co_await Engine::Tasks::NextFrame();
}

void TweenUnitAnimator::GenerateAllStates()
{
    for (const std::string_view name : {Attack, Death, Idle, Move, Win})
        if (std::none_of(m_AnimationStates.begin(), m_AnimationStates.end(),
                         [name](const AnimationState& state) { return state.Name() == name; }))
            m_AnimationStates.push_back(AnimationState{std::string(name), nullptr});
}

void TweenUnitAnimator::OnDestroy()
{
    _destroyed = true;
    CancelCurrent();
}

void TweenUnitAnimator::CancelCurrent()
{
    if (!_currentCancellationToken)
        return;
    std::optional<Engine::CancellationTokenSource> current = std::move(_currentCancellationToken);
    // A moved-from optional still holds a value, so it is emptied before Cancel, which may lead to
    // a new PlayAnimation.
    _currentCancellationToken.reset();
    current->Cancel();
    current->Dispose();
}

} // namespace Cogfront
