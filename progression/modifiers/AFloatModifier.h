#pragma once

#include "progression/modifiers/AModifier.h"
#include "progression/modifiers/FloatModifiableVariable.h"
#include "progression/modifiers/FloatModifierType.h"

namespace Vesk::Modifiers
{

/// `AFloatModifier<>` is what every float modifier shares; `AFloatModifier<TOwner, TSelf>` binds it to the owner
/// interface TOwner whose variable it changes (TSelf: the concrete modifier).
template <class... T> class AFloatModifier;

/// A modifier of a float variable: a value and how it applies.
template <> class AFloatModifier<> : public AModifier
{
public:
    /// The value (authored as "_Value").
    float Value() const { return m_Value; }
    /// Sets the value.
    void SetValue(float value) { m_Value = value; }
    /// How the value applies (authored as "_ModifierType", by number or by name; default Flat).
    FloatModifierType ModifierType() const { return m_ModifierType; }
    /// Sets how the value applies.
    void SetModifierType(FloatModifierType type) { m_ModifierType = type; }

    /// The value as invariant text ("0.1", "50").
    std::string GetStringValue() const override;

    /// Reads the identifier, the constraint, "_Value" and "_ModifierType".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    AFloatModifier() = default;
    AFloatModifier(const AFloatModifier&) = default;

    /// The variable of `receiver` this modifier changes, or null when `receiver` is no owner.
    virtual FloatModifiableVariable* FindVariable(IModifierReceiver& receiver) = 0;
    void ApplyRecord(IModifierReceiver& receiver, const IModifierProvider* source) override;

    /// Authored as "_Value".
    float m_Value = 0.0f;
    /// Authored as "_ModifierType".
    FloatModifierType m_ModifierType = FloatModifierType::Flat;
};

/// A float modifier of the variable that owners of type TOwner expose through `GetVariable`.
template <class TOwner, class TSelf>
class AFloatModifier<TOwner, TSelf>
    : public Detail::OwnedModifier<AFloatModifier<>, FloatModifiableVariable, TOwner, TSelf>
{
};

} // namespace Vesk::Modifiers
