#pragma once

#include <string>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/signals/Delegate.h"
#include "platform/signals/Signal.h"
#include "purchasing/offers/AOfferHandler.h"
#include "purchasing/offers/ARealCurrencyOfferHandler.h"
#include "purchasing/offers/OfferDefinitionsTranslator.h"

namespace Vesk::UniversalOffers
{

/// The offers' service: at load it clears every sale trigger, initialises every offer provider and then every
/// purchase handler, and it raises OfferPurchased whenever any handler reports a bought offer. Registered under its
/// own type; the game registers a subclass.
class OfferManager : public Loader::ALoadableServiceManager<OfferManager>
{
public:
    using OfferPtr = Engine::Ptr<IBaseOffer>;
    using ContextPtr = Engine::Ptr<PurchaseContext>;
    using HandlerPtr = Engine::Ptr<Handlers::AOfferHandler<>>;
    using ProviderPtr = OfferDefinitionsTranslator::ProviderPtr;

    /// Raised with the offer and its context after any handler reports a bought offer.
    Engine::Signal<OfferPtr, ContextPtr>& OfferPurchased() { return _offerPurchased; }

    /// The handlers, searched in list order ("_OfferHandlers"); kept weakly, they are components of the scene.
    std::vector<HandlerPtr> OfferHandlers() const;
    void SetOfferHandlers(const std::vector<HandlerPtr>& handlers);

    bool TryGetDefinition(const std::string& offerID, OfferPtr& offer) const;
    template <class T> bool TryGetDefinition(const std::string& offerID, Engine::Ptr<T>& offer) const
    {
        const auto translator = OfferDefinitionsTranslator::Instance();
        offer = nullptr;
        return translator && translator->TryGetOfferDefinition<T>(offerID, offer);
    }
    template <class T = IBaseOffer>
    std::vector<Engine::Ptr<T>> GetDefinitions(const std::function<bool(const Engine::Ptr<T>&)>& filter = nullptr) const
    {
        const auto translator = OfferDefinitionsTranslator::Instance();
        return translator ? translator->GetOfferDefinitions<T>(filter) : std::vector<Engine::Ptr<T>>();
    }
    /// The translator's providers (of type T) that the filter (when given) accepts, in list order.
    template <class T = Definitions::ABaseOfferDefinitionProvider<>>
    std::vector<Engine::Ptr<T>>
    GetDefinitionProviders(const std::function<bool(const Engine::Ptr<T>&)>& filter = nullptr) const
    {
        std::vector<Engine::Ptr<T>> providers;
        if (const auto translator = OfferDefinitionsTranslator::Instance())
            for (const ProviderPtr& provider : translator->Definitions())
                if (auto typed = std::dynamic_pointer_cast<T>(provider); typed && (!filter || filter(typed)))
                    providers.push_back(std::move(typed));
        return providers;
    }
    bool TryGetOfferProvider(const std::string& offerID, ProviderPtr& provider) const;

    /// The first handler compatible with the offer; false and none when there is none.
    bool TryGetPurchaseHandler(const OfferPtr& offer, HandlerPtr& handler) const;
    /// The first handler that is an AOfferHandler<T> and compatible with the offer; others and empty entries are
    /// skipped.
    template <class T>
    bool TryGetPurchaseHandler(const Engine::Ptr<T>& offer, Engine::Ptr<Handlers::AOfferHandler<T>>& handler) const
    {
        for (const auto& entry : _OfferHandlers)
        {
            auto typed = std::dynamic_pointer_cast<Handlers::AOfferHandler<T>>(entry.lock());
            if (typed && Engine::IsAlive(typed) && typed->IsCompatibleWith(offer))
            {
                handler = std::move(typed);
                return true;
            }
        }
        handler = nullptr;
        return false;
    }

    /// The offer of an ongoing store purchase of that product: the first handler that is an
    /// ARealCurrencyOfferHandler<T> and records one with an offer of type T; false and none otherwise.
    template <class T> bool TryGetOngoingOfferPurchase(const std::string& productID, Engine::Ptr<T>& offer) const
    {
        for (const auto& entry : _OfferHandlers)
        {
            const auto typed = std::dynamic_pointer_cast<Handlers::ARealCurrencyOfferHandler<T>>(entry.lock());
            if (typed && Engine::IsAlive(typed) && typed->TryGetOngoingPurchase(productID, offer))
                return true;
        }
        offer = nullptr;
        return false;
    }

    /// Dispatches OfferPurchased; a subclass may record the purchase first and then call this base.
    virtual void OnOfferPurchased(OfferPtr offer, ContextPtr context);

protected:
    /// Clears every sale trigger, initialises the providers (empty entries skipped), then initialises each handler
    /// and listens to its OfferPurchased; completes at once.
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
    /// The base's dependencies, the purchase and timer services, then each handler's.
    void PopulateDependencies(DependencySet& dependencies) override;
    /// The service base's teardown, then each handler is unhooked and disabled, then every provider disabled.
    void OnDestroy() override;

private:
    const Engine::Delegate<void(OfferPtr, ContextPtr)>& PurchaseListener();

    std::vector<Engine::Weak<Handlers::AOfferHandler<>>> _OfferHandlers;
    Engine::Signal<OfferPtr, ContextPtr> _offerPurchased;
    Engine::Delegate<void(OfferPtr, ContextPtr)> _onOfferPurchased;
};

} // namespace Vesk::UniversalOffers
