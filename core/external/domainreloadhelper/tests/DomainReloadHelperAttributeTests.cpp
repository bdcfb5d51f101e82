/*
 * Checks that each constructor of the marks sets just its own part of the state, and that marks
 * can be found by their base kind after the core module has registered them. The first test works
 * on plain objects, while the second uses the engine fixture and the global type registry.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/CoreModule.h"
#include "core/external/domainreloadhelper/ClearOnReloadAttribute.h"
#include "core/external/domainreloadhelper/DomainReloadHelperAttribute.h"
#include "core/external/domainreloadhelper/ExecuteOnReloadAttribute.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/testing/EngineFixture.h"

namespace
{

using namespace Vesk::Core::External::DomainReloadHelper;

TEST(DomainReloadHelperAttributes, ConstructorsSetOnlyWhatTheyAreGiven)
{
    struct Case
    {
        const char* name;
        ClearOnReloadAttribute attribute;
        int order;
        Engine::Any valueToAssign;
        bool assignNewTypeInstance;
    };
    // An int or a bool is excluded from the templated constructor, so 7 becomes the order and true
    // the flag. An int wrapped in Any is no longer an int to the overloads, so 3 becomes the value
    // and the order stays 0.
    const Case cases[] = {
        {"none", ClearOnReloadAttribute(), 0, {}, false},
        {"order", ClearOnReloadAttribute(7), 7, {}, false},
        {"new instance", ClearOnReloadAttribute(true), 0, {}, true},
        {"no new instance", ClearOnReloadAttribute(false), 0, {}, false},
        // A text or a float is a value to assign, not a bool or an order.
        {"text", ClearOnReloadAttribute("reset"), 0, Engine::Any(std::string("reset")), false},
        {"float", ClearOnReloadAttribute(2.5f), 0, Engine::Any(2.5f), false},
        {"boxed int", ClearOnReloadAttribute(Engine::Any(3)), 0, Engine::Any(3), false},
        {"null", ClearOnReloadAttribute(nullptr), 0, {}, false},
    };
    for (const Case& item : cases)
    {
        EXPECT_EQ(item.attribute.Order(), item.order) << item.name;
        // In the null case both sides are empty, so an explicit null can't be told apart from no
        // value.
        EXPECT_TRUE(item.attribute.ValueToAssign() == item.valueToAssign) << item.name;
        EXPECT_EQ(item.attribute.AssignNewTypeInstance(), item.assignNewTypeInstance) << item.name;
    }

    EXPECT_EQ(DomainReloadHelperAttribute().Order(), 0);
    EXPECT_EQ(DomainReloadHelperAttribute(-3).Order(), -3);
    EXPECT_EQ(ExecuteOnReloadAttribute().Order(), 0);
    EXPECT_EQ(ExecuteOnReloadAttribute(5).Order(), 5);
}

namespace Marked
{
class Settings
{
};
} // namespace Marked

using DomainReloadHelperRegistrationTest = Engine::EngineFixture;

TEST_F(DomainReloadHelperRegistrationTest, TheCoreModuleRegistersTheMarksSoTheBaseKindFindsThem)
{
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    Engine::RebootRegistry reboots;
    // This has to run before the lookups below, which rely on its names and base links.
    Vesk::Core::RegisterCoreModule(types, reboots);

    const std::string prefix = "Vesk.Core.External.DomainReloadHelper.";
    for (const char* name : {"DomainReloadHelperAttribute", "ClearOnReloadAttribute", "ExecuteOnReloadAttribute"})
        EXPECT_NE(types.Find(prefix + name), nullptr) << name;
    EXPECT_EQ(types.Resolve(prefix + "ClearOnReloadAttribute").Type, typeid(ClearOnReloadAttribute));

    types.UseModule("core");
    types.Register<Marked::Settings>("Tests.Marked.Settings")
        .Attribute(ClearOnReloadAttribute(4))
        .Attribute(ExecuteOnReloadAttribute(-1));
    const Engine::TypeInfo& settings = types.Resolve("Tests.Marked.Settings");
    const auto marks = types.GetAttributes<DomainReloadHelperAttribute>(settings, false);
    ASSERT_EQ(marks.size(), 2u);
    // The marks come back in the order they were attached, not sorted by Order: 4 stands before
    // -1.
    EXPECT_EQ(marks[0]->Order(), 4);
    EXPECT_EQ(marks[1]->Order(), -1);
}

} // namespace
