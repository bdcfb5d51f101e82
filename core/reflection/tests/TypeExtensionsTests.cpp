/*
 * Tests friendly type names, attribute lookups, member lists with base classes, and reading and
 * writing fields through member descriptions. The types come from FillProgram, registered into a
 * registry that is new for each test, and the expected values follow from those registrations.
 * Field reads and writes use real objects such as Square, so a result can be checked against the
 * C++ member itself. The cases cover null inputs and mismatched kinds as well as plain use,
 * because the helpers answer some of these with false and others with an exception.
 */
#include "core/reflection/TypeExtensions.h"
#include "core/reflection/ReflectionExtensions.h"
#include "core/reflection/MemberSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reflection/tests/ReflectionTestTypes.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/testing/EngineFixture.h"

using namespace ReflectionTests;
using Vesk::Core::Utils::BindingFlags;
using Vesk::Core::Utils::ReflectionExtensions;
using Vesk::Core::Utils::TypeExtensions;

namespace
{

// Reduces members to names in their listed order, since the tests check the order as well as the
// content.
std::vector<std::string> Names(const std::vector<const Engine::MemberInfo*>& members)
{
    std::vector<std::string> names;
    for (const Engine::MemberInfo* member : members)
        names.push_back(member->Name);
    return names;
}

class TypeIntrospectionTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        FillProgram(registry);
    }

    template <class T> const Engine::TypeInfo* Type() const { return registry.Find(typeid(T)); }
    // Dereferences the lookup result unchecked, so it may be used only with types FillProgram has
    // registered. FindMember is asked on the given type, so the callers name the class that
    // declares the member.
    template <class T> const Engine::MemberInfo* Member(std::string_view name) const
    {
        return Type<T>()->FindMember(name);
    }

    Engine::TypeRegistry registry;
};

TEST_F(TypeIntrospectionTest, FriendlyNamesOfGenericAndArrayTypes)
{
    struct Case
    {
        const Engine::TypeInfo* Type;
        std::string Expected;
    };
    // The nested case needs the argument names to be expanded recursively. Both arrays print the
    // same "[]" although the second has rank 2, and the open definition prints its parameter
    // names.
    const std::vector<Case> cases = {
        {Type<Circle>(), "Circle"},
        {Type<Pair<A, B>>(), "Pair<A,B>"},
        {Type<Pair<A, Pair<A, B>>>(), "Pair<A,Pair<A,B>>"},
        {Type<PairArray>(), "Pair<A,B>[]"},
        {Type<PairArray2D>(), "Pair<A,B>[]"},
        {Type<Engine::OpenGeneric<Pair>>(), "Pair<T1,T2>"},
        // An argument the registry does not know is named by its C++ short name.
        {Type<GenericShape<int>>(), "GenericShape<int>"},
    };
    for (const Case& c : cases)
    {
        // Stops here if a type was not registered; otherwise GetFriendlyName would throw and hide
        // which case was at fault.
        ASSERT_NE(c.Type, nullptr) << c.Expected;
        EXPECT_EQ(TypeExtensions::GetFriendlyName(c.Type, registry), c.Expected);
    }
    EXPECT_THROW(TypeExtensions::GetFriendlyName(nullptr, registry), Engine::NullReferenceException);
}

TEST_F(TypeIntrospectionTest, ArityMarkIsKeptWhenItIsTheFirstCharacter)
{
    // Selects the game module again, because the last one FillProgram added is still current.
    registry.UseModule("game");
    // The short name is "`2", with the mark at index 0. Cutting there would leave just "<B,A>", so
    // the name is kept whole.
    registry.Register<Pair<B, A>>("Cogfront.`2").GenericArguments<B, A>();
    EXPECT_EQ(TypeExtensions::GetFriendlyName(Type<Pair<B, A>>(), registry), "`2<B,A>");
}

TEST_F(TypeIntrospectionTest, ExplicitlyDefinedAttributesMatchTheExactKindOnTheTypeItself)
{
    struct Case
    {
        const char* Name;
        const Engine::TypeInfo* Type;
        const Engine::TypeInfo* Attribute;
        bool Expected;
    };
    // Circle inherits from the marked Shape but declares nothing itself, so it is false, while
    // Square declares its own marker. Helper has a SpecialMarker: asking for Marker fails, asking
    // for the exact kind succeeds.
    const std::vector<Case> cases = {
        {"declared", Type<Shape>(), Type<Marker>(), true},
        {"only inherited", Type<Circle>(), Type<Marker>(), false},
        {"declared again below", Type<Square>(), Type<Marker>(), true},
        {"derived kind does not count", Type<Helper>(), Type<Marker>(), false},
        {"exact derived kind", Type<Helper>(), Type<SpecialMarker>(), true},
        {"null type", nullptr, Type<Marker>(), false},
        {"null attribute", Type<Shape>(), nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypeExtensions::ExplicitlyDefinesAttribute(c.Type, c.Attribute), c.Expected) << c.Name;
    // The template form takes the attribute kind at compile time and must give the same answers, a
    // null type included.
    EXPECT_TRUE(TypeExtensions::ExplicitlyDefinesAttribute<SpecialMarker>(Type<Helper>()));
    EXPECT_FALSE(TypeExtensions::ExplicitlyDefinesAttribute<Marker>(nullptr));
}

TEST_F(TypeIntrospectionTest, FieldsIncludingBaseClassesAddPrivateBaseFieldsAfterTheTypesOwn)
{
    const BindingFlags instance = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;
    // Square's own selection gives m_Secret, m_Maybe and the public inherited m_Id and m_Sides.
    // Circle's non-public m_Radius is missing from it and is added when the walk reaches Circle,
    // which puts it last.
    EXPECT_EQ(Names(TypeExtensions::GetFieldInfosIncludingBaseClasses(*Type<Square>(), instance, registry)),
              (std::vector<std::string>{"m_Secret", "m_Maybe", "m_Id", "m_Sides", "m_Radius"}));
    // Asked on Circle itself, m_Radius is the type's own field and comes first.
    EXPECT_EQ(Names(TypeExtensions::GetFieldInfosIncludingBaseClasses(*Type<Circle>(), instance, registry)),
              (std::vector<std::string>{"m_Radius", "m_Id", "m_Sides"}));

    // Directly below the root object type: exactly the platform's listing.
    const BindingFlags everything = instance | BindingFlags::Static;
    // Shape's base is the root object type, so the early return applies and the two lists must be
    // identical.
    EXPECT_EQ(Names(TypeExtensions::GetFieldInfosIncludingBaseClasses(*Type<Shape>(), everything, registry)),
              Names(Vesk::Core::Utils::MemberSelection::Fields(*Type<Shape>(), everything, registry)));
    EXPECT_EQ(Names(TypeExtensions::GetFieldInfosIncludingBaseClasses(*Type<Shape>(), everything, registry)),
              (std::vector<std::string>{"m_Sides", "s_Created"}));

    // Square declares no properties. Sides is public and comes with its own selection; the
    // non-public Hidden follows from Circle.
    EXPECT_EQ(Names(TypeExtensions::GetPropertyInfosIncludingBaseClasses(*Type<Square>(), instance, registry)),
              (std::vector<std::string>{"Sides", "Hidden"}));
}

TEST_F(TypeIntrospectionTest, MemberComparerKeysByDeclaringTypeAndName)
{
    TypeExtensions::MemberInfoComparer comparer;
    const Engine::MemberInfo* sides = Member<Shape>("m_Sides");
    // A separate object with the same contents: the comparer has to look at the values and not at
    // the addresses.
    Engine::MemberInfo copy = *sides;
    Engine::MemberInfo elsewhere = *sides;
    // Same name but another declaring class, as when a subclass has a field named like one of its
    // base, so the two must stay distinct.
    elsewhere.DeclaringType = typeid(Circle);
    EXPECT_TRUE(comparer(sides, &copy));
    EXPECT_EQ(comparer(sides), comparer(&copy));
    EXPECT_FALSE(comparer(sides, &elsewhere));
    EXPECT_FALSE(comparer(sides, nullptr));
}

TEST_F(TypeIntrospectionTest, AttributesOfTypesAndMembersIncludeDerivedKinds)
{
    auto labels = [](const std::vector<const Marker*>& markers) {
        std::vector<std::string> result;
        for (const Marker* marker : markers)
            result.push_back(marker->Label);
        return result;
    };
    // The type's own attribute comes before the inherited one.
    EXPECT_EQ(labels(ReflectionExtensions::GetAttributes<Marker>(Type<Square>(), true, registry)),
              (std::vector<std::string>{"square", "shape"}));
    EXPECT_TRUE(ReflectionExtensions::GetAttributes<Marker>(Type<Circle>(), false, registry).empty());
    // The cast gives the null a type, so that the overload for types is chosen over the one for
    // members.
    EXPECT_TRUE(
        ReflectionExtensions::GetAttributes<Marker>(static_cast<const Engine::TypeInfo*>(nullptr), true, registry)
            .empty());
    // Circle declares no marker, so with inherit the one on Shape is found.
    EXPECT_EQ(ReflectionExtensions::GetAttribute<Marker>(Type<Circle>(), true, registry)->Label, "shape");
    EXPECT_EQ(ReflectionExtensions::GetAttribute<Marker>(Type<Circle>()), nullptr);

    const Engine::MemberInfo* roll = Member<Circle>("Roll");
    // Roll carries a SpecialMarker, which a lookup of Marker accepts. The next check goes the
    // other way: Describe has a plain Marker, which is not a SpecialMarker.
    ASSERT_NE(ReflectionExtensions::GetAttribute<Marker>(roll, false, registry), nullptr);
    EXPECT_EQ(ReflectionExtensions::GetAttribute<SpecialMarker>(Member<Shape>("Describe"), false, registry), nullptr);
}

TEST_F(TypeIntrospectionTest, TryGetValueNeedsAFieldATargetAndAValueOfTheAskedKind)
{
    Square square;
    square.m_Id = 42;
    // Starts at -1 so that the reset to 0 on failure can be seen.
    int asInt = -1;
    // m_Id is a long long. Although 42 would fit into an int, the value is not converted and the
    // read fails.
    EXPECT_FALSE(ReflectionExtensions::TryGetValue(Member<Circle>("m_Id"), &square, asInt, registry));
    EXPECT_EQ(asInt, 0);
    long long asLong = 0;
    EXPECT_TRUE(ReflectionExtensions::TryGetValue(Member<Circle>("m_Id"), &square, asLong, registry));
    EXPECT_EQ(asLong, 42);
    // Read through a base-class pointer: the member still finds its declaring type.
    Shape& asShape = square;
    float radius = 0.0f;
    // The static type is Shape, which has no m_Radius, yet the read reaches the Circle part of the
    // object and returns its initial 1.0.
    EXPECT_TRUE(ReflectionExtensions::TryGetValue(Member<Circle>("m_Radius"), &asShape, radius, registry));
    EXPECT_EQ(radius, 1.0f);

    // Starts out non-null, because the field itself is null: the read reports false and must also
    // clear the output.
    std::shared_ptr<int> maybe = std::make_shared<int>(1);
    EXPECT_FALSE(ReflectionExtensions::TryGetValue(Member<Square>("m_Maybe"), &square, maybe, registry));
    EXPECT_EQ(maybe, nullptr);

    // A missing member or target is an ordinary false. The cast in the second call gives the null
    // pointer a class type.
    EXPECT_FALSE(ReflectionExtensions::TryGetValue(nullptr, &square, asLong, registry));
    EXPECT_FALSE(
        ReflectionExtensions::TryGetValue(Member<Circle>("m_Id"), static_cast<Circle*>(nullptr), asLong, registry));
    Helper helper;
    // Helper is unrelated to Circle, and this mismatch between member and object is an exception,
    // not a false.
    EXPECT_THROW(ReflectionExtensions::TryGetValue(Member<Circle>("m_Id"), &helper, asLong, registry),
                 Engine::ArgumentException);
}

TEST_F(TypeIntrospectionTest, TrySetValueStoresOrPassesTheConversionErrorThrough)
{
    Circle circle;
    // The field is declared on Shape and the target is a Circle, so writing through a subclass
    // object works.
    EXPECT_TRUE(ReflectionExtensions::TrySetValue(Member<Shape>("m_Sides"), &circle, 4, registry));
    EXPECT_EQ(circle.m_Sides, 4);
    // 4LL would fit into the int field, but the kinds have to match exactly; the exception passes
    // through instead of becoming false.
    EXPECT_THROW(ReflectionExtensions::TrySetValue(Member<Shape>("m_Sides"), &circle, 4LL, registry),
                 Engine::InvalidCastException);
    EXPECT_FALSE(ReflectionExtensions::TrySetValue(nullptr, &circle, 4, registry));
    EXPECT_FALSE(
        ReflectionExtensions::TrySetValue(Member<Shape>("m_Sides"), static_cast<Circle*>(nullptr), 4, registry));
    // Still the 4 from the first call: none of the failed writes touched the object.
    EXPECT_EQ(circle.m_Sides, 4);
}

} // namespace
