/*
 * Checks the runtime defines from the asset that holds them to the conditions that test them, and
 * separately the resolver of compile-time symbols and the condition type it takes. The fixture
 * adds define assets to a database, which enables them, and the first one enabled becomes the
 * instance whose list the conditions read. One test goes the whole way from JSON text, through the
 * registered type names, to an evaluated condition.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/loader/ScriptingDefineCondition.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/EngineFixture.h"
#include "utils/UtilsModule.h"
#include "utils/conditions/ICondition.h"
#include "utils/defines/GlobalRuntimeDefines.h"
#include "utils/defines/RuntimeDefineCondition.h"
#include "utils/defines/RuntimeDefineUtils.h"

namespace Vesk::Utils::RuntimeDefines
{
namespace
{

using Vesk::Conditions::ListConditionMatchType;
using Vesk::Loader::ScriptingDefineCondition;

class RuntimeDefineTest : public Engine::EngineFixture
{
protected:
    // Adding the asset also enables it, so the first call in a test decides which asset is the
    // instance. The path doubles as the asset's name, which the warning about a second instance
    // quotes.
    Engine::Ptr<GlobalRuntimeDefines> AddDefines(std::vector<std::string> defines, const std::string& path)
    {
        auto asset = Engine::MakeObject<GlobalRuntimeDefines>();
        asset->SetName(path);
        asset->m_CurrentDefines = std::move(defines);
        EXPECT_TRUE(database.Add(asset, path));
        return asset;
    }

    // The answer depends on the given list and on whichever instance is current, so a test adds
    // its defines before calling this.
    static bool Holds(ListConditionMatchType matchType, std::vector<std::string> defines)
    {
        RuntimeDefineCondition condition;
        condition.SetMatchType(matchType);
        condition.m_Defines = std::move(defines);
        return condition.Evaluate();
    }

    Engine::TypeRegistry registry;
    // Takes the address of the registry, which is declared above so that it is built before the
    // database and destroyed after it.
    Engine::AssetDatabase database{std::filesystem::temp_directory_path(), &registry};
};

TEST_F(RuntimeDefineTest, AConditionTestsItsDefinesAgainstTheCurrentOnes)
{
    AddDefines({"REMOVE_IAPS", "NO_ADS"}, "Defines");
    struct Case
    {
        const char* name;
        ListConditionMatchType matchType;
        std::vector<std::string> defines;
        bool expected;
    };
    // CHEATS is the define that is not on. The two empty lists give opposite answers: with nothing
    // to test, "any" finds no match and "all" finds no failure.
    const Case cases[] = {
        {"All present", ListConditionMatchType::All, {"REMOVE_IAPS", "NO_ADS"}, true},
        {"All with one absent", ListConditionMatchType::All, {"REMOVE_IAPS", "CHEATS"}, false},
        {"Any with one present", ListConditionMatchType::Any, {"CHEATS", "NO_ADS"}, true},
        {"Any of none", ListConditionMatchType::Any, {}, false},
        {"All of none", ListConditionMatchType::All, {}, true},
        {"Case counts", ListConditionMatchType::All, {"remove_iaps"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Holds(c.matchType, c.defines), c.expected) << c.name;
}

TEST_F(RuntimeDefineTest, WithoutAnInstanceNoDefineIsOn)
{
    // The slot is static and shared by the whole test program, so this holds only if no asset from
    // another test is still alive.
    EXPECT_EQ(GlobalRuntimeDefines::Instance(), nullptr);
    EXPECT_TRUE(GlobalRuntimeDefines::CurrentDefines().empty());
    EXPECT_FALSE(Holds(ListConditionMatchType::All, {"REMOVE_IAPS"}));
}

TEST_F(RuntimeDefineTest, TheFirstEnabledInstanceHoldsTheDefinesUntilItIsUnloaded)
{
    auto first = AddDefines({"FIRST"}, "First");
    auto second = AddDefines({"SECOND"}, "Second");
    EXPECT_EQ(GlobalRuntimeDefines::Instance(), first);
    EXPECT_EQ(GlobalRuntimeDefines::CurrentDefines(), std::vector<std::string>{"FIRST"});
    EXPECT_TRUE(log().ContainsFragment("[GlobalRuntimeDefines] 'Second' is ignored"));

    // A soft reboot disables and enables every asset: the defines stay where they were.
    first->OnDisable();
    second->OnDisable();
    EXPECT_EQ(GlobalRuntimeDefines::CurrentDefines(), std::vector<std::string>{"FIRST"});
    // The second asset is enabled before the first and would take over here if disabling had
    // emptied the slot.
    second->OnEnable();
    first->OnEnable();
    EXPECT_EQ(GlobalRuntimeDefines::Instance(), first);

    ASSERT_TRUE(database.Unload(first));
    // The local pointer still holds the unloaded object, so it is the test for being alive that
    // yields null here, not an expired weak reference.
    EXPECT_EQ(GlobalRuntimeDefines::Instance(), nullptr);
    EXPECT_TRUE(GlobalRuntimeDefines::CurrentDefines().empty());
}

TEST_F(RuntimeDefineTest, DefinesAndConditionsAreReadFromAuthoredData)
{
    Engine::RebootRegistry reboots;
    // Must come before loading, since the "$type" names in the data are looked up in this
    // registry.
    RegisterUtilsModule(registry, reboots);
    std::filesystem::path root = dataFolder() / "content";
    std::filesystem::create_directories(root);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the database reads it.
    std::ofstream(root / "Defines.json")
        << R"({"$type": "Vesk.Utils.RuntimeDefines.GlobalRuntimeDefines", "_CurrentDefines": ["REMOVE_IAPS"]})";
    Engine::AssetDatabase content(root, &registry);
    ASSERT_EQ(content.LoadAll(), 1);
    EXPECT_EQ(GlobalRuntimeDefines::CurrentDefines(), std::vector<std::string>{"REMOVE_IAPS"});

    Engine::Ptr<Vesk::Conditions::ICondition> condition;
    Engine::AssetLoadContext context(content, registry, "Owner.json", nullptr);
    context.ReadPolymorphic(Engine::Json{{"_Condition",
                                          {{"$type", "Vesk.Utils.RuntimeDefines.RuntimeDefineCondition"},
                                           {"_MatchType", 1},
                                           {"_Defines", {"CHEATS", "REMOVE_IAPS"}}}}},
                            "_Condition", condition);
    EXPECT_FALSE(context.HasErrors());
    ASSERT_NE(condition, nullptr);
    // CHEATS is not on, so a true answer shows that the match type in the data was read as "any"
    // and not "all".
    EXPECT_TRUE(condition->Evaluate());
    content.Clear();
}

TEST(RuntimeDefineUtils, ResolveStateAnswersTrueAtTheFirstUnmetCondition)
{
    const std::vector<std::string> symbols{"ENGINE_EDITOR", "DEVELOPMENT_BUILD"};
    struct Case
    {
        const char* name;
        std::vector<ScriptingDefineCondition> conditions;
        bool expected;
    };
    // In the last row DEVELOPMENT_BUILD is present and therefore met, so the scan goes on to
    // engine_editor. That is not found because case counts, and the answer turns true.
    const Case cases[] = {
        {"No conditions", {}, false},
        {"Only blank symbols", {{"", false}, {" \t", true}}, false},
        {"A required symbol absent", {{"ENGINE_SERVER", false}}, true},
        {"The same condition inverted", {{"ENGINE_SERVER", true}}, false},
        {"An inverted symbol present", {{"ENGINE_EDITOR", true}}, true},
        {"Every condition met", {{"ENGINE_EDITOR", false}, {"ENGINE_SERVER", true}}, false},
        {"Met, then unmet", {{"DEVELOPMENT_BUILD", false}, {"engine_editor", false}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuntimeDefineUtils::ResolveState(c.conditions, symbols), c.expected) << c.name;
    // A bare nullptr picks the pointer overload, where a missing list counts as nothing unmet.
    EXPECT_FALSE(RuntimeDefineUtils::ResolveState(nullptr, symbols));
}

TEST(RuntimeDefineUtils, BuiltInSymbolsAreDistinctNames)
{
    std::set<std::string_view> distinct;
    for (std::string_view symbol : RuntimeDefineUtils::BUILT_IN_SYMBOLS)
    {
        // An array with fewer entries than its declared size is filled up with empty views, so a
        // name removed without lowering the size fails here.
        EXPECT_FALSE(symbol.empty());
        distinct.insert(symbol);
    }
    // The set drops repeats, so equal sizes mean that no symbol is listed twice.
    EXPECT_EQ(distinct.size(), RuntimeDefineUtils::BUILT_IN_SYMBOLS.size());
    EXPECT_NE(std::find(RuntimeDefineUtils::BUILT_IN_SYMBOLS.begin(), RuntimeDefineUtils::BUILT_IN_SYMBOLS.end(),
                        "ENGINE_EDITOR"),
              RuntimeDefineUtils::BUILT_IN_SYMBOLS.end());
}

TEST(ScriptingDefineCondition, EqualsBySymbolAndInvertFlag)
{
    const ScriptingDefineCondition required{"REMOVE_IAPS", false};
    EXPECT_EQ(required, (ScriptingDefineCondition{"REMOVE_IAPS", false}));
    EXPECT_EQ(required.GetHashCode(), (ScriptingDefineCondition{"REMOVE_IAPS", false}).GetHashCode());
    EXPECT_NE(required, (ScriptingDefineCondition{"REMOVE_IAPS", true}));
    EXPECT_NE(required, (ScriptingDefineCondition{"remove_iaps", false}));
    // Unequal values may share a hash in general; this expects the invert flag to change the hash
    // for this symbol.
    EXPECT_NE(required.GetHashCode(), (ScriptingDefineCondition{"REMOVE_IAPS", true}).GetHashCode());
}

} // namespace
} // namespace Vesk::Utils::RuntimeDefines
