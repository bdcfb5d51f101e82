#pragma once

#include <cstdint>

#include "platform/assets/AssetLoadContext.h"
#include "progression/unlockables/AComparingRequirement.h"

namespace Vesk::Unlockables
{

/// A comparing requirement over a 32-bit integer with an authored activation value.
class AIntRequirement : public AComparingRequirement<int32_t>
{
public:
    /// The authored activation value ("_ActivationValue").
    int32_t ActivationValue() override { return m_ActivationValue; }
    /// Sets the activation value.
    void SetActivationValue(int32_t value) { m_ActivationValue = value; }

    /// Reads the rule and "_ActivationValue".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        AComparingRequirement<int32_t>::ReadFields(fields, context);
        context.Read(fields, "_ActivationValue", m_ActivationValue);
    }

protected:
    /// Authored as "_ActivationValue".
    int32_t m_ActivationValue = 0;
};

} // namespace Vesk::Unlockables
