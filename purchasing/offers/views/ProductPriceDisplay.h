#pragma once

#include <cstdint>

#include "platform/purchasing/Product.h"
#include "platform/signals/Signal.h"
#include "purchasing/iap/ProductID.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Text;
} // namespace Engine

namespace Vesk::Purchasing
{
class IPurchasingManager;
} // namespace Vesk::Purchasing

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Vesk::UniversalOffers::View
{

/// The localized store price of one product, or the purchasing manager's text for a store that is not running, a
/// product it does not know or a purchase awaiting approval. Refreshed whenever the manager's state changes while
/// shown.
class ProductPriceDisplay : public Vesk::View::AViewBehaviour
{
public:
    /// What the display shows, also the name of the visual state it applies.
    enum class ProductPriceState : int32_t
    {
        Unavailable = 0,
        NotFound = 1,
        Pending = 2,
        Initialized = 3,
    };

    /// The product shown ("_Product").
    const Purchasing::ProductID& Product() const { return m_Product; }
    /// Sets the product and refreshes.
    void SetProduct(Purchasing::ProductID product);
    /// The state applied last.
    ProductPriceState State() const { return _state; }

    /// Shows the price of the product; nothing without a price text.
    void Refresh();

    /// Reads "_Product" ({"_ID": ...}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// The price text (required for anything to show) and the visual receiving the state (may be missing).
    Engine::Weak<Engine::Text> m_PriceText;
    Engine::Weak<StateControls::StateChange::AMultiStateBehaviour> m_PriceMultiState;

protected:
    /// The price text becomes the product's localized price.
    virtual void DisplayPrice(const Engine::Ptr<Engine::Purchasing::Product>& product);
    /// Takes the purchasing service.
    void OnLinked(const Engine::Ptr<Vesk::View::ParentViewBehaviour>& parent) override;
    /// Follows the purchasing manager's state, then refreshes.
    void OnShow() override;
    /// Stops following it.
    void OnHide() override;

private:
    Engine::Ptr<Purchasing::IPurchasingManager> PurchasingManager();
    Engine::Signal<>::Callback StateListener();

    Purchasing::ProductID m_Product;
    ProductPriceState _state = ProductPriceState::Unavailable;
    Engine::Weak<Purchasing::IPurchasingManager> _purchasingManager;
};

/// The state's name ("Unavailable", "NotFound", "Pending", "Initialized").
const char* ProductPriceStateName(ProductPriceDisplay::ProductPriceState state);

} // namespace Vesk::UniversalOffers::View
