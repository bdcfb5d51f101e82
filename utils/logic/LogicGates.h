#pragma once

// The gates over lists of states. The inputs are asked in order and only as far as the answer needs; a missing
// input is a configuration error (NullReferenceException).

#include <cstddef>
#include <type_traits>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"
#include "utils/logic/ILogicState.h"
#include "utils/logic/LogicParams.h"
#include "utils/logic/LogicGate.h"

namespace Vesk::Utils::Logic::LogicGates
{

/// A list of states read by position: a vector or span of pointers to `ILogicState` implementations.
template <class L>
concept LogicStateList = requires(const L& list, std::size_t index) {
    { list.size() } -> std::convertible_to<std::size_t>;
    { list[index]->GetState(LogicParams::EMPTY()) } -> std::same_as<bool>;
};

namespace Detail
{
template <LogicStateList L>
bool StateAt(const L& inputs, std::size_t index, const Engine::Ptr<LogicParams>& logicParams)
{
    const auto& input = inputs[index];
    if (input == nullptr)
        throw Engine::NullReferenceException();
    return input->GetState(logicParams);
}
/// The error of a value outside the enumeration.
[[noreturn]] void ThrowUnknownGate(LogicGate gate);
} // namespace Detail

/// False for missing or no inputs; else false at the first false input, true when all are true.
template <LogicStateList L> bool AND(const L* inputs, const Engine::Ptr<LogicParams>& logicParams)
{
    if (inputs == nullptr || inputs->size() == 0)
        return false;
    for (std::size_t i = 0; i < inputs->size(); ++i)
        if (!Detail::StateAt(*inputs, i, logicParams))
            return false;
    return true;
}

/// False for missing or no inputs; else true at the first true input, false when none is.
template <LogicStateList L> bool OR(const L* inputs, const Engine::Ptr<LogicParams>& logicParams)
{
    if (inputs == nullptr)
        return false;
    for (std::size_t i = 0; i < inputs->size(); ++i)
        if (Detail::StateAt(*inputs, i, logicParams))
            return true;
    return false;
}

/// True when exactly one input is true (not parity: three true inputs give false); stops at the second true
/// input. False for missing or no inputs.
template <LogicStateList L> bool XOR(const L* inputs, const Engine::Ptr<LogicParams>& logicParams)
{
    if (inputs == nullptr)
        return false;
    bool foundTrue = false;
    for (std::size_t i = 0; i < inputs->size(); ++i)
    {
        if (!Detail::StateAt(*inputs, i, logicParams))
            continue;
        if (foundTrue)
            return false;
        foundTrue = true;
    }
    return foundTrue;
}

/// The gate's result over the inputs (missing: none). `TRUE` and `FALSE` ask no input; a value outside the
/// enumeration is an ArgumentOutOfRangeException.
template <LogicStateList L> bool GetState(LogicGate gate, const L* inputs, const Engine::Ptr<LogicParams>& logicParams)
{
    switch (gate)
    {
    case LogicGate::AND:
        return AND(inputs, logicParams);
    case LogicGate::OR:
        return OR(inputs, logicParams);
    case LogicGate::XOR:
        return XOR(inputs, logicParams);
    case LogicGate::NAND:
        return !AND(inputs, logicParams);
    case LogicGate::NOR:
        return !OR(inputs, logicParams);
    case LogicGate::XNOR:
        return !XOR(inputs, logicParams);
    case LogicGate::TRUE:
        return true;
    case LogicGate::FALSE:
        return false;
    }
    Detail::ThrowUnknownGate(gate);
}

/// GetState with the shared empty parameters.
template <LogicStateList L> bool GetState(LogicGate gate, const L* inputs)
{
    return GetState(gate, inputs, LogicParams::EMPTY());
}

/// GetState of present inputs.
template <LogicStateList L> bool GetState(LogicGate gate, const L& inputs, const Engine::Ptr<LogicParams>& logicParams)
{
    return GetState(gate, &inputs, logicParams);
}

/// GetState of present inputs with the shared empty parameters.
template <LogicStateList L> bool GetState(LogicGate gate, const L& inputs)
{
    return GetState(gate, &inputs, LogicParams::EMPTY());
}

} // namespace Vesk::Utils::Logic::LogicGates
