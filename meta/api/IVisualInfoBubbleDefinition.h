#pragma once

#include <memory>
#include <vector>

#include "presentation/infobubbles/IInfoBubbleDefinition.h"

namespace Vesk::VisualPresets
{
class VisualPresetBundle;
} // namespace Vesk::VisualPresets

namespace Entities::InfoBubbles::VisualInfoBubble
{

/// A bubble definition whose looks come from visual preset bundles, applied in order.
class IVisualInfoBubbleDefinition : public Vesk::InfoBubbles::IInfoBubbleDefinition
{
public:
    using BundlePtr = std::shared_ptr<Vesk::VisualPresets::VisualPresetBundle>;

    virtual std::vector<BundlePtr> GetVisuals() const = 0;
};

} // namespace Entities::InfoBubbles::VisualInfoBubble
