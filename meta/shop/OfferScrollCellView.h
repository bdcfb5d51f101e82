#pragma once

#include "meta/offers/OfferDefinitionProvider.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Cogfront
{

class OfferController;

/// A cell of the offer scroller: shows one offer provider through its offer controller.
class OfferScrollCellView : public Engine::MonoBehaviour
{
public:
    Engine::Weak<OfferController> m_Display;

    /// Hands the provider to the display.
    void SetOffer(const Engine::Ptr<OfferDefinitionProvider>& provider) const;
    /// Leaves the display without a provider, as a cell taken back for reuse.
    void Clear() const;
};

} // namespace Cogfront
