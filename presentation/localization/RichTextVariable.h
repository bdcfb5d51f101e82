#pragma once

#include <vector>

#include "platform/localization/Variable.h"
#include "platform/object/Object.h"
#include "presentation/localization/RichTextModifiers.h"

namespace Vesk::Localization::Bridge
{

/// A smart-string variable that shows another variable's value through rich-text modifiers. A text value is put
/// in literally (its "<" opens no tag), so a player's name cannot change the markup around it.
class RichTextVariable : public Engine::IVariable
{
public:
    using ModifierList = std::vector<Engine::Ptr<RichTextModifiers::ARichTextModifier>>;

    RichTextVariable() = default;
    RichTextVariable(Engine::Ptr<Engine::IVariable> variable, ModifierList modifiers)
        : m_Variable(std::move(variable)), m_Modifiers(std::move(modifiers))
    {
    }

    /// The variable shown.
    const Engine::Ptr<Engine::IVariable>& Variable() const { return m_Variable; }
    void SetVariable(Engine::Ptr<Engine::IVariable> variable) { m_Variable = std::move(variable); }
    /// The modifiers, applied in order.
    const ModifierList& Modifiers() const { return m_Modifiers; }
    void SetModifiers(ModifierList modifiers) { m_Modifiers = std::move(modifiers); }

    /// The inner value as text, passed through every modifier.
    Engine::VariableValue GetSourceValue() const override;

private:
    Engine::Ptr<Engine::IVariable> m_Variable;
    ModifierList m_Modifiers;
};

} // namespace Vesk::Localization::Bridge
