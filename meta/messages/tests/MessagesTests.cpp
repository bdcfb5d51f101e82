/*
 * Exercises the messages service with real prefabs, a real pool and a camera canvas, from loading
 * to return. The fixture builds message templates whose animation writes to the journal and then
 * waits a second, which lets the tests tell delay, animation and return apart by stepping time.
 * The cases cover the handover of views at load, a target that cannot be placed, the full life and
 * reuse of one message, and the button that spawns both kinds.
 */
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "meta/messages/MessageController.h"
#include "meta/messages/MessagesManager.h"
#include "meta/messages/SpawnMessageButton.h"
#include "platform/assets/Prefab.h"
#include "platform/pooling/Pool.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/localization/LocalizedString.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/testing/PlainToggle.h"
#include "ui/tweens/TweenAnimationController.h"
#include "ui/tweens/segments/ITweenSegment.h"
#include "view/views/AViewBehaviour.h"
#include "view/testing/CameraCanvas.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::MessagesTests
{
namespace
{

using Engine::GameObject;
using Engine::Ptr;
using GameTests::Journal;

using IconToggle = Vesk::UI::Testing::PlainToggle;

// Marks its start, then lasts a second.
class StartThenWait final : public Engine::Object, public Vesk::Tweens::ITweenSegment
{
public:
    // Animate appends its despawn callback behind these two steps, so a message asks to go back
    // one second after the mark, plus whatever delay it was given.
    void AddToSequence(const Ptr<Engine::Sequence>& sequence) override
    {
        sequence->AppendCallback([] { Journal().push_back("started"); });
        sequence->AppendInterval(1.0f);
    }
    Ptr<Vesk::Tweens::ITweenSegment> GetCopy() const override { return Engine::MakeObject<StartThenWait>(); }
};

// Stands for a view that LoadRoutine recognises as an EventBehaviour and moves to the top UI.
class BannerView final : public Vesk::View::AViewBehaviour
{
};

// Builds a template for either message type, with all the parts its setters write to. The
// components sit on the root because SpawnMessage looks for the MessageController there.
template <class TMessage> Ptr<Engine::Prefab> MessageTemplate(const std::string& name)
{
    return Engine::Prefab::FromFiller(name, [](const Ptr<GameObject>& root) {
        root->AddComponent<Engine::RectTransform>();
        const auto message = root->AddComponent<TMessage>();
        const auto animation = root->AddComponent<Vesk::Tweens::TweenAnimationController>();
        animation->OnEnableAction = Vesk::Tweens::PlayAction::None; // the message plays it
        animation->Sequence.push_back(Engine::MakeObject<StartThenWait>());
        message->m_TweenAnimation = animation;
        message->m_TitleText = GameObject::Create("Title", root->transform())->AddComponent<Engine::RichTextLabel>();
        message->m_Icon = GameObject::Create("Icon", root->transform())->AddComponent<Engine::Image>();
        message->m_HasIconToggle = root->AddComponent<IconToggle>();
        // Has to be resolved at compile time: MessageController has no m_Desc, so an ordinary if
        // would not compile for it.
        if constexpr (std::is_same_v<TMessage, MessageControllerWithImage>)
            message->m_Desc = GameObject::Create("Desc", root->transform())->AddComponent<Engine::RichTextLabel>();
    });
}

// A 1000 x 1000 screen seen through a camera canvas holding the window manager, a message pool and the loaded
// messages service.
class MessagesTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        Engine::Screen::SetResolution(1000, 1000);
        const auto made = Vesk::View::Testing::CreateCameraCanvas();
        camera = made.Camera;
        canvas = made.Canvas;
        windows = made.Windows;
        pool = GameObject::Create("Messages Pool", canvas->transform())->AddComponent<Engine::Pool>();

        const auto object = GameObject::Create("Messages");
        // Stays inactive until the templates, pool and top UI root are set, so the service never
        // becomes active half configured.
        object->SetActive(false);
        messages = object->AddComponent<MessagesManager>();
        messages->m_HintMessagesPool = pool;
        messages->m_MessageTemplate = MessageTemplate<MessageController>("Message");
        messages->m_MessageWithDescriptionTemplate = MessageTemplate<MessageControllerWithImage>("BigMessage");
        topRoot = GameObject::Create("TopRoot", object->transform());
        banner = GameObject::Create("Banner", topRoot->transform())->AddComponent<BannerView>();
        // Has no view component, so it is the child that LoadRoutine leaves behind.
        GameObject::Create("Plain", topRoot->transform());
        messages->m_TopUIRootParent = topRoot->transform();
        object->SetActive(true);
        // Completes within the call, since LoadRoutine never suspends; the tests can use the
        // service at once.
        EXPECT_TRUE(messages->Load(nullptr).IsCompletedSuccessfully());
    }

    // Parents the target to the given canvas, because TryGetPosition searches upwards for one and
    // its settings decide whether the target can be placed.
    Ptr<Engine::RectTransform> Target(const Ptr<Engine::Canvas>& under, Engine::Vector3 at) const
    {
        const auto rect = GameObject::Create("Target", under->transform())->AddComponent<Engine::RectTransform>();
        rect->SetPosition(at);
        return rect;
    }

    Ptr<Engine::Camera> camera;
    Ptr<Engine::Canvas> canvas;
    Ptr<Vesk::View::WindowManager> windows;
    Ptr<Engine::Pool> pool;
    Ptr<MessagesManager> messages;
    Ptr<GameObject> topRoot;
    Ptr<BannerView> banner;
};

TEST_F(MessagesTest, LoadingHandsTheViewChildrenToTheTopUIAndDropsTheirParent)
{
    // Gives the Engine::Destroy call made while loading a step to take effect before the root is
    // checked.
    Step();
    EXPECT_EQ(banner->transform()->parent(), windows->TopUI());
    EXPECT_FALSE(Engine::IsAlive(topRoot));
}

TEST_F(MessagesTest, ATargetUnderACanvasWithoutCameraIsLoggedAndShowsNothing)
{
    const auto overlayObject = GameObject::Create("Overlay");
    overlayObject->AddComponent<Engine::RectTransform>();
    // No camera is assigned to this canvas, which is what makes TryGetPosition refuse the target.
    const auto overlay = overlayObject->AddComponent<Engine::Canvas>();
    const auto target = Target(overlay, {100.0f, 100.0f, 0.0f});
    EXPECT_EQ(messages->SpawnHintPopupMessage("copied", {1, 1, 1, 1}, target, nullptr, 0.0f, 1.0f), nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[MessagesManager] Unable to translate position to window space"),
              1);
    // The position is resolved before the pool is asked, so there is either no sub-pool at all or
    // one with nothing spawned.
    EXPECT_TRUE(pool->subPools().empty() || pool->subPools().front()->spawnedCount() == 0);
}

TEST_F(MessagesTest, AMessageOverItsTargetAnimatesAfterItsDelayAndGoesBackToThePool)
{
    const Engine::Vector3 at{300.0f, 700.0f, 0.0f};
    const auto icon = Engine::MakeObject<Engine::Sprite>(nullptr, Engine::Rect(0.0f, 0.0f, 4.0f, 4.0f));
    const auto message =
        messages->SpawnHintPopupMessage("copied", messages->ColorNegative(), Target(canvas, at), icon, 0.5f, 2.0f);
    ASSERT_NE(message, nullptr);
    // Repeats the conversion the service makes, from world to screen to window space, so the check
    // does not depend on fixed coordinates.
    const Engine::Vector3 expected =
        windows->TransformScreenPositionToWindowSpace(camera->WorldToScreenPoint(at), true);
    EXPECT_EQ(message->transform()->position(), expected);
    EXPECT_EQ(message->transform()->localScale(), (Engine::Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(message->m_TitleText.lock()->text(), "copied");
    EXPECT_EQ(message->m_Icon.lock()->sprite(), icon);
    EXPECT_TRUE(message->m_HasIconToggle.lock()->State());
    EXPECT_TRUE(pool->IsSpawned(message->gameObject()));

    // A step is 1/64 s: 31 steps make 0.484 s, just short of the 0.5 s delay, so the animation
    // must not have started.
    Step(31); // 0.484 s
    EXPECT_TRUE(Journal().empty());
    // 33 steps make 0.516 s, past the delay, so the mark is there exactly once.
    Step(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"started"}));
    // 95 steps in all; the return is due at 0.5 + 1 = 1.5 s, which is step 96.
    Step(62); // 1.484 s
    EXPECT_TRUE(pool->IsSpawned(message->gameObject()));
    // 98 steps make 1.531 s: the callback has run, and the signal has led through the service to
    // the pool, which deactivated the object.
    Step(3);
    EXPECT_FALSE(pool->IsSpawned(message->gameObject()));
    EXPECT_FALSE(message->gameObject()->activeSelf());

    // Taken again, it animates once more and is not handed back early by the first use.
    const auto again = messages->SpawnHintPopupMessage("again", {1, 1, 1, 1}, nullptr, nullptr, 0.0f, 1.0f);
    // The first message is the only one in the pool and is free again, so the same instance must
    // come back.
    ASSERT_EQ(again, message);
    // No icon was given this time, so the toggle left on by the first use has to be off.
    EXPECT_FALSE(again->m_HasIconToggle.lock()->State());
    // 32 steps make 0.5 s, half of the new one-second animation with no delay, so the message must
    // still be out.
    Step(32);
    EXPECT_TRUE(pool->IsSpawned(again->gameObject()));
}

TEST_F(MessagesTest, TheSpawnButtonShowsASmallMessageOverItselfOrABigOneWithItsDescription)
{
    const auto object = GameObject::Create("Copy", canvas->transform());
    // The button and texts are set while the object is inactive, because Awake subscribes to
    // m_Button only once, on activation.
    object->SetActive(false);
    object->AddComponent<Engine::RectTransform>()->SetPosition({250.0f, 250.0f, 0.0f});
    const auto spawner = object->AddComponent<SpawnMessageButton>();
    const auto button = object->AddComponent<Engine::Button>();
    spawner->m_Button = button;
    spawner->m_Title = Engine::MakeObject<Vesk::Localization::LocalizedString>();
    spawner->m_Title->SetFallbackValue("Copied");
    spawner->m_Description = Engine::MakeObject<Vesk::Localization::LocalizedString>();
    spawner->m_Description->SetFallbackValue("Your id is on the clipboard");
    object->SetActive(true);

    // No time passes between the presses, so no message is returned in between and each press
    // needs its own instance.
    button->Press();
    button->Press();
    // The flag is read at each click, so changing it now affects only the third press.
    spawner->m_ShowDescription = true;
    button->Press();
    std::vector<std::string> shown;
    for (int index = 0; index < pool->transform()->childCount(); ++index)
    {
        const auto instance = pool->transform()->GetChild(index)->gameObject();
        // The pool may also hold instances that are not in use; only those on show count.
        if (!pool->IsSpawned(instance))
            continue;
        const auto message = instance->GetComponent<MessageController>();
        std::string line = message->m_TitleText.lock()->text();
        // The cast tells the kinds apart: only a big message adds its description to the line.
        if (const auto big = std::dynamic_pointer_cast<MessageControllerWithImage>(message))
            line += " / " + big->m_Desc.lock()->text();
        shown.push_back(line);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Copied", "Copied", "Copied / Your id is on the clipboard"}));
}

} // namespace
} // namespace Cogfront::MessagesTests
