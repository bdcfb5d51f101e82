/*
 * Passes the looks of a newly set definition to the visual switcher in the order the definition
 * lists them.
 */
#include "meta/api/VisualInfoBubbleController.h"

#include <vector>

#include "presentation/visualpresets/VisualPresetBundle.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"

namespace Entities::InfoBubbles::VisualInfoBubble
{

void VisualInfoBubbleController::SetDefinition(const Engine::Ptr<IVisualInfoBubbleDefinition>& definition)
{
    AInfoBubbleController::SetDefinition(definition);
    if (!Engine::IsAlive(m_Visual) || !definition)
        return;
    // This local list keeps the bundles alive while the raw pointers below are in use. Null
    // entries are passed on too, since they decide where the switcher stops.
    const std::vector<IVisualInfoBubbleDefinition::BundlePtr> visuals = definition->GetVisuals();
    std::vector<const Vesk::VisualPresets::VisualPresetBundle*> bundles;
    bundles.reserve(visuals.size());
    for (const IVisualInfoBubbleDefinition::BundlePtr& bundle : visuals)
        bundles.push_back(bundle.get());
    // The switcher stops at the first missing bundle.
    m_Visual->ApplyPresets(bundles);
}

} // namespace Entities::InfoBubbles::VisualInfoBubble
