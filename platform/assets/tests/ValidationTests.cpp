/*
 * Checks how problems that objects find in their own authored data reach the log and the
 * database's list of failed files. Two small types read fields from JSON and report on them: a
 * component, checked after its template is instantiated, and an asset, checked after loading. The
 * log is compared as whole lists, so a repeated or extra message fails a test too.
 */
#include "AssetTestSupport.h"

#include "platform/assets/Prefab.h"
#include "platform/assets/ValidationResult.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/testing/EngineFixture.h"

using namespace Engine;

namespace ValidationTests
{
// Needs a spawn pool; warns when it shows nothing.
class NumberSpawner : public MonoBehaviour, public IAssetFieldReader, public IAuthoringValidation
{
public:
    // Stays empty when the JSON leaves the key out, which then counts as an error.
    std::string m_Pool;
    bool m_Shown = true;
    void ReadFields(const Json& fields, AssetLoadContext& context) override
    {
        context.Read(fields, "_Pool", m_Pool);
        context.Read(fields, "_Shown", m_Shown);
    }
    // The two checks are independent, so one component can report both an error and a warning.
    void ValidateAuthoring(ValidationResult& result) const override
    {
        if (m_Pool.empty())
            result.AddError("Default template is not in the spawn pool.");
        if (!m_Shown)
            result.AddWarning("Nothing is shown.");
    }
};

// Refers to itself when told to.
class Generator : public ScriptableObject, public IAuthoringValidation
{
public:
    bool m_Cyclic = false;
    void ReadFields(const Json& fields, AssetLoadContext& context) override
    {
        context.Read(fields, "_Cyclic", m_Cyclic);
    }
    void ValidateAuthoring(ValidationResult& result) const override
    {
        if (m_Cyclic)
            result.AddError("Contains cyclic reference!");
    }
};

class ValidationTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        TypeRegistry::Global()
            .Register<NumberSpawner>("Tests.NumberSpawner")
            .Base<MonoBehaviour>()
            .Interface<IAssetFieldReader>()
            .Factory();
        TypeRegistry::Global().Register<Generator>("Tests.Generator").Base<ScriptableObject>().Factory();
        // No registry is passed, so the types come from the global one filled above.
        database = std::make_unique<AssetDatabase>(folder.Path());
    }
    void TearDown() override
    {
        // Assets are released before the engine fixture is torn down.
        database->Clear();
        database.reset();
        EngineFixture::TearDown();
    }

    AssetTests::TempFolder folder;
    std::unique_ptr<AssetDatabase> database;
};
} // namespace ValidationTests

using namespace ValidationTests;

TEST_F(ValidationTest, ATemplateComponentsErrorIsReportedOnceNamingTheAssetAndComponent)
{
    // Leaving out "_Pool" causes the error and "_Shown" false causes the warning.
    folder.Write("prefabs/Numbers.json", R"({"$type": "Engine.Prefab", "root": {"children": [
        {"name": "Spawner", "components": [{"$type": "Tests.NumberSpawner", "_Shown": false}]}]}})");
    // This template names a pool and keeps the default for "_Shown", so it must add nothing to the
    // log.
    folder.Write("prefabs/Good.json", R"({"$type": "Engine.Prefab", "root": {"components": [
        {"$type": "Tests.NumberSpawner", "_Pool": "Numbers"}]}})");
    ASSERT_EQ(database->LoadAll(), 2);
    const auto prefab = database->Get<Prefab>("prefabs/Numbers");
    // Two copies of the same template must still give one error and one warning.
    ASSERT_TRUE(Instantiate(prefab));
    ASSERT_TRUE(Instantiate(prefab));
    ASSERT_TRUE(Instantiate(database->Get<Prefab>("prefabs/Good")));

    // The path counts from zero: the first component of the root's first child.
    const std::string subject = "[AssetDatabase] Asset 'prefabs/Numbers.json' component 'NumberSpawner' at "
                                "'root.children[0].components[0]': ";
    EXPECT_EQ(log().Messages(LogLevel::Error),
              std::vector<std::string>{subject + "Default template is not in the spawn pool."});
    EXPECT_EQ(log().Messages(LogLevel::Warning), std::vector<std::string>{subject + "Nothing is shown."});
    EXPECT_EQ(database->FailedFiles(), std::vector<std::string>{"prefabs/Numbers.json"});
}

TEST_F(ValidationTest, AnAssetsErrorIsReportedAtLoadAndCountsItsFile)
{
    folder.Write("rewards/Loop.json", R"({"$type": "Tests.Generator", "_Cyclic": true})");
    folder.Write("rewards/Plain.json", R"({"$type": "Tests.Generator"})");
    // Both files count as loaded: a validation error lists the file as failed but does not keep
    // the asset out.
    EXPECT_EQ(database->LoadAll(), 2);
    EXPECT_EQ(
        log().Messages(LogLevel::Error),
        std::vector<std::string>{"[AssetDatabase] Asset 'rewards/Loop.json' (Generator): Contains cyclic reference!"});
    EXPECT_EQ(database->FailedFiles(), std::vector<std::string>{"rewards/Loop.json"});
}
