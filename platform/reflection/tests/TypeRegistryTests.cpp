/*
 * Registers a small family of services, managers, plugins and attributes as three modules and
 * checks what TypeRegistry answers about them. RegisterGameTypes fills a registry through
 * TypeBuilder chains, and the fixture runs it before each test. The tests then query that registry
 * by name, module, hierarchy, attribute, factory and member, and end with Validate and Clear.
 * Tests that need conflicting, broken or minimal data build a local registry instead. Registries
 * are separate from test to test, but the static fields of ScreenManager are not, so a test sets
 * them before reading them.
 */
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/MemberLookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace Game
{
// The virtual functions make this polymorphic, which the factory test needs: with IService as a
// virtual base, dynamic_cast is the way from an IService pointer back to PopupManager, as
// static_cast cannot go down from a virtual base.
class IService
{
public:
    virtual ~IService() = default;
    virtual std::string Describe() const = 0;
};
// Virtual, so a class reaching IService on two paths holds one IService.
class IGlobalService : public virtual IService
{
};
class IPlugin
{
public:
    virtual ~IPlugin() = default;
    virtual int Id() const = 0;
};

// Leaves Describe and Tick without a body, so C++ itself treats it as abstract; the registration
// never says so, and the tests expect the registry to know.
class AManager : public Object, public virtual IService
{
public:
    virtual void Tick() = 0;
};
// Carries one sample of each thing a builder can describe: two constructors, instance and static
// fields, and methods with and without arguments or result.
class ScreenManager : public AManager, public IGlobalService
{
public:
    // Must be written out, because the constructor below suppresses the implicit one, and both
    // Factory() and PopupManager need it.
    ScreenManager() = default;
    ScreenManager(int layers, std::string title) : Layers(layers), Title(std::move(title)) {}
    std::string Describe() const override { return "screens " + Title; }
    void Tick() override { ++Ticks; }
    void Rename(const std::string& title, int layers)
    {
        Title = title;
        Layers = layers;
    }
    int Layers = 0;
    std::string Title;
    int Ticks = 0;
    // Shared by the whole process, so the value may be left over from an earlier test.
    static inline int s_Count = 0;
    static inline std::shared_ptr<int> s_Cache;
};
// Adds nothing of its own, so any member or attribute found through it has come from a base.
class PopupManager final : public ScreenManager
{
};
class Unrelated : public Object
{
};
// Its only common root with the rest is an interface.
class PlainPlugin final : public IPlugin
{
public:
    int Id() const override { return 7; }
};

template <class T> class Pair
{
};

// Attributes are plain structs without a common base; the registry tells them apart by C++ type.
struct ColumnAttribute
{
    std::string Column;
};
struct ARebootAttribute
{
    int Order = 0;
};
// An aggregate with a base class, so its Order is set through nested braces, as in
// ClearOnRebootAttribute{{-100}}.
struct ClearOnRebootAttribute : ARebootAttribute
{
};
} // namespace Game

namespace Other
{
// Shares its simple name with Game::ScreenManager to make that name ambiguous. Inside the test
// namespace the unqualified name means Game's class, so this one is always written with Other::.
class ScreenManager : public Object
{
};
} // namespace Other

namespace
{
using namespace Game;

// The registration function a module would write, filling a registry of the test's own.
void RegisterGameTypes(TypeRegistry& registry)
{
    // Adding a module also makes it current, so the Register calls up to the next AddModule belong
    // to it. The values are short name, full name, dynamic flag and references.
    registry.AddModule({"platform", "Engine.Platform", false, {}});
    // Object has to be registered too: the Object-derived types get a link to it, and Validate
    // reports links to unregistered bases.
    registry.Register<Object>("Engine.Object");

    registry.AddModule({"core", "Vesk.Core", false, {"Engine.Platform"}});
    registry.Register<ARebootAttribute>("Vesk.Core.ARebootAttribute").AsValueType();
    // The explicit base link is what lets a query for ARebootAttribute also find attributes of
    // this kind.
    registry.Register<ClearOnRebootAttribute>("Vesk.Core.ClearOnRebootAttribute")
        .AsValueType()
        .Base<ARebootAttribute>();
    registry.Register<IService>("Vesk.Core.IService").AsInterface();
    registry.Register<IGlobalService>("Vesk.Core.IGlobalService").AsInterface().Interface<IService>();
    registry.Register<IPlugin>("Vesk.Core.IPlugin").AsInterface();
    // Names no base class, so the link to Object is added on its own.
    registry.Register<AManager>("Vesk.Core.AManager")
        .Interface<IService>()
        .Attribute(ColumnAttribute{"managers"})
        .Attribute(ClearOnRebootAttribute{{-100}});
    // The order within the chain matters for MemberAttribute, which attaches to the member
    // registered just before it, here "_layers". The field "_layers" and the property "LayerCount"
    // share the same storage, ScreenManager::Layers. No implicit Object link remains, since
    // Base<AManager> replaces it.
    registry.Register<ScreenManager>("Vesk.Core.ScreenManager")
        .Base<AManager>()
        .Interface<IGlobalService>()
        .Attribute(ARebootAttribute{-1000})
        .FormerName("Vesk.Old.ScreenController")
        .Factory()
        .Constructor<int, std::string>()
        .Field("_layers", &ScreenManager::Layers)
        .MemberAttribute(ColumnAttribute{"layers"})
        .Field("_title", &ScreenManager::Title, MemberAccess::NonPublic)
        .StaticField("s_Count", &ScreenManager::s_Count)
        .StaticField("s_Cache", &ScreenManager::s_Cache)
        .Property("LayerCount", &ScreenManager::Layers, [](ScreenManager& m, int v) { m.Layers = v; })
        .StaticProperty("Count", [] { return ScreenManager::s_Count; })
        .Method("Tick", &ScreenManager::Tick)
        .Method("Describe", &ScreenManager::Describe)
        .Method("ResetCount", [] { ScreenManager::s_Count = 0; })
        .MethodWithArguments<const std::string&, int>("_rename", &ScreenManager::Rename, MemberAccess::NonPublic);

    // References are given by full name ("Vesk.Core"), not by short name ("core"), because CanSee
    // compares full names.
    registry.AddModule({"Cogfront", "Cogfront.Game", false, {"Vesk.Core", "Engine.Platform"}});
    registry.Register<PopupManager>("Cogfront.PopupManager").Base<ScreenManager>().Factory();
    // NonPublic clears IsExported, which keeps the type out of TypesOf when exported types alone
    // are asked for.
    registry.Register<Unrelated>("Cogfront.Unrelated").NonPublic().Factory();
    registry.Register<PlainPlugin>("Cogfront.PlainPlugin").Interface<IPlugin>().Factory();
    registry.Register<Other::ScreenManager>("Other.ScreenManager");
    registry.Register<OpenGeneric<Pair>>("Cogfront.Pair`1").GenericParameters({"T"});
    // The type arguments are given separately from the name: the bracketed text serves as a lookup
    // key, while GenericArguments records the C++ types.
    registry.Register<Pair<Unrelated>>("Cogfront.Pair`1[Cogfront.Unrelated]")
        .GenericDefinitionType<OpenGeneric<Pair>>()
        .GenericArguments<Unrelated>();
    registry.Register<std::vector<Unrelated>>("Cogfront.Unrelated[]").ArrayOf<Unrelated>();
}

class TypeRegistryTest : public ::testing::Test
{
protected:
    // GoogleTest makes a new fixture object for each test, so types added by one test do not reach
    // the next.
    void SetUp() override { RegisterGameTypes(registry); }

    std::vector<std::string> FullNames(const std::vector<const TypeInfo*>& types)
    {
        std::vector<std::string> names;
        for (const TypeInfo* type : types)
            names.push_back(type->FullName);
        return names;
    }

    TypeRegistry registry;
};

// ---- names ----

TEST_F(TypeRegistryTest, FindsTypesByEveryKindOfName)
{
    struct Case
    {
        std::string Query;
        std::string Expected; // empty: resolves to nothing
    };
    const std::vector<Case> cases = {
        {"Vesk.Core.AManager", "Vesk.Core.AManager"},             // full dotted name
        {"Game::PopupManager", "Cogfront.PopupManager"},          // C++ name
        {"PopupManager", "Cogfront.PopupManager"},                // unique simple name
        {"Vesk.Old.ScreenController", "Vesk.Core.ScreenManager"}, // former name
        {"ScreenManager", ""},                                    // simple name of two types
        {"Pair`1", ""},                                           // definition and constructed type share it
        {"Cogfront.Pair`1[Cogfront.Unrelated]", "Cogfront.Pair`1[Cogfront.Unrelated]"},
        {"vesk.core.amanager", ""}, // names are case-sensitive
        {"Nope.Missing", ""},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        const TypeInfo* found = registry.Find(c.Query);
        // Null is shown as empty text, so unknown and ambiguous names look alike here; TryResolve
        // is what tells them apart.
        EXPECT_EQ(found ? found->FullName : "", c.Expected) << c.Query;
    }
}

TEST_F(TypeRegistryTest, RecordsNamesModuleAndKind)
{
    // Lookup by C++ type is not troubled by the shared simple name, whereas Find("ScreenManager")
    // gives null.
    const TypeInfo& screen = *registry.Find<ScreenManager>();
    EXPECT_EQ(screen.FullName, "Vesk.Core.ScreenManager");
    EXPECT_EQ(screen.CppName, "Game::ScreenManager");
    EXPECT_EQ(screen.Name, "ScreenManager");
    EXPECT_EQ(screen.Module, "core");
    EXPECT_EQ(screen.Type, std::type_index(typeid(ScreenManager)));
    EXPECT_TRUE(screen.IsClass());
    EXPECT_FALSE(screen.IsAbstract);
    EXPECT_TRUE(screen.IsExported);
    EXPECT_EQ(screen.FormerNames, std::vector<std::string>{"Vesk.Old.ScreenController"});

    EXPECT_TRUE(registry.Find<AManager>()->IsAbstract); // taken from C++ on its own
    EXPECT_TRUE(registry.Find<IService>()->IsInterface());
    EXPECT_TRUE(registry.Find<IService>()->IsAbstract);
    EXPECT_TRUE(registry.Find<ARebootAttribute>()->IsValueType());
    EXPECT_FALSE(registry.Find<Unrelated>()->IsExported);
    // The name is cut at '[' before the last dot is sought. For
    // "Cogfront.Pair`1[Cogfront.Unrelated]" the other order would stop at the dot inside the
    // brackets and give "Unrelated]".
    EXPECT_EQ(registry.Find<Pair<Unrelated>>()->Name, "Pair`1");
    EXPECT_EQ(registry.Find<PlainPlugin>()->Name, "PlainPlugin");
    EXPECT_EQ(registry.Find<int>(), nullptr);
}

TEST_F(TypeRegistryTest, TryResolveAndResolveNameWhatFailed)
{
    // Starts out non-null, so the null check below proves that a failed call overwrites the
    // pointer.
    const TypeInfo* type = registry.Find<Object>();
    std::string error;
    EXPECT_FALSE(registry.TryResolve("Nope.Missing", type, error));
    EXPECT_EQ(type, nullptr);
    EXPECT_EQ(error, "Type 'Nope.Missing' is not registered.");

    EXPECT_FALSE(registry.TryResolve("ScreenManager", type, error));
    EXPECT_EQ(error,
              "Type name 'ScreenManager' is ambiguous between 'Vesk.Core.ScreenManager', 'Other.ScreenManager'.");

    EXPECT_TRUE(registry.TryResolve("Vesk.Old.ScreenController", type, error));
    EXPECT_EQ(type, registry.Find<ScreenManager>());
    // The error still held the ambiguity text from the call before, so success must clear it.
    EXPECT_EQ(error, "");

    EXPECT_EQ(&registry.Resolve("Cogfront.PopupManager"), registry.Find<PopupManager>());
    try
    {
        registry.Resolve("Nope.Missing");
        // Reached when Resolve returns instead of throwing.
        FAIL() << "expected KeyNotFoundException";
    }
    catch (const KeyNotFoundException& exception)
    {
        EXPECT_EQ(exception.Message(), "Type 'Nope.Missing' is not registered.");
    }
}

TEST_F(TypeRegistryTest, CurrentNameWinsOverAnotherTypesFormerName)
{
    // The first former name is the current full name of PopupManager. Registration accepts it, but
    // a lookup prefers the current holder; "Vesk.Gone" has no such rival and leads to the new
    // type.
    registry.Register<Pair<int>>("Cogfront.PairOfInt").FormerName("Cogfront.PopupManager").FormerName("Vesk.Gone");
    EXPECT_EQ(registry.Find("Cogfront.PopupManager"), registry.Find<PopupManager>());
    EXPECT_EQ(registry.Find("Vesk.Gone"), registry.Find<Pair<int>>());
}

TEST_F(TypeRegistryTest, RejectsConflictingRegistrations)
{
    // Two different clashes: the same C++ type under a second name, then a second C++ type under a
    // name already taken. The empty name below is a bad argument rather than a clash and throws
    // another exception type.
    EXPECT_THROW(registry.Register<ScreenManager>("Vesk.Core.Again"), InvalidOperationException);
    EXPECT_THROW(registry.Register<Pair<int>>("Vesk.Core.ScreenManager"), InvalidOperationException);
    EXPECT_THROW(registry.Register<Pair<int>>(""), ArgumentException);
    EXPECT_THROW(registry.AddModule({"core", "", false, {}}), InvalidOperationException);
    EXPECT_THROW(registry.UseModule("missing"), KeyNotFoundException);

    TypeRegistry empty;
    EXPECT_THROW(empty.Register<Pair<int>>("X.Pair"), InvalidOperationException); // no module yet
}

TEST(TypeRegistryDefaultsTest, DefaultNameIsTheCppNameWithDotsAndObjectIsTheImplicitBase)
{
    TypeRegistry registry;
    registry.AddModule({"core", "", false, {}});
    const TypeInfo& info = registry.Register<Other::ScreenManager>().Info();
    EXPECT_EQ(info.FullName, "Other.ScreenManager");
    EXPECT_EQ(info.Name, "ScreenManager");
    // Object is not registered in this registry. BaseType still names it, because a base link
    // holds a C++ type rather than a pointer to a registry record.
    EXPECT_EQ(info.BaseType(), std::type_index(typeid(Object)));
    EXPECT_EQ(registry.FindModule("core")->FullName, "core"); // defaults to the name
}

// ---- modules ----

TEST_F(TypeRegistryTest, ModulesKeepLoadOrderAndListTheirTypes)
{
    std::vector<std::string> modules;
    for (const ModuleInfo& module : registry.Modules())
        modules.push_back(module.Name);
    EXPECT_EQ(modules, (std::vector<std::string>{"platform", "core", "Cogfront"}));

    const ModuleInfo& core = *registry.FindModule("Vesk.Core"); // by full name
    const ModuleInfo& game = *registry.FindModule("Cogfront");
    const ModuleInfo& platform = *registry.FindModule("platform");
    // Seeing is one-way: Cogfront lists "Vesk.Core", so it sees core, while core does not list
    // Cogfront. A module sees itself without listing itself.
    EXPECT_TRUE(TypeRegistry::CanSee(game, core));
    EXPECT_TRUE(TypeRegistry::CanSee(core, core));
    EXPECT_FALSE(TypeRegistry::CanSee(core, game));
    EXPECT_TRUE(TypeRegistry::CanSee(core, platform));
    // Compares addresses: ModuleOf and FindModule lead to the same stored record.
    EXPECT_EQ(registry.ModuleOf(*registry.Find<PopupManager>()), &game);

    EXPECT_EQ(
        FullNames(registry.TypesOf("Cogfront", true)),
        (std::vector<std::string>{"Cogfront.PopupManager", "Cogfront.PlainPlugin", "Other.ScreenManager",
                                  "Cogfront.Pair`1", "Cogfront.Pair`1[Cogfront.Unrelated]", "Cogfront.Unrelated[]"}));
    EXPECT_EQ(registry.TypesOf("Cogfront").size(), 7u); // the non-public one too
    // An unknown module gives an empty list here, while UseModule throws for one.
    EXPECT_TRUE(registry.TypesOf("missing").empty());
}

TEST_F(TypeRegistryTest, TypesListModulesInLoadOrderEvenWhenRegisteredLater)
{
    // Goes back to the first module after all others were filled. The new type is the last one
    // registered, yet it comes second in Types(), because modules are listed in load order first.
    registry.UseModule("platform");
    registry.Register<Pair<int>>("Engine.PairOfInt");
    std::vector<std::string> names = FullNames(registry.Types());
    // An ASSERT, so that the indexing below is not reached with too few names.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "Engine.Object");
    EXPECT_EQ(names[1], "Engine.PairOfInt");
    EXPECT_EQ(names[2], "Vesk.Core.ARebootAttribute");
}

// ---- hierarchy ----

TEST_F(TypeRegistryTest, AssignabilityAndSubclassingFollowBasesAndInterfaces)
{
    struct Case
    {
        std::type_index Target;
        std::type_index Source;
        bool Assignable;
        bool Subclass; // Source strictly derives from class Target
    };
    const std::vector<Case> cases = {
        {typeid(ScreenManager), typeid(ScreenManager), true, false},
        {typeid(AManager), typeid(PopupManager), true, true},        // two levels
        {typeid(Object), typeid(PopupManager), true, true},          // up to the root
        {typeid(IService), typeid(AManager), true, false},           // direct interface
        {typeid(IService), typeid(PopupManager), true, false},       // inherited through the base class
        {typeid(IService), typeid(IGlobalService), true, false},     // interface extending interface
        {typeid(IGlobalService), typeid(AManager), false, false},    // declared lower only
        {typeid(PopupManager), typeid(ScreenManager), false, false}, // the other way round
        {typeid(IPlugin), typeid(PlainPlugin), true, false},
        {typeid(Object), typeid(PlainPlugin), false, false}, // not an Object
        {typeid(Object), typeid(IService), false, false},    // interfaces have no base class
        {typeid(IService), typeid(int), false, false},       // unregistered source
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(registry.IsAssignableFrom(c.Target, c.Source), c.Assignable)
            << TypeName(c.Target) << " <- " << TypeName(c.Source);
        // The two calls take their arguments in opposite order: IsAssignableFrom wants the target
        // first, IsSubclassOf the derived type first. For PopupManager and AManager both are true;
        // for AManager and IService the first alone is, since an interface is no base class.
        EXPECT_EQ(registry.IsSubclassOf(c.Source, c.Target), c.Subclass)
            << TypeName(c.Source) << " : " << TypeName(c.Target);
    }
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_TRUE((registry.IsAssignableFrom<IService, PopupManager>()));
    EXPECT_TRUE((registry.IsSubclassOf<PopupManager, ScreenManager>()));
}

TEST_F(TypeRegistryTest, BaseTypeIsTheBaseClassNeverAnInterface)
{
    EXPECT_EQ(registry.Find<ScreenManager>()->BaseType(), std::type_index(typeid(AManager)));
    EXPECT_EQ(registry.Find<AManager>()->BaseType(), std::type_index(typeid(Object))); // implicit root
    EXPECT_EQ(registry.Find<Object>()->BaseType(), std::nullopt);
    EXPECT_EQ(registry.Find<IGlobalService>()->BaseType(), std::nullopt);
    EXPECT_EQ(registry.Find<PlainPlugin>()->BaseType(), std::nullopt);
    EXPECT_EQ(registry.Find<ClearOnRebootAttribute>()->BaseType(), std::type_index(typeid(ARebootAttribute)));
    // The explicit base replaced the implicit Object link.
    EXPECT_EQ(registry.Find<ScreenManager>()->Bases.size(), 2u);
    EXPECT_EQ(TypeRegistry::RootObjectType(), std::type_index(typeid(Object)));
}

TEST_F(TypeRegistryTest, DerivedTypesListSubclassesAndImplementationsInRegistrationOrder)
{
    // ScreenManager and PopupManager are listed although neither registers IService directly; it
    // is reached through AManager and IGlobalService. IService itself is left out.
    EXPECT_EQ(FullNames(registry.DerivedTypes(typeid(IService))),
              (std::vector<std::string>{"Vesk.Core.IGlobalService", "Vesk.Core.AManager", "Vesk.Core.ScreenManager",
                                        "Cogfront.PopupManager"}));
    EXPECT_EQ(FullNames(registry.DerivedTypes(typeid(ScreenManager))),
              std::vector<std::string>{"Cogfront.PopupManager"});
    EXPECT_EQ(FullNames(registry.DerivedTypes(typeid(IPlugin))), std::vector<std::string>{"Cogfront.PlainPlugin"});
    EXPECT_TRUE(registry.DerivedTypes(typeid(PopupManager)).empty());
}

TEST_F(TypeRegistryTest, GenericAndArrayTypesCarryTheirParts)
{
    const TypeInfo& open = *registry.Find<OpenGeneric<Pair>>();
    EXPECT_TRUE(open.IsGenericDefinition);
    EXPECT_TRUE(open.IsGeneric());
    // The tag struct behind it is an ordinary concrete type in C++, so the abstract flag comes
    // from the registration as a generic definition.
    EXPECT_TRUE(open.IsAbstract);
    EXPECT_EQ(open.GenericParameterNames, std::vector<std::string>{"T"});

    const TypeInfo& closed = *registry.Find<Pair<Unrelated>>();
    EXPECT_TRUE(closed.IsGeneric());
    EXPECT_FALSE(closed.IsGenericDefinition);
    EXPECT_EQ(closed.GenericDefinition, std::type_index(typeid(OpenGeneric<Pair>)));
    EXPECT_EQ(closed.GenericArguments, std::vector<std::type_index>{typeid(Unrelated)});

    const TypeInfo& array = *registry.Find<std::vector<Unrelated>>();
    EXPECT_TRUE(array.IsArray());
    EXPECT_EQ(array.ElementType, std::type_index(typeid(Unrelated)));
    // ArrayOf was called without a rank, and 1 is the result; non-arrays keep 0.
    EXPECT_EQ(array.ArrayRank, 1);
    EXPECT_FALSE(registry.Find<Unrelated>()->IsArray());
    EXPECT_FALSE(registry.Find<Unrelated>()->IsGeneric());
}

// ---- attributes ----

TEST_F(TypeRegistryTest, AttributesAreOwnOrInheritedThroughTheBaseChain)
{
    const TypeInfo& popup = *registry.Find<PopupManager>();
    const TypeInfo& screen = *registry.Find<ScreenManager>();
    const TypeInfo& manager = *registry.Find<AManager>();

    EXPECT_TRUE(registry.GetAttributes<ColumnAttribute>(popup, false).empty());
    // PopupManager and ScreenManager declare no ColumnAttribute on the type, so the search climbs
    // two levels to "managers" on AManager.
    ASSERT_EQ(registry.GetAttributes<ColumnAttribute>(popup, true).size(), 1u);
    EXPECT_EQ(registry.GetAttribute<ColumnAttribute>(popup, true)->Column, "managers");
    // Leaving out the last argument means no inheritance, so nothing is found.
    EXPECT_EQ(registry.GetAttribute<ColumnAttribute>(popup), nullptr);

    // Kinds derived from the asked kind count; nearest type first.
    std::vector<const ARebootAttribute*> marks = registry.GetAttributes<ARebootAttribute>(screen, true);
    // One is ScreenManager's own ARebootAttribute (-1000), the other AManager's
    // ClearOnRebootAttribute (-100), which counts because its kind derives from the one asked for.
    // Asking for the derived kind below skips the -1000.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0]->Order, -1000);
    EXPECT_EQ(marks[1]->Order, -100);
    EXPECT_TRUE(registry.GetAttributes<ClearOnRebootAttribute>(screen, false).empty());
    EXPECT_EQ(registry.GetAttribute<ClearOnRebootAttribute>(screen, true)->Order, -100);

    EXPECT_TRUE(TypeRegistry::DefinesAttributeExactly(manager, typeid(ClearOnRebootAttribute)));
    EXPECT_FALSE(TypeRegistry::DefinesAttributeExactly(manager, typeid(ARebootAttribute))); // only a derived kind
    EXPECT_FALSE(TypeRegistry::DefinesAttributeExactly(popup, typeid(ColumnAttribute)));    // only inherited
}

TEST_F(TypeRegistryTest, TypesWithAttributeFindOwnersInTypeOrder)
{
    // ScreenManager is absent although its field "_layers" carries a ColumnAttribute: attributes
    // of members do not count as attributes of the type.
    EXPECT_EQ(FullNames(registry.TypesWithAttribute<ColumnAttribute>(false)),
              std::vector<std::string>{"Vesk.Core.AManager"});
    EXPECT_EQ(FullNames(registry.TypesWithAttribute<ColumnAttribute>(true)),
              (std::vector<std::string>{"Vesk.Core.AManager", "Vesk.Core.ScreenManager", "Cogfront.PopupManager"}));
    EXPECT_EQ(FullNames(registry.TypesWithAttribute<ARebootAttribute>(false)),
              (std::vector<std::string>{"Vesk.Core.AManager", "Vesk.Core.ScreenManager"}));
}

// ---- factories ----

TEST_F(TypeRegistryTest, FactoryCreatesTheConcreteTypeViewedThroughAnyBase)
{
    const TypeInfo& popup = *registry.Find("Cogfront.PopupManager");
    // The object is made as a PopupManager and then viewed through its IService part. That part
    // may lie at another address than the object, so the registry follows the registered casts
    // instead of reinterpreting the pointer.
    Ptr<IService> service = registry.Create<IService>(popup);
    ASSERT_NE(service, nullptr);
    EXPECT_NE(dynamic_cast<PopupManager*>(service.get()), nullptr);

    Ptr<Object> object = registry.Create<Object>(popup);
    EXPECT_NE(object->SharedAs<PopupManager>(), nullptr); // owned by a Ptr from the start

    Ptr<IPlugin> plugin = registry.Create<IPlugin>(*registry.Find<PlainPlugin>());
    EXPECT_EQ(plugin->Id(), 7);

    std::shared_ptr<void> raw = registry.CreateInstance(*registry.Find<Unrelated>());
    EXPECT_NE(raw, nullptr);
    // Unrelated has a factory, so the instance can be made; what fails is the view, as no base
    // link leads to IService.
    EXPECT_THROW(registry.Create<IService>(*registry.Find<Unrelated>()), InvalidCastException);
}

TEST_F(TypeRegistryTest, ConstructorWithArgumentsMatchesExactTypes)
{
    const TypeInfo& screen = *registry.Find<ScreenManager>();
    // Arguments are matched by the exact type held in each std::any. The text is wrapped in
    // std::string because a bare literal would be stored as const char* and match no constructor.
    Ptr<ScreenManager> made = registry.Create<ScreenManager>(screen, {std::any(3), std::any(std::string("main"))});
    EXPECT_EQ(made->Layers, 3);
    EXPECT_EQ(made->Describe(), "screens main");

    try
    {
        // 4L is a long where the two-argument constructor expects a std::string. The message lists
        // the types passed, not those that would fit.
        registry.CreateInstance(screen, {std::any(3), std::any(4L)});
        FAIL() << "expected NotSupportedException";
    }
    catch (const NotSupportedException& exception)
    {
        EXPECT_EQ(exception.Message(), "Type 'Vesk.Core.ScreenManager' has no constructor taking (int, long).");
    }
    // C++ could default-construct this class, but no factory was registered, and the registry goes
    // by registrations alone.
    EXPECT_THROW(registry.CreateInstance(*registry.Find<Other::ScreenManager>()), NotSupportedException);
    EXPECT_THROW(registry.CreateInstance(*registry.Find<AManager>()), NotSupportedException);
}

TEST_F(TypeRegistryTest, CustomFactoryReplacesTheParameterlessOne)
{
    TypeRegistry local;
    local.AddModule({"core", "", false, {}});
    // Both calls describe construction without arguments, so the second takes the place of the
    // first. One constructor remains, and Layers being 9 shows that it is the custom one.
    local.Register<ScreenManager>("X.Screen").Factory().Factory([] { return MakeObject<ScreenManager>(9, "custom"); });
    ASSERT_EQ(local.Find<ScreenManager>()->Constructors.size(), 1u);
    EXPECT_EQ(local.Create<ScreenManager>(*local.Find<ScreenManager>())->Layers, 9);
}

TEST_F(TypeRegistryTest, TryCreateReportsWhyNothingWasMade)
{
    struct Case
    {
        std::string Name;
        bool Made;
        std::string Error;
    };
    // The failures follow the order of the checks in TryCreate: name, then kind, then constructor.
    // AManager is an IService, so it passes the second check and fails at the third.
    const std::vector<Case> cases = {
        {"Cogfront.PopupManager", true, ""},
        {"Vesk.Old.ScreenController", true, ""},
        {"Nope.Missing", false, "Type 'Nope.Missing' is not registered."},
        {"Cogfront.Unrelated", false, "Type 'Cogfront.Unrelated' is not a 'IService'."},
        {"Vesk.Core.AManager", false, "Type 'Vesk.Core.AManager' has no parameterless constructor."},
    };
    for (const Case& c : cases)
    {
        // The result starts non-null and the error non-empty, so a call that left either one
        // untouched would be noticed.
        Ptr<IService> result = MakeObject<PopupManager>();
        std::string error = "stale";
        EXPECT_EQ(registry.TryCreate<IService>(c.Name, result, error), c.Made) << c.Name;
        EXPECT_EQ(result != nullptr, c.Made) << c.Name;
        EXPECT_EQ(error, c.Error) << c.Name;
    }
}

// ---- members ----

TEST_F(TypeRegistryTest, FieldsAndPropertiesReadAndWriteThroughTheRegistry)
{
    const TypeInfo& screen = *registry.Find<ScreenManager>();
    auto popup = MakeObject<PopupManager>();
    // Instance members take the declaring type's part of the object.
    void* target = registry.Upcast(popup.get(), typeid(PopupManager), typeid(ScreenManager));
    // A void pointer carries no type, so the member functions cannot adjust it themselves. The
    // test stops here on a mismatch, because the code below writes through this pointer.
    ASSERT_EQ(target, static_cast<ScreenManager*>(popup.get()));

    const MemberInfo& layers = *screen.FindMember("_layers");
    EXPECT_EQ(layers.Kind, MemberKind::Field);
    EXPECT_FALSE(layers.IsStatic);
    EXPECT_EQ(layers.DeclaringType, std::type_index(typeid(ScreenManager)));
    EXPECT_EQ(layers.ValueType, std::type_index(typeid(int)));
    layers.Set(target, std::any(5));
    EXPECT_EQ(popup->Layers, 5);
    EXPECT_EQ(std::any_cast<int>(layers.Get(target)), 5);
    // 5L is a long and the field an int: Set demands exactly the member's type, even where C++
    // would convert.
    EXPECT_THROW(layers.Set(target, std::any(5L)), InvalidCastException); // no silent conversion
    layers.ResetToDefault(target);
    EXPECT_EQ(popup->Layers, 0);

    EXPECT_FALSE(screen.FindMember("_title")->IsPublic);

    const MemberInfo& layerCount = *screen.FindMember("LayerCount");
    EXPECT_EQ(layerCount.Kind, MemberKind::Property);
    // Goes through the registered setter lambda, which writes the same Layers as the field
    // "_layers" did.
    layerCount.Set(target, std::any(8));
    EXPECT_EQ(std::any_cast<int>(layerCount.Get(target)), 8);
    // A read-only property has an empty std::function as its setter, which tests as false; check
    // it before calling.
    EXPECT_FALSE(screen.FindMember("Count")->Set); // read-only
    EXPECT_EQ(screen.FindMember("Missing"), nullptr);
}

TEST_F(TypeRegistryTest, StaticMembersAndMethods)
{
    const TypeInfo& screen = *registry.Find<ScreenManager>();
    // Set first, because these statics keep whatever earlier code left in them. Static members are
    // then reached with a null target.
    ScreenManager::s_Count = 4;
    ScreenManager::s_Cache = std::make_shared<int>(1);

    EXPECT_EQ(std::any_cast<int>(screen.FindMember("Count")->Get(nullptr)), 4);
    screen.FindMember("s_Cache")->ResetToDefault(nullptr);
    EXPECT_EQ(ScreenManager::s_Cache, nullptr);
    screen.FindMember("s_Count")->Set(nullptr, std::any(2));
    EXPECT_EQ(ScreenManager::s_Count, 2);

    const MemberInfo& reset = *screen.FindMember("ResetCount");
    EXPECT_TRUE(reset.IsStatic);
    // A method returning void yields an empty std::any, not one holding some placeholder value.
    EXPECT_FALSE(reset.Invoke(nullptr).has_value());
    EXPECT_EQ(ScreenManager::s_Count, 0);

    ScreenManager manager(1, "hud");
    EXPECT_FALSE(screen.FindMember("Tick")->IsStatic);
    // No Upcast is needed here: the object is exactly a ScreenManager, the type that declares the
    // member.
    screen.FindMember("Tick")->Invoke(&manager);
    EXPECT_EQ(manager.Ticks, 1);
    EXPECT_EQ(std::any_cast<std::string>(screen.FindMember("Describe")->Invoke(&manager)), "screens hud");
}

TEST_F(TypeRegistryTest, MembersAreFoundByNameOnAnObjectsTypeOrItsBasesAndMethodsCalledWithTheirArguments)
{
    PopupManager popup;
    // The search starts at the object's own type, PopupManager, and goes on to its bases. The
    // result pairs the member with a Target pointer already suited to the declaring type, so it
    // can be passed to Set as it is.
    const FoundMember rename = FindInstanceMember(registry, popup, "_rename");
    ASSERT_TRUE(rename) << "declared by the base class";
    EXPECT_FALSE(rename.Member->IsPublic);
    // The result and argument types have to match those given to MethodWithArguments, including
    // the const reference.
    const auto call = BoundMethod<void, const std::string&, int>(rename);
    ASSERT_TRUE(call);
    call("popups", 3);
    EXPECT_EQ(popup.Title, "popups");
    EXPECT_EQ(popup.Layers, 3);

    const auto tick = BoundMethod<void>(FindInstanceMember(registry, popup, "Tick"));
    ASSERT_TRUE(tick) << "a parameterless method too";
    tick();
    EXPECT_EQ(popup.Ticks, 1);
    const FoundMember title = FindInstanceMember(registry, popup, "_title");
    ASSERT_TRUE(title);
    title.Member->Set(title.Target, std::any(std::string("renamed")));
    EXPECT_EQ(popup.Title, "renamed");

    // A signature that does not match gives an empty callable instead of an exception, so the
    // result has to be tested before it is called.
    EXPECT_FALSE((BoundMethod<void, int>(rename))) << "other argument types";
    EXPECT_FALSE((BoundMethod<void, const std::string&, int>(title))) << "not a method";
    EXPECT_FALSE(FindInstanceMember(registry, popup, "_missing"));
    EXPECT_FALSE(FindInstanceMember(registry, popup, "Count")) << "static members are not an object's";
    Other::ScreenManager unregistered;
    TypeRegistry empty;
    // An object whose type the registry does not know gives an empty result too, without a throw.
    EXPECT_FALSE(FindInstanceMember(empty, unregistered, "_rename"));
}

TEST_F(TypeRegistryTest, MemberAttributesAreQueriedByKind)
{
    const TypeInfo& screen = *registry.Find<ScreenManager>();
    std::vector<const ColumnAttribute*> columns =
        registry.GetAttributes<ColumnAttribute>(*screen.FindMember("_layers"));
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(columns[0]->Column, "layers");
    // "_title" was registered right after the attribute, which shows that MemberAttribute looks
    // back and not ahead.
    EXPECT_TRUE(registry.GetAttributes<ColumnAttribute>(*screen.FindMember("_title")).empty());

    TypeRegistry local;
    local.AddModule({"core", "", false, {}});
    // No member has been registered in this chain yet, so there is nothing to attach the attribute
    // to.
    EXPECT_THROW(local.Register<Unrelated>("X.U").MemberAttribute(ColumnAttribute{}), InvalidOperationException);
    // Member names are unique within a type, even when both registrations point at the same field.
    EXPECT_THROW(
        local.Register<ScreenManager>("X.S").Field("a", &ScreenManager::Layers).Field("a", &ScreenManager::Layers),
        InvalidOperationException);
}

// ---- upkeep ----

TEST_F(TypeRegistryTest, ValidateReportsUnregisteredBasesAndInterfaceMismatches)
{
    EXPECT_TRUE(registry.Validate().empty());

    TypeRegistry broken;
    broken.AddModule({"core", "", false, {}});
    broken.Register<IService>("X.IService"); // not marked as an interface
    broken.Register<AManager>("X.AManager").Interface<IService>();
    broken.Register<ScreenManager>("X.Screen").Base<AManager>().Interface<IGlobalService>();
    // Each line has one cause: AManager's implicit link to Object, which nobody registered here;
    // its link to IService, registered without AsInterface; and ScreenManager's link to
    // IGlobalService, never registered. ScreenManager's base AManager is registered and so is not
    // listed.
    EXPECT_EQ(broken.Validate(), (std::vector<std::string>{
                                     "Base 'Object' of 'X.AManager' is not registered.",
                                     "'X.AManager' implements 'X.IService', which is not registered as an interface.",
                                     "Base 'IGlobalService' of 'X.Screen' is not registered."}));
}

TEST_F(TypeRegistryTest, ClearForgetsEverything)
{
    registry.Clear();
    EXPECT_TRUE(registry.Modules().empty());
    EXPECT_TRUE(registry.Types().empty());
    EXPECT_EQ(registry.Find("Cogfront.PopupManager"), nullptr);
    EXPECT_EQ(registry.Find<PopupManager>(), nullptr);
    EXPECT_FALSE(registry.IsAssignableFrom(typeid(IService), typeid(PopupManager)));
    // Clear also drops the current module, so Register throws until a module is added again.
    EXPECT_THROW(registry.Register<PopupManager>("Cogfront.PopupManager"), InvalidOperationException);

    // Works because the old module and type names are gone; without the Clear, the same calls
    // would be refused as duplicates.
    RegisterGameTypes(registry); // a second start-up fills it again
    EXPECT_NE(registry.Find("Cogfront.PopupManager"), nullptr);
}

// Compares addresses, so types registered through one call of Global() are seen through the next.
TEST(TypeRegistryGlobalTest, GlobalIsOneInstance) { EXPECT_EQ(&TypeRegistry::Global(), &TypeRegistry::Global()); }

} // namespace
