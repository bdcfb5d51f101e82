/*
 * Passes an offer provider to the cell's offer controller, or a null one to empty the cell; both
 * calls do nothing when the display is unset or destroyed.
 */
#include "meta/shop/OfferScrollCellView.h"

#include "meta/offerviews/OfferControllers.h"

namespace Cogfront
{

void OfferScrollCellView::SetOffer(const Engine::Ptr<OfferDefinitionProvider>& provider) const
{
    if (const auto display = m_Display.lock(); Engine::IsAlive(display))
        display->SetDefinition(provider);
}

void OfferScrollCellView::Clear() const
{
    using Provider = Vesk::UniversalOffers::Definitions::ABaseOfferDefinitionProvider<IOfferDefinition>;
    if (const auto display = m_Display.lock(); Engine::IsAlive(display))
        display->SetDefinition(Engine::Ptr<Provider>());
}

} // namespace Cogfront
