#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class Animator;
} // namespace Engine

namespace Cogfront
{

/// Plays a unit's named animations on its animator and relays the attack animation's hit frame.
class UnitAnimationController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    static constexpr std::string_view Attack = "Attack";
    static constexpr std::string_view Death = "Death";
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view Move = "Move";
    static constexpr std::string_view Win = "Win";
    static constexpr std::string_view Despawn = "Despawn";

    const Engine::Ptr<Engine::Animator>& Animator() const { return m_Animator; }
    void SetAnimator(Engine::Ptr<Engine::Animator> animator) { m_Animator = std::move(animator); }
    /// Dispatched at the attack animation's hit frame.
    Engine::Signal<>& AttackAnimationEventSignal() { return _attackAnimationEventSignal; }

    /// Cross-fades to the state; completes when it has played once, cancelled when another animation starts
    /// first or the object is destroyed.
    Engine::Task<> PlayAnimation(std::string_view animName);
    /// Called by the attack animation's event at its hit frame.
    void AttackAnimationEvent() { _attackAnimationEventSignal.Dispatch(); }

    /// Nothing of its own: the animator is the first on the object or below it unless set.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task<> WaitForState(int32_t stateHash, Engine::CancellationToken token);
    void CancelPlaying();

    Engine::Ptr<Engine::Animator> m_Animator;
    Engine::Signal<> _attackAnimationEventSignal;
    std::optional<Engine::CancellationTokenSource> _cts;
    bool _destroyed = false;
};

} // namespace Cogfront
