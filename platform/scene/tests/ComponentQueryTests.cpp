/*
 * Tests how components are looked up on a GameObject, among its children and among its parents,
 * and how they can be added through the type registry. The fixture builds one small tree with
 * active and inactive branches, and the query tests compare the owner names, in order, with that
 * tree. Button, Toggle and Plain are minimal behaviours; the first two share an interface that is
 * not a component, so lookups by interface can be checked as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/SceneTypes.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

class IClickable
{
public:
    // The virtual functions make the interface polymorphic, which dynamic_cast needs to get from
    // it to a component.
    virtual ~IClickable() = default;
    virtual std::string Label() const = 0;
};

class Button : public MonoBehaviour, public IClickable
{
public:
    std::string Label() const override { return "button on " + Name(); }
};

class Toggle : public MonoBehaviour, public IClickable
{
public:
    std::string Label() const override { return "toggle on " + Name(); }
};

class Plain : public MonoBehaviour
{
};

// Turns a query result into owner names, keeping its order so that ElementsAre can check the
// search order too. The cast goes through Component at run time, so T may also be an interface
// unrelated to Component. Pointers must not be null, and an object that is no Component makes the
// reference cast throw std::bad_cast.
template <class T> std::vector<std::string> OwnerNames(const std::vector<Ptr<T>>& components)
{
    std::vector<std::string> names;
    for (const auto& component : components)
        names.push_back(dynamic_cast<Component&>(*component).Name());
    return names;
}

/// Root
///  +- A (Button)
///  |   +- A1 (Button, inactive)
///  +- B (inactive)
///  |   +- B1 (Button)
///  +- C (Button)
class ComponentQueryTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        root = GameObject::Create("Root");
        auto a = GameObject::Create("A", root->transform());
        a->AddComponent<Button>();
        // A1 is switched off itself, while B1 further down stays switched on and is inactive
        // through its parent B. The queries thus meet both kinds of inactivity.
        a1 = GameObject::Create("A1", a->transform());
        a1->AddComponent<Button>();
        a1->SetActive(false);
        auto b = GameObject::Create("B", root->transform());
        b->SetActive(false);
        b1 = GameObject::Create("B1", b->transform());
        b1->AddComponent<Button>();
        // No pointer to C is kept here; the parent's transform owns its child objects and keeps C
        // alive.
        GameObject::Create("C", root->transform())->AddComponent<Button>();
    }

    Ptr<GameObject> root;
    Ptr<GameObject> a1;
    Ptr<GameObject> b1;
};

TEST_F(ComponentQueryTest, ChildrenAreSearchedPreOrderWithAndWithoutInactive)
{
    // Pre-order means an object comes before its children and a whole branch before the next
    // sibling: A, A1, B1, C. Without the flag A1 and the branch under B drop out, leaving A and C.
    EXPECT_THAT(OwnerNames(root->GetComponentsInChildren<Button>()), ElementsAre("A", "C"));
    EXPECT_THAT(OwnerNames(root->GetComponentsInChildren<Button>(true)), ElementsAre("A", "A1", "B1", "C"));
    EXPECT_EQ(root->GetComponentInChildren<Button>()->Name(), "A");
    // Child 1 is B, which is inactive, so the default search finds nothing even though B1 below it
    // has a Button.
    EXPECT_EQ(root->transform()->GetChild(1)->GetComponentInChildren<Button>(), nullptr);
    EXPECT_EQ(root->transform()->GetChild(1)->GetComponentInChildren<Button>(true)->Name(), "B1");
}

TEST_F(ComponentQueryTest, ParentsAreSearchedNearestFirst)
{
    // Root gets its Button here because the fixture leaves it without one; the upward search can
    // then be followed to the top.
    root->AddComponent<Button>();
    EXPECT_EQ(a1->GetComponentInParent<Button>(true)->Name(), "A1");
    EXPECT_EQ(a1->GetComponentInParent<Button>()->Name(), "A"); // the inactive A1 is passed over
    EXPECT_EQ(b1->GetComponentInParent<Button>(true)->Name(), "B1");
    EXPECT_THAT(OwnerNames(a1->GetComponentsInParent<Button>(true)), ElementsAre("A1", "A", "Root"));
    EXPECT_EQ(a1->GetComponentInParent<Toggle>(true), nullptr);
}

TEST_F(ComponentQueryTest, ComponentsAreFoundByClassOrInterfaceInOrderOfAddition)
{
    auto panel = GameObject::Create("Panel");
    panel->AddComponent<Toggle>();
    panel->AddComponent<Plain>();
    panel->AddComponent<Button>();

    // Labels name both the class and the object, so they show that Plain is left out and that
    // Toggle, added first, comes first.
    std::vector<std::string> labels;
    for (const Ptr<IClickable>& clickable : panel->GetComponents<IClickable>())
        labels.push_back(clickable->Label());
    EXPECT_THAT(labels, ElementsAre("toggle on Panel", "button on Panel"));
    Ptr<Button> button;
    EXPECT_TRUE(panel->TryGetComponent(button));
    EXPECT_EQ(button->gameObject(), panel);
    EXPECT_EQ(button->transform(), panel->transform());
    // The transform is a component like the others and the first in the list, so this lookup
    // succeeds on an object to which none was added explicitly.
    Ptr<Transform> none;
    EXPECT_TRUE(panel->TryGetComponent(none));
    EXPECT_EQ(panel->components().front(), panel->transform());

    // A component takes its name from its object at the time of the call, so a rename shows at
    // once, also through the Object base.
    panel->SetName("Renamed");
    EXPECT_EQ(button->Name(), "Renamed");
    EXPECT_EQ(static_cast<Object&>(*button).Name(), "Renamed");
}

TEST_F(ComponentQueryTest, RegisteredComponentTypesCanBeAddedByType)
{
    TypeRegistry& registry = TypeRegistry::Global();
    // The registry is global and outlives the test, so the module and Plain are added only if
    // absent; the test can then run repeatedly in one process.
    if (registry.FindModule("SceneTests") == nullptr)
        registry.AddModule(ModuleInfo{"SceneTests", "", false, {}});
    registry.UseModule("SceneTests");
    RegisterSceneTypes(registry);
    if (registry.Find<Plain>() == nullptr)
        registry.Register<Plain>("Tests.Plain").Base<MonoBehaviour>().Factory();
    auto holder = GameObject::Create("Holder");
    Ptr<Component> added = holder->AddComponent(std::type_index(typeid(Plain)));
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<Plain>(added)->IsAwake());
    EXPECT_EQ(holder->GetComponent(typeid(Plain)), added);

    // Toggle works with the template AddComponent but has no registration, so adding it by type
    // gives null and a log entry instead of an exception.
    EXPECT_EQ(holder->AddComponent(std::type_index(typeid(Toggle))), nullptr);
    EXPECT_TRUE(log().ContainsFragment("AddComponent: the type 'Toggle' is not registered"));
}

TEST_F(ComponentQueryTest, LayerAndTagAreKept)
{
    root->SetLayer(5);
    root->SetTag("Player");
    EXPECT_EQ(root->layer(), 5);
    EXPECT_THROW(root->SetLayer(32), ArgumentException);
    // A tag belongs to one object: tagging Root leaves its child A untagged.
    EXPECT_TRUE(root->GetComponentInChildren<Button>()->CompareTag("Untagged"));
    EXPECT_EQ(GameObject::FindWithTag("Player"), root);
    EXPECT_EQ(GameObject::Find("Root/C")->Name(), "C");
    EXPECT_EQ(GameObject::Find("/Root/B/B1"), nullptr); // inactive
}

} // namespace
