/*
 * Drives singleton components through creation, scene placement, destruction and replacement, and
 * checks which instance is held and what is logged. The fixture clears the static state before and
 * after each test, so none starts with an instance or a quitting state left by another.
 * Destruction is checked after a Step, by which time it has taken effect and OnDestroy has decided
 * whether GetInstance may create again.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/EngineFixture.h"
#include "utils/singleton/Singleton.h"

namespace SingletonTests
{

using Vesk::Utils::Singleton;

// Each test uses its own singleton type; the fixture resets every type's state, which is per type and per process.
class Created : public Singleton<Created>
{
public:
    int initializeCalls = 0;

protected:
    void Initialize() override { ++initializeCalls; }
};
class Placed : public Singleton<Placed>
{
};
class Marked : public Singleton<Marked>
{
};
class Temporary : public Singleton<Temporary>
{
};
class Destroyed : public Singleton<Destroyed>
{
};
class Replaced : public Singleton<Replaced>
{
};
// Skips the creation step, so that two live components can exist without an instance.
class Doubled : public Singleton<Doubled>
{
protected:
    void Awake() override {}
};

class SingletonTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetAll<Created, Placed, Marked, Temporary, Destroyed, Replaced, Doubled>();
    }
    void TearDown() override
    {
        // The static pointers release their components before the engine fixture is torn down.
        ResetAll<Created, Placed, Marked, Temporary, Destroyed, Replaced, Doubled>();
        EngineFixture::TearDown();
    }

private:
    // Folds over the comma operator, so the resets run from left to right. A new singleton type
    // has to be added to both lists above.
    template <class... Types> static void ResetAll() { (Types::ResetForTests(), ...); }
};

TEST_F(SingletonTest, GetInstanceCreatesOneNamedObjectOnce)
{
    EXPECT_EQ(Created::Instance(), nullptr);
    auto first = Created::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->Name(), "(singleton) Created");
    EXPECT_EQ(first->initializeCalls, 1);

    auto second = Created::GetInstance();
    EXPECT_EQ(second, first);
    EXPECT_EQ(Engine::FindObjectsOfType<Created>().size(), 1u);
    EXPECT_EQ(Created::Instance(), first);
    // Still 1: the second GetInstance returned the held instance without another creation step.
    EXPECT_EQ(first->initializeCalls, 1);
}

TEST_F(SingletonTest, AComponentPlacedInASceneMarksItsObjectAndBecomesTheInstance)
{
    auto audio = Engine::GameObject::Create("Audio");
    // AddComponent runs the creation step, so the component is the instance before GetInstance is
    // called.
    auto placed = audio->AddComponent<Placed>();
    EXPECT_EQ(audio->Name(), "(singleton) Audio");
    EXPECT_EQ(Placed::Instance(), placed);
    EXPECT_EQ(Placed::GetInstance(), placed);

    auto marked = Engine::GameObject::Create("(singleton) Music");
    marked->AddComponent<Marked>();
    // A name that already has the mark isn't marked twice.
    EXPECT_EQ(marked->Name(), "(singleton) Music");
}

TEST_F(SingletonTest, ATemporaryDestructionLetsGetInstanceMakeANewOne)
{
    auto first = Temporary::GetInstance();
    ASSERT_NE(first, nullptr);
    first->DestroyTemporarily();
    Step();
    EXPECT_FALSE(Engine::IsAlive(first));

    auto second = Temporary::GetInstance();
    ASSERT_NE(second, nullptr);
    // The test still holds the old object, so its address can't be reused and the two pointers
    // really differ.
    EXPECT_NE(second, first);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning).size(), 0u);
}

TEST_F(SingletonTest, APlainDestructionEndsTheSingletonForGood)
{
    auto first = Destroyed::GetInstance();
    ASSERT_NE(first, nullptr);
    // The temporary flag isn't set here, so OnDestroy sets the quitting state, and GetInstance
    // then returns before any search.
    Engine::Destroy(first);
    Step();

    EXPECT_EQ(Destroyed::GetInstance(), nullptr);
    EXPECT_TRUE(log().Contains("[Singleton] Instance 'Destroyed' already destroyed on application quit. Won't create "
                               "again - returning null."));
    EXPECT_EQ(Destroyed::Instance(), first); // Instance keeps what it holds
}

TEST_F(SingletonTest, AReplacementAtCreationCountsAsATemporaryDestruction)
{
    auto older = Replaced::GetInstance();
    ASSERT_NE(older, nullptr);
    auto olderObject = older->gameObject();
    // The new component's creation step logs the error, flags the older one as replaced and
    // destroys it; that flag makes its OnDestroy return early.
    auto newer = Engine::GameObject::Create("Other")->AddComponent<Replaced>();
    EXPECT_TRUE(log().Contains("[Singleton] An instance of \"Replaced\" was already created"));
    EXPECT_EQ(Replaced::Instance(), newer);
    Step();
    EXPECT_FALSE(Engine::IsAlive(older));
    EXPECT_TRUE(Engine::IsAlive(olderObject)); // its object stays

    EXPECT_EQ(Replaced::GetInstance(), newer);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning).size(), 0u);
    Engine::Destroy(newer);
    Step();
    auto next = Replaced::GetInstance();
    EXPECT_EQ(next, nullptr); // a plain destruction of the current one still ends it
}

TEST_F(SingletonTest, MoreThanOneActiveComponentIsReportedAndOneIsTaken)
{
    auto a = Engine::GameObject::Create("A")->AddComponent<Doubled>();
    auto b = Engine::GameObject::Create("B")->AddComponent<Doubled>();

    // No instance is held because the creation step was skipped, so this call searches and finds
    // both.
    auto found = Doubled::GetInstance();

    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found == a || found == b);
    EXPECT_TRUE(log().Contains("[Singleton] Something went really wrong - there should never be more than 1 singleton! "
                               "Reopening the scene might fix it."));
    // With several found, GetInstance returns before the naming step, so the chosen object keeps
    // its name.
    EXPECT_EQ(found->gameObject()->Name().find("(singleton)"), std::string::npos);
}

} // namespace SingletonTests
