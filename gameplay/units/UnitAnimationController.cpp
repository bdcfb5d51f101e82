/*
 * Turns an animation name into a full state path hash, cross-fades the animator to it and returns
 * a task that follows the state until it has played through. The token source in _cts belongs to
 * the latest request: each new PlayAnimation, and OnDestroy, cancels the one before, and its wait
 * then ends with an exception.
 */
#include "gameplay/units/UnitAnimationController.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/tasks/FrameWaits.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace Cogfront
{
namespace
{

constexpr float UNIT_ANIMATION_TRANSITION = 0.1f;

int32_t UnitStateHash(std::string_view animName)
{
    // The path is built on the stack for the usual short names: an attack a second per unit allocates nothing.
    constexpr std::string_view layer = Engine::AnimatorController::BASE_LAYER;
    std::array<char, 64> buffer;
    // The path needs room for the layer, a dot and the name; one of exactly 64 characters still
    // fits, as the view carries its length and needs no terminator.
    if (layer.size() + 1 + animName.size() > buffer.size())
        return Engine::Animator::StringToHash(std::string(layer) + '.' + std::string(animName));
    char* end = std::copy(layer.begin(), layer.end(), buffer.data());
    *end++ = '.';
    end = std::copy(animName.begin(), animName.end(), end);
    return Engine::Animator::StringToHash(
        std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

} // namespace

Engine::Task<> UnitAnimationController::PlayAnimation(std::string_view animName)
{
    CancelPlaying();
    _cts.emplace();
    if (_destroyed)
        _cts->Cancel();
    const int32_t stateHash = UnitStateHash(animName);
    if (Engine::IsAlive(m_Animator) && !_destroyed)
        m_Animator->CrossFade(stateHash, UNIT_ANIMATION_TRANSITION, 0);
    return WaitForState(stateHash, _cts->Token());
}

Engine::Task<> UnitAnimationController::WaitForState(int32_t stateHash, Engine::CancellationToken token)
{
    // After destruction the token arrives already cancelled, so the caller gets a cancelled task
    // rather than a finished one.
    if (token.IsCancellationRequested())
        throw Engine::OperationCanceledException();
    // During the cross-fade the old state is still the current one, so its time must not be read
    // yet. Without a live animator this waits until it is cancelled.
    while (!Engine::IsAlive(m_Animator) || m_Animator->GetCurrentAnimatorStateInfo(0).fullPathHash != stateHash)
        co_await Engine::Tasks::NextFrame(token);
    // A normalized time of 1 is one full pass, so a looping state completes too; leaving the state
    // or losing the animator also ends the wait.
    while (Engine::IsAlive(m_Animator) && m_Animator->GetCurrentAnimatorStateInfo(0).fullPathHash == stateHash &&
           m_Animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f)
        co_await Engine::Tasks::NextFrame(token);
}

void UnitAnimationController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    (void)fields;
    (void)context;
}

void UnitAnimationController::Awake()
{
    if (!m_Animator)
        m_Animator = GetComponentInChildren<Engine::Animator>();
}

void UnitAnimationController::OnDestroy()
{
    _destroyed = true;
    CancelPlaying();
}

void UnitAnimationController::CancelPlaying()
{
    if (!_cts)
        return;
    // Moved out first: a wait ended by the cancellation may start the next animation at once.
    std::optional<Engine::CancellationTokenSource> playing = std::move(_cts);
    _cts.reset();
    playing->Cancel();
    playing->Dispose();
}

} // namespace Cogfront
