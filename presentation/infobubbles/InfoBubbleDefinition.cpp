/*
 * Fills an authored definition from its JSON fields, the base class's first, then the template and
 * the time-out settings that a bubble reads when shown.
 */
#include "presentation/infobubbles/InfoBubbleDefinition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::InfoBubbles
{

void InfoBubbleDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AUniqueDefinition::ReadFields(fields, context);
    context.ReadReference(fields, "_Template", m_Template);
    context.Read(fields, "_HideAfterTime", m_HideAfterTime);
    context.Read(fields, "_ShowDuration", m_ShowDuration);
}

} // namespace Vesk::InfoBubbles
