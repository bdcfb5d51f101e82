/*
 * Lets tests build offers in code and see in which order the offer system acts on them, as sales,
 * providers and handlers write lines to a shared journal. MakeProvider puts ID, pricing and sales
 * together, and a sale derives its own offer ID from the template it receives when enabled. The
 * fixture writes a small GlobalData.json, loads it and then overrides the loaded records by
 * position with its own objects, so the order in the JSON and the order of the overrides must stay
 * the same.
 */
#pragma once

// Offers made in code: a plain offer definition, a scripted sale variant, a sale provider over them, a recording
// handler, and a fixture whose global data holds the offer and sale-trigger translators.

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "data/globaldata/GlobalData.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/values/UType.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "purchasing/PurchasingModule.h"
#include "purchasing/offers/ABaseOfferDefinition.h"
#include "purchasing/offers/AOfferDefinitionProvider.h"
#include "purchasing/offers/AOfferHandler.h"
#include "purchasing/offers/OfferDefinitionsTranslator.h"
#include "purchasing/offers/OfferGlobalData.h"
#include "purchasing/offers/SaleTriggerDefinition.h"

namespace Vesk::UniversalOffers::Testing
{

using Definitions::ABaseOfferDefinitionProvider;

/// The game's offer definition, as plain as it gets.
class TestOffer : public Definitions::ABaseOfferDefinition
{
public:
    using ABaseOfferDefinition::ABaseOfferDefinition;
};

/// Another definition type, for the typed lookups.
class OtherOffer final : public Definitions::ABaseOfferDefinition
{
public:
    using ABaseOfferDefinition::ABaseOfferDefinition;
};

/// A sale variant whose availability the test sets.
class ScriptedSale final : public Engine::Object, public Variants::IBaseSaleVariant<TestOffer>
{
public:
    // A null pricing is replaced by a default PricingData, so PricingData() never returns null.
    explicit ScriptedSale(std::string variantID, Engine::Ptr<Vesk::UniversalOffers::PricingData> pricing = nullptr)
        : _variantID(std::move(variantID)),
          _pricing(pricing ? std::move(pricing) : std::make_shared<Vesk::UniversalOffers::PricingData>())
    {
    }
    // Depends on Enable: with the template "shop" the variant "x" is "shop_x", but before that the
    // parent part is empty and the ID reads "_x".
    std::string OfferID() const override { return _parentID + "_" + _variantID; }
    std::string VariantID() const override { return _variantID; }
    Engine::Ptr<TestOffer> OfferDefinition() const override { return _definition; }
    void Enable(const std::string&, const Engine::Ptr<TestOffer>& offerTemplate,
                const Engine::Ptr<ABaseOfferDefinitionProvider<>>&) override
    {
        // Must come first, because the definition and the journal line below both take their ID
        // from OfferID(). A null template leaves the parent part empty.
        _parentID = offerTemplate ? offerTemplate->OfferID() : std::string();
        _definition = Engine::MakeObject<TestOffer>(OfferID(), _pricing);
        GameTests::Journal().push_back("enable " + OfferID());
    }
    // The definition and parent ID are kept, so OfferDefinition() still returns the last offer
    // after a disable.
    void Disable() override { GameTests::Journal().push_back("disable " + OfferID()); }
    void Reset() override {}
    bool IsAvailable() const override { return _available; }
    Engine::Ptr<Vesk::UniversalOffers::PricingData> PricingData() const override { return _pricing; }
    std::optional<std::string> DurationTimerID() const override { return std::nullopt; }
    Engine::Signal<>& StateChanged() override { return _stateChanged; }
    std::string GetSummary() const override { return _variantID; }

    /// Sets the availability and announces it.
    void SetAvailable(bool available)
    {
        // Stored before the dispatch, so a listener that asks IsAvailable() gets the new value.
        // The signal goes out even when the value has not changed.
        _available = available;
        _stateChanged.Dispatch();
    }

private:
    std::string _variantID;
    std::string _parentID;
    Engine::Ptr<Vesk::UniversalOffers::PricingData> _pricing;
    Engine::Ptr<TestOffer> _definition;
    // A sale starts unavailable; a test has to call SetAvailable(true) to offer it.
    bool _available = false;
    Engine::Signal<> _stateChanged;
};

/// A sale provider of TestOffer over scripted sales; its base offer is priced by the provider's pricing.
class TestSaleProvider final
    : public Definitions::AOfferDefinitionProvider<TestOffer, Variants::IBaseSaleVariant<TestOffer>>
{
public:
    void Initialize(const Engine::Ptr<OfferManager>& manager) override
    {
        // Written before the base call, so whatever the base journals, such as sales being
        // enabled, comes after this line.
        GameTests::Journal().push_back("init " + OfferID());
        AOfferDefinitionProvider::Initialize(manager);
    }
    void Disable() override
    {
        GameTests::Journal().push_back("disable " + OfferID());
        AOfferDefinitionProvider::Disable();
    }

protected:
    Engine::Ptr<TestOffer> CreateBaseDefinition() override
    {
        // Reads the pricing when the base offer is made, which is why MakeProvider sets it before
        // the provider is initialised.
        return Engine::MakeObject<TestOffer>(OfferID(), m_PricingData);
    }
};

/// A handler of TOffer compatible with one price type, writing what happens to it into the journal.
template <class TOffer> class RecordingHandler final : public Handlers::AOfferHandler<TOffer>
{
public:
    void Initialize() override { GameTests::Journal().push_back("handler init " + this->Name()); }
    void Disable() override { GameTests::Journal().push_back("handler disable " + this->Name()); }
    bool IsCompatibleWith(const Engine::Ptr<IBaseOffer>& offer) const override
    {
        // A null offer is refused; otherwise the price type alone decides.
        return offer && offer->PricingType() == Type;
    }
    // Public so that a test can give each handler another price type.
    PricingType Type = PricingType::Free;
};

/// A provider made in code with its ID and base pricing.
inline Engine::Ptr<TestSaleProvider>
MakeProvider(const std::string& id, Engine::Ptr<PricingData> pricing = nullptr,
             std::vector<Engine::Ptr<Variants::IBaseSaleVariant<TestOffer>>> sales = {})
{
    // The provider is returned uninitialised and unregistered; the test calls Initialize itself or
    // passes it to offers->SetDefinitions.
    auto provider = Engine::MakeObject<TestSaleProvider>();
    provider->SetSaveID(id);
    provider->SetPricingData(std::move(pricing));
    provider->SetVariants(std::move(sales));
    return provider;
}

/// A started game over the test's save folder, the purchasing module registered, and global data holding an offer
/// translator and a sale-trigger translator made in code.
class OfferFixture : public Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        // Global data is reached through a static instance, so anything left from before is
        // dropped before this test's records are loaded.
        Data::GlobalData::ResetForTests();
        auto& types = Engine::TypeRegistry::Global();
        Purchasing::RegisterPurchasingModule(types, reboots);
        types.AddModule(Engine::ModuleInfo{"offertests", "Tests", false, {"Vesk.Purchasing"}});
        types.Register<TestSaleProvider>("Tests.TestSaleProvider").Base<ABaseOfferDefinitionProvider<>>().Factory();
        content = dataFolder() / "content";
        std::filesystem::create_directories(content);
        database = std::make_unique<Engine::AssetDatabase>(content);
        // Addressables gets a raw pointer while the fixture keeps ownership, so TearDown has to
        // reset it before the database is destroyed.
        Engine::Addressables::SetDatabase(database.get());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before LoadAll reads it. Record 0 is the offer translator, 1 the
        // sale-trigger translator, 2 the OfferGlobalData, and the extras follow.
        std::ofstream(content / "GlobalData.json")
            << R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [)" +
                   Record<OfferDefinitionsTranslator>() + ", " +
                   Record<TriggeredSales::SaleTriggerDefinitionsTranslator>() + R"(, {"_Type": {"_ClassRef": ")" +
                   DataStructures::UType::GetClassRef(typeid(OfferGlobalData), types) + R"("}, "_BaseTypes": []})" +
                   ExtraRecords() + "]}";
        database->LoadAll();
        const auto& records = Data::GlobalData::Instance()->RegisteredScriptableObjects();
        // From here on the loaded records stand for the fixture's own objects, so a test can fill
        // `offers` or `offerData` directly. The indices follow the JSON above.
        records.at(0)->SetRuntimeOverride(offers);
        records.at(1)->SetRuntimeOverride(triggers);
        records.at(2)->SetRuntimeOverride(offerData);
        // extraGlobalData[0] belongs to record 3, after the three fixed ones; another fixed record
        // would shift this base.
        for (size_t index = 0; index < extraGlobalData.size(); ++index)
            records.at(3 + index)->SetRuntimeOverride(extraGlobalData[index]);
    }

    void TearDown() override
    {
        offers->SetDefinitions({});
        triggers->SetDefinitions({});
        database->Clear();
        Engine::Addressables::ResetForTests();
        Data::GlobalData::ResetForTests();
        // The converter registry is global to the process, so converters added during a test would
        // otherwise reach the next one.
        Engine::TypeConverterRegistry::Global().ResetToDefaults();
        DataContainerFixture::TearDown();
    }

    // Names the type and, as its single base type, T::TranslatorBase, so T must be a translator
    // that declares it. Plain global data objects are written with an empty base list instead.
    template <class T> static std::string Record()
    {
        const auto& types = Engine::TypeRegistry::Global();
        return R"({"_Type": {"_ClassRef": ")" + DataStructures::UType::GetClassRef(typeid(T), types) +
               R"("}, "_BaseTypes": [{"_ClassRef": ")" +
               DataStructures::UType::GetClassRef(typeid(typename T::TranslatorBase), types) + R"("}]})";
    }

    // The records of extraGlobalData, each a global data object of its own type.
    std::string ExtraRecords() const
    {
        // Each record brings its own leading comma, so an empty list adds nothing and the JSON
        // stays valid.
        std::string records;
        for (const auto& extra : extraGlobalData)
        {
            // Applied to a reference, typeid gives the object's actual type rather than that of
            // the pointer. An entry must not be null, as it is dereferenced here.
            const Engine::ScriptableObject& object = *extra;
            records += R"(, {"_Type": {"_ClassRef": ")" +
                       DataStructures::UType::GetClassRef(typeid(object), Engine::TypeRegistry::Global()) +
                       R"("}, "_BaseTypes": []})";
        }
        return records;
    }

    /// More global data objects, set before SetUp runs (registered types only).
    std::vector<Engine::Ptr<Engine::ScriptableObject>> extraGlobalData;
    Engine::RebootRegistry reboots;
    std::filesystem::path content;
    std::unique_ptr<Engine::AssetDatabase> database;
    // Created with the fixture rather than in SetUp, so these objects exist before the global data
    // is loaded and can be installed as its overrides.
    Engine::Ptr<OfferDefinitionsTranslator> offers = Engine::MakeObject<OfferDefinitionsTranslator>();
    Engine::Ptr<TriggeredSales::SaleTriggerDefinitionsTranslator> triggers =
        Engine::MakeObject<TriggeredSales::SaleTriggerDefinitionsTranslator>();
    Engine::Ptr<OfferGlobalData> offerData = Engine::MakeObject<OfferGlobalData>();
};

} // namespace Vesk::UniversalOffers::Testing
