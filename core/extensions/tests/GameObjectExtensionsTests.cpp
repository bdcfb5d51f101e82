/*
 * Exercises the object, component, transform and scene helpers on small hierarchies that each test
 * builds with MakeObject. Most cases turn on three questions: whether the starting object itself
 * counts, whether inactive objects are seen, and what a failed search leaves behind. Searches by
 * interface or base type are checked with SameObject or a cast where the pointer types differ.
 * Several tests change activity halfway through, so the order of their steps matters.
 */
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/MonoBehaviourExtensions.h"
#include "core/extensions/SceneExtensionMethods.h"
#include "core/extensions/TransformExtensions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/extensions/tests/SceneTestSupport.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/EngineFixture.h"

namespace Vesk::Core::ExtensionMethods
{
namespace
{

using namespace Testing;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Transform;

// Adds nothing to the engine fixture; it gives these tests their suite name.
class GameObjectExtensionsTest : public Engine::EngineFixture
{
};

TEST_F(GameObjectExtensionsTest, PathsRunFromTheRootDown)
{
    auto root = MakeObject("Root");
    auto child = MakeObject("Child", root);
    auto leaf = MakeObject("Leaf", child);
    auto marker = leaf->AddComponent<SpecialMarker>();

    EXPECT_EQ("/Root/Child/Leaf", TransformExtensions::GetPath(leaf));
    EXPECT_EQ("/Root/Child/Leaf", TransformExtensions::GetPath(leaf->transform()));
    EXPECT_EQ("/Root/Child/Leaf", TransformExtensions::GetPath(marker));
    EXPECT_EQ("/A", TransformExtensions::GetPath(MakeObject("A")));
    // Null handles are accepted here without an exception, for transforms and objects alike.
    EXPECT_EQ("", TransformExtensions::GetPath(Ptr<Transform>()));
    EXPECT_EQ("", TransformExtensions::GetPath(Ptr<GameObject>()));
    // The full path adds a space, "C:" and the component's type name to the object's path.
    EXPECT_EQ("/Root/Child/Leaf C:SpecialMarker", TransformExtensions::GetFullPath(marker));
}

TEST_F(GameObjectExtensionsTest, FindByPathIncludesInactiveObjects)
{
    auto root = MakeObject("Root");
    auto firstChild = MakeObject("Child", root);
    auto secondChild = MakeObject("Child", root);
    auto leaf = MakeObject("Leaf", secondChild);
    firstChild->SetActive(false);
    secondChild->SetActive(false);
    Engine::Scene scene = testScene();

    using GameObjectExtensions::FindIncludingInactiveInScene;
    // Two siblings share the name Child; the earlier one wins, although both are inactive.
    EXPECT_EQ(firstChild->transform(), FindIncludingInactiveInScene("/Root/Child", scene));
    // Backslashes work as separators, and the leading separator is optional.
    EXPECT_EQ(firstChild->transform(), FindIncludingInactiveInScene("Root\\Child", scene));
    // The first Child has no Leaf, so the search must go on to its namesake instead of giving up
    // at the first name match.
    EXPECT_EQ(leaf->transform(), FindIncludingInactiveInScene("Root/Child/Leaf", scene));
    EXPECT_EQ(root->transform(), FindIncludingInactiveInScene("\\Root", scene));
    EXPECT_EQ(nullptr, FindIncludingInactiveInScene("Root/Missing", scene));
    // A doubled separator makes an empty segment, which matches no object and is not skipped.
    EXPECT_EQ(nullptr, FindIncludingInactiveInScene("Root//Child", scene));
    EXPECT_EQ(nullptr, FindIncludingInactiveInScene("", scene));
    EXPECT_EQ(nullptr, FindIncludingInactiveInScene(std::nullopt, scene));
    // A default-constructed scene gives null, just as a missing path does.
    EXPECT_EQ(nullptr, FindIncludingInactiveInScene("Root", Engine::Scene()));
    EXPECT_EQ(nullptr, FindIncludingInactiveInScene("Root", std::optional<std::string_view>()));
}

TEST_F(GameObjectExtensionsTest, FindInAnyOpenedSceneSearchesEveryLoadedScene)
{
    MakeObject("InFirst");
    Engine::Scene second = Engine::SceneManager::CreateScene("Second");
    Engine::SceneManager::SetActiveScene(second);
    auto elsewhere = MakeObject("Elsewhere");
    auto hidden = MakeObject("Hidden", elsewhere);
    hidden->SetActive(false);

    EXPECT_EQ(hidden->transform(), GameObjectExtensions::FindIncludingInactiveInAnyOpenedScene("/Elsewhere/Hidden"));
    // InFirst was created before the second scene existed, so finding it shows that the search is
    // not limited to the active scene.
    EXPECT_NE(nullptr, GameObjectExtensions::FindIncludingInactiveInAnyOpenedScene("InFirst"));
    EXPECT_EQ(nullptr, GameObjectExtensions::FindIncludingInactiveInAnyOpenedScene("Nowhere"));
}

TEST_F(GameObjectExtensionsTest, ParentSearchesWalkNearestFirst)
{
    auto root = MakeObject("Root");
    auto middle = MakeObject("Middle", root);
    auto leaf = MakeObject("Leaf", middle);
    auto rootMarker = root->AddComponent<Marker>();
    auto middleMarker = middle->AddComponent<Marker>();
    auto leafOther = leaf->AddComponent<OtherMarker>();

    using namespace GameObjectExtensions;
    // leaf has no Marker of its own, so the nearest one upward is on middle; root's is farther
    // away.
    EXPECT_EQ(middleMarker, GetComponentInParent<Marker>(leaf, false));
    EXPECT_EQ(middleMarker, GetComponentInParent<Marker>(leafOther, false));
    // The exclusive forms start above the given object: from middle they reach root, and from root
    // there is nothing left.
    EXPECT_EQ(rootMarker, GetComponentInParentExclusive<Marker>(middleMarker, false));
    EXPECT_EQ(nullptr, GetComponentInParentExclusive<Marker>(rootMarker, false));
    EXPECT_EQ(middleMarker, GetComponentInParents<Marker>(leaf->transform()));
    EXPECT_EQ(rootMarker, GetComponentInParentsExclusive<Marker>(middleMarker));
    EXPECT_EQ(nullptr, GetComponentInParentsExclusive<Marker>(rootMarker));
    // An interface can be searched for as well; SameObject compares the two handles despite their
    // different pointer types.
    Ptr<IMarked> marked = GetComponentInParent<IMarked>(leaf, false);
    EXPECT_TRUE(Engine::SameObject(marked, middleMarker));

    // An inactive middle object is skipped unless inactive objects are included; the walk that ignores
    // activity still answers it.
    middle->SetActive(false);
    EXPECT_EQ(rootMarker, GetComponentInParent<Marker>(root, false));
    // Switching middle off makes leaf inactive in the hierarchy too, yet a search from leaf still
    // climbs and answers root's Marker.
    EXPECT_EQ(rootMarker, GetComponentInParent<Marker>(leaf, false));
    EXPECT_EQ(middleMarker, GetComponentInParent<Marker>(leaf, true));
    EXPECT_EQ(middleMarker, GetComponentInParents<Marker>(leaf));

    Ptr<Marker> found;
    EXPECT_TRUE(TryGetComponentInParent(leaf, found, true));
    EXPECT_EQ(middleMarker, found);
    // Without the third argument inactive objects are left out, so the result moves from middle's
    // Marker to root's.
    EXPECT_TRUE(TryGetComponentInParent(leafOther, found));
    EXPECT_EQ(rootMarker, found);
    // Starts out non-null to show that a failed search overwrites the output with null.
    // OtherMarker sits on leaf, below middle, so the upward search cannot meet it.
    Ptr<OtherMarker> missing = leafOther;
    EXPECT_FALSE(TryGetComponentInParent(middleMarker, missing, true));
    EXPECT_EQ(nullptr, missing);
    // The child search includes the starting object, so root's own Marker comes first.
    EXPECT_TRUE(TryGetComponentInChildren(root, found, true));
    EXPECT_EQ(rootMarker, found);
    Ptr<OtherMarker> other;
    // The only OtherMarker is below the inactive middle, out of reach unless inactive objects are
    // included.
    EXPECT_FALSE(TryGetComponentInChildren(root, other));
    EXPECT_TRUE(TryGetComponentInChildren(rootMarker, other, true));

    EXPECT_THROW(GetComponentInParent<Marker>(Ptr<GameObject>(), false), Engine::NullReferenceException);
}

TEST_F(GameObjectExtensionsTest, ParentSearchReturnsItsTemporaryListToThePool)
{
    auto root = MakeObject("Root");
    root->AddComponent<Marker>();
    using Pool = GameObjectExtensions::Detail::ListPool<Ptr<Marker>>;
    // This first call leaves at least one list idle in the pool. Later calls must borrow and give
    // back without changing the count: a lower count would mean a lost list, a higher one that
    // lists are not reused.
    GameObjectExtensions::GetComponentInParent<Marker>(root, false);
    size_t idle = Pool::IdleCount();
    EXPECT_GE(idle, 1u);
    for (int i = 0; i < 3; ++i)
        GameObjectExtensions::GetComponentInParent<Marker>(root, false);
    EXPECT_EQ(idle, Pool::IdleCount());
}

TEST_F(GameObjectExtensionsTest, TopComponentsStopAtTheFirstMatchOnEachBranch)
{
    auto root = MakeObject("Root");
    auto first = MakeObject("First", root);
    auto second = MakeObject("Second", root);
    auto grandchild = MakeObject("Grandchild", first);
    auto firstMarker = first->AddComponent<Marker>();
    auto secondMarker = second->AddComponent<Marker>();
    // Lies below First's Marker on the same branch, so it must be missing from the results for
    // root.
    grandchild->AddComponent<Marker>();
    second->SetActive(false);

    // The results follow sibling order, and Second is included although it is inactive.
    EXPECT_EQ((std::vector<Ptr<Marker>>{firstMarker, secondMarker}),
              GameObjectExtensions::GetTopComponentsInChildren<Marker>(root));
    // The destination list is appended to, never cleared.
    auto existing = MakeObject("Existing")->AddComponent<Marker>();
    std::vector<Ptr<Marker>> dest = {existing};
    auto& answered = GameObjectExtensions::GetTopComponentsInChildren(root->transform(), dest);
    EXPECT_EQ(&dest, &answered);
    EXPECT_EQ((std::vector<Ptr<Marker>>{existing, firstMarker, secondMarker}), dest);
    // The starting object counts as well: First's own Marker ends the search before Grandchild is
    // reached.
    EXPECT_EQ((std::vector<Ptr<Marker>>{firstMarker}), GameObjectExtensions::GetTopComponentsInChildren<Marker>(first));
}

TEST_F(GameObjectExtensionsTest, ComponentsUpToFirstChildrenGoOneLevelDown)
{
    auto root = MakeObject("Root");
    auto child = MakeObject("Child", root);
    auto grandchild = MakeObject("Grandchild", child);
    auto own = root->AddComponent<Marker>();
    auto ownSecond = root->AddComponent<Marker>();
    auto childMarker = child->AddComponent<Marker>();
    grandchild->AddComponent<Marker>();
    // All matches on root come first, both of them, then those of its direct children; Grandchild
    // is one level too deep.
    EXPECT_EQ((std::vector<Ptr<Marker>>{own, ownSecond, childMarker}),
              GameObjectExtensions::GetComponentsUpToFirstChildren<Marker>(root));
}

TEST_F(GameObjectExtensionsTest, GetOrAddAddsOnlyWhenMissing)
{
    auto object = MakeObject("Object");
    bool added = false;
    auto marker = GameObjectExtensions::GetOrAddComponent<Marker>(object, added);
    EXPECT_TRUE(added);
    // The flag is written on both outcomes, so the true left by the first call is reset to false.
    EXPECT_EQ(marker, GameObjectExtensions::GetOrAddComponent<Marker>(object, added));
    EXPECT_FALSE(added);
    EXPECT_EQ(marker, GameObjectExtensions::GetOrAddComponent<Marker>(object));

    // The base kind finds the existing Marker; only a missing base adds the concrete kind.
    Ptr<IMarked> marked = GameObjectExtensions::GetOrAddComponent<IMarked, SpecialMarker>(object);
    EXPECT_TRUE(Engine::SameObject(marked, marker));
    auto fresh = MakeObject("Fresh");
    Ptr<Marker> special = GameObjectExtensions::GetOrAddComponent<Marker, SpecialMarker>(fresh);
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<SpecialMarker>(special));
    // The form that takes a runtime type also finds the existing Marker.
    EXPECT_EQ(marker, GameObjectExtensions::GetOrAddComponent(object, typeid(Marker)));

    // The component forms work on the component's object.
    auto other = MonoBehaviourExtensions::GetOrAddComponent<OtherMarker>(marker, added);
    EXPECT_TRUE(added);
    EXPECT_EQ(object.get(), other->gameObjectRaw());
    EXPECT_EQ(other, MonoBehaviourExtensions::GetOrAddComponent<OtherMarker>(marker));
    EXPECT_TRUE(Engine::SameObject(MonoBehaviourExtensions::GetOrAddComponent<IMarked, SpecialMarker>(other), marker));
    EXPECT_EQ(marker, MonoBehaviourExtensions::GetOrAddComponent(other, typeid(Marker)));
    // The calls above added just Marker and OtherMarker. A needless SpecialMarker or a duplicate
    // would push the count past 3.
    EXPECT_EQ(2u + 1u, object->components().size());
}

TEST_F(GameObjectExtensionsTest, SubtreeOperationsReachInactiveObjects)
{
    auto root = MakeObject("Root");
    auto first = MakeObject("First", root);
    auto deep = MakeObject("Deep", first);
    auto second = MakeObject("Second", root);
    first->SetActive(false);

    GameObjectExtensions::SetLayer(root, 5);
    EXPECT_EQ(5, root->layer());
    // Without the recursive flag only the given object changes, so Deep keeps layer 0.
    EXPECT_EQ(0, deep->layer());
    GameObjectExtensions::SetLayer(root, 7, true);
    for (const auto& object : {root, first, deep, second})
        EXPECT_EQ(7, object->layer()) << object->Name();

    GameObjectExtensions::ApplyHideFlagsRecursively(root, Engine::HideFlags::DontSave);
    for (const auto& object : {root, first, deep, second})
        EXPECT_EQ(Engine::HideFlags::DontSave, object->hideFlags()) << object->Name();

    std::vector<std::string> visited;
    auto record = [&visited](const Ptr<GameObject>& object) { visited.push_back(object->Name()); };
    GameObjectExtensions::RunOnChildrenRecursive(root, record);
    // The visit is depth first, parent before children: Deep comes before Second, although Second
    // is nearer to root.
    EXPECT_EQ((std::vector<std::string>{"Root", "First", "Deep", "Second"}), visited);
    visited.clear();
    GameObjectExtensions::RunOnChildrenRecursive(root, record, false);
    // Leaving out inactive objects drops the whole branch below First, so Deep is not visited
    // either.
    EXPECT_EQ((std::vector<std::string>{"Root", "Second"}), visited);
    // A null root is a quiet no-op; the two names from the previous run remain the only ones.
    GameObjectExtensions::RunOnChildrenRecursive(nullptr, record);
    EXPECT_EQ(2u, visited.size());
}

TEST_F(GameObjectExtensionsTest, SetActiveStopsAtANullElement)
{
    auto a = MakeObject("A");
    auto b = MakeObject("B");
    std::vector<Ptr<GameObject>> objects = {a, nullptr, b};
    // Elements are handled in order without rollback: A is already off when the null throws, and B
    // is not reached.
    EXPECT_THROW(GameObjectExtensions::SetActive(objects, false), Engine::NullReferenceException);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    GameObjectExtensions::SetActive({}, true);
    std::vector<Ptr<GameObject>> both = {a, b};
    GameObjectExtensions::SetActive(both, false);
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(GameObjectExtensionsTest, RootComponentSearchIgnoresChildren)
{
    auto root = MakeObject("Root");
    // Begins with the child's Marker, so the failed search below must both ignore that child and
    // reset the handle to null.
    Ptr<Marker> found = MakeObject("Child", root)->AddComponent<Marker>();
    EXPECT_FALSE(SceneExtensionMethods::TryGetComponentOnRootGO(testScene(), found));
    EXPECT_EQ(nullptr, found);
    auto second = MakeObject("Second");
    auto rootMarker = second->AddComponent<SpecialMarker>();
    // Root carries no Marker, so the search has to move on to the next root object, where the
    // derived SpecialMarker satisfies a search for Marker.
    EXPECT_TRUE(SceneExtensionMethods::TryGetComponentOnRootGO(testScene(), found));
    EXPECT_EQ(rootMarker, found);
}

} // namespace
} // namespace Vesk::Core::ExtensionMethods
