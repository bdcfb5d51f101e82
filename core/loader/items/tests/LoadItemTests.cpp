/*
 * Checks how prefab, prefab reference and serialized load items start their content, pass on
 * progress and fail, and in which order loadables are collected from an object. Templates are
 * built in code from load scripts, so a test decides on which frame a loadable reports, ends or
 * throws. LoadContent starts the work, and what still waits goes on only when the test steps the
 * engine. Checks made before the first step therefore see just the part that runs at once. The
 * journal is shared by the doubles and emptied before each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/loader/LoaderUtils.h"
#include "core/loader/items/PrefabChildLoadableProvider.h"
#include "core/loader/items/PrefabLoadItemDefinition.h"
#include "core/loader/items/PrefabReferenceLoadItemDefinition.h"
#include "core/loader/items/SerializedLoadItemDefinition.h"
#include "core/loader/items/tests/LoadItemTestSupport.h"
#include "platform/assets/Addressables.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/SceneManager.h"

namespace LoadItemTests
{
namespace
{

using Engine::GameObject;
using Engine::Ptr;
using Vesk::Loader::PrefabChildLoadableProvider;
using Vesk::Loader::PrefabLoadItemDefinition;
using Vesk::Loader::PrefabReferenceLoadItemDefinition;
using Vesk::Loader::SerializedLoadItemDefinition;
using Vesk::Loader::LoaderUtils::GetLoadableComponents;

/// A template named `name` whose root carries one loadable component per script.
Ptr<Engine::Prefab> TemplateWith(const std::string& name, std::vector<LoadScript> scripts)
{
    // The scripts are captured by copy because the parameter ends with this call, while the filler
    // may run later, when the template is built.
    return Engine::Prefab::FromFiller(name, [scripts](const Ptr<GameObject>& root) {
        for (const LoadScript& script : scripts)
            root->AddComponent<LoadableComponent>()->Script = script;
    });
}

// The fixed name matters: the test of a template that builds nothing expects 'PrefabItem' in its
// error message.
Ptr<PrefabLoadItemDefinition> PrefabItem(Ptr<Engine::Prefab> prefab)
{
    auto item = Engine::MakeObject<PrefabLoadItemDefinition>();
    item->SetName("PrefabItem");
    item->SetPrefab(std::move(prefab));
    return item;
}

using PrefabItemTest = LoadItemFixture;

// The suffix is removed wherever it stands, not just at the end: "(Clone)Mid(Clone)dle" has to
// become "Middle". A template already called "A(Clone)" has to give "A", so the item cannot merely
// undo one added suffix.
TEST_F(PrefabItemTest, CreatedObjectLosesEveryCloneSuffix)
{
    struct Case
    {
        std::string templateName;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{{"Audio", "Audio"}, {"A(Clone)", "A"}, {"(Clone)Mid(Clone)dle", "Middle"}})
    {
        auto item = PrefabItem(TemplateWith(c.templateName, {}));
        // With no loadables on the root there is nothing to wait for, so the task must be complete
        // without a step.
        Engine::Task<> load = item->LoadContent([](float) {});
        ASSERT_TRUE(load.IsCompletedSuccessfully()) << c.templateName;
        EXPECT_NE(GameObject::Find(c.expected), nullptr) << c.templateName;
    }
}

TEST_F(PrefabItemTest, ObjectWithoutLoadablesCompletesAtOnceWithoutReports)
{
    auto item = PrefabItem(TemplateWith("Empty", {}));
    int reports = 0;
    Engine::Task<> load = item->LoadContent([&reports](float) { ++reports; });
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(reports, 0);
    // The object is not kept by the item: it lives on in the active scene.
    ASSERT_EQ(testScene().rootCount(), 1);
    EXPECT_EQ(testScene().GetRootGameObjects()[0]->Name(), "Empty");
}

// The divisor is the number of loadables that have reported, not the number found. With 0.5 from
// the first alone the average is 0.5 / 1 = 0.5. Once the second sends 0.1 it is (0.5 + 0.1) / 2 =
// 0.3, so the total may fall when a slow starter joins.
TEST_F(PrefabItemTest, ProgressIsTheAverageOverTheLoadablesThatHaveReported)
{
    auto item = PrefabItem(Engine::Prefab::FromFiller("Pair", [](const Ptr<GameObject>& root) {
        root->AddComponent<LoadableComponent>()->Script = LoadScript{{0.5f}, 3, "", 0};
        // The delay of one frame holds back the first report, which is what separates the two
        // averages.
        root->AddComponent<LoadableComponent>()->Script = LoadScript{{0.1f}, 1, "", 1};
    }));
    std::vector<float> seen;
    Engine::Task<> load = item->LoadContent([&seen](float progress) { seen.push_back(progress); });
    // Both started at once, before either was awaited; only the first has reported.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"load:Pair", "load:Pair"}));
    ASSERT_EQ(seen, std::vector<float>({0.5f}));

    // This frame ends the second loadable's delay. The first has no more reports to send but still
    // has frames to wait, so exactly one value is added and the item is not complete.
    Step();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[1], 0.3f);
    EXPECT_FALSE(load.IsCompleted());
    StepUntil(load);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
}

TEST_F(PrefabItemTest, FailingLoadableFailsTheItemWhileTheOthersKeepRunning)
{
    Ptr<LoadableComponent> survivor;
    // The filler stores the second component in a local of the test, so the test can look at it
    // after the item has failed.
    auto item = PrefabItem(Engine::Prefab::FromFiller("Broken", [&survivor](const Ptr<GameObject>& root) {
        root->AddComponent<LoadableComponent>()->Script = LoadScript{{}, 1, "disk on fire"};
        survivor = root->AddComponent<LoadableComponent>();
        survivor->Script = LoadScript{{}, 4, ""};
    }));
    Engine::Task<> load = item->LoadContent([](float) {});
    StepUntil(load);
    ASSERT_TRUE(load.IsFaulted());
    // Rethrowing is how the stored exception's type and message are checked. An exception of
    // another type would not be caught here and would fail the test.
    try
    {
        std::rethrow_exception(load.GetException());
    }
    catch (const Engine::InvalidOperationException& error)
    {
        EXPECT_STREQ(error.what(), "disk on fire");
    }
    // Loads counts starts, so 1 shows that the second loadable was started once even though the
    // one before it fails.
    EXPECT_EQ(survivor->Loads, 1);
    survivor.reset();
}

TEST_F(PrefabItemTest, ValidityFollowsTheTemplate)
{
    auto item = PrefabItem(nullptr);
    EXPECT_FALSE(item->IsValid());
    item->SetPrefab(TemplateWith("Any", {}));
    EXPECT_TRUE(item->IsValid());
}

// The builder returns a null object. The item must turn that into a failed task, not a crash or a
// quiet success, and it does so before any step. The message carries the item's name, not the
// template's name "Nothing".
TEST_F(PrefabItemTest, TemplateThatBuildsNothingFailsTheItemWithItsName)
{
    auto item = PrefabItem(Engine::Prefab::FromBuilder("Nothing", [] { return Ptr<GameObject>(); }));
    Engine::Task<> load = item->LoadContent([](float) {});
    ASSERT_TRUE(load.IsFaulted());
    try
    {
        std::rethrow_exception(load.GetException());
    }
    catch (const Engine::InvalidOperationException& error)
    {
        EXPECT_STREQ(error.what(), "Load item 'PrefabItem' could not create its object");
    }
}

using PrefabReferenceItemTest = LoadItemFixture;

// This test registers no template under "Audio", yet the item is valid with that reference.
// Validity thus depends on the reference itself and does not tell whether instantiation will
// succeed.
TEST_F(PrefabReferenceItemTest, ValidOnlyWithANonEmptyGuid)
{
    auto item = Engine::MakeObject<PrefabReferenceLoadItemDefinition>();
    EXPECT_FALSE(item->IsValid());
    item->SetTemplateReference(Engine::AssetReference(""));
    EXPECT_FALSE(item->IsValid());
    item->SetTemplateReference(Engine::AssetReference("Audio"));
    EXPECT_TRUE(item->IsValid());
}

TEST_F(PrefabReferenceItemTest, InstantiatesThroughTheAssetStoreOnALaterFrame)
{
    // The template has to be registered under the name that the reference uses before the load
    // starts, or the store has nothing to instantiate.
    Engine::PrefabRegistry::Register(TemplateWith("Audio", {LoadScript{{1.0f}, 1, ""}}));
    auto item = Engine::MakeObject<PrefabReferenceLoadItemDefinition>();
    item->SetTemplateReference(Engine::AssetReference("Audio"));
    std::vector<float> seen;
    Engine::Task<> load = item->LoadContent([&seen](float progress) { seen.push_back(progress); });
    // Unlike an item that holds its template directly, this one has created no object when
    // LoadContent returns. The object appears during the steps that follow.
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_EQ(GameObject::Find("Audio"), nullptr);
    StepUntil(load);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_NE(GameObject::Find("Audio"), nullptr);
    EXPECT_EQ(seen, std::vector<float>({1.0f}));
}

TEST_F(PrefabReferenceItemTest, FailedInstantiationFailsTheItem)
{
    // The failure is set up before the load, so it comes from the store and not from a loadable.
    // The item must pass it on as its own failure.
    Engine::Addressables::FailKey("Audio", "store offline");
    auto item = Engine::MakeObject<PrefabReferenceLoadItemDefinition>();
    item->SetTemplateReference(Engine::AssetReference("Audio"));
    Engine::Task<> load = item->LoadContent([](float) {});
    StepUntil(load);
    EXPECT_TRUE(load.IsFaulted());
    load.GetException();
}

using SerializedItemTest = LoadItemFixture;

// There is one target, so no average is taken: 0.2 and 0.7 must arrive unchanged and in order.
TEST_F(SerializedItemTest, PassesProgressStraightThroughAndFailsWithTheTarget)
{
    auto item = Engine::MakeObject<SerializedLoadItemDefinition>();
    EXPECT_FALSE(item->IsValid());
    auto target = Engine::MakeObject<PlainLoadable>();
    target->Script = LoadScript{{0.2f, 0.7f}, 0, ""};
    item->SetTarget(target);
    EXPECT_TRUE(item->IsValid());

    std::vector<float> seen;
    Engine::Task<> load = item->LoadContent([&seen](float progress) { seen.push_back(progress); });
    StepUntil(load);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(seen, std::vector<float>({0.2f, 0.7f}));

    // The target copies its script when a load starts, so replacing it now affects the second load
    // alone. The same item can be loaded again after a finished load.
    target->Script = LoadScript{{}, 1, "bad target"};
    Engine::Task<> failing = item->LoadContent([](float) {});
    StepUntil(failing);
    EXPECT_TRUE(failing.IsFaulted());
    failing.GetException();
}

using LoadableComponentsTest = LoadItemFixture;

// The expected order is the root's own component, then the provider's objects in the order they
// were added, with the components of one object in the order they were attached. That gives own,
// b1, b2, a. "Other" comes before "A" because it was added first, although "A" is the root's
// child.
TEST_F(LoadableComponentsTest, OwnComponentsFirstThenTheProvidersObjectsOnceEach)
{
    auto root = GameObject::Create("Root");
    auto own = root->AddComponent<LoadableComponent>();
    auto provider = root->AddComponent<PrefabChildLoadableProvider>();
    auto childA = GameObject::Create("A", root->transform());
    auto a = childA->AddComponent<LoadableComponent>();
    auto grandChild = GameObject::Create("Deep", childA->transform());
    grandChild->AddComponent<LoadableComponent>(); // below a listed object: not included
    auto other = GameObject::Create("Other");
    auto b1 = other->AddComponent<LoadableComponent>();
    auto b2 = other->AddComponent<LoadableComponent>();
    auto gone = GameObject::Create("Gone");
    gone->AddComponent<LoadableComponent>();

    provider->Add(other);
    provider->Add(childA);
    provider->Add(root); // the object itself: its components are listed once
    provider->Add(gone);
    // The object is destroyed after it was added, so the provider's list holds a dead entry that
    // the search must leave out.
    Engine::DestroyImmediate(gone);

    std::vector<Ptr<ILoadable>> found = GetLoadableComponents<ILoadable>(root);
    std::vector<ILoadable*> expected{own.get(), b1.get(), b2.get(), a.get()};
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(found[i].get(), expected[i]) << i;

    // A null object gives an empty list, so callers need no check of their own.
    EXPECT_TRUE(GetLoadableComponents<ILoadable>(nullptr).empty());
}

// Adding the same child twice leaves one entry, which keeps its components from being listed and
// loaded twice. The list also has to work while it is still empty.
TEST_F(LoadableComponentsTest, ProviderAddKeepsOneEntryPerObject)
{
    auto root = GameObject::Create("Root");
    auto provider = root->AddComponent<PrefabChildLoadableProvider>();
    auto child = GameObject::Create("Child", root->transform());
    EXPECT_TRUE(provider->LoadableObjects().empty());
    EXPECT_FALSE(provider->Contains(child));
    provider->Add(child);
    provider->Add(child);
    EXPECT_TRUE(provider->Contains(child));
    EXPECT_EQ(provider->LoadableObjects().size(), 1u);
}

} // namespace
} // namespace LoadItemTests
