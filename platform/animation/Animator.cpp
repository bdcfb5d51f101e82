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

void Animator::AddBehaviour(const Ptr<StateMachineBehaviour>& behaviour)
{
    if (behaviour != nullptr)
        _behaviours.push_back(behaviour);
}

void Animator::EnterStateMachine(int32_t stateMachinePathHash)
{
    // A copy: a behaviour may add another.
    const std::vector<Ptr<StateMachineBehaviour>> behaviours = _behaviours;
    for (const Ptr<StateMachineBehaviour>& behaviour : behaviours)
        Detail::Guarded([&] { behaviour->OnStateMachineEnter(*this, stateMachinePathHash); });
}

void Animator::ExitStateMachine(int32_t stateMachinePathHash)
{
    const std::vector<Ptr<StateMachineBehaviour>> behaviours = _behaviours;
    for (const Ptr<StateMachineBehaviour>& behaviour : behaviours)
        Detail::Guarded([&] { behaviour->OnStateMachineExit(*this, stateMachinePathHash); });
}

void Animator::Play(std::string_view stateName, float normalizedTime)
{
    _playedState = std::string(stateName);
    _playedNormalizedTime = normalizedTime;
    ++_playCount;
}

} // namespace Engine
