#pragma once

#include <utility>

#include "platform/assets/AssetLoadContext.h"
#include "progression/conditions/AComparingCondition.h"

namespace Vesk::Conditions
{

/// A comparing condition whose activation value is authored.
template <class T> class AConstComparingCondition : public AComparingCondition<T>
{
public:
    /// The authored activation value ("_ActivationValue").
    T ActivationValue() override { return m_ActivationValue; }
    /// Sets the activation value.
    void SetActivationValue(T value) { m_ActivationValue = std::move(value); }

    /// Reads the rule and, for a value the asset readers know, "_ActivationValue" (other kinds read it themselves).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        AComparingCondition<T>::ReadFields(fields, context);
        if constexpr (requires { context.Read(fields, "_ActivationValue", m_ActivationValue); })
            context.Read(fields, "_ActivationValue", m_ActivationValue);
    }

protected:
    /// Authored as "_ActivationValue".
    T m_ActivationValue{};
};

} // namespace Vesk::Conditions
