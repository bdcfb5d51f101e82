/*
 * Hands out a fresh definition on each request, built from the authored one and the button's two
 * looks.
 */
#include "meta/api/VisualInfoBubbleButton.h"

#include <vector>

#include "meta/api/DynamicVisualInfoBubbleDefinition.h"
#include "platform/assets/AssetLoadContext.h"
#include "presentation/visualpresets/VisualPresetBundle.h"

namespace Entities::InfoBubbles::VisualInfoBubble
{

void VisualInfoBubbleButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Definition", m_Definition);
    Vesk::VisualPresets::VisualPresetBundle::ReadBundle(fields, "_AdditiveVisual", m_AdditiveVisual, context);
}

bool VisualInfoBubbleButton::TryGetBubbleDefinition(Engine::Ptr<Vesk::InfoBubbles::IInfoBubbleDefinition>& definition)
{
    // The list holds the bundle pointers of this moment, so a dynamic look set later leaves
    // earlier bubbles alone. A null additive look stays in the list as a gap.
    definition = Engine::MakeObject<DynamicVisualInfoBubbleDefinition>(
        m_Definition, std::vector<BundlePtr>{m_AdditiveVisual, _dynamicAdditiveVisual});
    return true;
}

} // namespace Entities::InfoBubbles::VisualInfoBubble
