#pragma once

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/scene/Transform.h"
#include "purchasing/offers/AAdvertOfferHandler.h"
#include "purchasing/offers/views/AOfferDisplay.h"
#include "purchasing/skip_tickets/SkipitsManager.h"

namespace Vesk::Skipits
{

/// The advert handler whose video a skip ticket can replace: spent at once, or after the player chose it in the
/// bubble over the offer's display. A ticket counts as one watched video and goes through the advert grant step;
/// it is given back when the claim grants nothing.
template <class TOfferInstance>
class AAdvertWithSkipHandler : public UniversalOffers::Handlers::AAdvertOfferHandler<TOfferInstance>
{
public:
    using Base = UniversalOffers::Handlers::AAdvertOfferHandler<TOfferInstance>;
    using typename Base::ContextPtr;
    using typename Base::DependencySet;

    /// The base, then follows the ticket balance (as a state change).
    void Initialize() override
    {
        Base::Initialize();
        Engine::Ptr<SkipitsManager> skipits;
        if (!Core::GlobalManager::AGame::TryGetService(skipits))
            return;
        Unfollow();
        _skipitsManager = skipits;
        skipits->OnSkipCurrencyChanged().AddListener(StateListener());
    }
    /// The base, then stops following the ticket balance.
    void Disable() override
    {
        Base::Disable();
        Unfollow();
    }
    void PopulateDependencies(DependencySet& dependencies) override
    {
        Base::PopulateDependencies(dependencies);
        dependencies.insert(typeid(SkipitsManager));
    }

protected:
    bool TryToShowAd(const ContextPtr& context) override
    {
        const auto skipits = _skipitsManager.lock();
        switch (skipits ? skipits->CurrentSkipAvailable() : VideoWithSkipType::Video)
        {
        case VideoWithSkipType::VideoOrSkip:
        {
            const auto display = context->OfferDisplay();
            const auto answer = skipits->ShowInfoBubbleWithSkipOption(display ? display->transform() : nullptr);
            context->SetState(UniversalOffers::PurchaseState::Pending);
            // The answer may come after the handler is gone.
            const Engine::Weak<AAdvertWithSkipHandler> self = this->template SharedAs<AAdvertWithSkipHandler>();
            answer->Then([self, context](SkipitsManager::Result result) {
                if (const auto handler = self.lock(); Engine::IsAlive(handler))
                    handler->OnSkipChoice(context, result);
            });
            return true;
        }
        case VideoWithSkipType::Skip:
            return SkipWithTicket(context);
        case VideoWithSkipType::Video:
            break;
        }
        return Base::TryToShowAd(context);
    }

private:
    bool SkipWithTicket(const ContextPtr& context)
    {
        const auto skipits = _skipitsManager.lock();
        if (!skipits || !skipits->TryToSpendSkipit())
        {
            context->SetFailed(UniversalOffers::OfferPurchaseFailureReason::InsufficientFunds);
            return false;
        }
        context->SetState(UniversalOffers::PurchaseState::Success);
        const Engine::Weak<SkipitsManager> ticketOwner = skipits;
        const bool claiming = this->InvokeOfferPurchased([ticketOwner] {
            VDEBUG_LOG_ERROR(
                "[PurchaseHandler] The skipped advert's reward was not granted - the ticket is given back");
            if (const auto owner = ticketOwner.lock())
                owner->ReturnSkipit();
        });
        // A ticket towards a multi-advert offer ends the purchase like a hidden video.
        if (!claiming)
            this->CleanupPurchase();
        return true;
    }

    void OnSkipChoice(const ContextPtr& context, SkipitsManager::Result result)
    {
        // The purchase may have ended meanwhile (the handler disabled, the slot cleaned).
        if (this->CurrentContext() != context)
            return;
        switch (result)
        {
        case SkipitsManager::Result::Skip:
            if (!SkipWithTicket(context))
                this->CleanupPurchase();
            return;
        case SkipitsManager::Result::Video:
            if (!Base::TryToShowAd(context))
                this->CleanupPurchase();
            return;
        case SkipitsManager::Result::Nothing:
            break;
        }
        this->CleanupPurchase();
    }

    void Unfollow()
    {
        const auto skipits = _skipitsManager.lock();
        _skipitsManager.reset();
        if (skipits)
            skipits->OnSkipCurrencyChanged().RemoveListener(StateListener());
    }
    Engine::Signal<>::Callback StateListener()
    {
        return Engine::Signal<>::Callback::Bind(static_cast<UniversalOffers::Handlers::AOfferHandler<>*>(this),
                                                &UniversalOffers::Handlers::AOfferHandler<>::InvokeStateChanged);
    }

    Engine::Weak<SkipitsManager> _skipitsManager;
};

} // namespace Vesk::Skipits
