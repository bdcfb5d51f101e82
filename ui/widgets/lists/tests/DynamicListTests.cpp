/*
 * Checks the reuse of list items and the click reporting built on it, using real scene objects
 * from the engine fixture. Each test builds a list from a template and the shared parent, drives
 * it through its public methods, and reads the result from the items' active flags, the child
 * count or the recorded signals. The steps within a test build on each other, so later
 * expectations depend on the items and listeners left by earlier ones.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "ui/widgets/lists/DynamicButtonList.h"

namespace DynamicListTestSupport
{

using namespace Engine;
using namespace Vesk::CustomUI;

// Implements both interfaces, so the list's run-time check for hold support succeeds. Click and
// Hold send the item itself as sender, which the list needs to find its index, and null as event
// data.
class Item : public MonoBehaviour, public IClickableComponent, public IClickAndHoldComponent
{
public:
    ClickEvent& OnClicked() override { return clicked; }
    ClickEvent& OnHold() override { return held; }
    void Click() { clicked.Dispatch(SharedAs<Object>(), nullptr); }
    void Hold() { held.Dispatch(SharedAs<Object>(), nullptr); }

private:
    ClickEvent clicked;
    ClickEvent held;
};

class DynamicListTest : public EngineFixture
{
protected:
    // The template is instantiated without the parent, so it does not count among the parent's
    // children. Passing false gives an object without an Item, for the failure case.
    Ptr<GameObject> MakeTemplate(bool withItem)
    {
        auto prefab = Prefab::FromFiller("Item", [withItem](const Ptr<GameObject>& root) {
            if (withItem)
                root->AddComponent<Item>();
        });
        prefabs.push_back(prefab);
        return Instantiate(prefab);
    }
    // Reads each item's own flag in creation order, so position n in the result is list index n.
    std::vector<bool> Active(const DynamicObjectList<Item>& list) const
    {
        std::vector<bool> active;
        for (const auto& item : list.Controllers())
            active.push_back(item->gameObject()->activeSelf());
        return active;
    }

    std::vector<Ptr<Prefab>> prefabs;
    void SetUp() override
    {
        EngineFixture::SetUp();
        parent = GameObject::Create("Parent")->transform();
    }

    Ptr<Transform> parent;
};

TEST_F(DynamicListTest, ItemsAreCreatedOnceAndReusedAsTheListShrinks)
{
    DynamicObjectList<Item> list(MakeTemplate(true), parent);
    EXPECT_EQ(list.GetObjectAt(-1), nullptr);
    EXPECT_EQ(list.Count(), 0);

    list.UpdateActiveState(3, true);
    EXPECT_EQ(Active(list), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(parent->childCount(), 3);
    const auto first = list.Controllers();

    // Index 0 stays active and DeactivateRest(1) switches off items 1 and 2, which remain in the
    // list.
    list.UpdateActiveState(1, true);
    EXPECT_EQ(Active(list), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(list.Controllers(), first) << "nothing new is made";

    // Without creation the count is capped at min(5, 3) = 3, so the two hidden items return and
    // none is added.
    list.ActivateFirstXItems(5, false);
    EXPECT_EQ(Active(list), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(list.Count(), 3);

    list.DeactivateAll();
    // Asking for index 4 creates items 3 and 4, and GetObjectAt never touches their active flag.
    EXPECT_EQ(list.GetObjectAt(4)->gameObject()->activeSelf(), true) << "new items keep the template's state";
    EXPECT_EQ(list.Count(), 5);
}

TEST_F(DynamicListTest, ComponentTemplateAndExistingChildren)
{
    auto componentTemplate = MakeTemplate(true)->GetComponent<Item>();
    DynamicObjectList<Item> list(componentTemplate, parent);
    auto stray = GameObject::Create("Stray", parent);
    stray->AddComponent<Item>();
    GameObject::Create("Plain", parent);
    list.GetObjectAt(0);
    // The parent now has three children: the stray, the plain one without an Item, and the item
    // made by GetObjectAt(0).
    EXPECT_EQ(list.TryFindAndIncludeExistingObjects(), 1) << "the stray item only; the made one is known";
    EXPECT_EQ(list.Count(), 2);

    DynamicObjectList<Item> orphan;
    EXPECT_EQ(orphan.TryFindAndIncludeExistingObjects(), 0);
    EXPECT_TRUE(log().ContainsFragment("ParentTransform is not set"));

    DynamicObjectList<Item> missing(MakeTemplate(false), parent);
    EXPECT_THROW(missing.GetObjectAt(0), InvalidOperationException);
}

TEST_F(DynamicListTest, ButtonListReportsTheClickedItemAndItsIndex)
{
    DynamicButtonList<Item> list(MakeTemplate(true), parent);
    std::vector<int> clicked, held;
    std::vector<Ptr<Item>> clickedItems;
    list.UpdateActiveState(3, true);
    list.OnButtonClicked().AddListener(
        [&clickedItems](Ptr<Item> item, Ptr<BaseEventData>) { clickedItems.push_back(item); });
    // Only the item signal has been read so far, so this click is reported without an index
    // search.
    list.GetObjectAt(1)->Click();
    EXPECT_EQ(clickedItems, std::vector<Ptr<Item>>{list.GetObjectAt(1)});

    list.OnButtonClickedIndex().AddListener([&clicked](int index, Ptr<BaseEventData>) { clicked.push_back(index); });
    list.OnButtonHoldIndex().AddListener([&held](int index, Ptr<BaseEventData>) { held.push_back(index); });
    list.GetObjectAt(2)->Click();
    list.GetObjectAt(0)->Hold();
    EXPECT_EQ(clicked, std::vector<int>{2});
    EXPECT_EQ(held, std::vector<int>{0});

    // An item the list does not know, still wired to it.
    auto stranger = MakeTemplate(true)->GetComponent<Item>();
    list.RegisterClickListener(stranger);
    // The throw depends on OnButtonClickedIndex having been read above; the search then passes
    // indices 0 to 2 without a match.
    EXPECT_THROW(stranger->Click(), InvalidOperationException);
    // Removed by hand, because UnregisterAllListeners only walks the list's own items.
    list.UnregisterClickListener(stranger);

    // Taken before Dispose, after which the list no longer gives access to its old items.
    auto kept = list.GetObjectAt(0);
    list.Dispose();
    kept->Click();
    EXPECT_EQ(clicked, std::vector<int>{2}) << "disposed: no longer listening";
    EXPECT_EQ(list.Count(), 0);
}

} // namespace DynamicListTestSupport
