/*
 * A refresh pushes what the current offer provides into whichever views are assigned and alive. A
 * press of the purchase button either goes straight to OnPurchaseButtonInternal or first waits for
 * the player's choice in a bubble, which comes back through OnSkipChoice. Both routes end in the
 * base class's purchase, so the claim data is prepared in one place just before it. Each step
 * reads OfferInstance anew, because the display may hold another offer by the time the choice
 * arrives. Awake gathers the localized texts that later refreshes fill.
 */
#pragma once

// The game's offer display: the framework's display with the offer's texts, icon, reward, timer, decorations and
// text parameters, and the ticket-or-video choice before buying an advert offer.

#include <string>
#include <vector>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "gameplay/claiming/ClaimMetaData.h"
#include "meta/offers/IOffer.h"
#include "meta/offers/OfferUtility.h"
#include "meta/offerviews/OfferDecoratorViews.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/localization/LocalizedStringExtensions.h"
#include "progression/timers/SimpleTimerView.h"
#include "purchasing/offers/views/AOfferDisplay.h"
#include "purchasing/skip_tickets/SkipitsManager.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

/// Shows an offer of the game (a TOffer) and buys it; `OfferDisplay<>` is the display the game uses.
template <class TOffer = IOffer> class OfferDisplay : public Vesk::UniversalOffers::View::AOfferDisplay<TOffer>
{
    using Base = Vesk::UniversalOffers::View::AOfferDisplay<TOffer>;

public:
    using SkipChoice = Vesk::Skipits::SkipitsManager::Result;

    // The weak view references here are optional: each is locked and tested on use, so an absent
    // or destroyed view is skipped and the others still update.
    Engine::Weak<Engine::Text> m_NameText;
    Engine::Weak<Engine::Text> m_DescriptionText;
    Engine::Weak<Engine::Image> m_IconImage;
    Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour> m_TimerToggle;
    Engine::Weak<Vesk::Timer::SimpleTimerView> m_TimerDisplay;
    // These slots are held by value and are applied before the groups in m_AdditiveDecorators,
    // from the same list.
    std::vector<OfferDecoratorPreset> m_DecoratorPresets;
    std::vector<Engine::Weak<OfferDecoratorsController>> m_AdditiveDecorators;
    Engine::Weak<Vesk::Rewards::Display::RewardInstanceDisplayController> m_RewardDisplay;

    // With no offer, this override clears just the reward display and returns; the other views it
    // fills are not touched.
    void RefreshVisual() override
    {
        Base::RefreshVisual();
        const auto& offer = this->OfferInstance();
        const auto rewardDisplay = m_RewardDisplay.lock();
        if (!offer)
        {
            if (Engine::IsAlive(rewardDisplay))
                rewardDisplay->CleanDisplay();
            return;
        }
        // Built once for both uses below: the name and description here, and the collected texts
        // at the end.
        const auto parameters = OfferUtility::ToStringDictionary(offer->LocalizationParameters());
        // An offer without a localized name leaves the label unchanged; the description follows
        // the same rule.
        if (const auto text = m_NameText.lock(); Engine::IsAlive(text))
            if (const auto name = offer->NameLocalized())
                text->SetText(
                    Vesk::Localization::LocalizedStringExtensions::WithLocalizedParameters(*name, parameters));
        if (const auto text = m_DescriptionText.lock(); Engine::IsAlive(text))
            if (const auto description = offer->DescriptionLocalized())
                text->SetText(
                    Vesk::Localization::LocalizedStringExtensions::WithLocalizedParameters(*description, parameters));
        if (const auto image = m_IconImage.lock(); Engine::IsAlive(image))
            image->SetSprite(offer->Icon());
        if (Engine::IsAlive(rewardDisplay))
        {
            const auto reward = offer->GenerateReward(true, nullptr);
            rewardDisplay->CleanDisplay();
            rewardDisplay->SetRewardInstance(reward);
        }
        // A missing timer ID becomes an empty string. That turns the toggle off and is still
        // handed to the timer view, so the ID of an earlier offer does not linger there.
        const std::string timerID = offer->DurationTimerID().value_or(std::string());
        if (const auto toggle = m_TimerToggle.lock(); Engine::IsAlive(toggle))
            toggle->SetState(!timerID.empty());
        if (const auto timer = m_TimerDisplay.lock(); Engine::IsAlive(timer))
            timer->SetTimerID(timerID);
        // Fetched once so that slots and groups work from the same list. The list also goes to
        // slots whose kind is absent, as that is how they turn off.
        const auto decorators = offer->Decorators();
        for (const auto& preset : m_DecoratorPresets)
            preset.ApplyDecorators(decorators);
        for (const auto& weak : m_AdditiveDecorators)
            if (const auto group = weak.lock(); Engine::IsAlive(group))
                group->SetDecorators(decorators);
        // The loop writes the keys this offer has and removes none. The refresh follows the inner
        // loop, so each string is rebuilt with all the new values in place.
        for (const auto& weak : _localizationParamsManagers)
        {
            const auto event = weak.lock();
            if (!Engine::IsAlive(event))
                continue;
            if (const auto& reference = event->StringReference())
                for (const auto& [key, value] : parameters)
                    Vesk::Localization::LocalizedStringExtensions::SetParameterValue<std::string>(*reference, key,
                                                                                                  value);
            event->RefreshString();
        }
    }

    /// An advert offer while the player may pick a ticket or the video asks first; anything else buys at once.
    void OnPurchaseButtonClicked() override
    {
        // The tests stop at the first one that settles the matter. TryGetService fills skipits, so
        // the question about the available skip has to come after it.
        const auto& offer = this->OfferInstance();
        Engine::Ptr<Vesk::Skipits::SkipitsManager> skipits;
        if (!offer || offer->PricingType() != Vesk::UniversalOffers::PricingType::Advert ||
            !Vesk::Core::GlobalManager::AGame::TryGetService(skipits) ||
            skipits->CurrentSkipAvailable() != Vesk::Skipits::VideoWithSkipType::VideoOrSkip)
        {
            OnPurchaseButtonInternal();
            return;
        }
        // The bubble may outlive this display, so the continuation holds a weak reference and a
        // choice made after the display is gone is dropped.
        const Engine::Weak<OfferDisplay> self = this->template SharedAs<OfferDisplay>();
        skipits->ShowInfoBubbleWithSkipOption(this->transform())->Then([self](SkipChoice choice) {
            if (const auto display = self.lock(); Engine::IsAlive(display))
                display->OnSkipChoice(choice);
        });
    }

protected:
    /// Collects the localized texts of the object and its children that are active now.
    void Awake() override
    {
        Base::Awake();
        // Collected once: a text added or activated later is not in the list and gets no
        // parameters from RefreshVisual.
        for (const auto& event : this->template GetComponentsInChildren<Engine::LocalizeStringEvent>(false))
            _localizationParamsManagers.push_back(event);
    }

    void OnDestroy() override
    {
        // The reward display is not owned here and may outlive this object, so its content is
        // cleared before the base tears down.
        if (const auto rewardDisplay = m_RewardDisplay.lock(); Engine::IsAlive(rewardDisplay))
            rewardDisplay->CleanDisplay();
        Base::OnDestroy();
    }

    /// Earned currency flies from the button unless the offer opens a claim window; then the purchase starts.
    void OnPurchaseButtonInternal()
    {
        // The source must be set before the base call, which starts the purchase. A claim that
        // opens a window keeps the source it was authored with, and a missing offer still reaches
        // the base.
        const auto& offer = this->OfferInstance();
        if (offer)
            if (const auto claim = offer->ClaimMetaData(); claim && !claim->OpenWindow())
                if (const auto button = this->PurchaseButton(); Engine::IsAlive(button))
                    claim->SetSourcePosition(button->transform());
        Base::OnPurchaseButtonClicked();
    }

private:
    // Passes the choice to the purchase as an override on the offer's claim data, in force just
    // for the call. With two tickets held and Video chosen, the override is Video while the
    // purchase starts and NoOverride on return.
    void OnSkipChoice(SkipChoice choice)
    {
        if (choice == SkipChoice::Nothing)
            return;
        // Guards the mapping below, where any value other than Video would count as Skip.
        if (choice != SkipChoice::Video && choice != SkipChoice::Skip)
        {
            VDEBUG_LOG_ERROR("[OfferDisplay] Unknown skip choice " + std::to_string(static_cast<int>(choice)));
            return;
        }
        const auto& offer = this->OfferInstance();
        // Held in a local so that the object reset at the end is the one that was set, even if the
        // purchase changes the shown offer.
        const auto claim = offer ? offer->ClaimMetaData() : nullptr;
        if (claim)
            claim->SetAdSkipOverride(choice == SkipChoice::Video ? AdSkipOverride::Video : AdSkipOverride::Skip);
        OnPurchaseButtonInternal();
        // Reset so that the next purchase of this offer is not bound by this choice. Code that
        // reads the override after the call returns no longer sees it.
        if (claim)
            claim->SetAdSkipOverride(AdSkipOverride::NoOverride);
    }

    std::vector<Engine::Weak<Engine::LocalizeStringEvent>> _localizationParamsManagers;
};

} // namespace Cogfront
