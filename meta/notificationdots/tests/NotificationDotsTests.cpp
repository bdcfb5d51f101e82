/*
 * Tests how counts travel from notification holders to the dots that show them. The fixture links
 * a child holder to a parent and lets the dots manager initialise both, while MakeDot builds a
 * display over either a global or a scene holder. The tests then change counts on a holder,
 * directly or through enabled-signal dispatchers, and read the dot's content object and label
 * without stepping the engine.
 */
#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "meta/notificationdots/NotificationDotDisplay.h"
#include "meta/notificationdots/NotificationDotsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/notificationicons/DynamicNotificationHolder.h"
#include "presentation/notificationicons/EnabledSignalDispatcher.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"
#include "presentation/notificationicons/NotificationEnabledSetter.h"

namespace Cogfront::NotificationDotsTests
{
namespace
{

using namespace Entities::View::General::Scripts::NotificationDots;
using namespace Vesk::NotificationIcons;
using Engine::GameObject;
using Engine::Ptr;

// A parent holder over a child holder, wired by the dots service.
class NotificationDotsTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        // The child link is set before the manager's object is activated, because activation
        // initialises the holders and the link should be there by then.
        parent->SetGlobalChildHolders({child});
        const auto object = GameObject::Create("Dots");
        object->SetActive(false);
        dots = object->AddComponent<NotificationDotsManager>();
        dots->m_GlobalNotificationHolders = {parent, child};
        object->SetActive(true);
    }

    struct Dot
    {
        Ptr<NotificationDotDisplay> display;
        Ptr<Engine::RectTransform> content;
        Ptr<Engine::RichTextLabel> number;
    };
    static Dot MakeDot(const Ptr<GlobalNotificationHolder>& global, const Ptr<DynamicNotificationHolder>& dynamic,
                       bool withContent = true)
    {
        const auto object = GameObject::Create("Dot");
        // Setup must run while the object is inactive, so that the display already has its holder,
        // content and label when it is activated. With withContent false, content stays null and a
        // test must not dereference it.
        object->SetActive(false);
        Dot dot;
        dot.display = object->AddComponent<NotificationDotDisplay>();
        if (withContent)
            dot.content = GameObject::Create("Content", object->transform())->AddComponent<Engine::RectTransform>();
        dot.number = GameObject::Create("Number", object->transform())->AddComponent<Engine::RichTextLabel>();
        dot.display->Setup(global, dynamic, dot.content, dot.number);
        object->SetActive(true);
        return dot;
    }

    Ptr<GlobalNotificationHolder> parent = Engine::MakeObject<GlobalNotificationHolder>();
    Ptr<GlobalNotificationHolder> child = Engine::MakeObject<GlobalNotificationHolder>();
    Ptr<NotificationDotsManager> dots;
};

TEST_F(NotificationDotsTest, TheServiceRegistersAndWiresItsHoldersSoAChildsDispatchersLightTheParentsDot)
{
    Ptr<NotificationDotsManager> registered;
    ASSERT_TRUE(Vesk::Core::GlobalManager::AGame::TryGetService(registered));
    EXPECT_EQ(registered, dots);

    const auto dot = MakeDot(parent, nullptr);
    // No dispatcher has reported yet, so the parent's total is 0 and the dot starts hidden.
    EXPECT_FALSE(dot.content->gameObject()->activeSelf());
    const auto on = GameObject::Create("On")->AddComponent<EnabledSignalDispatcher>();
    const auto offObject = GameObject::Create("Off");
    offObject->SetActive(false);
    const auto off = offObject->AddComponent<EnabledSignalDispatcher>();
    const auto setter = GameObject::Create("Setter")->AddComponent<NotificationEnabledSetter>();
    setter->SetHolders(child, nullptr);
    setter->SetEnableDispatchers({on, off});
    // Switching this dispatcher on and off again must leave nothing behind: only "on" still
    // counts, so the child's own count is 1, not 2. The dot watches the parent, whose total takes
    // in the child, and therefore shows "1".
    offObject->SetActive(true);
    offObject->SetActive(false);
    EXPECT_EQ(child->OwnNotificationsCount(), 1);
    EXPECT_TRUE(dot.content->gameObject()->activeSelf());
    EXPECT_EQ(dot.number->text(), "1");

    // Disabling the last active dispatcher takes the child from 1 to 0; the parent's total
    // follows, and the dot hides again.
    on->gameObject()->SetActive(false);
    EXPECT_EQ(child->OwnNotificationsCount(), 0);
    EXPECT_EQ(parent->TotalUnseenCount(), 0);
    EXPECT_FALSE(dot.content->gameObject()->activeSelf());
}

TEST_F(NotificationDotsTest, ADotOnASceneHolderShowsOnlyItsUnseenCountWhateverTheOwnCountDoes)
{
    const auto holder = GameObject::Create("SceneHolder")->AddComponent<DynamicNotificationHolder>();
    const auto dot = MakeDot(nullptr, holder);
    holder->SetOwnNotificationsCount(2);
    // An own count of 2 is not enough to show the dot, because the unseen count is still 0.
    EXPECT_FALSE(dot.content->gameObject()->activeSelf());

    holder->SetOwnUnseenCount(3);
    holder->SetOwnNotificationsCount(2); // a refresh: the unseen count is the holder's own business
    EXPECT_EQ(holder->OwnUnseenCount(), 3);
    EXPECT_TRUE(dot.content->gameObject()->activeSelf());
    EXPECT_EQ(dot.number->text(), "3");
    // Even an own count of 0 leaves the label at "3", since the dot follows the unseen count
    // alone.
    holder->SetOwnNotificationsCount(0);
    EXPECT_EQ(dot.number->text(), "3");
}

TEST_F(NotificationDotsTest, ADotWithoutContentStaysInert)
{
    const auto dot = MakeDot(parent, nullptr, false);
    // The label exists and the child now has 2 notifications, but without a content object the
    // display must not write a number.
    child->SetOwnNotificationsCount(2);
    EXPECT_EQ(dot.number->text(), "");
}

} // namespace
} // namespace Cogfront::NotificationDotsTests
