/*
 * Tests the notification manager with a hand-driven sequencer and pop-ups that stay until told to
 * leave, so that each completion and each stacker step happens at a chosen moment. The fixture
 * builds a manager whose template creates pop-ups 100 units high, then hands it the sequencer.
 * Tests show texts, let controllers leave, call `Update` and read back the order, positions and
 * reuse of the pop-ups.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventAggregator.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/notifications/InGameNotificationManager.h"
#include "ui/notifications/InGameNotificationView.h"
#include "ui/notifications/IngameNotificationStacker.h"
#include "ui/testing/UiFixture.h"

namespace InGameNotificationManagerTests
{

using namespace Vesk::UI::InGameNotifications;
using Engine::GameObject;
using Engine::Ptr;
using Vesk::SequenceActions::ISequenceAction;
using Vesk::SequenceActions::ISequencer;

// Plays what it is given, one update per Step, and lets finished actions go.
class StepSequencer final : public Engine::Object, public ISequencer
{
public:
    // Counts every request, but holds only actions that agree to enter.
    void AddSingleImmediate(const Ptr<ISequenceAction>& action) override
    {
        ++added;
        if (action->EnterSequence())
            held.push_back(action);
    }

    void Update()
    {
        {
            // Iterates over a copy, because an update may add an action to `held` and invalidate
            // the iterators.
            const auto playing = held;
            for (const auto& action : playing)
                action->UpdateSequence(1.0f / 60.0f);
            // Finished actions are removed only after all have been updated, and each is told to
            // leave first.
            std::erase_if(held, [](const Ptr<ISequenceAction>& action) {
                if (action->Active())
                    return false;
                action->LeaveSequence();
                return true;
            });
        }
    }

    int added = 0;
    std::vector<Ptr<ISequenceAction>> held;
};

// A pop-up that stays until the test lets it leave.
class StayingController final : public AInGameNotificationController
{
public:
    Ptr<InGameNotificationView> View() const override { return GetComponent<InGameNotificationView>(); }
    // Only records the call and completes nothing, so the pop-up keeps its place on screen.
    void StartAnimation(ISequencer&, const std::string& soundName) override
    {
        ++started;
        sound = soundName;
    }
    // Runs the real completion path; null fits because no sequence action was ever built.
    void Leave() { OnSequenceComplete(nullptr); }

    int started = 0;
    std::string sound;
};

// Gives each line an object of its own, because the view shows and hides a line through its
// label's object; a shared one would switch all lines together.
Ptr<Engine::RichTextLabel> Line(const Ptr<GameObject>& root, const std::string& name)
{
    const auto line = GameObject::Create(name);
    line->AddComponent<Engine::RectTransform>();
    line->transform()->SetParent(root->transform(), false);
    return line->AddComponent<Engine::RichTextLabel>();
}

class InGameNotificationManagerTest : public Vesk::UI::Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        sequencer = Engine::MakeObject<StepSequencer>();
        const auto column = GameObject::Create("Column");
        const auto parent = column->AddComponent<Engine::RectTransform>();
        manager = column->AddComponent<InGameNotificationManager>();
        manager->ParentTransform = parent;
        manager->DefaultSound = "pop";
        // The filler runs for each instantiated pop-up, so `made` counts new ones and leaves out
        // reused ones. A height of 100 and the default spacing of 10 put the slots 110 apart.
        manager->NotificationTemplate = Engine::Prefab::FromFiller("PopUp", [this](const Ptr<GameObject>& popUp) {
            popUp->AddComponent<Engine::RectTransform>()->SetSizeDelta({300.0f, 100.0f});
            const auto view = popUp->AddComponent<InGameNotificationView>();
            view->Icon = popUp->AddComponent<Engine::Image>();
            view->TitleText = Line(popUp, "Title");
            view->DescriptionText = Line(popUp, "Description");
            view->InfoText = Line(popUp, "Info");
            popUp->AddComponent<StayingController>();
            ++made;
        });
        manager->Initialize(sequencer);
    }

    void Show(const std::string& text)
    {
        // Goes through the interface overload, so the cast to `AInGameNotification` is exercised
        // too.
        manager->ShowNotification(Ptr<IInGameNotification>(Engine::MakeObject<InGameInfoNotification>(text, nullptr)));
    }

    // The index counts from the top and shifts when a pop-up above leaves; `at` throws when it is
    // out of range.
    Ptr<StayingController> Active(std::size_t index) const
    {
        return std::dynamic_pointer_cast<StayingController>(manager->ActiveNotifications().at(index));
    }

    static float Y(const Ptr<StayingController>& controller)
    {
        return controller->GetComponent<Engine::RectTransform>()->anchoredPosition().y;
    }

    // Engine frames, each followed by one update of the sequencer.
    void Update(int updates)
    {
        for (int update = 0; update < updates; ++update)
        {
            Step(1);
            sequencer->Update();
        }
    }

    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& controller : manager->ActiveNotifications())
            texts.push_back(controller->View()->InfoText->text());
        return texts;
    }

    Ptr<StepSequencer> sequencer;
    Ptr<InGameNotificationManager> manager;
    int made = 0;
};

TEST_F(InGameNotificationManagerTest, AtMostThreeShowAndTheQueueShowsOldestFirstOnePerCompletion)
{
    for (const std::string text : {"1", "2", "3", "4", "5"})
        Show(text);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(manager->WaitingList().size(), 2u);

    // The middle pop-up leaves: "3" moves up to index 1 and "4" joins at the end, not in the freed
    // place. The same happens when "1" leaves next, which brings in "5".
    Active(1)->Leave();
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"1", "3", "4"}));
    Active(0)->Leave();
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"3", "4", "5"}));
    EXPECT_TRUE(manager->WaitingList().empty());
    EXPECT_EQ(Active(2)->sound, "pop");
}

TEST_F(InGameNotificationManagerTest, PopUpsArePlacedBelowTheLastAndRiseBySpeedPerStep)
{
    Show("1");
    Show("2");
    Show("3");
    // Held by pointer, because their indices drop by one once the first pop-up leaves.
    const auto second = Active(1);
    const auto third = Active(2);
    EXPECT_EQ(Y(Active(0)), 0.0f);
    EXPECT_EQ(Y(second), -110.0f);
    EXPECT_EQ(Y(third), -220.0f);

    Active(0)->Leave();
    // Steps add up from row to row. Two steps of 6 bring the second pop-up from -110 to -98. The
    // next 17 would carry it to 4, but its slot stops it at 0, and the third then stops at 0 - 110
    // = -110. Five more steps change nothing, which shows that the column has settled.
    struct Case
    {
        int steps;
        float second;
        float third;
    };
    // The first step runs as the stacker starts its play.
    for (const Case& expected :
         {Case{1, -104.0f, -214.0f}, Case{1, -98.0f, -208.0f}, Case{17, 0.0f, -110.0f}, Case{5, 0.0f, -110.0f}})
    {
        Update(expected.steps);
        EXPECT_FLOAT_EQ(Y(second), expected.second) << "after " << expected.steps;
        EXPECT_FLOAT_EQ(Y(third), expected.third) << "after " << expected.steps;
    }
}

TEST_F(InGameNotificationManagerTest, FinishedPopUpsAreReusedLastInFirstOut)
{
    Show("1");
    Show("2");
    const auto first = Active(0);
    const auto second = Active(1);
    // The second leaves last, so it is reused first: "3" gets it, "4" gets the first one, and "5"
    // finds no spare and makes the third.
    first->Leave();
    second->Leave();
    EXPECT_TRUE(manager->ActiveNotifications().empty());

    Show("3");
    Show("4");
    Show("5");
    EXPECT_EQ(Active(0), second);
    EXPECT_EQ(Active(1), first);
    EXPECT_EQ(made, 3);
    // Once for "1" and once for "4".
    EXPECT_EQ(first->started, 2);
}

TEST_F(InGameNotificationManagerTest, OneStackerRunsAtATime)
{
    Show("1");
    Show("2");
    Update(1);
    // The stacker is still running, so this pop-up joins the column without a second request to
    // the sequencer.
    Show("3");
    EXPECT_EQ(sequencer->held.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<IngameNotificationStacker>(sequencer->held.front()), nullptr);
    EXPECT_EQ(sequencer->added, 1);

    // With nothing on screen the stacker ends; a new notification starts it again.
    for (std::size_t index = 0; index < 3; ++index)
        Active(0)->Leave();
    // The stacker now finds the active list empty and ends, so the sequencer lets it go.
    Update(2);
    EXPECT_TRUE(sequencer->held.empty());
    Show("4");
    EXPECT_EQ(sequencer->added, 2);
    EXPECT_EQ(sequencer->held.size(), 1u);
}

TEST_F(InGameNotificationManagerTest, IgnoresNullAndForeignNotifications)
{
    // Implements the marker interface but is no `AInGameNotification`, so the manager's cast
    // yields null.
    struct Foreign final : Engine::Object, IInGameNotification
    {
    };
    manager->ShowNotification(Ptr<IInGameNotification>());
    manager->ShowNotification(Ptr<IInGameNotification>(Engine::MakeObject<Foreign>()));
    EXPECT_TRUE(manager->ActiveNotifications().empty());
    EXPECT_TRUE(manager->WaitingList().empty());
}

TEST_F(InGameNotificationManagerTest, CustomNotificationEventsFillTheInfoLineOrTitleAndDescription)
{
    auto aggregator = Engine::MakeObject<Vesk::Core::Events::EventAggregator>();
    manager->RegisterListeners(nullptr);
    manager->RegisterListeners(aggregator.get());
    const Engine::Color red{1.0f, 0.0f, 0.0f};

    // The two-argument constructor leaves the title empty and so leads to the info-only kind; the
    // four-argument one below leads to the titled kind.
    aggregator->Trigger(CustomNotificationEvent("Saved", nullptr));
    aggregator->Trigger(CustomNotificationEvent("Level up", "You reached level 2", nullptr, red));

    const auto info = Active(0)->View();
    EXPECT_TRUE(info->InfoText->gameObject()->activeSelf());
    EXPECT_FALSE(info->TitleText->gameObject()->activeSelf());
    EXPECT_FALSE(info->DescriptionText->gameObject()->activeSelf());
    EXPECT_EQ(info->InfoText->text(), "Saved");
    EXPECT_FALSE(info->Icon->enabled());

    const auto titled = Active(1)->View();
    EXPECT_FALSE(titled->InfoText->gameObject()->activeSelf());
    EXPECT_TRUE(titled->TitleText->gameObject()->activeSelf());
    EXPECT_TRUE(titled->DescriptionText->gameObject()->activeSelf());
    EXPECT_EQ(titled->TitleText->text(), "Level up");
    EXPECT_EQ(titled->DescriptionText->text(), "You reached level 2");
    // The event's default title color is white with a green of 1, so 0 shows that the red was
    // passed on.
    EXPECT_EQ(titled->TitleText->color().g, 0.0f);

    manager->UnRegisterListeners(aggregator.get());
    aggregator->Trigger(CustomNotificationEvent("Ignored", nullptr));
    // The limit of three leaves room for another pop-up, so a count of two means that the event
    // was not handled.
    EXPECT_EQ(manager->ActiveNotifications().size(), 2u);
    aggregator->Dispose();
}

} // namespace InGameNotificationManagerTests
