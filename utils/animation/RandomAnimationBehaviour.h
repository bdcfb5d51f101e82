#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/animation/StateMachineBehaviour.h"

namespace Vesk::Utils
{

/// Picks one of several animations at random: on entering its state machine it sets the integer parameter
/// "ParameterName" to a random value in [0, "AnimationsCount") from the engine's global random generator, which the
/// controller's transitions branch on. A count below 1 sets nothing and logs an error, as does an empty name.
class RandomAnimationBehaviour : public Engine::StateMachineBehaviour
{
public:
    RandomAnimationBehaviour();

    /// The integer parameter set.
    const std::string& ParameterName() const { return _parameterName; }
    /// Sets the parameter's name (and its id).
    void SetParameterName(std::string name);
    /// The parameter's id (the animator's hash of its name).
    int32_t ParameterHash() const { return _parameterHash; }

    /// The values the controller's transitions use, for the editor; [0, 1, 2] by default.
    const std::vector<int32_t>& Values() const { return _values; }
    /// Sets the values.
    void SetValues(std::vector<int32_t> values) { _values = std::move(values); }
    /// How many animations there are to pick from; 3 by default.
    int32_t AnimationsCount() const { return _animationsCount; }
    /// Sets how many animations there are.
    void SetAnimationsCount(int32_t count) { _animationsCount = count; }

    /// Called when the state machine is left, when set.
    const std::function<void()>& OnStateExitEvent() const { return _onStateExitEvent; }
    /// Sets what is called when the state machine is left (none for nothing).
    void SetOnStateExitEvent(std::function<void()> action) { _onStateExitEvent = std::move(action); }

    /// Sets the parameter to a random animation.
    void OnStateMachineEnter(Engine::Animator& animator, int32_t stateMachinePathHash) override;
    /// Calls OnStateExitEvent after the base behaviour.
    void OnStateMachineExit(Engine::Animator& animator, int32_t stateMachinePathHash) override;

    /// Reads "ParameterName", "Values" and "AnimationsCount".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::string _parameterName;
    int32_t _parameterHash;
    std::vector<int32_t> _values{0, 1, 2};
    int32_t _animationsCount = 3;
    std::function<void()> _onStateExitEvent;
};

} // namespace Vesk::Utils
