#pragma once

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "data/saving/datacontainers/DataContainerDefinition.h"
#include "data/testing/DataContainerTestSupport.h"
#include "platform/purchasing/ProductCatalog.h"
#include "platform/purchasing/PurchasingModule.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/ScriptedStore.h"
#include "purchasing/PurchasingModule.h"
#include "purchasing/iap/IAPManager.h"
#include "purchasing/testing/IAPTestDoubles.h"

namespace Vesk::Purchasing::Testing
{

/// The purchasing module registered, the scripted store of the Google Play store selling one consumable, "x", and
/// the save definition `definition` of the file the fixture names; the test makes the listener and the manager.
class IAPManagerFixture : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    explicit IAPManagerFixture(std::string definitionFile) : _definitionFile(std::move(definitionFile)) {}

    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterPurchasingModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
        store = Engine::Purchasing::ScriptedStore::Install();
        Engine::Purchasing::StandardPurchasingModule::SetAppStore(Engine::Purchasing::AppStore::GooglePlay);
        Engine::Purchasing::ProductCatalog catalog;
        catalog.Add({"x", Engine::Purchasing::ProductType::Consumable, {}, {}});
        Engine::Purchasing::ProductCatalog::SetDefaultCatalog(catalog);
        definition = MakeDefinition(_definitionFile);
    }

    void TearDown() override
    {
        manager.reset();
        listener.reset();
        DataContainerFixture::TearDown();
    }

    std::shared_ptr<Engine::Purchasing::ScriptedStore> store;
    Engine::Ptr<Saving::DataContainers::DataContainerDefinition> definition;
    Engine::Ptr<ScriptedListener> listener;
    Engine::Ptr<IAPManager> manager;

private:
    std::string _definitionFile;
};

} // namespace Vesk::Purchasing::Testing
