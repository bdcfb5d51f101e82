/*
 * Checks how purchase controllers drive their button and price text, and which definitions they
 * accept. MakeController builds a controller with its widgets and a definition for one product.
 * The first test follows two such controllers through a cancelled and a deferred purchase on a
 * scripted store; the second offers a controller a definition of the wrong class.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta/storepurchases/PurchaseControllers.h"
#include "meta/testing/OffersTestSupport.h"
#include "platform/testing/ScriptedStore.h"
#include "platform/ui/Button.h"
#include "purchasing/iap/IAPManager.h"
#include "purchasing/testing/IAPTestDoubles.h"

namespace Cogfront::PurchaseControllerTests
{
namespace
{

// Shares the abstract base with PurchaseDefinition but does not derive from it, so it fits the
// setter's parameter and can be refused only at run time.
class OtherPurchaseDefinition final : public APurchaseDefinition
{
};

class PurchaseControllerTest : public Testing::OffersFixture
{
protected:
    struct Shown
    {
        Engine::Ptr<BasePurchaseController<>> controller;
        Engine::Ptr<Engine::Button> button;
        Engine::Ptr<Engine::Text> price;
    };

    /// A shown controller of the product with its button and price text.
    static Shown MakeController(const std::string& product)
    {
        auto object = Engine::GameObject::Create(product);
        // The object stays inactive while its parts are put together, so that by the time it is
        // activated the button, the price text and the definition are all in place.
        object->SetActive(false);
        Shown shown;
        shown.controller = object->AddComponent<BasePurchaseController<>>();
        shown.button = Engine::GameObject::Create("Buy", object->transform())->AddComponent<Engine::Button>();
        shown.price = Engine::GameObject::Create("Price", object->transform())->AddComponent<Engine::Text>();
        shown.controller->m_PurchaseButton = shown.button;
        shown.controller->m_PriceText = shown.price;
        auto definition = Engine::MakeObject<PurchaseDefinition>();
        definition->m_ProductID = product;
        shown.controller->SetDefinition(definition);
        object->SetActive(true);
        return shown;
    }
};

TEST_F(PurchaseControllerTest, WhileAPurchaseRunsEveryShownButtonIsOffAndADeferredProductShowsThePendingText)
{
    using Engine::Purchasing::ScriptedStore;
    auto listener = Engine::GameObject::Create("Listener")->AddComponent<Vesk::Purchasing::Testing::ScriptedListener>();
    listener->ids = {"gems.small", "gems.big"};
    LoadStore(listener, false);
    // The two scripts end differently. The small product is cancelled, which must give the buttons
    // back; the big one is deferred before it fails, so its pending text can be seen in between.
    store->purchases["gems.small"] = ScriptedStore::Script(ScriptedStore::Outcome::Cancel);
    store->purchases["gems.big"] = ScriptedStore::Script(ScriptedStore::Outcome::DeferThenFail, 20);
    const auto small = MakeController("gems.small");
    const auto big = MakeController("gems.big");
    // These two checks must come before the first Step, which brings the store up and replaces the
    // unavailable text with the price.
    EXPECT_FALSE(small.button->interactable()) << "the store is not running yet";
    EXPECT_EQ(small.price->text(), purchases->UnavailablePrice());
    Step();
    ASSERT_TRUE(small.button->interactable());
    EXPECT_EQ(small.price->text(), "$0.99");

    // Only the small product is bought, yet the big one's button must go off too: a running
    // purchase blocks every shown controller, not just its own.
    small.button->onClick().Dispatch();
    EXPECT_FALSE(small.button->interactable());
    EXPECT_FALSE(big.button->interactable()) << "every shown controller";
    Step(3);
    EXPECT_TRUE(small.button->interactable()) << "back when the purchase ended";
    EXPECT_TRUE(big.button->interactable());

    big.button->onClick().Dispatch();
    Step(3);
    // The pending text belongs to the deferred product alone; the small one keeps showing its
    // price.
    EXPECT_EQ(big.price->text(), purchases->PendingPurchase());
    EXPECT_EQ(small.price->text(), "$0.99");
}

TEST_F(PurchaseControllerTest, ADefinitionOfTheWrongClassIsRefusedAndTheOldOneKept)
{
    const auto shown = MakeController("gems.small");
    const auto kept = shown.controller->Definition();
    // The pointer is converted to the abstract base first, so the call compiles and the controller
    // has to look at the object's actual class.
    shown.controller->SetDefinition(Engine::Ptr<APurchaseDefinition>(Engine::MakeObject<OtherPurchaseDefinition>()));
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "[PurchaseController] Cannot set definition of type "
                                                   "OtherPurchaseDefinition to controller requiring type "
                                                   "PurchaseDefinition"));
    // Compares pointers, so even an equal copy of the old definition would fail.
    EXPECT_EQ(shown.controller->Definition(), kept);
}

} // namespace
} // namespace Cogfront::PurchaseControllerTests
