#pragma once

#include "platform/object/Object.h"
#include "purchasing/offers/OfferManager.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::Conditions
{
class ICondition;
} // namespace Vesk::Conditions

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront
{

/// A shop tab's availability: its toggle follows its condition while shown, again after every offer purchase.
class ShopTabController : public Vesk::View::AViewBehaviour
{
public:
    /// None: available.
    Engine::Ptr<Vesk::Conditions::ICondition> m_Condition;
    Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour> m_IsAvailableToggle;

    /// The base's fields and "_Condition" (by "$type").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    void Refresh() const;
    void OnOfferPurchased(Vesk::UniversalOffers::OfferManager::OfferPtr offer,
                          Vesk::UniversalOffers::OfferManager::ContextPtr context);
    void StopListening();
    Engine::Signal<Vesk::UniversalOffers::OfferManager::OfferPtr,
                   Vesk::UniversalOffers::OfferManager::ContextPtr>::Callback
    Listener();

    Engine::Weak<Vesk::UniversalOffers::OfferManager> _offers;
};

} // namespace Cogfront
