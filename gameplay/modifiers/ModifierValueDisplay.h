#pragma once

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Text;
} // namespace Engine

namespace Vesk::Modifiers
{
class IModifier;
} // namespace Vesk::Modifiers

namespace Vesk::Utils::NumberFormatting
{
class ABaseNumberFormatterDefinition;
} // namespace Vesk::Utils::NumberFormatting

namespace Cogfront
{

/// A modifier's value as text.
class ModifierValueDisplay : public Engine::MonoBehaviour
{
public:
    /// "_ModifierValue" and "_Formatter" (optional).
    void SetViews(Engine::Ptr<Engine::Text> modifierValue,
                  Engine::Ptr<Vesk::Utils::NumberFormatting::ABaseNumberFormatterDefinition> formatter);

    /// With a formatter, a float or an int modifier's value formatted by it (an empty text for any other kind);
    /// without one, the modifier's own text of its value.
    void SetValue(const Vesk::Modifiers::IModifier& modifier);

private:
    Engine::Ptr<Engine::Text> m_ModifierValue;
    Engine::Ptr<Vesk::Utils::NumberFormatting::ABaseNumberFormatterDefinition> m_Formatter;
};

} // namespace Cogfront
