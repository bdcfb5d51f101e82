#pragma once

#include "meta/api/IVisualInfoBubbleDefinition.h"
#include "platform/assets/ScriptableObject.h"
#include "presentation/infobubbles/AInfoBubbleButton.h"
#include "presentation/infobubbles/InfoBubbleDefinition.h"

namespace Entities::InfoBubbles::VisualInfoBubble
{

/// A bubble button that styles its bubble with its own look and one set at run time, on top of the definition's.
class VisualInfoBubbleButton : public Vesk::InfoBubbles::AInfoBubbleButton, public Engine::IAssetFieldReader
{
public:
    using BundlePtr = IVisualInfoBubbleDefinition::BundlePtr;

    Engine::Ptr<Vesk::InfoBubbles::InfoBubbleDefinition> m_Definition;
    BundlePtr m_AdditiveVisual;

    const BundlePtr& DynamicAdditiveVisual() const { return _dynamicAdditiveVisual; }
    void SetDynamicAdditiveVisual(BundlePtr visual) { _dynamicAdditiveVisual = std::move(visual); }

    /// Reads "_Definition" (a reference to the bubble definition) and "_AdditiveVisual" (an inline bundle).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// A new bubble of the definition with the additive, then the dynamic look; always succeeds.
    bool TryGetBubbleDefinition(Engine::Ptr<Vesk::InfoBubbles::IInfoBubbleDefinition>& definition) override;

private:
    BundlePtr _dynamicAdditiveVisual;
};

} // namespace Entities::InfoBubbles::VisualInfoBubble
