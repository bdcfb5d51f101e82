/*
 * Checks that registering the purchasing integrations also brings in the integrations module
 * below, and that the connector is known by name and by base type. The connector is then created
 * on an object and must finish initializing without a single frame.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "purchasing/integrations/PurchasingIntegrationsModule.h"
#include "purchasing/integrations/appsflyer/AppsflyerIAPConnector.h"

namespace Vesk::Purchasing::AppsflyerPurchaseTracking
{
namespace
{

class AppsflyerIAPConnectorTest : public Engine::EngineFixture
{
};

TEST_F(AppsflyerIAPConnectorTest, TheModuleRegistersTheConnectorAsAnAppsFlyerComponentThatStartsAtOnce)
{
    // Fresh local registries, so what is found below can only come from this one call.
    Engine::TypeRegistry types;
    Engine::RebootRegistry reboots;
    Integrations::RegisterPurchasingIntegrationsModule(types, reboots);
    ASSERT_NE(types.FindModule("purchasing_integrations"), nullptr);
    EXPECT_NE(types.FindModule("integrations"), nullptr);
    EXPECT_TRUE((types.IsAssignableFrom<External::AppsFlyer::AAppsFlyerComponent, AppsflyerIAPConnector>()));
    EXPECT_NE(types.Find("Vesk.Purchasing.AppsflyerPurchaseTracking.AppsflyerIAPConnector"), nullptr);

    auto connector = Engine::GameObject::Create("AppsFlyer")->AddComponent<AppsflyerIAPConnector>();
    // No step is taken first: the returned task has to be complete already.
    EXPECT_TRUE(connector->Initialize().IsCompletedSuccessfully());
}

} // namespace
} // namespace Vesk::Purchasing::AppsflyerPurchaseTracking
