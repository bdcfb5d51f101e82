#pragma once

#include "meta/api/IVisualInfoBubbleDefinition.h"
#include "presentation/infobubbles/AInfoBubbleButton.h"
#include "presentation/infobubbles/InfoBubbleDefinition.h"

namespace Entities::InfoBubbles::VisualInfoBubble
{

/// A bubble button that styles its bubble with its own look and one set at run time, on top of the definition's.
class VisualInfoBubbleButton : public Vesk::InfoBubbles::AInfoBubbleButton
{
public:
    using BundlePtr = IVisualInfoBubbleDefinition::BundlePtr;

    Engine::Ptr<Vesk::InfoBubbles::InfoBubbleDefinition> m_Definition;
    BundlePtr m_AdditiveVisual;

    const BundlePtr& DynamicAdditiveVisual() const { return _dynamicAdditiveVisual; }
    void SetDynamicAdditiveVisual(BundlePtr visual) { _dynamicAdditiveVisual = std::move(visual); }

    /// A new bubble of the definition with the additive, then the dynamic look; always succeeds.
    bool TryGetBubbleDefinition(Engine::Ptr<Vesk::InfoBubbles::IInfoBubbleDefinition>& definition) override;

private:
    BundlePtr _dynamicAdditiveVisual;
};

} // namespace Entities::InfoBubbles::VisualInfoBubble
