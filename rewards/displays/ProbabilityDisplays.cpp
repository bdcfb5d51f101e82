/*
 * Keeps probability views in step with the random definition display on the same object. Showing a
 * view subscribes it to that display's change event and hiding it unsubscribes; each event leads
 * to UpdateDisplay, which reads the normalized chance, 0 to 1, or the flag for no randomness. The
 * verbal view passes the chance on to a translator that picks a term.
 */
#include "rewards/displays/ProbabilityDisplays.h"

#include <algorithm>
#include <string>

#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/GameObject.h"
#include "presentation/localization/LocalizeStringEventExtensions.h"
#include "platform/ui/Text.h"
#include "rewards/displays/RewardDefinitionDisplays.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::Rewards::Display
{

void AProbabilityDisplay::OnShow()
{
    AViewBehaviour::OnShow();
    auto display = gameObject()->GetComponent<RandomRewardDefinitionDisplay>();
    if (!display)
        return;
    // Remembered weakly so that OnHide unsubscribes from this same display, or does nothing if it
    // is gone.
    _listened = display;
    display->OnDisplayChanged().AddListener(
        Engine::Delegate<void(ABaseRewardDefinitionDisplay*)>::Bind(this, &AProbabilityDisplay::OnDisplayChanged));
    // The display may have been filled before this view subscribed, so its current state is read
    // once without waiting for an event.
    UpdateDisplay(*display);
}

void AProbabilityDisplay::OnHide()
{
    AViewBehaviour::OnHide();
    if (auto display = _listened.lock())
        display->OnDisplayChanged().RemoveListener(
            Engine::Delegate<void(ABaseRewardDefinitionDisplay*)>::Bind(this, &AProbabilityDisplay::OnDisplayChanged));
    _listened.reset();
}

void AProbabilityDisplay::OnDisplayChanged(ABaseRewardDefinitionDisplay* sender)
{
    if (auto* random = dynamic_cast<RandomRewardDefinitionDisplay*>(sender))
        UpdateDisplay(*random);
}

void ProbabilityNumericDisplay::UpdateDisplay(RandomRewardDefinitionDisplay& rewardDefinitionDisplay)
{
    SetNormalizedProbability(rewardDefinitionDisplay.NormalizedProbability());
}

void ProbabilityNumericDisplay::SetNormalizedProbability(float probability)
{
    auto text = ProbabilityText.lock();
    if (!Engine::IsAlive(text))
        return;
    // The chance is scaled to percent first: 0.125 becomes 12.5. A comma used as decimal mark is
    // then replaced by a point.
    std::string formatted = RandomRewardDefinitionDisplay::GetPercentageFormat(probability * 100.0f);
    std::replace(formatted.begin(), formatted.end(), ',', '.');
    text->SetText(std::move(formatted));
}

void ProbabilityToggleDisplay::UpdateDisplay(RandomRewardDefinitionDisplay& rewardDefinitionDisplay)
{
    if (auto toggle = ProbabilityToggle.lock(); Engine::IsAlive(toggle))
        toggle->SetState(!rewardDefinitionDisplay.IsRandomTurnedOff());
}

void ProbabilityVerbalDisplay::UpdateDisplay(RandomRewardDefinitionDisplay& rewardDefinitionDisplay)
{
    SetNormalizedProbability(rewardDefinitionDisplay.NormalizedProbability());
}

void ProbabilityVerbalDisplay::SetNormalizedProbability(float probability)
{
    auto localized = LocalizedProbability.lock();
    if (!Engine::IsAlive(localized) || !ProbabilityTranslator)
        return;
    // Without a term the text shown before stays.
    if (auto term = ProbabilityTranslator->GetTermForProbability(probability))
        Localization::LocalizeStringEventExtensions::SetTerm(*localized, term);
}

std::string AProbabilityTranslator::GetTranslationForProbability(float normalizedProbability) const
{
    auto term = GetTermForProbability(normalizedProbability);
    return term ? term->ToString() : std::string();
}

Engine::Ptr<Localization::LocalizedString>
ProbabilityIntervalTranslator::GetTermForProbability(float normalizedProbability) const
{
    // The first match wins and ceilings are inclusive, so intervals must be listed in ascending
    // order. With ceilings 0.1, 0.5 and 1, a chance of 0.5 gets the second term; above the last
    // ceiling DefaultTerm applies.
    for (const auto& interval : ProbabilityIntervals)
        if (interval.ProbabilityCeil >= normalizedProbability)
            return interval.LocalizationTerm;
    return DefaultTerm;
}

} // namespace Vesk::Rewards::Display
