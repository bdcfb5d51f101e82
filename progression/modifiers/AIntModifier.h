#pragma once

#include <cstdint>

#include "progression/modifiers/AModifier.h"
#include "progression/modifiers/IntModifiableVariable.h"

namespace Vesk::Modifiers
{

/// `AIntModifier<>` is what every int modifier shares; `AIntModifier<TOwner, TSelf>` binds it to the owner interface
/// TOwner whose variable it changes (TSelf: the concrete modifier).
template <class... T> class AIntModifier;

/// A modifier of an int variable: an amount added to it.
template <> class AIntModifier<> : public AModifier
{
public:
    /// The amount (authored as "_Value").
    int32_t Value() const { return m_Value; }
    /// Sets the amount.
    void SetValue(int32_t value) { m_Value = value; }

    /// The amount as decimal text.
    std::string GetStringValue() const override;

    /// Reads the identifier, the constraint and "_Value".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    AIntModifier() = default;
    AIntModifier(const AIntModifier&) = default;

    /// The variable of `receiver` this modifier changes, or null when `receiver` is no owner.
    virtual IntModifiableVariable* FindVariable(IModifierReceiver& receiver) = 0;
    void ApplyRecord(IModifierReceiver& receiver, const IModifierProvider* source) override;

    /// Authored as "_Value".
    int32_t m_Value = 0;
};

/// An int modifier of the variable that owners of type TOwner expose through `GetVariable`.
template <class TOwner, class TSelf>
class AIntModifier<TOwner, TSelf> : public Detail::OwnedModifier<AIntModifier<>, IntModifiableVariable, TOwner, TSelf>
{
};

} // namespace Vesk::Modifiers
