/*
 * Makes a modifier for a level by copying the authored one and overwriting the copy's value with
 * the linear result of ValueAt. GetFormatedValue takes the same path, so its text comes from the
 * modifier a receiver would get. ReadFields admits only the two kinds whose value GetModifier can
 * set.
 */
#include "progression/modifiers/LinearLevelableModifierTemplate.h"

#include <cmath>

#include "platform/assets/AssetLoadContext.h"
#include "platform/text/NumericConversion.h"
#include "progression/modifiers/AFloatModifier.h"
#include "progression/modifiers/AIntModifier.h"

namespace Vesk::Modifiers
{

Engine::Ptr<IModifier>
LinearLevelableModifierTemplate::GetModifier(const std::string& identifier, int32_t level,
                                             const Engine::Ptr<AModifierApplyConstraint>& constraint,
                                             const Engine::Ptr<IModifierProvider>& provider)
{
    if (!m_Modifier)
        return nullptr;
    // The value is set on the copy, since the authored modifier serves every level.
    Engine::Ptr<IModifier> modifier = m_Modifier->GetCopy(identifier, constraint, provider);
    const double value = ValueAt(level);
    // An int rounds halves away from zero and then stops at the 32-bit ends: base 1 with step 0.5
    // gives 2.5 at level 3, stored as 3. Any other kind, possible through SetModifier, keeps the
    // value it was copied with.
    if (auto* floatModifier = dynamic_cast<AFloatModifier<>*>(modifier.get()))
        floatModifier->SetValue(static_cast<float>(value));
    else if (auto* intModifier = dynamic_cast<AIntModifier<>*>(modifier.get()))
        intModifier->SetValue(Engine::SaturatingCast<int32_t>(std::round(value)));
    return modifier;
}

std::string LinearLevelableModifierTemplate::GetFormatedValue(int32_t level)
{
    Engine::Ptr<IModifier> modifier = GetModifier({}, level, nullptr, nullptr);
    return modifier ? modifier->GetStringValue() : std::string();
}

double LinearLevelableModifierTemplate::ValueAt(int32_t level) const
{
    // A double holds every 32-bit level exactly; a negative level steps below the base.
    return m_BaseValue + m_ValuePerLevel * static_cast<double>(level);
}

void LinearLevelableModifierTemplate::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Another kind would carry the same value at every level, so it is dropped and GetModifier
    // returns null.
    if (context.ReadPolymorphic(fields, "_Modifier", m_Modifier) && m_Modifier &&
        !dynamic_cast<AFloatModifier<>*>(m_Modifier.get()) && !dynamic_cast<AIntModifier<>*>(m_Modifier.get()))
    {
        context.NonFatalError("_Modifier", "is neither a float nor an int modifier; the template has no modifier");
        m_Modifier = nullptr;
    }
    context.Read(fields, "_BaseValue", m_BaseValue);
    context.Read(fields, "_ValuePerLevel", m_ValuePerLevel);
}

} // namespace Vesk::Modifiers
