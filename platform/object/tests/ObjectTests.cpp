/*
 * Checks the short type names, and that liveness and identity hold both on objects directly and
 * through an interface.
 */
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"

#include <gtest/gtest.h>

namespace Outer::Inner
{
struct Leaf
{
};
template <class A, class B> struct Pair
{
};
} // namespace Outer::Inner

namespace
{
class Target : public Engine::Object
{
};
// Does not derive from Object, so IsAlive has to cross-cast to find the flag.
class IThing
{
public:
    virtual ~IThing() = default;
};
class Thing : public Engine::Object, public IThing
{
};
} // namespace

TEST(TypeNameTest, DropsEveryNamespaceQualifier)
{
    using namespace Outer::Inner;
    EXPECT_EQ(Engine::TypeName<Leaf>(), "Leaf");
    // The space between the closing brackets comes from the demangler; stripping keeps it.
    EXPECT_EQ((Engine::TypeName<Pair<Leaf, Pair<Leaf, int>>>()), "Pair<Leaf, Pair<Leaf, int> >");
    EXPECT_EQ(Engine::TypeName<Target>(), "Target"); // declared in an anonymous namespace
}

TEST(ObjectTest, DestroyedObjectIsNotAliveButStaysValid)
{
    auto a = Engine::MakeObject<Target>();
    auto b = Engine::MakeObject<Target>();
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_TRUE(Engine::IsAlive(a));
    a->MarkDestroyed();
    EXPECT_FALSE(Engine::IsAlive(a));
    a->SetName("still usable");
    EXPECT_EQ(a->Name(), "still usable");
    EXPECT_FALSE(Engine::IsAlive(Engine::Ptr<Target>()));
}

TEST(ObjectTest, AliveAndIdentityThroughInterfaces)
{
    auto thing = Engine::MakeObject<Thing>();
    Engine::Ptr<IThing> asInterface = thing;
    Engine::Weak<IThing> weak = asInterface;
    // The two pointers may hold different addresses, as they point to different bases; SameObject
    // compares the complete object's address.
    EXPECT_TRUE(Engine::SameObject(asInterface, thing));
    thing->MarkDestroyed();
    EXPECT_FALSE(Engine::IsAlive(asInterface));
    // The weak pointer still locks because `thing` owns the object, so the destroyed flag decides
    // here.
    EXPECT_FALSE(Engine::IsAlive(weak));
}
