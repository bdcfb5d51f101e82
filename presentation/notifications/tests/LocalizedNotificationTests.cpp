/*
 * Drives localized notifications from event to visible text: a test triggers an event on the
 * aggregator, the manager puts a notification on a pop-up, and the test reads the lines of that
 * pop-up. The fixture's table has entries with no, one and two variables, so a missing or wrong
 * variable shows in the text. Pop-ups stay until a test makes them leave, which is how the reuse
 * of a pop-up is brought about.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/events/EventAggregator.h"
#include "platform/assets/Prefab.h"
#include "platform/localization/Locale.h"
#include "platform/localization/LocalizationService.h"
#include "platform/localization/StringTable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/notifications/LocalizedInGameNotificationManager.h"
#include "presentation/notifications/InGameNotificationViewExtensions.h"
#include "presentation/notifications/LocalizedInGameNotifications.h"
#include "ui/notifications/InGameNotificationView.h"
#include "ui/testing/UiFixture.h"

namespace LocalizedNotificationTests
{

using namespace Vesk::UI::InGameNotifications;
using Engine::GameObject;
using Engine::Ptr;
using Vesk::Localization::LocalizedString;

// A pop-up that stays until the test lets it leave.
class WaitingPopUp final : public AInGameNotificationController
{
public:
    Ptr<InGameNotificationView> View() const override { return GetComponent<InGameNotificationView>(); }
    // Starts no sequence, so nothing reports completion until `Leave` does it by hand.
    void StartAnimation(Vesk::SequenceActions::ISequencer&, const std::string&) override {}
    void Leave() { OnSequenceComplete(nullptr); }
};

// A line with its localization, or without one when `localized` is false.
Ptr<Engine::RichTextLabel> Line(const Ptr<GameObject>& root, const std::string& name,
                                Ptr<Engine::LocalizeStringEvent>& localize, bool localized = true)
{
    // Without localization `localize` is not written, so the caller's pointer keeps the value it
    // came with.
    const auto line = GameObject::Create(name, root->transform());
    const auto label = line->AddComponent<Engine::RichTextLabel>();
    if (localized)
        localize = line->AddComponent<Engine::LocalizeStringEvent>();
    return label;
}

Ptr<Engine::IVariable> Int(int value) { return std::make_shared<Engine::IntVariable>(value); }

// A manager whose pop-ups have localized lines, listening to an aggregator, and an English table "Notes".
class LocalizedNotificationTest : public Vesk::UI::Testing::UiFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before any engine object is made, and torn down after the
        // aggregator is disposed of.
        UiFixture::SetUp();
        const auto english = Engine::MakeObject<Engine::Locale>("en");
        Engine::LocalizationService::AddLocale(english);
        // The table carries the same code as the locale, "en". Once that locale is selected, a
        // term such as "Notes/Coins" finds its entry here.
        auto table = Engine::MakeObject<Engine::StringTable>("Notes", "en");
        // The braces name a variable: with count = 5 this entry reads "5 coins".
        table->AddEntry({1, "Coins", "{count} coins"});
        table->AddEntry({2, "Gems", "{count} gems, {bonus} bonus"});
        table->AddEntry({3, "Reward", "Reward"});
        Engine::LocalizationService::AddStringTable(table);
        Engine::LocalizationService::SetSelectedLocale(english);

        const auto column = GameObject::Create("Column");
        manager = column->AddComponent<LocalizedInGameNotificationManager>();
        manager->ParentTransform = column->AddComponent<Engine::RectTransform>();
        // The template is built in code. The view is added before the lines because `Line` writes
        // each localization straight into a field of the view.
        manager->NotificationTemplate = Engine::Prefab::FromFiller("PopUp", [](const Ptr<GameObject>& popUp) {
            popUp->AddComponent<Engine::RectTransform>();
            const auto view = popUp->AddComponent<InGameNotificationView>();
            view->Icon = popUp->AddComponent<Engine::Image>();
            view->TitleText = Line(popUp, "Title", view->TitleLocalize);
            view->DescriptionText = Line(popUp, "Description", view->DescriptionLocalize);
            view->InfoText = Line(popUp, "Info", view->InfoLocalize);
            popUp->AddComponent<WaitingPopUp>();
        });
        aggregator = Engine::MakeObject<Vesk::Core::Events::EventAggregator>();
        // Listening starts only after the parent transform and template are in place, since any
        // event from here on may need a pop-up.
        manager->RegisterListeners(aggregator.get());
    }

    void TearDown() override
    {
        aggregator->Dispose();
        UiFixture::TearDown();
    }

    Ptr<InGameNotificationView> View(std::size_t index) const
    {
        // `at` throws when fewer pop-ups are active than expected, so a notification that was not
        // shown fails the test instead of reading past the end.
        return manager->ActiveNotifications().at(index)->View();
    }
    void Leave(std::size_t index) const
    {
        // The cast holds because the template gives each pop-up a `WaitingPopUp`.
        std::dynamic_pointer_cast<WaitingPopUp>(manager->ActiveNotifications().at(index))->Leave();
    }

    Ptr<LocalizedInGameNotificationManager> manager;
    Ptr<Vesk::Core::Events::EventAggregator> aggregator;
};

TEST_F(LocalizedNotificationTest, AnInfoTermShowsItsTextFormattedWithItsParameters)
{
    // This is the info-only constructor, so `TitleTerm` stays empty and the manager picks the
    // single info line.
    aggregator->Trigger(CustomLocalizedNotificationEvent("Notes/Coins", nullptr, {{"count", Int(5)}}));
    const auto view = View(0);
    EXPECT_TRUE(view->InfoText->gameObject()->activeSelf());
    EXPECT_FALSE(view->TitleText->gameObject()->activeSelf());
    EXPECT_TRUE(view->InfoLocalize->enabled());
    EXPECT_EQ(view->InfoText->text(), "5 coins");
    // The event has no icon, so the image must be switched off.
    EXPECT_FALSE(view->Icon->enabled());
}

TEST_F(LocalizedNotificationTest, AReusedPopUpSetsItsParametersByNameInsteadOfPilingThemUp)
{
    aggregator->Trigger(
        CustomLocalizedNotificationEvent("Notes/Gems", nullptr, {{"count", Int(1)}, {"bonus", Int(2)}}));
    const auto popUp = View(0);
    // The first pop-up must leave before the next event, or it would still be in use and could not
    // be taken again.
    Leave(0);
    aggregator->Trigger(CustomLocalizedNotificationEvent("Notes/Coins", nullptr, {{"count", Int(7)}}));
    // An ASSERT, because the checks below say something about reuse only if this is the same
    // pop-up.
    ASSERT_EQ(View(0), popUp);
    EXPECT_EQ(popUp->InfoText->text(), "7 coins");
    // The first text had count and bonus. The new term brought a new text reference, so both are
    // gone and only the new count is left.
    EXPECT_EQ(popUp->InfoLocalize->StringReference()->Keys(), (std::vector<std::string>{"count"}));

    // On the same text a variable of a name already there replaces it, the others stay.
    InGameNotificationViewExtensions::SetInfoUniversalParams(*popUp, {{"count", Int(8)}, {"extra", Int(0)}});
    // The setter is called without a new term, so the reference stays: count goes from 7 to 8 and
    // extra is added, which makes two variables, not three. The text has no place for extra and
    // does not show it.
    EXPECT_EQ(popUp->InfoText->text(), "8 coins");
    EXPECT_EQ(popUp->InfoLocalize->StringReference()->Count(), 2);
}

TEST_F(LocalizedNotificationTest, ATitledEventTakesItsDescriptionFromTheInfoTermAndColoursTheTitle)
{
    const Engine::Color gold{1.0f, 0.8f, 0.0f};
    // The description term travels in the event's `InfoTerm`, and the manager hands it on as the
    // description.
    aggregator->Trigger(
        CustomLocalizedNotificationEvent("Notes/Reward", "Notes/Coins", nullptr, gold, {{"count", Int(3)}}));
    const auto view = View(0);
    EXPECT_FALSE(view->InfoText->gameObject()->activeSelf());
    EXPECT_TRUE(view->TitleText->gameObject()->activeSelf());
    EXPECT_EQ(view->TitleText->text(), "Reward");
    EXPECT_EQ(view->DescriptionText->text(), "3 coins");
    // The event's default colour is white with green at 1.0, so 0.8 proves that the given colour
    // arrived.
    EXPECT_FLOAT_EQ(view->TitleText->color().g, 0.8f);
}

TEST_F(LocalizedNotificationTest, TranslationsGiveTheirTermAndVariablesToTheirLine)
{
    // One reference serves all three notifications below, on the info, title and description line
    // in turn.
    auto coins = Engine::MakeObject<LocalizedString>("Notes/Coins");
    coins->Add("count", Int(4));
    const Engine::Color red{1.0f, 0.0f, 0.0f};

    aggregator->Trigger(CustomUniversalNotificationEvent(coins, nullptr));
    // The universal event leads only to the info kind, so the two titled kinds are handed to the
    // manager directly.
    manager->ShowNotification(
        Ptr<AInGameNotification>(Engine::MakeObject<UniversalInGameNotification>(coins, "Notes/Reward", red, nullptr)));
    manager->ShowNotification(Ptr<AInGameNotification>(
        Engine::MakeObject<UniversalDescInGameNotification>("Notes/Reward", coins, red, nullptr)));

    // No pop-up has left, so all three are active and their indexes follow the order in which they
    // were shown.
    EXPECT_EQ(View(0)->InfoText->text(), "4 coins");
    EXPECT_EQ(View(1)->TitleText->text(), "4 coins");
    EXPECT_EQ(View(1)->DescriptionText->text(), "Reward");
    EXPECT_EQ(View(2)->TitleText->text(), "Reward");
    EXPECT_EQ(View(2)->DescriptionText->text(), "4 coins");
}

TEST_F(LocalizedNotificationTest, APlainTextSwitchesTheLocalizationOffAndATermOnAgain)
{
    aggregator->Trigger(CustomNotificationEvent("Saved", nullptr));
    const auto popUp = View(0);
    // With localization still on, the plain text could be replaced by a localized one.
    EXPECT_FALSE(popUp->InfoLocalize->enabled());
    EXPECT_EQ(popUp->InfoText->text(), "Saved");
    Leave(0);

    aggregator->Trigger(CustomLocalizedNotificationEvent("Notes/Reward", nullptr));
    // `popUp` is the pointer taken before the first notification left, so these checks also depend
    // on the pop-up being reused.
    EXPECT_TRUE(popUp->InfoLocalize->enabled());
    EXPECT_EQ(popUp->InfoText->text(), "Reward");
}

TEST_F(LocalizedNotificationTest, ALineWithoutLocalizationIgnoresTermsAndParameters)
{
    const auto object = GameObject::Create("Bare");
    const auto view = object->AddComponent<InGameNotificationView>();
    // Stays null, and the view's own `InfoLocalize` is never assigned.
    Ptr<Engine::LocalizeStringEvent> none;
    view->InfoText = Line(object, "Info", none, false);
    view->InfoText->SetText("kept");
    // Applied without a manager, to a view that has neither title, description nor icon, so Apply
    // must also get past those empty fields.
    LocalizedInGameInfoNotification("Notes/Coins", nullptr, {{"count", Int(1)}}).Apply(*view);
    EXPECT_EQ(view->InfoText->text(), "kept");
}

TEST_F(LocalizedNotificationTest, UnregisteringStopsAllThreeEvents)
{
    // The null call must return without effect; the second call does the removal.
    manager->UnRegisterListeners(nullptr);
    manager->UnRegisterListeners(aggregator.get());
    // The first event belongs to the base manager, the other two to the localized one, so this
    // covers both halves of the unregistering.
    aggregator->Trigger(CustomNotificationEvent("Saved", nullptr));
    aggregator->Trigger(CustomLocalizedNotificationEvent("Notes/Reward", nullptr));
    aggregator->Trigger(CustomUniversalNotificationEvent(Engine::MakeObject<LocalizedString>("Notes/Reward"), nullptr));
    EXPECT_TRUE(manager->ActiveNotifications().empty());
}

} // namespace LocalizedNotificationTests
