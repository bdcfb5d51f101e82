/*
 * Checks the data behind an offer and the manager that joins the parts: default contexts, prices
 * and their copies, offer instances, the choice of a handler, and load and teardown. An instance
 * finds its provider by offer ID in the shared list of definitions. The manager picks handlers in
 * list order. On Load it clears the triggers, initialises providers and then handlers, and passes
 * on their purchases until its game object is destroyed. The tests read the order of these steps
 * from the shared Journal.
 */
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "data/variables/ASimpleVariable.h"
#include "platform/scene/GameObject.h"
#include "progression/timers/ITimerManager.h"
#include "purchasing/iap/IPurchasingManager.h"
#include "purchasing/offers/AOfferInstance.h"
#include "purchasing/offers/OfferManager.h"
#include "purchasing/offers/tests/OfferTestSupport.h"
#include "rewards/testing/RewardTestDoubles.h"

namespace Vesk::UniversalOffers::ModelTests
{
namespace
{

using namespace Vesk::UniversalOffers::Testing;
using GameTests::Journal;
using Strings = std::vector<std::string>;

// A concrete variable for a price to point to. It is local to these tests, separate from the
// library's IntVariable, and adds nothing to its base.
class IntVariable final : public DataStructures::Variables::ASimpleVariable<int32_t>
{
};

// The game's instance of a TestOffer.
class TestOfferInstance final : public AOfferInstance<TestOffer>
{
public:
    TestOfferInstance() = default;
    TestOfferInstance(const Engine::Ptr<TestOffer>& definition, RewardPtr reward)
        : AOfferInstance(definition, std::move(reward))
    {
    }
};

class OfferModelTest : public OfferFixture
{
};

TEST_F(OfferModelTest, TheDefaultContextAndTheProductTestOfAPrice)
{
    const auto context = PurchaseContext::GetDefaultContext();
    EXPECT_EQ(context->LocationID(), "Undefined");
    EXPECT_EQ(context->State(), PurchaseState::Undefined);
    EXPECT_EQ(context->FailureReason(), OfferPurchaseFailureReason::None);
    EXPECT_EQ(context->OfferDisplay(), nullptr);

    struct Case
    {
        PricingType Type;
        const char* Product;
        const char* Asked;
        bool Matches;
    };
    // A match needs a RealCurrency price and an equal ID. The price's own ID is trimmed, so one
    // with spaces around it still matches gems_pack, while the asked ID is compared as given: a
    // leading space or other letter case fails.
    const Case cases[] = {
        {PricingType::RealCurrency, "gems_pack", "gems_pack", true},
        {PricingType::VirtualCurrency, "gems_pack", "gems_pack", false},
        {PricingType::RealCurrency, "  gems_pack ", "gems_pack", true},
        {PricingType::RealCurrency, "gems_pack", " gems_pack", false},
        {PricingType::RealCurrency, "gems_pack", "GEMS_PACK", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            PricingData(c.Type, Purchasing::ProductID(c.Product), Engine::Ptr<CurrencySystem::CurrencyAmountField>())
                .IsProduct(c.Asked),
            c.Matches)
            << c.Product << " asked as '" << c.Asked << "'";
}

TEST_F(OfferModelTest, ACopiedPriceKeepsItsAdvertCountAndItsVariable)
{
    PricingData adverts(PricingType::Advert);
    // The count is set after construction, so a copy built from the constructor arguments alone
    // would lose it.
    adverts.SetAdvertCount(3);
    const auto advertCopy = adverts.GetCopy();
    EXPECT_EQ(advertCopy->PricingType(), PricingType::Advert);
    EXPECT_EQ(advertCopy->AdvertCount(), 3) << "a copied 3-advert price still costs three adverts";

    const auto tickets = Engine::MakeObject<IntVariable>();
    const PricingData variable(tickets, 4);
    const auto variableCopy = variable.GetCopy();
    // This compares pointers: the copy must charge the same variable, because a cloned one would
    // have a balance of its own.
    EXPECT_EQ(variableCopy->Variable(), tickets);
    EXPECT_EQ(variableCopy->VariablePrice(), 4);

    auto field = std::make_shared<CurrencySystem::CurrencyAmountField>(nullptr, 5.0);
    const PricingData shared(PricingType::VirtualCurrency, Purchasing::ProductID(), field);
    EXPECT_EQ(shared.GetCopy()->PriceField(), field) << "the amount field object is shared";
}

TEST_F(OfferModelTest, AnInstanceIsAvailableWhileItsDefinitionIsAndItsRewardIsNotClaimed)
{
    // The definition's lambda reads this local by reference, so a change takes effect at the next
    // IsAvailable call. It is declared before the definition and therefore outlives it.
    bool definitionAvailable = true;
    const auto provider = MakeProvider("starter");
    offers->SetDefinitions({provider});
    provider->Initialize(nullptr);
    // Made apart from the provider but with the same ID. The ID leads the reference to the
    // provider, while OfferDefinition must return this very object.
    const auto definition = Engine::MakeObject<TestOffer>("starter", nullptr, [&] { return definitionAvailable; });
    const auto reward = Rewards::Testing::Named("gold");
    const TestOfferInstance instance(definition, reward);

    EXPECT_EQ(instance.OfferReference().Provider(), provider);
    EXPECT_EQ(instance.OfferDefinition(), definition);
    EXPECT_TRUE(instance.IsAvailable());
    reward->SetIsClaimed(true);
    EXPECT_FALSE(instance.IsAvailable()) << "a claimed reward makes the instance unavailable";
    // The claim is taken back first, so the next check can fail through the definition alone.
    reward->SetIsClaimed(false);
    definitionAvailable = false;
    EXPECT_FALSE(instance.IsAvailable());

    const auto unknown = OfferDefinitionReference<TestOffer>::GenerateReference(std::string("nobody"));
    EXPECT_EQ(unknown.Provider(), nullptr);
    EXPECT_EQ(unknown.Definition(), nullptr);
}

TEST_F(OfferModelTest, TheFirstCompatibleHandlerWinsAndTypedSearchesSkipOtherInstanceTypes)
{
    auto object = Engine::GameObject::Create("Offers");
    auto other = object->AddComponent<RecordingHandler<OtherOffer>>();
    auto first = object->AddComponent<RecordingHandler<TestOffer>>();
    auto second = object->AddComponent<RecordingHandler<TestOffer>>();
    auto manager = object->AddComponent<OfferManager>();
    // The null entry has to be skipped, and the handler for OtherOffer stands first so that the
    // typed search must pass over it.
    manager->SetOfferHandlers({other, nullptr, first, second});
    const auto offer = Engine::MakeObject<TestOffer>("free", std::make_shared<PricingData>(PricingType::Free));

    OfferManager::HandlerPtr any;
    ASSERT_TRUE(manager->TryGetPurchaseHandler(offer, any));
    EXPECT_EQ(any, other) << "an untyped search takes the first compatible handler";
    Engine::Ptr<Handlers::AOfferHandler<TestOffer>> typed;
    ASSERT_TRUE(manager->TryGetPurchaseHandler<TestOffer>(offer, typed));
    EXPECT_EQ(typed, first);

    // The handlers now serve Advert while the offer is Free, so none fits. The output still holds
    // the handler found before and must be reset to null.
    first->Type = second->Type = other->Type = PricingType::Advert;
    EXPECT_FALSE(manager->TryGetPurchaseHandler<TestOffer>(offer, typed));
    EXPECT_EQ(typed, nullptr);
}

TEST_F(OfferModelTest, LoadClearsTriggersThenInitialisesProvidersThenHandlersAndTeardownUndoesIt)
{
    const auto trigger = Engine::MakeObject<TriggeredSales::SaleTriggerDefinition>();
    trigger->SetSaveID("spring");
    triggers->SetDefinitions({trigger});
    trigger->StateChanged().AddListener([] { Journal().push_back("trigger cleared"); });
    offers->SetDefinitions({MakeProvider("a"), nullptr, MakeProvider("b")});

    auto object = Engine::GameObject::Create("Offers");
    auto handler = object->AddComponent<RecordingHandler<TestOffer>>();
    handler->SetName("h");
    auto manager = object->AddComponent<OfferManager>();
    manager->SetOfferHandlers({handler});
    Strings purchases;
    manager->OfferPurchased().AddListener(
        [&](const Engine::Ptr<IBaseOffer>& offer, const Engine::Ptr<PurchaseContext>&) {
            purchases.push_back(offer->OfferID());
        });
    std::vector<std::type_index> dependencies;
    for (const std::type_index& type : manager->GetDependencies())
        dependencies.push_back(type);
    // Compared as sets, so the order of the dependencies does not matter, but a missing or an
    // extra type fails.
    EXPECT_EQ(std::set<std::type_index>(dependencies.begin(), dependencies.end()),
              (std::set<std::type_index>{typeid(Purchasing::IPurchasingManager), typeid(Timer::ITimerManager)}));
    ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    EXPECT_EQ(Journal(), (Strings{"trigger cleared", "init a", "init b", "handler init h"}));
    EXPECT_TRUE(GameTests::AGame::IsServiceRegistered<OfferManager>());

    handler->InvokeOfferPurchased(Engine::MakeObject<TestOffer>("a", nullptr), nullptr);
    EXPECT_EQ(purchases, Strings{"a"}) << "a handler's purchase passes through the manager";

    Journal().clear();
    // Teardown disables the handler before the providers, the reverse of loading, while the
    // providers keep their list order.
    Engine::DestroyImmediate(object);
    EXPECT_FALSE(GameTests::AGame::IsServiceRegistered<OfferManager>());
    EXPECT_EQ(Journal(), (Strings{"handler disable h", "disable a", "disable b"}));
    // The local pointer keeps the handler usable after its game object is gone. Its signal must no
    // longer reach the manager, so b is not added.
    handler->InvokeOfferPurchased(Engine::MakeObject<TestOffer>("b", nullptr), nullptr);
    EXPECT_EQ(purchases, Strings{"a"});
}

} // namespace
} // namespace Vesk::UniversalOffers::ModelTests
