#pragma once

#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/object/Object.h"
#include "utils/logic/BaseLogicNode.h"
#include "utils/logic/LogicGate.h"
#include "utils/logic/LogicGates.h"

namespace Vesk::Utils::Logic
{

/// A logic node that combines the states of other nodes with a gate.
template <class TLogicParams> class GateLogicNode : public BaseLogicNode<TLogicParams>
{
public:
    /// The gate ("_Gate").
    LogicGate Gate() const { return m_Gate; }
    /// Sets the gate.
    void SetGate(LogicGate gate) { m_Gate = gate; }
    /// The nodes combined, in the order they are asked ("_Inputs").
    const std::vector<Engine::Ptr<BaseLogicNode<>>>& Inputs() const { return m_Inputs; }
    /// Replaces the inputs.
    void SetInputs(std::vector<Engine::Ptr<BaseLogicNode<>>> inputs) { m_Inputs = std::move(inputs); }

    /// The gate over the inputs, each asked with the same parameters.
    bool GetState(const Engine::Ptr<LogicParams>& logicParams) override
    {
        return LogicGates::GetState(m_Gate, m_Inputs, logicParams);
    }

    /// Reads "_Gate" and "_Inputs"; an input that names no node stays a missing input, so the gate fails loudly
    /// rather than judging fewer inputs. A gate outside the enumeration is reported here and fails every GetState.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        BaseLogicNode<TLogicParams>::ReadFields(fields, context);
        if (context.Read(fields, "_Gate", m_Gate) && (m_Gate < LogicGate::AND || m_Gate > LogicGate::FALSE))
            context.NonFatalError("_Gate", "is not a logic gate (AND = 0 ... FALSE = 7)");
        context.ReadReferenceList(fields, "_Inputs", m_Inputs);
    }

private:
    LogicGate m_Gate = LogicGate::AND;
    std::vector<Engine::Ptr<BaseLogicNode<>>> m_Inputs;
};

} // namespace Vesk::Utils::Logic
