/*
 * Fills a window definition from its authored fields, base part first, then the prefab as a
 * reference and the blur flag by value.
 */
#include "view/windows/WindowDefinition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::View
{

void WindowDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AUniqueDefinition::ReadFields(fields, context);
    context.ReadReference(fields, "_Prefab", m_Prefab);
    context.Read(fields, "_BlurredBackground", m_BlurredBackground);
}

} // namespace Vesk::View
