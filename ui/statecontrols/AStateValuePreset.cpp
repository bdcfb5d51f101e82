/*
 * Decides whether a target type fits a preset and supplies the default field reader, which reads
 * nothing.
 */
#include "ui/statecontrols/AStateValuePreset.h"

#include "platform/reflection/TypeRegistry.h"

namespace Vesk::StateControls::StateChange
{

bool AStateValuePreset<>::IsValidForType(std::type_index type) const
{
    // An exact match never reaches the registry, so it holds even for an unregistered type.
    return type == TargetType() || Engine::TypeRegistry::Global().IsAssignableFrom(TargetType(), type);
}

void AStateValuePreset<>::ReadFields(const Engine::Json& /*fields*/, Engine::AssetLoadContext& /*context*/) {}

} // namespace Vesk::StateControls::StateChange
