#include "meta/api/VisualInfoBubbleButton.h"

#include <vector>

#include "meta/api/DynamicVisualInfoBubbleDefinition.h"

namespace Entities::InfoBubbles::VisualInfoBubble
{

bool VisualInfoBubbleButton::TryGetBubbleDefinition(Engine::Ptr<Vesk::InfoBubbles::IInfoBubbleDefinition>& definition)
{
    definition = Engine::MakeObject<DynamicVisualInfoBubbleDefinition>(
        m_Definition, std::vector<BundlePtr>{m_AdditiveVisual, _dynamicAdditiveVisual});
    return true;
}

} // namespace Entities::InfoBubbles::VisualInfoBubble
