#include "platform/animation/Animator.h"

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/diagnostics/CallbackGuard.h"

namespace Engine
{

int32_t Animator::StringToHash(std::string_view name)
{
    uint32_t hash = 2166136261u;
    for (const char character : name)
    {
        hash ^= static_cast<uint8_t>(character);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

int32_t Animator::GetInteger(int32_t id) const
{
    const auto found = _integers.find(id);
    return found == _integers.end() ? 0 : found->second;
}

bool AnimatorStateInfo::IsName(std::string_view name) const { return Animator::StringToHash(name) == shortNameHash; }

void Animator::SetTrigger(int32_t id)
{
    _triggers[id] = true;
    _triggersSet.push_back(id);
}

void Animator::ResetTrigger(int32_t id) { _triggers.erase(id); }

bool Animator::IsTriggerSet(int32_t id) const { return _triggers.contains(id); }

template <class Hook> void Animator::TellBehaviours(Hook hook)
{
    // A copy: a behaviour may add another.
    const std::vector<Ptr<StateMachineBehaviour>> behaviours = _behaviours;
    for (const Ptr<StateMachineBehaviour>& behaviour : behaviours)
        Detail::Guarded([&] { hook(*behaviour); });
}

void Animator::Play(int32_t stateNameHash, int32_t layer, float normalizedTime)
{
    _plays.push_back(AnimatorPlay{stateNameHash, layer, normalizedTime});
    const int32_t layerIndex = layer < 0 ? 0 : layer;
    if (_inState)
    {
        const AnimatorStateInfo left = _currentState;
        TellBehaviours([&](StateMachineBehaviour& behaviour) { behaviour.OnStateExit(*this, left, layerIndex); });
    }
    _currentState = AnimatorStateInfo{stateNameHash, normalizedTime};
    _inState = true;
    const AnimatorStateInfo entered = _currentState;
    TellBehaviours([&](StateMachineBehaviour& behaviour) { behaviour.OnStateEnter(*this, entered, layerIndex); });
}

void Animator::AddBehaviour(const Ptr<StateMachineBehaviour>& behaviour)
{
    if (behaviour != nullptr)
        _behaviours.push_back(behaviour);
}

void Animator::EnterStateMachine(int32_t stateMachinePathHash)
{
    TellBehaviours(
        [&](StateMachineBehaviour& behaviour) { behaviour.OnStateMachineEnter(*this, stateMachinePathHash); });
}

void Animator::ExitStateMachine(int32_t stateMachinePathHash)
{
    TellBehaviours(
        [&](StateMachineBehaviour& behaviour) { behaviour.OnStateMachineExit(*this, stateMachinePathHash); });
}

} // namespace Engine
