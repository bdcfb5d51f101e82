/*
 * Checks how notification counts and unseen counts add up through a tree of holder assets and
 * scene holders, and how the badge, the view modifier and the enabled setter work on top of them.
 * The fixture gives each test a wired parent and child plus a counter of the parent's signals;
 * tests that need deeper or cyclic trees build their own. Most changes are made at the bottom of a
 * tree and read back at its top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/notificationicons/DynamicNotificationHolder.h"
#include "presentation/notificationicons/EnabledSignalDispatcher.h"
#include "presentation/notificationicons/NotificationEnabledSetter.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"
#include "presentation/notificationicons/NotificationIconDisplay.h"
#include "presentation/notificationicons/NotificationModifierViewBehaviour.h"

namespace NotificationHolderTestSupport
{

using namespace Engine;
using namespace Vesk::NotificationIcons;

// A parent asset with one child asset, as the icons manager wires them.
class NotificationHolderTest : public EngineFixture
{
protected:
    // Both ends of the link are initialised before the listener is added, so the counter starts
    // with the first change a test makes.
    void SetUp() override
    {
        EngineFixture::SetUp();
        parent = MakeObject<GlobalNotificationHolder>();
        child = MakeObject<GlobalNotificationHolder>();
        parent->SetGlobalChildHolders({child});
        parent->Initialize();
        child->Initialize();
        listener = Signal<>::Callback([this] { ++dispatches; });
        parent->StateUpdatedSignal().AddListener(listener);
    }

    // Creates a scene object whose holder reports to the given asset. It has no other setup, so
    // its own counts start at zero.
    Ptr<DynamicNotificationHolder> SceneHolder(const Ptr<GlobalNotificationHolder>& under) const
    {
        auto holder = GameObject::Create("SceneHolder")->AddComponent<DynamicNotificationHolder>();
        holder->SetGlobalParentHolder(under);
        return holder;
    }

    Ptr<GlobalNotificationHolder> parent;
    Ptr<GlobalNotificationHolder> child;
    Signal<>::Callback listener;
    // Number of times the parent has signalled, whether for its own change or for one passed up
    // from below.
    int dispatches = 0;
};

// The parent's total is its own count plus the child asset's and the scene holder's: 0 + 2 + 1 =
// 3, then 4 + 2 + 1 = 7 once its own count is 4.
TEST_F(NotificationHolderTest, TotalsAddChildAssetsAndSceneHoldersAndForgetDestroyedOnes)
{
    child->SetOwnNotificationsCount(2);
    auto scene = SceneHolder(parent);
    scene->SetOwnNotificationsCount(1);
    EXPECT_EQ(parent->TotalNotificationsCount(), 3);
    parent->SetOwnNotificationsCount(4);
    EXPECT_EQ(parent->TotalNotificationsCount(), 7);
    EXPECT_EQ(parent->TotalUnseenCount(), 6); // the scene holder's unseen count is its own business

    // Unseen is now 4 from the parent, 2 from the child and 1 from the scene holder.
    scene->SetOwnUnseenCount(1);
    EXPECT_EQ(parent->TotalUnseenCount(), 7);
    Destroy(scene->gameObject());
    // Destroy takes effect during the step, so the totals are read after it: 7 loses the scene
    // holder's 1.
    Step();
    EXPECT_EQ(parent->TotalNotificationsCount(), 6);
    const int before = dispatches;
    // The test's pointer still reaches the destroyed component. Changing its count must no longer
    // signal the parent.
    scene->SetOwnNotificationsCount(5);
    EXPECT_EQ(dispatches, before);
}

// A change has to be counted once for each path, not once for each holder. Both orders of
// Initialize run on fresh trees, because cached totals could otherwise come out right for just one
// of them.
TEST_F(NotificationHolderTest, CachedTotalsFollowEveryPathOfAChangeInEitherInitializeOrder)
{
    // The leaf reaches the top through the left holder and twice through the right one.
    for (const bool leavesFirst : {true, false})
    {
        SCOPED_TRACE(leavesFirst ? "leaves first" : "top first");
        auto top = MakeObject<GlobalNotificationHolder>();
        auto left = MakeObject<GlobalNotificationHolder>();
        auto right = MakeObject<GlobalNotificationHolder>();
        auto leaf = MakeObject<GlobalNotificationHolder>();
        left->SetGlobalChildHolders({leaf});
        right->SetGlobalChildHolders({leaf, leaf});
        top->SetGlobalChildHolders({left, right});
        std::vector<Ptr<GlobalNotificationHolder>> order{leaf, left, right, top};
        if (!leavesFirst)
            std::ranges::reverse(order);
        for (const auto& holder : order)
            holder->Initialize();
        const auto expectTotals = [](const Ptr<GlobalNotificationHolder>& holder, int notifications, int unseen) {
            EXPECT_EQ(holder->TotalNotificationsCount(), notifications);
            EXPECT_EQ(holder->TotalUnseenCount(), unseen);
        };

        // Left sees the leaf once (2), right lists it twice (2 + 2 = 4), and top adds both to 6.
        leaf->SetOwnNotificationsCount(2);
        expectTotals(left, 2, 2);
        expectTotals(right, 4, 4);
        expectTotals(top, 6, 6);
        auto scene = SceneHolder(left);
        scene->SetOwnNotificationsCount(1);
        // Lowers the leaf's unseen count to 1 while its count stays 2. Left then has 2 + 1 = 3
        // notifications with 1 unseen, since the scene holder adds no unseen. Top has 3 + 4 = 7
        // notifications and 1 + 2 = 3 unseen.
        leaf->SetOwnUnseenCount(1);
        expectTotals(left, 3, 1);
        expectTotals(top, 7, 3);
        Destroy(scene->gameObject());
        Step();
        // Just the scene holder's single notification goes; it had no unseen count to take away.
        expectTotals(top, 6, 3);
        // Clears the leaf's unseen count as well, so all that remains in the tree is the 3 set on
        // right itself.
        leaf->SetOwnNotificationsCount(0);
        right->SetOwnNotificationsCount(3);
        expectTotals(left, 0, 0);
        expectTotals(top, 3, 3);
    }
}

// While a holder is observed, a rise from 0 to 3 adds nothing to its unseen count and sends the
// parent no signal, yet the parent's total still grows to 3.
TEST_F(NotificationHolderTest, RiseWhileObservedKeepsUnseenAndDispatchesNothing)
{
    child->SetIsObserved(true);
    child->SetOwnNotificationsCount(3);
    EXPECT_EQ(dispatches, 0);
    EXPECT_EQ(child->OwnUnseenCount(), 0);
    EXPECT_EQ(parent->TotalNotificationsCount(), 3);

    child->SetIsObserved(false);
    child->SetOwnUnseenCount(2);
    child->SetIsObserved(true);
    // Observation holds back just the automatic rise; an unseen count set directly still takes
    // effect and reaches the parent.
    child->SetOwnUnseenCount(1);
    EXPECT_EQ(child->OwnUnseenCount(), 1);
    EXPECT_EQ(parent->TotalUnseenCount(), 1);
}

// A change in the grandchild is heard by middle before top, and once by each. The two entries in
// the order list prove both, as a repeated signal would add a third.
TEST_F(NotificationHolderTest, ARiseSignalsOnceStampsTheTimeAndTravelsUpChildFirst)
{
    auto grandchild = MakeObject<GlobalNotificationHolder>();
    auto middle = MakeObject<GlobalNotificationHolder>();
    auto top = MakeObject<GlobalNotificationHolder>();
    middle->SetGlobalChildHolders({grandchild});
    top->SetGlobalChildHolders({middle});
    std::vector<std::string> order;
    Signal<>::Callback middleHeard([&order] { order.push_back("middle"); });
    Signal<>::Callback topHeard([&order] { order.push_back("top"); });
    middle->StateUpdatedSignal().AddListener(middleHeard);
    top->StateUpdatedSignal().AddListener(topHeard);
    for (const auto& holder : {grandchild, middle, top})
        holder->Initialize();

    // Moves time on before the change, so that the stamp can be told from a zero value.
    Step(32);
    grandchild->SetOwnNotificationsCount(3);
    EXPECT_EQ(grandchild->OwnUnseenCount(), 3);
    EXPECT_GT(grandchild->OwnEnabledTimestamp(), 0.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"middle", "top"}));
    EXPECT_EQ(top->TotalNotificationsCount(), 3);

    // Disabling removes the grandchild's 3 unseen notifications from the whole chain, down to 0 at
    // the top.
    grandchild->SetOwnNotificationEnabled(false);
    EXPECT_FALSE(grandchild->OwnNotificationEnabled());
    EXPECT_EQ(top->TotalUnseenCount(), 0);
}

// Unseen can't exceed the count in a holder asset: 3 unseen with the count lowered to 1 becomes 1,
// and the parent follows.
TEST_F(NotificationHolderTest, LoweringTheCountBelowTheUnseenCountClampsIt)
{
    child->SetOwnNotificationsCount(3);
    EXPECT_EQ(child->OwnUnseenCount(), 3);
    child->SetOwnNotificationsCount(1);
    EXPECT_EQ(child->OwnUnseenCount(), 1);
    EXPECT_EQ(parent->TotalUnseenCount(), 1);
    child->SetOwnNotificationsCount(0);
    EXPECT_EQ(parent->TotalUnseenCount(), 0);
}

// Unlike an asset, a scene holder keeps an unseen count of 3 even with a count of 1 or 0, and the
// parent goes on adding all 3.
TEST_F(NotificationHolderTest, ASceneHoldersUnseenCountStaysAsSetWhenItsCountChanges)
{
    auto scene = SceneHolder(parent);
    scene->SetOwnUnseenCount(3);
    for (const int count : {1, 0})
    {
        scene->SetOwnNotificationsCount(count);
        EXPECT_EQ(scene->OwnUnseenCount(), 3);
        EXPECT_EQ(parent->TotalUnseenCount(), 3);
    }
}

// Covers a holder that lists itself and two holders that list each other. Following such links
// would never end, so each total is just the holder's own count: 1 and 2, not 3.
TEST_F(NotificationHolderTest, AHolderUnderItselfIsLoggedAndLeftOut)
{
    auto loop = MakeObject<GlobalNotificationHolder>();
    loop->SetName("Loop");
    auto inner = MakeObject<GlobalNotificationHolder>();
    inner->SetName("Inner");
    loop->SetGlobalChildHolders({inner, loop});
    inner->SetGlobalChildHolders({loop});
    loop->Initialize();
    inner->Initialize();
    loop->SetOwnNotificationsCount(1);
    inner->SetOwnNotificationsCount(2);
    // Every link of the cycle is left out; the totals stay finite.
    EXPECT_EQ(loop->TotalNotificationsCount(), 1);
    EXPECT_EQ(inner->TotalNotificationsCount(), 2);
    EXPECT_TRUE(log().ContainsFragment("[GlobalNotificationHolder] 'Loop' lists 'Loop'"));
    EXPECT_TRUE(log().ContainsFragment("[GlobalNotificationHolder] 'Loop' lists 'Inner', which holds 'Loop'"));
    EXPECT_TRUE(log().ContainsFragment("[GlobalNotificationHolder] 'Inner' lists 'Loop'"));
    // The two holders own each other through their child lists; emptying the lists breaks the ring
    // so that both can be released.
    loop->SetGlobalChildHolders({});
    inner->SetGlobalChildHolders({});
}

TEST_F(NotificationHolderTest, BadgeShowsTheUnseenTotal)
{
    auto badge = GameObject::Create("Badge");
    auto dot = GameObject::Create("Dot", badge->transform())->AddComponent<RectTransform>();
    auto number = GameObject::Create("Number", badge->transform())->AddComponent<RichTextLabel>();
    auto display = badge->AddComponent<NotificationIconDisplay>();
    // The badge object is active, so the display is already awake and Setup binds it at once.
    display->Setup(parent, nullptr, dot, number);

    child->SetOwnNotificationsCount(3);
    EXPECT_TRUE(dot->gameObject()->activeSelf());
    EXPECT_EQ(number->text(), "3");
    EXPECT_TRUE(display->HasNotifications());
    child->SetOwnNotificationsCount(0);
    // The display follows the parent, so this also shows that a fall in the child travels up and
    // hides the dot.
    EXPECT_FALSE(dot->gameObject()->activeSelf());

    auto empty = GameObject::Create("Empty");
    auto emptyDot = GameObject::Create("Dot", empty->transform())->AddComponent<RectTransform>();
    // The dot starts active; with neither holder given, binding itself has to switch it off.
    empty->AddComponent<NotificationIconDisplay>()->Setup(nullptr, nullptr, emptyDot, nullptr);
    EXPECT_FALSE(emptyDot->gameObject()->activeSelf());
}

// Each case sets a start count, shows a view once and reads the result. Views from earlier cases
// stay active but have already acted, so they do not disturb later ones.
TEST_F(NotificationHolderTest, ModifierChangesTheOwnCountWhenItsViewShows)
{
    struct Case
    {
        ModifierType type;
        int start;
        int expected;
    };
    // The edge cases are a decrement at 0, which stays 0, and Enable at 4, which falls to 1.
    const Case cases[] = {{ModifierType::Increment, 0, 1}, {ModifierType::Decrement, 0, 0},
                          {ModifierType::Decrement, 2, 1}, {ModifierType::Set, 1, 5},
                          {ModifierType::Enable, 4, 1},    {ModifierType::Clear, 4, 0}};
    for (const auto& c : cases)
    {
        child->SetOwnNotificationsCount(c.start);
        auto view = GameObject::Create("View");
        // Kept inactive until Setup is done; otherwise the view would show before it had a holder
        // to change.
        view->SetActive(false);
        // All cases pass 5, so a type that wrongly used the configured count would give a visibly
        // different result.
        view->AddComponent<NotificationModifierViewBehaviour>()->Setup(child, c.type, 5);
        view->SetActive(true);
        EXPECT_EQ(child->OwnNotificationsCount(), c.expected) << static_cast<int>(c.type);
    }
}

// Two dispatchers share one setter, and the count follows whether at least one is enabled, not how
// many are.
TEST_F(NotificationHolderTest, SetterKeepsOneUntilEveryDispatcherIsDisabled)
{
    auto first = GameObject::Create("First")->AddComponent<EnabledSignalDispatcher>();
    auto second = GameObject::Create("Second")->AddComponent<EnabledSignalDispatcher>();
    auto setter = GameObject::Create("Setter")->AddComponent<NotificationEnabledSetter>();
    setter->SetHolders(child, nullptr);
    setter->SetEnableDispatchers({first, second});
    first->gameObject()->SetActive(false);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(child->OwnNotificationsCount(), 1);
    first->gameObject()->SetActive(false);
    // The second object is still enabled, so the count stays 1 until that one goes too.
    EXPECT_EQ(child->OwnNotificationsCount(), 1);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(child->OwnNotificationsCount(), 0);
}

} // namespace NotificationHolderTestSupport
