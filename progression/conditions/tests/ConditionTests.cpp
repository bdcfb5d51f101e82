/*
 * Tests the handling of missing conditions and the record search of the conditional finalizer,
 * with records built in code and records read from a JSON asset. Stub conditions and finalizers
 * write each call to a shared journal, so the tests can compare the order of calls as well as the
 * result. The fixture empties that journal before each test.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/definitions/DefinitionTypes.h"
#include "core/loader/LoaderTypes.h"
#include "core/loader/LoadSetupDefinition.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/testing/EngineFixture.h"
#include "progression/conditions/ConditionExtensions.h"
#include "progression/conditions/ConditionTypes.h"
#include "progression/conditions/ConditionalMultiLoadFinalizer.h"
#include "platform/reflection/TypeBuilder.h"
#include "utils/conditions/ConditionInterfaceTypes.h"

namespace
{

namespace ConditionExtensions = Vesk::Conditions::ConditionExtensions;
using Vesk::Conditions::ICondition;
using Vesk::Loader::ConditionalMultiLoadFinalizer;
using Vesk::Loader::ILoadFinalizer;
using Record = ConditionalMultiLoadFinalizer::Record;

// A function-local static gives all stubs and tests in this file the same list; it lives as long
// as the process, so entries stay until someone clears them.
std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// A condition with a preset answer that can also be told to throw. Only the answer is read from
// assets; the failure is set through the constructor or the field.
class FixedCondition : public Engine::Object, public ICondition, public Engine::IAssetFieldReader
{
public:
    FixedCondition() = default;
    explicit FixedCondition(bool value, bool fail = false) : Value(value), Fail(fail) {}
    bool Value = false;
    bool Fail = false;
    bool Evaluate() override
    {
        // Recorded before the throw, so a failing condition still leaves its entry in the journal.
        Journal().push_back(std::string("evaluate:") + (Value ? "true" : "false"));
        if (Fail)
            throw Engine::InvalidOperationException("condition broke");
        return Value;
    }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        context.Read(fields, "_Value", Value);
    }
};

// A finalizer that notes its label when asked and returns a preset answer in an already completed
// task, so awaiting it involves no real wait.
class LabelFinalizer : public Engine::Object, public ILoadFinalizer, public Engine::IAssetFieldReader
{
public:
    LabelFinalizer() = default;
    LabelFinalizer(std::string label, bool answer) : Label(std::move(label)), Answer(answer) {}
    std::string Label;
    bool Answer = false;
    Engine::Task<bool> TryFinalizeLoad() override
    {
        Journal().push_back("asked:" + Label);
        return Engine::Task<bool>::FromResult(Answer);
    }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        context.Read(fields, "_Label", Label);
        context.Read(fields, "_Answer", Answer);
    }
};

class ConditionTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        Journal().clear();
    }

    static Engine::Ptr<Record> MakeRecord(Engine::Ptr<ICondition> condition, Engine::Ptr<ILoadFinalizer> finalizer)
    {
        return Engine::MakeObject<Record>(std::move(condition), std::move(finalizer));
    }
    static Engine::Task<bool> Run(std::vector<Engine::Ptr<Record>> records)
    {
        auto finalizer = Engine::MakeObject<ConditionalMultiLoadFinalizer>();
        finalizer->SetConditionalRecords(std::move(records));
        // The local pointer is released on return; the routine holds its own reference to the
        // finalizer while it runs, so the task does not depend on this one.
        return finalizer->TryFinalizeLoad();
    }
};

TEST_F(ConditionTest, AMissingConditionCountsAsTrue)
{
    EXPECT_TRUE(ConditionExtensions::TryEvaluate(nullptr));
    EXPECT_TRUE(ConditionExtensions::TryEvaluate(Engine::MakeObject<FixedCondition>(true)));
    EXPECT_FALSE(ConditionExtensions::TryEvaluate(Engine::MakeObject<FixedCondition>(false)));
}

// Runs a table of record lists through the finalizer and compares both the answer and the exact
// calls made.
TEST_F(ConditionTest, TheFirstRecordWhoseConditionHoldsAndWhoseFinalizerFinishesWins)
{
    struct Case
    {
        const char* name;
        std::vector<Engine::Ptr<Record>> records;
        bool expected;
        std::vector<std::string> journal;
    };
    // In the first case "third" must be missing from the journal, because "second" already
    // answered true. In the second case the null record leaves no entry, and the record without a
    // finalizer leaves only its "evaluate:true".
    const Case cases[] = {
        {"false condition, then no condition",
         {MakeRecord(Engine::MakeObject<FixedCondition>(false), Engine::MakeObject<LabelFinalizer>("first", true)),
          MakeRecord(nullptr, Engine::MakeObject<LabelFinalizer>("second", true)),
          MakeRecord(nullptr, Engine::MakeObject<LabelFinalizer>("third", true))},
         true,
         {"evaluate:false", "asked:second"}},
        {"a holding condition whose finalizer declines does not stop the search",
         {nullptr,
          MakeRecord(Engine::MakeObject<FixedCondition>(true), Engine::MakeObject<LabelFinalizer>("no", false)),
          MakeRecord(Engine::MakeObject<FixedCondition>(true), nullptr),
          MakeRecord(Engine::MakeObject<FixedCondition>(true), Engine::MakeObject<LabelFinalizer>("yes", true))},
         true,
         {"evaluate:true", "asked:no", "evaluate:true", "evaluate:true", "asked:yes"}},
        {"nothing applies",
         {MakeRecord(Engine::MakeObject<FixedCondition>(false), nullptr)},
         false,
         {"evaluate:false"}},
        {"empty", {}, false, {}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // SetUp clears the journal once per test, so each case has to start it afresh.
        Journal().clear();
        Engine::Task<bool> task = Run(test.records);
        // The stubs complete at once, so the task must be finished here without any scheduler
        // being run; Result is read only after that.
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(task.Result(), test.expected);
        EXPECT_EQ(Journal(), test.journal);
    }
}

TEST_F(ConditionTest, AFailingConditionFailsTheFinalizerAndTriesNoFurther)
{
    // The first condition is built with a true answer and the fail flag, so it notes
    // "evaluate:true" and then throws inside the routine.
    Engine::Task<bool> task =
        Run({MakeRecord(Engine::MakeObject<FixedCondition>(true, true), Engine::MakeObject<LabelFinalizer>("a", true)),
             MakeRecord(nullptr, Engine::MakeObject<LabelFinalizer>("b", true))});
    // The exception is kept in the task and surfaces when Result is called, not when Run is.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), Engine::InvalidOperationException);
    // Neither "asked:a" nor "asked:b" appears: the throw ends the loop before the first finalizer
    // and before the second record.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"evaluate:true"}));
}

// Follows records from JSON text to a finished load, then drops them ahead of the database's own
// clean-up.
TEST_F(ConditionTest, RecordsAreReadInlineFromASetup)
{
    auto& types = Engine::TypeRegistry::Global();
    Vesk::Core::Data::RegisterDefinitionTypes(types);
    Vesk::Loader::RegisterLoaderTypes(types);
    // The condition interface and the loader types come before RegisterConditionTypes, which names
    // both in its registrations.
    Vesk::Conditions::RegisterConditionInterfaceTypes(types);
    Vesk::Conditions::RegisterConditionTypes(types);
    // The stubs need a factory and the field reader interface, since the JSON below creates them
    // by "$type" and sets their fields.
    types.Register<FixedCondition>("Tests.FixedCondition")
        .Interface<ICondition>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<LabelFinalizer>("Tests.LabelFinalizer")
        .Interface<ILoadFinalizer>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    auto root = dataFolder() / "content";
    std::filesystem::create_directories(root);
    // Three records cover three shapes: a false condition, a null entry, and a finalizer with no
    // condition.
    std::ofstream(root / "Setup.json") << R"({"$type": "Vesk.Loader.LoadSetupDefinition", "_Finalizer": {
        "$type": "Vesk.Loader.ConditionalMultiLoadFinalizer", "_ConditionalRecords": [
            {"_Condition": {"$type": "Tests.FixedCondition", "_Value": false},
             "_Finalizer": {"$type": "Tests.LabelFinalizer", "_Label": "never", "_Answer": true}},
            null,
            {"_Finalizer": {"$type": "Tests.LabelFinalizer", "_Label": "always", "_Answer": true}}]}})";
    Engine::AssetDatabase database(root);
    ASSERT_EQ(database.LoadAll(), 1);
    auto setup = database.Get<Vesk::Loader::LoadSetupDefinition>("Setup");
    ASSERT_NE(setup, nullptr);
    auto conditional = std::dynamic_pointer_cast<ConditionalMultiLoadFinalizer>(setup->Finalizer());
    ASSERT_NE(conditional, nullptr);
    ASSERT_EQ(conditional->ConditionalRecords().size(), 3u);
    // The null entry keeps its place, so the third record is still at index 2.
    EXPECT_EQ(conditional->ConditionalRecords()[1], nullptr);
    EXPECT_EQ(conditional->ConditionalRecords()[2]->Condition(), nullptr);

    Engine::Task<bool> task = setup->Finalizer()->TryFinalizeLoad();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(task.Result());
    // The first condition is false, so "never" is not asked. The third record has no condition to
    // evaluate and goes straight to "asked:always".
    EXPECT_EQ(Journal(), (std::vector<std::string>{"evaluate:false", "asked:always"}));

    // Records replaced after loading are gone; unloading must not write into them.
    Engine::Weak<Record> replaced = conditional->ConditionalRecords()[0];
    // The list held the last references to the records, as the finished routine's own copy is
    // already destroyed. The weak pointer confirms this before the database is cleared.
    conditional->SetConditionalRecords({});
    ASSERT_TRUE(replaced.expired());
    // Clearing runs with the first record gone, the case that the weak-pointer guard in ReadFields
    // exists for.
    database.Clear();
}

} // namespace
