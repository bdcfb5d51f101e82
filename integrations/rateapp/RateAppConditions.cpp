/*
 * Answers conditions about the rate prompt by asking the registered rate service each time.
 * Without the service they come out false, and the two conditions in Vesk::RateApp log an error as
 * well, through a shared lookup.
 */
#include "integrations/rateapp/RateAppConditions.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "integrations/rateapp/RateAppManager.h"

namespace Vesk::RateApp
{

using Core::GlobalManager::AGame;

namespace
{

Engine::Ptr<IRateAppManager> RateServiceFor(const char* conditionType)
{
    auto manager = AGame::Service<IRateAppManager>();
    if (manager == nullptr)
        Debug::LogError(std::string("Could not evaluate condition of type ") + conditionType +
                        " - IRateAppManager service not found");
    return manager;
}

} // namespace

bool HasRatedAppCondition::GetValue()
{
    const auto manager = RateServiceFor("HasRatedAppCondition");
    return manager != nullptr && manager->UserRatedApp();
}

bool HasRatedAppCondition::Evaluate()
{
    // Without the service the plain false is returned, bypassing the base class, whose rule could
    // otherwise turn it into true.
    if (!AGame::IsServiceRegistered<IRateAppManager>())
        return GetValue();
    return ABoolCondition::Evaluate();
}

bool NumTimesRateAppShownCondition::TryGetValue(int32_t& value)
{
    // Set first, so the caller gets 0 rather than an old value when the lookup fails.
    value = 0;
    const auto manager = RateServiceFor("NumTimesRateAppShownCondition");
    if (manager == nullptr)
        return false;
    value = manager->NumTimesRateAppShown();
    return true;
}

} // namespace Vesk::RateApp

namespace Cogfront
{

bool RateAppShown::GetValue()
{
    // The cast also gives null for a service that is not a RateAppManager, so such a service
    // counts as never shown.
    const auto manager = std::dynamic_pointer_cast<Vesk::RateApp::RateAppManager>(
        Vesk::Core::GlobalManager::AGame::Service<Vesk::RateApp::IRateAppManager>());
    return manager != nullptr && manager->NumTimesRateAppShown() > 0;
}

} // namespace Cogfront
