/*
 * Checks the ReflectionHelper scans against the small program that FillProgram registers: which
 * modules a scan visits, which types it keeps, and in what order they come out. Many tests run a
 * table of cases through one call and compare full names, so the expected lists depend on the
 * registration order in FillProgram. Several scans return a sequence object that does its work
 * when walked, and the tests for failures and late registrations rely on that. Each test has its
 * own registry, so types added by one test are not seen by another.
 */
#include "core/reflection/ReflectionHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reflection/tests/ReflectionTestTypes.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/testing/EngineFixture.h"

using namespace ReflectionTests;
using Vesk::Core::Utils::AmbiguousMatchException;
using Vesk::Core::Utils::BindingFlags;
using Vesk::Core::Utils::ReflectionHelper;

namespace
{

// Turns types into strings so that a failed comparison prints names instead of addresses. A null
// entry becomes "null" and does not crash the test.
std::vector<std::string> FullNames(const std::vector<const Engine::TypeInfo*>& types)
{
    std::vector<std::string> names;
    for (const Engine::TypeInfo* type : types)
        names.push_back(type ? type->FullName : "null");
    return names;
}

// For the scan objects, which have to be walked into a vector before they can be compared.
template <class Sequence> std::vector<std::string> FullNamesOf(const Sequence& sequence)
{
    return FullNames(sequence.ToVector());
}

// GoogleTest builds a new fixture object for each test, so the registry starts empty and is filled
// afresh each time. Static data such as Shape::s_Created is not reset with it.
class ReflectionHelperTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, before anything is registered.
        Engine::EngineFixture::SetUp();
        FillProgram(registry);
    }

    // Both lookups give registry pointers, so the tests can compare types by address.
    const Engine::TypeInfo* Type(std::string_view fullName) const { return registry.Find(fullName); }
    template <class T> const Engine::TypeInfo* Type() const { return registry.Find(typeid(T)); }

    Engine::TypeRegistry registry;
};

TEST_F(ReflectionHelperTest, NonUserModulesMatchCaseInsensitivelyAndByPrefixOnly)
{
    struct Case
    {
        std::string FullName;
        bool NonUser;
    };
    // The names fall into pairs that differ in where the prefix stands: "STD.Containers" starts
    // with it and counts as non-user, while "Vesk.Std.Bridge" merely contains it. "xengine.Tools"
    // shows that one character in front is enough to break the match.
    const std::vector<Case> cases = {
        {"Engine.Platform", true},        {"ENGINE.UI", true},        {"engine", true},
        {"Cogfront.EngineBridge", false}, {"Vesk.Core", false},       {"Cogfront", false},
        {"STD.Containers", true},         {"Vesk.Std.Bridge", false}, {"TweenLib.Core", true},
        {"Cogfront.TweenLib", false},     {"xengine.Tools", false},   {"OfferWall.Sdk", true},
    };
    // The module is built on the spot with an empty reference list, so just the name varies
    // between the cases.
    for (const Case& c : cases)
        EXPECT_EQ(ReflectionHelper::IsNonUserAssembly(Engine::ModuleInfo{"m", c.FullName, false, {}}), c.NonUser)
            << c.FullName;
}

TEST_F(ReflectionHelperTest, CustomTypesYieldExportedTypesOfUserModulesOnly)
{
    // Registration order, module by module: 13 types of the game, 3 of the add-on and 2 of the
    // unrelated module. Square is absent because it is registered as non-public, Engine.Object and
    // EngineWidget because their modules count as non-user.
    const std::vector<std::string> expected = {"Cogfront.Marker",
                                               "Cogfront.SpecialMarker",
                                               "Cogfront.IShape",
                                               "Cogfront.Shape",
                                               "Cogfront.Circle",
                                               "Cogfront.Helper",
                                               "Cogfront.A",
                                               "Cogfront.B",
                                               "Cogfront.Pair`2",
                                               "Cogfront.Pair`2[Cogfront.A,Cogfront.B]",
                                               "Cogfront.Pair`2[Cogfront.A,Cogfront.Pair`2[Cogfront.A,Cogfront.B]]",
                                               "Cogfront.Pair`2[Cogfront.A,Cogfront.B][]",
                                               "Cogfront.Pair`2[Cogfront.A,Cogfront.B][,]",
                                               "Cogfront.Addon.Triangle",
                                               "Cogfront.Addon.GenericShape`1[System.Int32]",
                                               "Cogfront.Addon.AbstractShape",
                                               "Other.Stranger",
                                               "Other.StrangerChild"};
    EXPECT_EQ(FullNamesOf(ReflectionHelper::CustomTypes(registry)), expected);
}

TEST_F(ReflectionHelperTest, CustomTypesOfATargetYieldEveryExportedTypeOfTheModulesThatSeeIt)
{
    const std::vector<std::string> gameAndAddon = FullNames(ReflectionHelper::GetAssignableTypes<Circle>(registry));
    // 13 exported game types plus the 3 of the add-on, which references the game. The "ENGINE.UI"
    // module references the game as well but is left out as non-user, and the unrelated module
    // does not reference it.
    ASSERT_EQ(gameAndAddon.size(), 16u);
    // Unrelated types of the target's module come too: no assignability test is made.
    EXPECT_EQ(gameAndAddon.front(), "Cogfront.Marker");
    EXPECT_EQ(gameAndAddon.back(), "Cogfront.Addon.AbstractShape");
    // The overload taking a type at run time has to agree with the template one.
    EXPECT_EQ(FullNames(ReflectionHelper::GetAssignableTypes(Type<Circle>(), registry)), gameAndAddon);

    // A type of the unrelated module is seen by its own module only.
    EXPECT_EQ(FullNamesOf(ReflectionHelper::CustomTypes(Type<Stranger>(), registry)),
              (std::vector<std::string>{"Other.Stranger", "Other.StrangerChild"}));
    // The scan object reports the target it was made for, resolved through the registry passed in.
    EXPECT_EQ(ReflectionHelper::CustomTypes<Circle>(registry).Type(), Type<Circle>());
}

TEST_F(ReflectionHelperTest, CustomTypesOfAMissingTargetFailTheWalk)
{
    // Building the scan with a null target does not throw; the error comes when the sequence is
    // walked. This is why the call stands outside the EXPECT_THROW.
    auto missing = ReflectionHelper::CustomTypes(nullptr, registry);
    EXPECT_THROW(missing.ToVector(), Engine::NullReferenceException);
    // With the template form the type is looked up in the registry first, so an unregistered type
    // fails with a different exception than a null target does.
    EXPECT_THROW(ReflectionHelper::GetAssignableTypes<Unregistered>(registry), Engine::KeyNotFoundException);
}

TEST_F(ReflectionHelperTest, AssignableSubtypesAreConcreteNonGenericAndRespectExcludedPrefixes)
{
    // Excluded is optional so that a case can tell "no list" from "an empty list"; both have to
    // give the same result.
    struct Case
    {
        const char* Name;
        const Engine::TypeInfo* Target;
        bool OnlyExported;
        std::optional<std::vector<std::string>> Excluded;
        std::vector<std::string> Expected;
    };
    // Shape, AbstractShape and the IShape interface cannot be instantiated and GenericShape<int>
    // is generic, so four types remain. EngineWidget is among them although its module is
    // non-user, unlike in the CustomTypes scans.
    const std::vector<std::string> all = {"Cogfront.Circle", "Cogfront.Square", "Cogfront.Addon.Triangle",
                                          "EngineUi.EngineWidget"};
    // The exported-only case loses Square, the one non-public type. The prefix "Cogfront.Add"
    // removes Triangle, while "cogfront.add" removes nothing, so this match is case-sensitive, in
    // contrast to the one for non-user modules.
    const std::vector<Case> cases = {
        {"interface, all types", Type<IShape>(), false, std::nullopt, all},
        {"empty exclusion list", Type<IShape>(), false, std::vector<std::string>{}, all},
        {"exported only",
         Type<IShape>(),
         true,
         std::nullopt,
         {"Cogfront.Circle", "Cogfront.Addon.Triangle", "EngineUi.EngineWidget"}},
        {"excluded prefix",
         Type<IShape>(),
         false,
         std::vector<std::string>{"Cogfront.Add"},
         {"Cogfront.Circle", "Cogfront.Square", "EngineUi.EngineWidget"}},
        {"excluded prefix in another case", Type<IShape>(), false, std::vector<std::string>{"cogfront.add"}, all},
        {"concrete class includes itself", Type<Circle>(), false, std::nullopt, {"Cogfront.Circle", "Cogfront.Square"}},
        {"type of a module nobody references",
         Type<Stranger>(),
         false,
         std::nullopt,
         {"Other.Stranger", "Other.StrangerChild"}},
    };
    for (const Case& c : cases)
    {
        // The call takes a pointer, so a missing list is passed as null and an empty one as a
        // pointer to an empty vector.
        const std::vector<std::string>* excluded = c.Excluded ? &*c.Excluded : nullptr;
        EXPECT_EQ(FullNames(ReflectionHelper::GetAssignableSubtypes(c.Target, c.OnlyExported, excluded, registry)),
                  c.Expected)
            << c.Name;
    }
}

TEST_F(ReflectionHelperTest, AssignableSubtypesOfAMissingTargetAreLoggedAndEmpty)
{
    // A null target gives an empty result here instead of an exception; the exception's name shows
    // up in the log only.
    EXPECT_TRUE(ReflectionHelper::GetAssignableSubtypes(nullptr, false, nullptr, registry).empty());
    EXPECT_TRUE(log().ContainsFragment("NullReferenceException"));
}

TEST_F(ReflectionHelperTest, DerivedTypesComeFromTheBaseTypesOwnModuleOnly)
{
    // Square counts although it derives from Shape indirectly, through Circle, and is not
    // exported. Triangle also derives from Shape but lives in the add-on module.
    EXPECT_EQ(FullNames(ReflectionHelper::GetDerivedTypes<Shape>(registry)),
              (std::vector<std::string>{"Cogfront.Circle", "Cogfront.Square"}));
    // Implementing an interface does not count as deriving from it. Square has no subclasses, and
    // the empty result shows that a type is not listed as its own descendant.
    EXPECT_TRUE(ReflectionHelper::GetDerivedTypes<IShape>(registry).empty());
    EXPECT_TRUE(ReflectionHelper::GetDerivedTypes<Square>(registry).empty());
}

TEST_F(ReflectionHelperTest, DerivedClassesAreInstantiatedInOrderAndConstructorErrorsPassThrough)
{
    // The counter is static and keeps growing across tests in the same process, so the check
    // compares against its value before the call.
    const int createdBefore = Shape::s_Created;
    std::vector<Engine::Ptr<Shape>> shapes = ReflectionHelper::GetDerivedClassesOfType<Shape>({}, registry);
    ASSERT_EQ(shapes.size(), 2u);
    // A Square is also a Circle, so a cast to Circle would not tell the two apart. Casting both
    // objects to Square shows that Circle was created first and Square second.
    EXPECT_NE(dynamic_cast<Square*>(shapes[1].get()), nullptr);
    EXPECT_EQ(dynamic_cast<Square*>(shapes[0].get()), nullptr);
    // Shape's constructor runs once per object however deep the class is, so two objects add
    // exactly 2.
    EXPECT_EQ(Shape::s_Created, createdBefore + 2);

    // Neither Circle nor Square registers a constructor taking an int, so the argument cannot be
    // used and the exception reaches the caller.
    EXPECT_THROW(ReflectionHelper::GetDerivedClassesOfType<Shape>({std::any(5)}, registry),
                 Engine::NotSupportedException);
}

TEST_F(ReflectionHelperTest, TypesWithAttributeHonourExportAndInheritance)
{
    struct Case
    {
        bool Inherit;
        bool IncludeNonPublic;
        std::vector<std::string> Expected;
    };
    // Without inherit, Helper is found through its SpecialMarker, which derives from Marker, and
    // Stranger is missed because its module does not reference the game, where Marker lives.
    // Including non-public types adds Square. With inherit, subclasses such as Circle count
    // through the marker on Shape.
    const std::vector<Case> cases = {
        {false, false, {"Cogfront.Shape", "Cogfront.Helper"}},
        {false, true, {"Cogfront.Shape", "Cogfront.Square", "Cogfront.Helper"}},
        // With inherit every user module is visited, also one that does not reference the attribute's module.
        {true,
         false,
         {"Cogfront.Shape", "Cogfront.Circle", "Cogfront.Helper", "Cogfront.Addon.Triangle",
          "Cogfront.Addon.GenericShape`1[System.Int32]", "Cogfront.Addon.AbstractShape", "Other.Stranger",
          "Other.StrangerChild"}},
    };
    for (const Case& c : cases)
    {
        // The scan object keeps both flags, so they are checked for being swapped or lost before
        // the results are compared.
        auto scan = ReflectionHelper::TypesWithAttribute<Marker>(c.Inherit, c.IncludeNonPublic, registry);
        EXPECT_EQ(scan.Inherit(), c.Inherit);
        EXPECT_EQ(scan.IncludeNonPublic(), c.IncludeNonPublic);
        EXPECT_EQ(FullNamesOf(scan), c.Expected) << c.Inherit << c.IncludeNonPublic;
    }
}

TEST_F(ReflectionHelperTest, AttributesOfTypeYieldTheDeclaredAttributes)
{
    std::vector<std::string> labels;
    for (const Marker* marker : ReflectionHelper::AttributesOfType<Marker>(true, registry))
        labels.push_back(marker->Label);
    EXPECT_EQ(labels, (std::vector<std::string>{"shape", "square", ""}));
    // Passing false leaves out the marker on the non-public Square, so two of the three remain.
    EXPECT_EQ(ReflectionHelper::AttributesOfType<Marker>(false, registry).Count(), 2);
}

TEST_F(ReflectionHelperTest, AttributeScanOfAnUnknownAttributeLogsAndYieldsNothing)
{
    // An attribute type the registry does not know is no exception here: each of the two scans
    // comes out empty and logs one error, which gives the count of 2 below.
    EXPECT_EQ(ReflectionHelper::AttributesOfType<Unregistered>(true, registry).Count(), 0);
    EXPECT_EQ(ReflectionHelper::TypesWithAttribute<Unregistered>(true, true, registry).Count(), 0);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error,
                          "ERROR Source:Vesk.Core, Msg:Type 'Unregistered' is not registered., HelpLink: "),
              2);
}

TEST_F(ReflectionHelperTest, TwoAttributesWhereOneIsLookedUpFailTheWalk)
{
    // FillProgram leaves another module current, so the game has to be selected again before a
    // type can be added to it.
    registry.UseModule("game");
    // SpecialMarker derives from Marker, so a lookup of Marker on this type matches both
    // attributes and cannot choose between them.
    registry.Register<Pair<B, B>>("Cogfront.Twice").Attribute(Marker{"one"}).Attribute(SpecialMarker{});
    auto scan = ReflectionHelper::TypesWithAttribute<Marker>(false, false, registry);
    // The scan was created without trouble; the exception appears when the walk reaches the
    // ambiguous type.
    EXPECT_THROW(scan.ToVector(), AmbiguousMatchException);
    // Stopping before the ambiguous type pays for nothing after it.
    EXPECT_EQ(scan.FirstOrDefault(nullptr)->FullName, "Cogfront.Shape");
}

TEST_F(ReflectionHelperTest, MethodsWithAttributeScanAfreshOnEveryWalk)
{
    const BindingFlags flags =
        BindingFlags::Static | BindingFlags::Public | BindingFlags::NonPublic | BindingFlags::DeclaredOnly;
    // One scan object serves the three walks below, so whatever changes between them comes from
    // the registry.
    auto scan = ReflectionHelper::MethodsWithAttribute<Marker>(flags, false, false, registry);
    auto names = [&] {
        std::vector<std::string> result;
        for (const Engine::MemberInfo* method : scan)
            result.push_back(method->Name);
        return result;
    };
    // Describe carries a Marker and the non-public Roll a SpecialMarker, which counts as one.
    // Stranger's Wave has no attribute. The same check follows again to show that a walk does not
    // use the scan up.
    EXPECT_EQ(names(), (std::vector<std::string>{"Describe", "Roll"}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Describe", "Roll"}));

    // The new module references the game, so the scan visits it, and the existing scan object
    // picks up its method on the next walk.
    registry.AddModule(Engine::ModuleInfo{"late", "Cogfront.Late", false, {"Cogfront.Game, Version=1.0.0.0"}});
    registry.Register<Pair<A, A>>("Cogfront.Late.Holder").Method("Late", [] {}).MemberAttribute(Marker{"late"});
    EXPECT_EQ(names(), (std::vector<std::string>{"Describe", "Roll", "Late"}));

    // Without DeclaredOnly and with FlattenHierarchy, public statics of base classes are listed too.
    auto flattened = ReflectionHelper::MethodsWithAttribute<Marker>(
        BindingFlags::Static | BindingFlags::Public | BindingFlags::FlattenHierarchy, false, false, registry);
    // The matches are Describe on Shape and inherited by its subclasses, plus Late. Circle counts
    // once because Roll is non-public, and Square is not counted because it is not exported.
    EXPECT_EQ(flattened.Count(), 1 + 1 + 3 + 1); // Shape, Circle, the add-on's three shapes, the late holder
}

TEST_F(ReflectionHelperTest, CommonBaseTypeClimbsTheFirstTypesChain)
{
    struct Case
    {
        const char* Name;
        std::vector<const Engine::TypeInfo*> Types;
        const Engine::TypeInfo* Expected;
    };
    // The two cases with Circle and Square swap the order and must agree: a type can itself be the
    // common base. Circle and Helper share nothing closer than the root object type. A null in
    // either position makes the whole result null.
    const std::vector<Case> cases = {
        {"siblings", {Type<Circle>(), Type<Triangle>()}, Type<Shape>()},
        {"type and subclass", {Type<Circle>(), Type<Square>()}, Type<Circle>()},
        {"subclass and type", {Type<Square>(), Type<Circle>()}, Type<Circle>()},
        {"unrelated classes", {Type<Circle>(), Type<Helper>()}, Type<Engine::Object>()},
        {"one type", {Type<Square>()}, Type<Square>()},
        {"empty", {}, nullptr},
        {"null element", {Type<Circle>(), nullptr}, nullptr},
        {"null first", {nullptr, Type<Circle>()}, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReflectionHelper::GetCommonBaseType(c.Types, registry), c.Expected) << c.Name;
    // A missing list is treated like an empty one.
    EXPECT_EQ(ReflectionHelper::GetCommonBaseType(nullptr, registry), nullptr);
}

TEST_F(ReflectionHelperTest, MostSpecificTypeNeedsOneLineOfDescent)
{
    struct Case
    {
        const char* Name;
        std::vector<const Engine::TypeInfo*> Types;
        const Engine::TypeInfo* Expected;
    };
    // The answer is the type that all the others lead down to, wherever it stands in the list:
    // Square wins from the middle of Shape, Square, Circle. Circle and Triangle are on different
    // branches, so neither is more specific and the result is null.
    const std::vector<Case> cases = {
        {"base, derived, base", {Type<Shape>(), Type<Circle>(), Type<Shape>()}, Type<Circle>()},
        {"deepest in the middle", {Type<Shape>(), Type<Square>(), Type<Circle>()}, Type<Square>()},
        {"interface and implementation", {Type<IShape>(), Type<Triangle>()}, Type<Triangle>()},
        {"siblings", {Type<Circle>(), Type<Triangle>()}, nullptr},
        {"empty", {}, nullptr},
        {"null element", {Type<Shape>(), nullptr}, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReflectionHelper::GetMostSpecificType(c.Types, registry), c.Expected) << c.Name;
    EXPECT_EQ(ReflectionHelper::GetMostSpecificType(nullptr, registry), nullptr);
}

} // namespace
