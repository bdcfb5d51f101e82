/*
 * Checks the shop's panel, screen, tab, open button, offer carousel and currency links on small
 * scenes built in code. ShopScreenTest makes the rects and the panel and keeps the root objects it
 * must destroy; OfferScrollerTest puts a carousel over three offers on top of it. Scroll results
 * are compared with a formula for 500 of content, so the sizes in the panel builder and in that
 * formula must change together. Positions reached by animation are read after time has been
 * stepped past its end.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "meta/navigation/ViewExtensions.h"
#include "meta/offers/handlers/OfferHandlers.h"
#include "meta/offerviews/OfferControllers.h"
#include "meta/shop/CurrencyShopContextTranslator.h"
#include "meta/shop/OfferScrollCellView.h"
#include "meta/shop/OfferScrollerController.h"
#include "meta/shop/ShopScreenController.h"
#include "meta/shop/ShopTabController.h"
#include "meta/shop/ShopViews.h"
#include "meta/testing/OffersTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/json/Json.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RecyclingVerticalList.h"
#include "platform/ui/ScrollRect.h"
#include "ui/widgets/layouts/AutoScroller.h"
#include "utils/conditions/ICondition.h"
#include "utils/defines/GlobalRuntimeDefines.h"

namespace Cogfront::ShopScreenTests
{
namespace
{

using Engine::GameObject;
using Engine::Ptr;
using Engine::RectTransform;
using Engine::Vector2;

// The update is left empty because the tests read the result back through State() alone.
class RecordingToggle final : public Vesk::StateControls::Toggle::AToggleableBehaviour
{
protected:
    void UpdateState(bool) override {}
};

// The value is public so that a test can change the answer between two purchases without replacing
// the condition.
class FixedCondition final : public Vesk::Conditions::ICondition
{
public:
    bool Evaluate() override { return value; }
    bool value = false;
};

class ShopScreenTest : public Testing::OffersFixture
{
protected:
    void TearDown() override
    {
        // The objects go before the base fixture is torn down, in the order they were made. One
        // that is already destroyed is skipped.
        for (const auto& object : made)
            if (Engine::IsAlive(object))
                Engine::DestroyImmediate(object);
        made.clear();
        OffersFixture::TearDown();
    }

    Ptr<GameObject> Made(Ptr<GameObject> object)
    {
        made.push_back(object);
        return object;
    }

    Ptr<RectTransform> MakeRect(const std::string& name, const Ptr<RectTransform>& parent, Vector2 size)
    {
        auto rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        // A child is destroyed with its parent, so only a root is registered.
        if (!parent)
            Made(rect->gameObject());
        return rect;
    }

    // A panel scrolling a 100-high view over 500 of content, with the gems section 100 below the content's top (its
    // scroll target 200 below) and the chests section 350 below, each of them switched off.
    Ptr<ShopPanelController> MakePanel(const Ptr<RectTransform>& parent = nullptr)
    {
        const auto view = MakeRect("Panel", parent, {100, 100});
        // The panel is put together switched off and becomes active at the end, with its scroller
        // and sections already set.
        view->gameObject()->SetActive(false);
        const auto scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(false);
        content = MakeRect("Content", view, {100, 500});
        scroll->SetContent(content);
        // Starting at the bottom (0) makes a jump to the top (1) visible; a view already at the
        // top would pass without any scroll.
        scroll->SetVerticalNormalizedPosition(0.0f);
        autoScroller = view->gameObject()->AddComponent<Vesk::UI::AutoScroller>();
        auto panel = view->gameObject()->AddComponent<ShopPanelController>();
        panel->m_AutoScroller = autoScroller;
        for (const auto& [section, below] :
             std::vector<std::pair<ShopSection, float>>{{ShopSection::Gems, 100.0f}, {ShopSection::Chests, 350.0f}})
        {
            const auto rect = MakeRect("Section", content, {100, 10});
            // 250 is half of the content's height, so the offset counts from the centre: 100 below
            // the top becomes y = 150, and 350 below becomes y = -100.
            rect->SetAnchoredPosition({0.0f, 250.0f - below});
            auto controller = rect->gameObject()->AddComponent<ShopSectionController>();
            controller->m_Section = section;
            rect->gameObject()->SetActive(false);
            sections.push_back(controller);
        }
        const auto target = MakeRect("Target", sections[0]->GetComponent<RectTransform>(), {10, 10});
        // Another 100 under the gems section puts the target 200 below the top, so scrolling to
        // the section's own rect by mistake would give a different position.
        target->SetAnchoredPosition({0.0f, -100.0f});
        sections[0]->m_ScrollTarget = target;
        // The panel takes the first two entries, so a test that builds a second panel has to clear
        // the list first, or the new panel would get the old sections.
        panel->m_Sections = {sections[0], sections[1]};
        view->gameObject()->SetActive(true);
        return panel;
    }

    float Position() const
    {
        return autoScroller->gameObject()->GetComponent<Engine::ScrollRect>()->verticalNormalizedPosition();
    }
    bool AllSectionsOn() const
    {
        return std::all_of(sections.begin(), sections.end(),
                           [](const auto& section) { return section->gameObject()->activeSelf(); });
    }

    std::vector<Ptr<GameObject>> made;
    Ptr<RectTransform> content;
    Ptr<Vesk::UI::AutoScroller> autoScroller;
    std::vector<Ptr<ShopSectionController>> sections;
};

// The view's normalized position that centres a point `below` under the top of the 500 of content.
float Centring(float below, float viewHeight = 100.0f)
{
    // With a view 100 high, 200 below gives 1 - 150 / 400 = 0.625 and 350 below gives 1 - 300 /
    // 400 = 0.25. With a view 220 high, 350 below gives 1 - 240 / 280, about 0.143. Nothing is
    // clamped, so the point must lie at least half a view away from both ends of the content.
    return 1.0f - (below - viewHeight / 2.0f) / (500.0f - viewHeight);
}

TEST_F(ShopScreenTest, AContextWithoutAListedSectionEnablesEverySectionAndJumpsToTheTop)
{
    struct Case
    {
        std::string name;
        Ptr<AShopOpenContext> context;
    };
    // The cases reach the top by different ways: null and the reward type context fail the cast to
    // a section context, the third carries the default Unknown, and Coins matches neither of the
    // two listed sections.
    const std::vector<Case> cases = {
        {"none", nullptr},
        {"reward types", Engine::MakeObject<ShopOpenRewardTypeContext>(Engine::MakeObject<ShopRewardTypeFlag>(), true)},
        {"unknown section", Engine::MakeObject<ShopOpenSectionContext>()},
        {"section not listed", Engine::MakeObject<ShopOpenSectionContext>(ShopSection::Coins)},
    };
    for (const auto& test : cases)
    {
        sections.clear();
        const auto panel = MakePanel();
        panel->SetContext(test.context);
        EXPECT_TRUE(AllSectionsOn()) << test.name;
        // Not scrolling right after the call tells a jump from an animation, so the position can
        // be read without stepping time.
        EXPECT_FALSE(autoScroller->IsScrolling()) << test.name;
        EXPECT_FLOAT_EQ(Position(), 1.0f) << test.name;
    }
}

TEST_F(ShopScreenTest, ASectionContextGlidesToTheSectionsTargetOrToItsOwnRect)
{
    struct Case
    {
        ShopSection section;
        float expected;
    };
    // Gems has a scroll target and ends at 0.625; Chests has none, is centred by its own rect and
    // ends at 0.25.
    for (const auto& [section, expected] :
         std::vector<Case>{{ShopSection::Gems, Centring(200.0f)}, {ShopSection::Chests, Centring(350.0f)}})
    {
        sections.clear();
        const auto panel = MakePanel();
        panel->SetContext(Engine::MakeObject<ShopOpenSectionContext>(section));
        EXPECT_TRUE(AllSectionsOn());
        EXPECT_TRUE(autoScroller->IsScrolling()) << "animated";
        StepSeconds(autoScroller->tweenTime + 0.1);
        EXPECT_NEAR(Position(), expected, 0.001f) << static_cast<int>(section);
    }
}

TEST_F(ShopScreenTest, TheScreenPlacesTheRegisteredPanelAndPassesItTheFirstShopContext)
{
    using Entities::View::Window::Scripts::ViewExtensions;
    const auto host = MakeRect("Host", nullptr, {300, 400});
    const auto home = MakeRect("Home", nullptr, {50, 50});
    const auto panelRoot = MakeRect("Root", host, {120, 80});
    // Anchored over the lower half of the host, the root is 0.5 * 400 + 80 = 280 high. The panel
    // copies these anchors and the size, which makes it 0.5 * 280 + 80 = 220 high inside the root.
    panelRoot->SetAnchorMin({0.0f, 0.0f});
    panelRoot->SetAnchorMax({1.0f, 0.5f});
    panelRoot->SetAnchoredPosition({7.0f, -3.0f});
    const auto screen = Made(GameObject::Create("Screen"))->AddComponent<ShopScreenController>();
    screen->m_ShopPanelAssigner.m_ShopPanelRoot = panelRoot;

    screen->PrepareScreen({});
    EXPECT_EQ(screen->m_ShopPanelAssigner.ShopPanelController(), nullptr) << "no panel registered: nothing placed";

    // The panel is made under Home before the view extensions exist, so this covers both the late
    // registration and the parent it must later return to.
    const auto panel = MakePanel(home);
    const auto extensionsObject = Made(GameObject::Create("Frame"));
    const auto extensions = extensionsObject->AddComponent<ViewExtensions>();
    ASSERT_TRUE(extensions->Load(nullptr).IsCompletedSuccessfully());
    ASSERT_EQ(extensions->ShopPanelController(), panel) << "a panel made first registers once the service does";

    // A scale other than 1 shows that placing the panel resets it.
    panel->transform()->SetLocalScale({2, 2, 2});
    // The number and the reward type flag are not shop contexts and are passed over. Chests stands
    // before Gems, so Gems must have no effect.
    screen->PrepareScreen({Engine::Any(3), Engine::Any(Engine::MakeObject<ShopRewardTypeFlag>()),
                           Engine::Any(Engine::MakeObject<ShopOpenSectionContext>(ShopSection::Chests)),
                           Engine::Any(Engine::MakeObject<ShopOpenSectionContext>(ShopSection::Gems))});
    const auto rect = panel->gameObject()->GetComponent<RectTransform>();
    EXPECT_EQ(rect->parent(), panelRoot);
    EXPECT_EQ(rect->anchorMin(), panelRoot->anchorMin());
    EXPECT_EQ(rect->anchorMax(), panelRoot->anchorMax());
    EXPECT_EQ(rect->sizeDelta(), panelRoot->sizeDelta());
    EXPECT_EQ(rect->localScale(), Engine::Vector3::one());
    EXPECT_EQ(rect->anchoredPosition(), Vector2(7.0f, -3.0f));
    StepSeconds(autoScroller->tweenTime + 0.1);
    // The root is 280 high in its host and the panel, anchored as the root is, 220.
    EXPECT_NEAR(Position(), Centring(350.0f, 220.0f), 0.001f) << "the first context: chests";

    // The panel goes back to the parent it noted in Awake, which is Home because it was built
    // there.
    screen->m_ShopPanelAssigner.Release();
    EXPECT_EQ(rect->parent(), home);
}

// Three free offers in a carousel one cell wide.
class OfferScrollerTest : public ShopScreenTest
{
protected:
    void SetUp() override
    {
        ShopScreenTest::SetUp();
        free = GameObject::Create("Free")->AddComponent<FreeCurrencyOfferHandler>();
        for (const char* id : {"a", "b", "c"})
            offers.push_back(MakeOffer(id, Priced(PricingType::Free), Bundle(1, 0)));
        LoadOffers({free});

        const auto view = MakeRect("View", nullptr, {200, 100});
        const auto scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        scroll->SetContent(MakeRect("Content", view, {0, 100}));
        list = view->gameObject()->AddComponent<Engine::RecyclingVerticalList>();
        list->SetHorizontal(true);

        const auto object = Made(GameObject::Create("Scroller"));
        // The scroller stays inactive until its list, template and both arrows are set.
        object->SetActive(false);
        scroller = object->AddComponent<OfferScrollerController>();
        scroller->m_Scroller = list;
        scroller->m_Template = Engine::Prefab::FromBuilder("Cell", [] {
            auto rect = GameObject::Create("Cell")->AddComponent<RectTransform>();
            // The cell is as wide as the view, 200, so one offer fills it.
            rect->SetSizeDelta({200, 100});
            const auto cell = rect->gameObject();
            auto controller = cell->AddComponent<OfferController>();
            controller->m_Display = cell->AddComponent<OfferDisplay<>>();
            cell->AddComponent<OfferScrollCellView>()->m_Display = controller;
            return cell;
        });
        left = MakeRect("Left", nullptr, {10, 10})->gameObject()->AddComponent<Engine::Button>();
        right = MakeRect("Right", nullptr, {10, 10})->gameObject()->AddComponent<Engine::Button>();
        scroller->m_LeftButton = left;
        scroller->m_RightButton = right;
        object->SetActive(true);
    }

    void TearDown() override
    {
        // The handler was not registered through Made, so it is destroyed here, ahead of the other
        // objects.
        if (Engine::IsAlive(free))
            Engine::DestroyImmediate(free->gameObject());
        ShopScreenTest::TearDown();
    }

    // Clicks past the buttons' interactable state, so that the clamps show.
    void Click(const Ptr<Engine::Button>& button)
    {
        button->onClick().Dispatch();
        // Waiting slightly longer than one arrow scroll lets the index settle before it is checked
        // or the next click comes.
        StepSeconds(OfferScrollerController::ARROW_SCROLL_SECONDS + 0.1);
    }

    std::vector<Ptr<OfferDefinitionProvider>> Providers() const { return {offers.begin(), offers.end()}; }

    // Gives null for a row that is not built, a cell without its view or a cell showing no offer,
    // so a comparison with an expected offer fails instead of crashing.
    Ptr<OfferDefinitionProvider> ShownAt(int index) const
    {
        const auto cell = list->GetBuiltRow(index);
        const auto view = cell ? cell->GetComponent<OfferScrollCellView>() : nullptr;
        const auto controller = view ? view->m_Display.lock() : nullptr;
        return controller ? std::dynamic_pointer_cast<OfferDefinitionProvider>(controller->OfferDefinition()) : nullptr;
    }

    Ptr<FreeCurrencyOfferHandler> free;
    std::vector<Ptr<OfferDefinitionProvider>> offers;
    Ptr<Engine::RecyclingVerticalList> list;
    Ptr<OfferScrollerController> scroller;
    Ptr<Engine::Button> left;
    Ptr<Engine::Button> right;
};

TEST_F(OfferScrollerTest, AtTheLastOfThreeOffersTheRightArrowIsOffAndTheArrowsStepWithinTheList)
{
    scroller->SetOffers(Providers(), 2);
    Step();
    EXPECT_EQ(scroller->CurrentIndex(), 2) << "jumped at the end of the frame";
    EXPECT_EQ(ShownAt(2), offers[2]);
    EXPECT_TRUE(left->interactable());
    EXPECT_FALSE(right->interactable());
    EXPECT_TRUE(left->gameObject()->activeSelf() && right->gameObject()->activeSelf());

    Click(right);
    EXPECT_EQ(scroller->CurrentIndex(), 2) << "stays on the last";
    Click(left);
    EXPECT_EQ(scroller->CurrentIndex(), 1);
    EXPECT_EQ(ShownAt(1), offers[1]);
    EXPECT_TRUE(left->interactable());
    EXPECT_TRUE(right->interactable());
    // From index 1 the first click reaches 0 and the second has nowhere left to go.
    Click(left);
    Click(left);
    EXPECT_EQ(scroller->CurrentIndex(), 0) << "stays on the first";
    EXPECT_FALSE(left->interactable());
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(OfferScrollerTest, WithoutOffersBothArrowsHideAndACellTakenBackIsCleared)
{
    scroller->SetOffers(Providers(), 0);
    Step();
    ASSERT_EQ(ShownAt(0), offers[0]);
    // The cell is held from before the list is emptied, because afterwards there is no row 0 to
    // ask for it.
    const auto firstCell = list->GetBuiltRow(0);
    scroller->SetOffers({}, 0);
    Step();
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_FALSE(left->gameObject()->activeSelf());
    EXPECT_FALSE(right->gameObject()->activeSelf());
    const auto controller = firstCell->GetComponent<OfferScrollCellView>()->m_Display.lock();
    EXPECT_EQ(controller->OfferDefinition(), nullptr) << "a recycled cell shows nothing";
}

TEST_F(ShopScreenTest, AShopTabFollowsItsConditionWhileShownAndAfterEachPurchase)
{
    const auto free = Made(GameObject::Create("Free"))->AddComponent<FreeCurrencyOfferHandler>();
    const auto offer = MakeOffer("pack", Priced(PricingType::Free), Bundle(0, 1));
    const auto object = Made(GameObject::Create("Tab"));
    object->SetActive(false);
    const auto tab = object->AddComponent<ShopTabController>();
    const auto toggle = object->AddComponent<RecordingToggle>();
    // Starting from true means that the false seen after the first show must come from the
    // refresh.
    toggle->SetState(true, true);
    const auto condition = std::make_shared<FixedCondition>();
    tab->m_Condition = condition;
    tab->m_IsAvailableToggle = toggle;

    object->SetActive(true);
    EXPECT_FALSE(toggle->State()) << "no offer service: the condition still read when shown";
    // The service arrives after the tab was shown, so the tab has no listener; the condition turns
    // true, yet the purchase leaves the toggle at false.
    LoadOffers({free});
    condition->value = true;
    Buy(free, offer->GetCurrentOffer());
    EXPECT_FALSE(toggle->State()) << "not listening without the service at the show";

    // Hiding and showing again reads the condition, now true, and this time finds the service to
    // listen to.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(toggle->State());
    condition->value = false;
    Buy(free, offer->GetCurrentOffer());
    EXPECT_FALSE(toggle->State()) << "again after the purchase";
    object->SetActive(false);
    // Condition and toggle now disagree on purpose: a listener left behind by the hide would turn
    // the toggle on.
    condition->value = true;
    Buy(free, offer->GetCurrentOffer());
    EXPECT_FALSE(toggle->State()) << "hidden: no longer listening";

    tab->m_Condition = nullptr;
    object->SetActive(true);
    EXPECT_TRUE(toggle->State()) << "available without a condition";
}

TEST_F(ShopScreenTest, TheTranslatorGivesTheFirstLinkOfACurrencyAndReadsItsLinks)
{
    const auto coinsContext = Engine::MakeObject<ShopOpenSectionContext>(ShopSection::Coins);
    const auto gemsContext = Engine::MakeObject<ShopOpenSectionContext>(ShopSection::Gems);
    const auto translator = Engine::MakeObject<CurrencyShopContextTranslator>();
    // Gems is linked twice with different context objects, so comparing pointers shows which of
    // the two links was used.
    translator->m_CurrencyShopLinks = {
        {gems, gemsContext}, {coins, coinsContext}, {gems, Engine::MakeObject<ShopOpenSectionContext>()}};
    struct Case
    {
        Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition> currency;
        Ptr<AShopOpenContext> expected;
    };
    for (const auto& [currency, expected] :
         std::vector<Case>{{gems, gemsContext}, {coins, coinsContext}, {tickets, nullptr}, {nullptr, nullptr}})
        EXPECT_EQ(translator->GetShopOpenContext(currency), expected) << (currency ? currency->Name() : "none");

    Engine::AssetDatabase assets{"unused"};
    assets.Add(gems, "gems");
    // Each call gets a new load context, so the counts do not carry over from one read to the
    // next. Fatal and other errors are added up, and 0 means that nothing was reported.
    const auto read = [&](const std::string& json) {
        Engine::AssetLoadContext context(assets, Engine::TypeRegistry::Global(), "Links.json", nullptr);
        translator->ReadFields(Engine::ParseJson(json), context);
        return context.ErrorCount() + context.NonFatalErrorCount();
    };
    // The read replaces the three links with one. Section 7 is SkipIts, which none of the earlier
    // links used, so the value must come from the JSON.
    EXPECT_EQ(read(R"({"_CurrencyShopLinks": [{"_CurrencyDefinition": {"$ref": "gems"},
        "_ShopOpenContext": {"$type": "Cogfront.ShopOpenSectionContext", "_SectionToScrollTo": 7}}]})"),
              0);
    ASSERT_EQ(translator->m_CurrencyShopLinks.size(), 1u);
    const auto section = std::dynamic_pointer_cast<ShopOpenSectionContext>(translator->GetShopOpenContext(gems));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->m_SectionToScrollTo, ShopSection::SkipIts);

    EXPECT_GT(read(R"({"_CurrencyShopLinks": {"_CurrencyDefinition": null}})"), 0);
    EXPECT_EQ(translator->GetShopOpenContext(gems), section) << "a list that is not one keeps the links";
    // The sections end at 8, so 12 is out of range and has to be reported.
    EXPECT_GT(read(R"({"_CurrencyShopLinks": [{"_ShopOpenContext": {"$type": "Cogfront.ShopOpenSectionContext",
        "_SectionToScrollTo": 12}}]})"),
              0);
    assets.Clear();
}

// A button that opens the shop by counting its clicks.
class CountingOpenShopButton final : public AOpenShopWindowButton
{
public:
    int clicks = 0;

protected:
    void OnButtonClicked() override { ++clicks; }
};

TEST_F(ShopScreenTest, OpenShopButtonsStayUnwiredWhileTheIapsAreRemoved)
{
    using Vesk::Utils::RuntimeDefines::GlobalRuntimeDefines;
    Engine::AssetDatabase assets{"unused"};
    // The pass without the define comes first, because the defines added in the second pass become
    // the instance that the buttons consult.
    for (const bool removed : {false, true})
    {
        if (removed)
        {
            auto defines = Engine::MakeObject<GlobalRuntimeDefines>();
            // The define stands second, so the check has to search past the first entry.
            defines->m_CurrentDefines = {"NO_ADS", AOpenShopWindowButton::REMOVE_IAPS};
            ASSERT_TRUE(assets.Add(defines, "Defines"));
            ASSERT_EQ(GlobalRuntimeDefines::Instance(), defines);
        }
        // Registered ahead of its button, the opener is also destroyed ahead of it, so the button
        // is still there when the opener removes its listener.
        const auto object = Made(GameObject::Create("Open"));
        const auto button = MakeRect("Button", nullptr, {10, 10})->gameObject()->AddComponent<Engine::Button>();
        const auto opener = object->AddComponent<CountingOpenShopButton>();
        opener->m_Button = button;
        opener->RegisterButtonListener();
        button->Press();
        EXPECT_EQ(opener->clicks, removed ? 0 : 1) << removed;
    }
    assets.Clear();
}

} // namespace
} // namespace Cogfront::ShopScreenTests
