/*
 * Reads the inherited saved-definition fields first, then the "_Visual" bundle into the pointer
 * that `Visual()` hands out.
 */
#include "gameplay/worlds/AWorldDefinition.h"

#include "presentation/visualpresets/VisualPresetBundle.h"

namespace Cogfront
{

void AWorldDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    Vesk::VisualPresets::VisualPresetBundle::ReadBundle(fields, "_Visual", m_Visual, context);
}

} // namespace Cogfront
