/*
 * Loads the particle system preset: the play-or-stop state through the base reader, then the flag
 * passed along to Play or Stop.
 */
#include "ui/statecontrols/valuepresets/RenderValuePresets.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::StateControls::StateChange::StateValuePresets
{

void ParticleSystemPlayingPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    StateValuePreset::ReadFields(fields, context);
    context.Read(fields, "_WithChildren", m_WithChildren);
}

} // namespace Vesk::StateControls::StateChange::StateValuePresets
