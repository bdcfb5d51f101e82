/*
 * Exercises a translator whose users see only an interface: a definition behind IReward is saved
 * as its ID, and another implementation as a full object. The fixture registers the interface with
 * both implementations and gives the translator one definition. One test sends a Chest through a
 * serializer that has the translator's converter. The other follows that converter into and out of
 * the shared serializer as the translator is enabled and disabled.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/definitiontranslation/AInterfaceTranslator.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/saving/IGlobalDataSource.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonSerializer.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "data/serialization/JsonTypeNameSerializationBinder.h"
#include "data/testing/ContentFixture.h"
#include "platform/reflection/TypeBuilder.h"

namespace InterfaceTranslatorTests
{

using Engine::Ptr;
using Vesk::Saving::AJsonDataStorage;
using Vesk::Serialization::JsonDescription;

class IReward
{
public:
    virtual ~IReward() = default;
    virtual int Amount() const = 0;
};

// Both a saved definition and a reward, so the translator can find it by ID and return it as an
// IReward. Its amount comes from code, which leaves the ID as all that the save has to hold.
class RewardDefinition final : public Vesk::Saving::DefinitionTranslation::SavedDefinition, public IReward
{
public:
    int Amount() const override { return 10; }
};

// Has no saved ID, so its data must be written out in full.
class FixedReward final : public Engine::Object, public IReward
{
public:
    int m_Amount = 0;
    int Amount() const override { return m_Amount; }
    static void DescribeJson(JsonDescription<FixedReward>& json) { json.Member("Amount", &FixedReward::m_Amount); }
};

class RewardTranslator final
    : public Vesk::Saving::DefinitionTranslation::AInterfaceTranslator<IReward, RewardDefinition>
{
};

class Chest final : public Engine::Object
{
public:
    std::vector<Ptr<IReward>> m_Rewards;
    static void DescribeJson(JsonDescription<Chest>& json) { json.Member("Rewards", &Chest::m_Rewards); }
};

// Reports global data as loaded but offers no converter providers, so a shared serializer built
// from it starts without the translator's converter.
class LoadedGlobalData final : public Vesk::Saving::IGlobalDataSource
{
public:
    bool IsGlobalDataLoaded() const override { return true; }
    std::vector<std::shared_ptr<const Vesk::Saving::IConverterProvider>> ConverterProviders() const override
    {
        return {};
    }
};

class InterfaceTranslatorTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        auto& types = Engine::TypeRegistry::Global();
        types.Register<IReward>("Tests.IReward").AsInterface();
        types.Register<RewardDefinition>("Tests.RewardDefinition")
            .Base<Vesk::Saving::DefinitionTranslation::SavedDefinition>()
            .Interface<IReward>()
            .Factory();
        // The type name attribute decides what the save shows: "$type" is "FixedReward", not the
        // registered "Tests.FixedReward".
        types.Register<FixedReward>("Tests.FixedReward")
            .Interface<IReward>()
            .Factory()
            .Attribute(Vesk::Serialization::JsonTypeNameAttribute("FixedReward"))
            .Attribute(Vesk::Serialization::JsonContractAttribute::Of<FixedReward>());
        gold = Engine::MakeObject<RewardDefinition>();
        gold->SetSaveID("chest_gold");
        translator = Engine::MakeObject<RewardTranslator>();
        translator->SetDefinitions({gold});
    }

    Ptr<RewardDefinition> gold;
    Ptr<RewardTranslator> translator;
};

TEST_F(InterfaceTranslatorTest, DefinitionsAreSavedByIDAndOtherImplementationsInFull)
{
    Vesk::Serialization::JsonSerializerSettings settings;
    // The list is declared with the interface, so the entry written in full needs its "$type" to
    // be created again on reading.
    settings.TypeNameHandling = Vesk::Serialization::TypeNameHandling::Auto;
    settings.SerializationBinder =
        std::make_shared<Vesk::Serialization::JsonTypeNameSerializationBinder>(Engine::TypeRegistry::Global());
    settings.Converters = {translator->GetConverter()};
    const Vesk::Serialization::JsonSerializer serializer(settings);

    auto chest = Engine::MakeObject<Chest>();
    auto fixed = Engine::MakeObject<FixedReward>();
    fixed->m_Amount = 5;
    // One entry for each way of writing a reward: by ID, as an object and as null.
    chest->m_Rewards = {gold, fixed, nullptr};
    const std::string text = serializer.Serialize(chest);
    EXPECT_EQ(text, R"({"Rewards":["chest_gold",{"$type":"FixedReward","Amount":5},null]})");

    const auto read = serializer.Deserialize<Ptr<Chest>>(text);
    ASSERT_EQ(read->m_Rewards.size(), 3u);
    // The same object as before, since the ID is looked up; the FixedReward next to it is a new
    // object with equal data.
    EXPECT_EQ(read->m_Rewards[0], gold);
    EXPECT_EQ(read->m_Rewards[1]->Amount(), 5);
    EXPECT_EQ(read->m_Rewards[2], nullptr);
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());

    // No placeholders: an unknown ID is logged and read as nothing; a definition without an ID is not saved.
    EXPECT_EQ(serializer.Deserialize<Ptr<Chest>>(R"({"Rewards":["gone"]})")->m_Rewards,
              std::vector<Ptr<IReward>>{nullptr});
    auto nameless = Engine::MakeObject<RewardDefinition>();
    chest->m_Rewards = {nameless};
    EXPECT_EQ(serializer.Serialize(chest), R"({"Rewards":[""]})");
    EXPECT_EQ(
        log().Messages(Engine::LogLevel::Error),
        (std::vector<std::string>{
            "[RewardTranslator] GetDefinition - definition with id 'gone' not found!",
            "[InterfaceConverter<IReward,RewardDefinition>] Definition 'RewardDefinition' has null or empty SaveID "
            "- will not be saved!"}));
    // This kind of translator takes no presets and throws, whereas the currency translator answers
    // false when it refuses one.
    EXPECT_THROW(translator->TryAddMigrationPreset("old", gold), Engine::NotImplementedException);
}

TEST_F(InterfaceTranslatorTest, EnablingJoinsTheBuiltSharedSerializerAtTheFrontAndDisablingLeavesIt)
{
    // Before global data has loaded the shared serializer cannot be built: enabling does not try.
    translator->OnEnable();
    AJsonDataStorage::SetGlobalDataSource(std::make_shared<LoadedGlobalData>());
    // The enable above came before there was a source and must not have left the converter waiting
    // to be added, so the first check below expects it to be absent.
    const auto shared = AJsonDataStorage::GlobalJsonSerializer();
    const auto converter = translator->GetConverter();
    // Fetches the converter list anew on each call, so the same check works before and after the
    // translator changes it.
    const auto hasConverter = [&shared, &converter] {
        const auto converters = shared->Converters();
        return std::find(converters.begin(), converters.end(), converter) != converters.end();
    };
    EXPECT_FALSE(hasConverter());

    translator->OnEnable();
    EXPECT_EQ(shared->Converters().front(), converter);
    // Registration is a second occasion to join. The converter is already in the list, so the
    // count must stay at 1.
    translator->OnRegisteredInGlobalData();
    const auto converters = shared->Converters();
    EXPECT_EQ(std::count(converters.begin(), converters.end(), converter), 1);
    translator->OnDisable();
    EXPECT_FALSE(hasConverter());
}

} // namespace InterfaceTranslatorTests
