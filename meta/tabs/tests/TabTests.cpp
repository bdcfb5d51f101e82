/*
 * Checks the tab components through real button presses and engine steps. MakeTab builds a tab
 * with its button and two journaling toggles, one for the selection and one for the unlock state,
 * and MakeGroup puts such tabs under a group that starts on the next Step. The journals show the
 * order of the switches and whether each was immediate, which the final state alone would not. The
 * remaining tests cover the tab value struct and the reading of an unlock condition from JSON.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "meta/MetaModule.h"
#include "meta/tabs/TabController.h"
#include "meta/tabs/TabData.h"
#include "meta/tabs/TabGroupController.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Button.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "utils/conditions/ICondition.h"
#include "utils/defines/RuntimeDefineCondition.h"

namespace Cogfront::TabTests
{
namespace
{

using Engine::GameObject;
using Engine::Ptr;
using Tabs::TabController;
using Tabs::TabGroupController;

// Notes each switch as "on" or "off", with "!" when immediate.
class JournalToggle final : public Vesk::StateControls::Toggle::AToggleableBehaviour
{
public:
    std::vector<std::string> journal;

protected:
    // State() already holds the new value here. Switches to the state it already has are noted
    // too, which the start-up journals rely on.
    void UpdateState(bool immediate) override
    {
        journal.push_back(std::string(State() ? "on" : "off") + (immediate ? "!" : ""));
    }
};

// Changing the value notifies nobody, so a test has to refresh the tab itself.
class FixedCondition final : public Vesk::Conditions::ICondition
{
public:
    bool Evaluate() override { return value; }
    bool value = true;
};

struct MadeTab
{
    Ptr<TabController> tab;
    Ptr<Engine::Button> button;
    Ptr<JournalToggle> toggle;
    Ptr<JournalToggle> unlockState;
};

class TabTest : public Engine::EngineFixture
{
protected:
    // Tests may destroy objects themselves, as the group's does, so only the live ones are
    // destroyed, and before the engine fixture goes.
    void TearDown() override
    {
        for (const auto& object : made)
            if (Engine::IsAlive(object))
                Engine::DestroyImmediate(object);
        made.clear();
        EngineFixture::TearDown();
    }

    MadeTab MakeTab(const std::string& name)
    {
        auto object = GameObject::Create(name);
        made.push_back(object);
        object->AddComponent<Engine::RectTransform>();
        // The two toggles are of the same type on one object and are told apart only by these
        // fields.
        MadeTab parts{object->AddComponent<TabController>(), object->AddComponent<Engine::Button>(),
                      object->AddComponent<JournalToggle>(), object->AddComponent<JournalToggle>()};
        parts.tab->m_Button = parts.button;
        // The empty second entry checks that SetState passes over a missing toggle.
        parts.tab->m_Toggles = {parts.toggle, Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour>()};
        parts.tab->m_UnlockState = parts.unlockState;
        return parts;
    }

    // A group over the tabs with the second as its default, not started yet.
    Ptr<TabGroupController> MakeGroup(const std::vector<MadeTab>& tabs)
    {
        auto object = GameObject::Create("Group");
        made.push_back(object);
        // Awake hooks the buttons of the tabs listed at that moment, so the object stays inactive
        // until the list and the default are filled in.
        object->SetActive(false);
        auto group = object->AddComponent<TabGroupController>();
        for (const auto& tab : tabs)
            group->m_Tabs.push_back(tab.tab);
        // An empty entry, which both the hooking and the selecting must skip.
        group->m_Tabs.emplace_back();
        // Needs at least two tabs.
        group->m_DefaultTab = tabs[1].tab;
        object->SetActive(true);
        return group;
    }

    std::vector<Ptr<GameObject>> made;
};

TEST_F(TabTest, TheGroupSwitchesEveryTabOffAtOnceThenSelectsItsDefaultAndEachButtonSelectsItsTab)
{
    std::vector<MadeTab> tabs = {MakeTab("A"), MakeTab("B"), MakeTab("C")};
    const auto group = MakeGroup(tabs);
    EXPECT_EQ(group->CurrentTab(), nullptr) << "nothing before the first start";
    // Runs the group's Start, which activation alone does not.
    Step();
    // Two entries for each tab: selecting none at once gives "off!" to all three, then selecting B
    // with the transition gives "off", "on", "off".
    const std::vector<std::vector<std::string>> started = {{"off!", "off"}, {"off!", "on"}, {"off!", "off"}};
    for (size_t i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(tabs[i].toggle->journal, started[i]) << i;
    EXPECT_EQ(group->CurrentTab(), tabs[1].tab);

    tabs[2].button->Press();
    EXPECT_EQ(group->CurrentTab(), tabs[2].tab);
    EXPECT_TRUE(tabs[2].toggle->State());
    EXPECT_FALSE(tabs[1].toggle->State());
    EXPECT_EQ(tabs[1].toggle->journal.back(), "off") << "a click switches with the transition";

    Engine::DestroyImmediate(group->gameObject());
    // A was off before the press, so a listener left on the button would show by switching it on.
    tabs[0].button->Press();
    EXPECT_EQ(tabs[0].toggle->State(), false) << "the destroyed group no longer listens";
}

TEST_F(TabTest, AnUnlockConditionDrivesOnlyTheUnlockState)
{
    std::vector<MadeTab> tabs = {MakeTab("A"), MakeTab("B"), MakeTab("C")};
    const auto condition = std::make_shared<FixedCondition>();
    condition->value = false;
    tabs[0].tab->m_UnlockCondition = condition;
    const auto group = MakeGroup(tabs);
    Step();
    // Start has already refreshed the unlock state through SetState, so no explicit refresh is
    // needed here.
    EXPECT_FALSE(tabs[0].unlockState->State());
    EXPECT_TRUE(tabs[1].unlockState->State()) << "no condition: unlocked";

    tabs[0].button->Press();
    EXPECT_EQ(group->CurrentTab(), tabs[0].tab) << "a locked tab is selected all the same";
    EXPECT_TRUE(tabs[0].toggle->State());
    EXPECT_FALSE(tabs[0].unlockState->State());

    condition->value = true;
    // The condition changed without any selection, so only this call brings the display up to
    // date.
    tabs[0].tab->RefreshUnlockState();
    EXPECT_TRUE(tabs[0].unlockState->State());
    EXPECT_EQ(tabs[0].unlockState->journal.back(), "on") << "with the transition";
}

TEST_F(TabTest, TabDataShowsANotificationOfItsHolderOrItsChildrenAndSwitchesItsToggle)
{
    using Vesk::NotificationIcons::GlobalNotificationHolder;
    auto child = Engine::MakeObject<GlobalNotificationHolder>();
    auto holder = Engine::MakeObject<GlobalNotificationHolder>();
    holder->SetGlobalChildHolders({child});
    holder->Initialize();
    Tabs::TabData<int> data;
    data.m_Tab = 4;
    EXPECT_FALSE(data.HasActiveNotification()) << "no holder";
    data.m_NotificationHolder = holder;
    EXPECT_FALSE(data.HasActiveNotification());
    // The holder's own dot is still off, so the result comes from the child's count of 2 in its
    // total.
    child->SetOwnNotificationsCount(2);
    EXPECT_TRUE(data.HasActiveNotification()) << "a child's count";
    // Back to 0, so that only the holder's own dot can give the next result.
    child->SetOwnNotificationsCount(0);
    holder->SetOwnNotificationEnabled(true);
    EXPECT_TRUE(data.HasActiveNotification()) << "its own dot";

    // No toggle yet, so this does nothing; the journal below holds just the one "on" of the second
    // call.
    data.SetActive(true);
    const auto object = GameObject::Create("Tab");
    made.push_back(object);
    const auto toggle = object->AddComponent<JournalToggle>();
    data.m_Toggle = toggle;
    data.SetActive(true);
    EXPECT_EQ(toggle->journal, std::vector<std::string>{"on"});
}

TEST_F(TabTest, ATabReadsItsUnlockConditionAndReportsABadOne)
{
    // Registries of this test's own, filled with the meta module, so the type names in the JSON
    // resolve without the global registry.
    Engine::TypeRegistry types;
    Engine::RebootRegistry reboots;
    RegisterMetaModule(types, reboots);
    Engine::AssetDatabase assets{"unused"};
    const auto tab = MakeTab("Authored").tab;
    // A new context for each read, so the errors of one do not count towards the next. Fatal and
    // non-fatal ones are added up.
    const auto read = [&](const std::string& json) {
        Engine::AssetLoadContext context(assets, types, "Tab.json", nullptr);
        context.ReadFieldsOf(*tab, Engine::ParseJson(json));
        return context.ErrorCount() + context.NonFatalErrorCount();
    };
    EXPECT_EQ(read(R"({"_UnlockCondition": {"$type": "Vesk.Utils.RuntimeDefines.RuntimeDefineCondition"}})"), 0);
    // The cast shows that "$type" chose the concrete class.
    EXPECT_NE(std::dynamic_pointer_cast<Vesk::Utils::RuntimeDefines::RuntimeDefineCondition>(tab->m_UnlockCondition),
              nullptr);
    // A registered type, but not a condition: the read reports an error and leaves the condition
    // of the first read in place.
    EXPECT_GT(read(R"({"_UnlockCondition": {"$type": "Cogfront.Tabs.TabController"}})"), 0);
    EXPECT_NE(tab->m_UnlockCondition, nullptr) << "kept";
}

} // namespace
} // namespace Cogfront::TabTests
