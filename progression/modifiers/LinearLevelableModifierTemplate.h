#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "progression/modifiers/ILevelableModifierTemplate.h"
#include "progression/modifiers/IModifier.h"

namespace Vesk::Modifiers
{

/// A levelable template whose value grows by the same step per level: value = base value + value per level x level.
/// The authored modifier gives the kind, the type and the constraint; an int modifier takes the value rounded.
class LinearLevelableModifierTemplate : public Engine::Object,
                                        public ILevelableModifierTemplate,
                                        public Engine::IAssetFieldReader
{
public:
    /// A copy of the authored modifier (see the interface) whose value is the one at `level`.
    Engine::Ptr<IModifier> GetModifier(const std::string& identifier, int32_t level,
                                       const Engine::Ptr<AModifierApplyConstraint>& constraint,
                                       const Engine::Ptr<IModifierProvider>& provider) override;
    /// The modifier's value text at `level`; empty without a modifier.
    std::string GetFormatedValue(int32_t level) override;

    /// The value at `level`.
    double ValueAt(int32_t level) const;

    /// The modifier copied for each level (authored inline as "_Modifier", stored with its type).
    const Engine::Ptr<IModifier>& Modifier() const { return m_Modifier; }
    /// Sets the modifier.
    void SetModifier(Engine::Ptr<IModifier> modifier) { m_Modifier = std::move(modifier); }
    /// The value at level 0 (authored as "_BaseValue").
    double BaseValue() const { return m_BaseValue; }
    /// Sets the value at level 0.
    void SetBaseValue(double value) { m_BaseValue = value; }
    /// The step per level (authored as "_ValuePerLevel").
    double ValuePerLevel() const { return m_ValuePerLevel; }
    /// Sets the step per level.
    void SetValuePerLevel(double value) { m_ValuePerLevel = value; }

    /// Reads "_Modifier", "_BaseValue" and "_ValuePerLevel"; a modifier of another kind than float or int is reported
    /// and left out.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_Modifier".
    Engine::Ptr<IModifier> m_Modifier;
    /// Authored as "_BaseValue".
    double m_BaseValue = 0.0;
    /// Authored as "_ValuePerLevel".
    double m_ValuePerLevel = 0.0;
};

} // namespace Vesk::Modifiers
