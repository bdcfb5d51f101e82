/*
 * Puts a world on a card, first its look through the visual switchers and then its data through
 * the parent display's children.
 */
#include "gameplay/worlds/views/WorldDisplay.h"

#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldInstance.h"
#include "platform/assets/AssetLoadContext.h"
#include "presentation/visualpresets/VisualPresetBundle.h"
#include "ui/widgets/atomicdisplays/ParentAtomicDisplay.h"

namespace Cogfront
{

void WorldDisplay::SetWorld(const Engine::Ptr<WorldInstance>& world)
{
    // A null world leaves the former one on show.
    if (!world)
        return;
    // A world without a definition or visual keeps the look applied before it, but its data is
    // still shown below.
    if (const auto& definition = world->Definition(); definition && definition->Visual())
        m_Visual.ApplyPresets(definition->Visual().get());
    if (Engine::IsAlive(m_ParentAtomicDisplay))
        m_ParentAtomicDisplay->DisplayObject(world);
}

void WorldDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, "_Visual",
                       [this, &context](const Engine::Json& visual) { context.ReadFieldsOf(m_Visual, visual); });
}

} // namespace Cogfront
