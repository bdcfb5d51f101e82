/*
 * Sets a list of values on the object passed to ApplyTo. The stored reference is not consulted
 * there: the caller resolves Target beforehand and passes the object it got.
 */
#include "ui/tweens/segments/ObjectReferenceStatePreset.h"

#include "platform/assets/AssetLoadContext.h"
#include "ui/statecontrols/ObjectStatePreset.h"
#include "ui/statecontrols/ListCopies.h"

namespace Vesk::Tweens
{

// The reference stays shared, so a copy follows the same binding, while the value presets are
// duplicated.
ObjectReferenceStatePreset::ObjectReferenceStatePreset(const ObjectReferenceStatePreset& other)
    : Engine::Object(other.Name()), m_Target(other.m_Target),
      m_ValuePresets(StateControls::ListCopies::CopyAll(other.m_ValuePresets))
{
}

void ObjectReferenceStatePreset::ApplyTo(const Engine::Ptr<Engine::Object>& target) const
{
    StateControls::StateChange::ObjectStatePreset::ApplyValues(m_ValuePresets, target);
}

void ObjectReferenceStatePreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Target", m_Target);
    context.ReadPolymorphicList(fields, "_ValuePresets", m_ValuePresets);
}

} // namespace Vesk::Tweens
