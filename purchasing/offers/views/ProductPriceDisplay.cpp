/*
 * Turns what the purchasing manager knows about one product into a price text and a named visual
 * state. Refresh computes both from scratch and runs on a new product, on show and, between show
 * and hide, on the manager's state signal. The manager is held weakly and looked up again once the
 * pointer is empty.
 */
#include "purchasing/offers/views/ProductPriceDisplay.h"

#include "core/globalmanager/AGame.h"
#include "platform/ui/Text.h"
#include "purchasing/iap/IPurchasingManager.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"

namespace Vesk::UniversalOffers::View
{

using Core::GlobalManager::AGame;

const char* ProductPriceStateName(ProductPriceDisplay::ProductPriceState state)
{
    using State = ProductPriceDisplay::ProductPriceState;
    switch (state)
    {
    case State::Unavailable:
        return "Unavailable";
    case State::NotFound:
        return "NotFound";
    case State::Pending:
        return "Pending";
    case State::Initialized:
        return "Initialized";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "Unavailable";
}

void ProductPriceDisplay::SetProduct(Purchasing::ProductID product)
{
    m_Product = std::move(product);
    Refresh();
}

void ProductPriceDisplay::Refresh()
{
    const auto text = m_PriceText.lock();
    // Without a live text the state and the visual also stay as they were, so State() keeps its
    // previous answer.
    if (!Engine::IsAlive(text))
        return;
    const auto manager = PurchasingManager();
    const std::string id = m_Product.ID();
    Engine::Ptr<Engine::Purchasing::Product> product;
    // The order of the tests matters: the later branches use the manager and then the product
    // without checking them again.
    if (id.empty() || !manager || !manager->Initialized())
    {
        text->SetText(manager ? manager->UnavailablePrice() : std::string());
        _state = ProductPriceState::Unavailable;
    }
    else if (product = manager->GetProduct(id); !product)
    {
        text->SetText(manager->MissingProductPrice());
        _state = ProductPriceState::NotFound;
    }
    else if (manager->IsProductDeferred(product->definition().id))
    {
        text->SetText(manager->PendingPurchase());
        _state = ProductPriceState::Pending;
    }
    else
    {
        // Virtual, so a subclass can word the price differently while the state is still set here.
        DisplayPrice(product);
        _state = ProductPriceState::Initialized;
    }
    if (const auto visual = m_PriceMultiState.lock(); Engine::IsAlive(visual))
        visual->ApplyState(std::string(ProductPriceStateName(_state)));
}

void ProductPriceDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    Purchasing::ProductID::Read(fields, "_Product", context, m_Product);
}

void ProductPriceDisplay::DisplayPrice(const Engine::Ptr<Engine::Purchasing::Product>& product)
{
    if (const auto text = m_PriceText.lock(); Engine::IsAlive(text) && product)
        text->SetText(product->metadata().localizedPriceString);
}

void ProductPriceDisplay::OnLinked(const Engine::Ptr<Vesk::View::ParentViewBehaviour>& parent)
{
    AViewBehaviour::OnLinked(parent);
    // The result is dropped on purpose; the call only fills the cached pointer before the first
    // show.
    PurchasingManager();
}

void ProductPriceDisplay::OnShow()
{
    AViewBehaviour::OnShow();
    if (const auto manager = PurchasingManager())
        manager->OnStateChange().AddListener(StateListener());
    Refresh();
}

void ProductPriceDisplay::OnHide()
{
    AViewBehaviour::OnHide();
    // Reads the cached pointer rather than PurchasingManager(), so that hiding never fetches a
    // service just to unsubscribe from it.
    const auto manager = _purchasingManager.lock();
    if (manager && AGame::IsServiceRegisteredWith<Purchasing::IPurchasingManager>(manager))
        manager->OnStateChange().RemoveListener(StateListener());
}

Engine::Ptr<Purchasing::IPurchasingManager> ProductPriceDisplay::PurchasingManager()
{
    auto manager = _purchasingManager.lock();
    // A failed lookup caches nothing, so the next call tries again.
    if (!manager && AGame::TryGetService(manager))
        _purchasingManager = manager;
    return manager;
}

Engine::Signal<>::Callback ProductPriceDisplay::StateListener()
{
    // Adding and removing each build their own callback, so both must bind the same object and
    // method for the removal to match.
    return Engine::Signal<>::Callback::Bind(this, &ProductPriceDisplay::Refresh);
}

} // namespace Vesk::UniversalOffers::View
