/*
 * Runs a sale module inside a season with a movable clock and counts the holds it puts on a
 * trigger. The test authors one module, lets the manager start from it, and then steps the clock
 * over the opening and the closing of the window.
 */
#include <gtest/gtest.h>

#include "liveops/purchasing/LiveopsPurchasingModule.h"
#include "liveops/purchasing/SaleTriggerSeasonModule.h"
#include "liveops/testing/SeasonTestSupport.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "purchasing/offers/OfferDefinitionsTranslator.h"

namespace SaleTriggerSeasonModuleTests
{

using namespace Vesk::Seasonality;
using namespace Vesk::Seasonality::Testing;
using Vesk::UniversalOffers::OfferDefinitionsTranslator;
using Vesk::UniversalOffers::Definitions::InvalidatedOfferDefinitionProvider;
using Vesk::UniversalOffers::TriggeredSales::SaleTriggerDefinition;
using Vesk::UniversalOffers::TriggeredSales::SaleTriggerDefinitionsTranslator;

// Sets up one provider and one trigger, both known to their translators, so that a season's
// records can refer to them.
class SaleTriggerSeasonModuleTest : public SeasonFixture
{
protected:
    void SetUp() override
    {
        SeasonFixture::SetUp();
        Vesk::LiveOps::Purchasing::RegisterLiveopsPurchasingModule(Engine::TypeRegistry::Global(),
                                                                   Engine::RebootRegistry::Global());
        provider = Engine::MakeObject<InvalidatedOfferDefinitionProvider>();
        provider->SetSaveID("shop");
        offers->SetDefinitions({provider});
        trigger = Engine::MakeObject<SaleTriggerDefinition>();
        trigger->SetSaveID("summer_sale");
        triggers->SetDefinitions({trigger});
        // Both translators are put in use before a test starts its manager, so references to the
        // provider and the trigger can be resolved by then.
        UseTranslators({offers, triggers});
    }

    // The holds of the shop's provider on the trigger.
    size_t Holds() const
    {
        const SaleTriggerDefinition::MetadataList* holds = nullptr;
        // A provider without an entry on the trigger counts as 0 holds, so the tests need not tell
        // no entry from an empty list.
        return trigger->TryGet(provider.get(), holds) ? holds->size() : 0;
    }

    Engine::Ptr<OfferDefinitionsTranslator> offers = Engine::MakeObject<OfferDefinitionsTranslator>();
    Engine::Ptr<SaleTriggerDefinitionsTranslator> triggers = Engine::MakeObject<SaleTriggerDefinitionsTranslator>();
    Engine::Ptr<InvalidatedOfferDefinitionProvider> provider;
    Engine::Ptr<SaleTriggerDefinition> trigger;
};

TEST_F(SaleTriggerSeasonModuleTest, TheSeasonCopyHoldsItsTriggersForTheirProvidersOnlyWhileItsWindowIsOpen)
{
    const auto saleID = AddModuleID("sale");
    auto sale = Engine::MakeObject<SaleTriggerSeasonModule>();
    sale->SetID(saleID);
    // Both ends count from the season's start. The season begins on 2 January and lasts 5 days, so
    // the window runs from 2 to 4 January and closes well before the season does.
    sale->SetWindow({TimeAnchor::Start, {}}, {TimeAnchor::Start, Days(2)});
    sale->SetRecords({SaleRecord(provider, trigger)});
    AddDefinition("summer", {UniquePreset("Summer", Utc(2024, 1, 2), Days(5))}, {sale});
    StartManager();
    Engine::Ptr<SaleTriggerSeasonModule> running;
    // The season runs its own copy of the module, so the checks below look at that one and not at
    // the authored object.
    ASSERT_TRUE(Season("Summer")->TryGetModule<SaleTriggerSeasonModule>(saleID.get(), running));
    ASSERT_EQ(running->Records().size(), 1u);
    EXPECT_EQ(running->Records()[0].SaleTrigger(), trigger) << "the copy holds the authored trigger";
    EXPECT_EQ(running->Records()[0].OfferProvider(), provider);
    EXPECT_EQ(Holds(), 0u) << "the season has not started";

    MoveClockTo(Utc(2024, 1, 2));
    ASSERT_EQ(Holds(), 1u);
    const SaleTriggerDefinition::MetadataList* holds = nullptr;
    ASSERT_TRUE(trigger->TryGet(provider.get(), holds));
    // The cast matters: the owner interface is a second base of the module, so its pointer is
    // compared as that type. The owner has to be the running copy, not the authored module.
    EXPECT_EQ((*holds)[0]->Owner().get(),
              static_cast<Vesk::UniversalOffers::TriggeredSales::ISaleTriggerOwner*>(running.get()));
    // Making the copy must leave the authored records as they were.
    EXPECT_EQ(sale->Records()[0].SaleTrigger(), trigger);

    MoveClockTo(Utc(2024, 1, 4));
    EXPECT_EQ(Holds(), 0u) << "the window closes inside the season";
    // Shows that the hold ended with the module's own window and not with the season.
    EXPECT_EQ(Season("Summer")->CurrentState(), SeasonState::InProgress);
}

} // namespace SaleTriggerSeasonModuleTests
