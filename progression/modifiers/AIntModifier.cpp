/*
 * Holds what int modifiers share, along the same path as the float ones but without a modifier
 * type, since the value is just an amount.
 */
#include "progression/modifiers/AIntModifier.h"

#include <string>

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Modifiers
{

std::string AIntModifier<>::GetStringValue() const { return std::to_string(m_Value); }

void AIntModifier<>::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AModifier::ReadFields(fields, context);
    context.Read(fields, "_Value", m_Value);
}

void AIntModifier<>::ApplyRecord(IModifierReceiver& receiver, const IModifierProvider* source)
{
    // A receiver that is no owner gives null here and is left unchanged.
    if (IntModifiableVariable* variable = FindVariable(receiver))
        variable->SetModifier(m_ID, source, m_Value);
}

} // namespace Vesk::Modifiers
