/*
 * Loads the bubble's own look from an inline bundle after the base class has read the fields it
 * shares with plain bubbles.
 */
#include "meta/api/VisualInfoBubbleDefinition.h"

#include "presentation/visualpresets/VisualPresetBundle.h"

namespace Entities::InfoBubbles::VisualInfoBubble
{

void VisualInfoBubbleDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    InfoBubbleDefinition::ReadFields(fields, context);
    Vesk::VisualPresets::VisualPresetBundle::ReadBundle(fields, "_Visual", m_Visual, context);
}

} // namespace Entities::InfoBubbles::VisualInfoBubble
