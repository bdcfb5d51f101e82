#pragma once

#include "integrations/api/LocalNotificationPreset.h"
#include "utils/conditions/ICondition.h"

namespace Cogfront
{

class PeriodicOfferSelectorDefinitionProvider;

/// Announces the end of the current period of a periodic offer: fires when its expiration timer runs out, while the
/// offer is available and the optional condition holds.
class PeriodicOfferNotificationPreset final : public Vesk::Notifications::LocalNotificationPreset
{
public:
    void SetCondition(Engine::Ptr<Vesk::Conditions::ICondition> condition) { m_condition = std::move(condition); }
    void SetOffer(Engine::Ptr<PeriodicOfferSelectorDefinitionProvider> offer) { m_Offer = std::move(offer); }

    std::optional<Vesk::Notifications::ScheduleSetup> OnRescheduleRequest(CustomData& customData) override;
    /// The offer service and the timer manager.
    void PopulateDependencies(DependencySet& dependencies) override;
    /// Reads the base's fields, "_condition" (inline, by type) and "_Offer" (a reference).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<Vesk::Conditions::ICondition> m_condition;
    Engine::Ptr<PeriodicOfferSelectorDefinitionProvider> m_Offer;
};

} // namespace Cogfront
