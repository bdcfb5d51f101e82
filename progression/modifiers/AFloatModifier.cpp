/*
 * Holds what float modifiers share: reading the authored fields, giving the value as text, and
 * writing a record into the variable that the owner-bound subclass finds.
 */
#include "progression/modifiers/AFloatModifier.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/text/NumberFormat.h"

namespace Vesk::Modifiers
{

std::string AFloatModifier<>::GetStringValue() const { return Engine::ToInvariantString(m_Value); }

void AFloatModifier<>::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AModifier::ReadFields(fields, context);
    context.Read(fields, "_Value", m_Value);
    ReadFloatModifierType(fields, "_ModifierType", context, m_ModifierType);
}

void AFloatModifier<>::ApplyRecord(IModifierReceiver& receiver, const IModifierProvider* source)
{
    // The identifier is the record key, so applying again from the same source replaces the
    // record.
    if (FloatModifiableVariable* variable = FindVariable(receiver))
        variable->SetModifier(m_ID, source, m_Value, m_ModifierType);
}

} // namespace Vesk::Modifiers
