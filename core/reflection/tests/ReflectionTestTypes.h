/*
 * Declares a small class hierarchy and describes it to a type registry, so that tests can scan a
 * known set of modules. The C++ classes and their registered descriptions are separate:
 * visibility, abstractness and attributes come from the calls in FillProgram, so a member that is
 * public in C++ can be registered as non-public. Register adds to the module that is current, so
 * the order of the calls decides both where a type belongs and its place in the expected lists.
 * Changing a registration can therefore alter results in several tests at once.
 */
#pragma once

// A small program of modules and types for the scans: an engine module, the game, an add-on referencing the
// game, a module unrelated to it, non-user and run-time modules referencing the game, and a game module whose
// name contains the engine's prefix later on.

#include <string>

#include "platform/object/Object.h"
#include "platform/reflection/TypeBuilder.h"

namespace ReflectionTests
{

// Used as an attribute; the label lets a test tell which declaration was found.
struct Marker
{
    std::string Label;
};
// A derived attribute kind: lookups of Marker find it too, while an exact comparison of kinds does
// not.
struct SpecialMarker : Marker
{
};
// Must stay out of FillProgram, since tests use it as the type a registry does not know.
struct Unregistered
{
};

class IShape
{
public:
    virtual ~IShape() = default;
};
class Shape : public Engine::Object, public IShape
{
public:
    int m_Sides = 0;
    // Grows with each Shape or subclass object that runs the constructor below and is never reset,
    // so tests compare differences.
    static inline int s_Created = 0;
    Shape() { ++s_Created; }
    static void Describe() {}
};
class Circle : public Shape
{
public:
    float m_Radius = 1.0f;
    // A long long, so that reading it as an int can be tested as a mismatch of kinds.
    long long m_Id = 7;
    static void Roll() {}
};
class Square final : public Circle
{
public:
    int m_Secret = 3;
    // Starts out null, which gives the tests a field that exists but holds no value.
    std::shared_ptr<int> m_Maybe;
};
class Helper : public Engine::Object
{
};
class A : public Engine::Object
{
};
class B : public Engine::Object
{
};
template <class T1, class T2> class Pair : public Engine::Object
{
};
/// Stand for the array types Pair<A,B>[] and Pair<A,B>[,], which the registry names through tags.
struct PairArray
{
};
struct PairArray2D
{
};
class Triangle : public Shape
{
public:
    // The default argument lets the class be created both without arguments and with an int,
    // matching the Factory() and Constructor<int>() registrations.
    explicit Triangle(int sides = 3) { m_Sides = sides; }
};
template <class T> class GenericShape : public Shape
{
};
// The pure virtual Draw keeps this class from being instantiated, so scans for concrete subtypes
// leave it out.
class AbstractShape : public Shape
{
public:
    virtual void Draw() = 0;
};
class Stranger : public Engine::Object
{
public:
    static void Wave() {}
};
class StrangerChild : public Stranger
{
};
class EngineWidget : public Shape
{
};

/// Fills `registry` with the modules and types above.
inline void FillProgram(Engine::TypeRegistry& registry)
{
    using namespace Engine;
    // Opens the first module; the registrations that follow go into it until the next AddModule.
    registry.AddModule(ModuleInfo{"platform", "Engine.Platform", false, {}});
    registry.Register<Object>("Engine.Object");

    registry.AddModule(ModuleInfo{"game", "Cogfront.Game, Version=1.0.0.0", false, {"Engine.Platform"}});
    registry.Register<Marker>("Cogfront.Marker");
    registry.Register<SpecialMarker>("Cogfront.SpecialMarker").Base<Marker>();
    registry.Register<IShape>("Cogfront.IShape").AsInterface();
    // Registered as abstract although the C++ class can be created, so scans for concrete types
    // skip it while its subclasses are kept.
    registry.Register<Shape>("Cogfront.Shape")
        .Interface<IShape>()
        .Abstract()
        .Attribute(Marker{"shape"})
        .Field("m_Sides", &Shape::m_Sides)
        .Property("Sides", [](const Shape& shape) { return shape.m_Sides; })
        .StaticField("s_Created", &Shape::s_Created, MemberAccess::NonPublic)
        .Method("Describe", &Shape::Describe)
        .MemberAttribute(Marker{"describe"});
    // m_Radius, Hidden and Roll are registered as non-public, so they show up only under flags
    // that ask for such members.
    registry.Register<Circle>("Cogfront.Circle")
        .Base<Shape>()
        .Factory()
        .Field("m_Radius", &Circle::m_Radius, MemberAccess::NonPublic)
        .Field("m_Id", &Circle::m_Id)
        .Property(
            "Hidden", [](const Circle& circle) { return circle.m_Radius; }, nullptr, MemberAccess::NonPublic)
        .Method("Roll", &Circle::Roll, MemberAccess::NonPublic)
        .MemberAttribute(SpecialMarker{});
    // The one non-public type here: scans limited to exported types must miss it.
    registry.Register<Square>("Cogfront.Square")
        .Base<Circle>()
        .NonPublic()
        .Factory()
        .Attribute(Marker{"square"})
        .Field("m_Secret", &Square::m_Secret, MemberAccess::NonPublic)
        .Field("m_Maybe", &Square::m_Maybe);
    // Carries the derived attribute alone, which separates exact matching from matching that
    // accepts derived kinds.
    registry.Register<Helper>("Cogfront.Helper").Attribute(SpecialMarker{});
    registry.Register<A>("Cogfront.A");
    registry.Register<B>("Cogfront.B");
    registry.Register<OpenGeneric<Pair>>("Cogfront.Pair`2").GenericParameters({"T1", "T2"});
    registry.Register<Pair<A, B>>("Cogfront.Pair`2[Cogfront.A,Cogfront.B]")
        .GenericArguments<A, B>()
        .GenericDefinitionType<OpenGeneric<Pair>>();
    registry.Register<Pair<A, Pair<A, B>>>("Cogfront.Pair`2[Cogfront.A,Cogfront.Pair`2[Cogfront.A,Cogfront.B]]")
        .GenericArguments<A, Pair<A, B>>();
    registry.Register<PairArray>("Cogfront.Pair`2[Cogfront.A,Cogfront.B][]").ArrayOf<Pair<A, B>>();
    // Rank 2, where the array above has the default rank; both have the same element type.
    registry.Register<PairArray2D>("Cogfront.Pair`2[Cogfront.A,Cogfront.B][,]").ArrayOf<Pair<A, B>>(2);

    registry.AddModule(ModuleInfo{"addon", "Cogfront.Addon", false, {"Cogfront.Game, Version=1.0.0.0"}});
    registry.Register<Triangle>("Cogfront.Addon.Triangle").Base<Shape>().Factory().Constructor<int>();
    registry.Register<GenericShape<int>>("Cogfront.Addon.GenericShape`1[System.Int32]")
        .Base<Shape>()
        .GenericArguments<int>();
    registry.Register<AbstractShape>("Cogfront.Addon.AbstractShape").Base<Shape>();

    registry.AddModule(ModuleInfo{"unrelated", "Other.Unrelated", false, {"Engine.Platform"}});
    registry.Register<Stranger>("Other.Stranger").Attribute(Marker{"stranger"}).Method("Wave", &Stranger::Wave);
    registry.Register<StrangerChild>("Other.StrangerChild").Base<Stranger>();

    // The upper-case name makes this a non-user module only if the prefix is matched without
    // regard to case.
    registry.AddModule(ModuleInfo{"engineui", "ENGINE.UI", false, {"Cogfront.Game, Version=1.0.0.0"}});
    registry.Register<EngineWidget>("EngineUi.EngineWidget").Base<Shape>().Factory();

    // References the game but holds no types, and it stays the current module, so a test that adds
    // to the game must call UseModule first.
    registry.AddModule(ModuleInfo{"dynamic", "Generated.Proxies", true, {"Cogfront.Game, Version=1.0.0.0"}});
}

} // namespace ReflectionTests
