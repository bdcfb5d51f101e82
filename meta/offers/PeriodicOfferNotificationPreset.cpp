/*
 * Decides whether a notification for the end of an offer's current period is scheduled, and for
 * when. OnRescheduleRequest passes through a chain of checks and returns no schedule at the first
 * that fails. The time left is taken at the moment of the request, so a timer changed later needs
 * a new request.
 */
#include "meta/offers/PeriodicOfferNotificationPreset.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "meta/offers/PeriodicOfferSelectorDefinitionProvider.h"
#include "platform/assets/AssetLoadContext.h"
#include "progression/timers/ITimerManager.h"
#include "purchasing/offers/OfferManager.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

std::optional<Vesk::Notifications::ScheduleSetup>
PeriodicOfferNotificationPreset::OnRescheduleRequest(CustomData& customData)
{
    // The base may work on the custom data, but the schedule it returns is dropped.
    LocalNotificationPreset::OnRescheduleRequest(customData);
    if (m_condition != nullptr)
    {
        // Starts as false, so a condition that throws a standard exception counts as not met.
        bool holds = false;
        try
        {
            holds = m_condition->Evaluate();
        }
        catch (const std::exception& exception)
        {
            VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<PeriodicOfferNotificationPreset>() +
                             "The condition failed, the notification is not scheduled: " + exception.what());
        }
        if (!holds)
            return std::nullopt;
    }
    Engine::Ptr<Vesk::Timer::ITimerManager> timers;
    if (!AGame::TryGetService(timers) || m_Offer == nullptr || !m_Offer->IsAvailable())
        return std::nullopt;
    Engine::TimeSpan remaining{0};
    if (!timers->GetRemainingTimeSpan(m_Offer->ExpirationTimerID(), remaining))
        return std::nullopt;
    // With three hours left on the timer, the setup is built from a three-hour span.
    return Vesk::Notifications::ScheduleSetup(remaining);
}

void PeriodicOfferNotificationPreset::PopulateDependencies(DependencySet& dependencies)
{
    LocalNotificationPreset::PopulateDependencies(dependencies);
    // Added to the base's set, not in place of it.
    dependencies.insert(typeid(Vesk::UniversalOffers::OfferManager));
    dependencies.insert(typeid(Vesk::Timer::ITimerManager));
}

void PeriodicOfferNotificationPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    LocalNotificationPreset::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_condition", m_condition);
    context.ReadReference(fields, "_Offer", m_Offer);
}

} // namespace Cogfront
