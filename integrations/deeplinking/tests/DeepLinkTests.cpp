/*
 * Tests the path of a link from the platform's receiver through the adapter and the manager to the
 * steps of an action. The fixture sets up a content folder with a database and an actions provider
 * whose list the tests fill in memory. Recording steps write to a shared journal, and the tests
 * compare its order and text. A test that opens links loads the manager first, and work that takes
 * frames moves on as the test calls Step.
 */
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utilities/UriUtils.h"
#include "data/definitions/DefinitionProviderTypes.h"
#include "data/globaldata/GlobalData.h"
#include "data/values/UType.h"
#include "integrations/IntegrationsModule.h"
#include "integrations/deeplinking/AppStatePrepareSetup.h"
#include "integrations/deeplinking/BaseDeepLinkManager.h"
#include "integrations/deeplinking/DeepLinkAction.h"
#include "integrations/deeplinking/DeepLinkViewSubActions.h"
#include "integrations/deeplinking/Preparers.h"
#include "integrations/deeplinking/UniversalDeepLinkAdapter.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/tasks/FrameWaits.h"
#include "view/screens/BaseScreenController.h"
#include "view/windows/animation/AWindowAnimationController.h"
#include "view/tests/ViewTestSupport.h"

namespace Vesk::DeepLinking
{
namespace
{

using GameTests::AGame;

/// A step that records the data it got and takes `Frames` frames.
class RecordingStep final : public ADeepLinkSubAction
{
public:
    // `journal` is kept by reference and must outlive the step. With `frames` at 0 the step
    // finishes inside Execute, so a test can check the journal without stepping. `note` is called
    // at each execution, not here, and so describes the state at that moment.
    RecordingStep(std::vector<std::string>& journal, std::string name, int frames = 0,
                  std::function<std::string()> note = nullptr)
        : _journal(journal), _name(std::move(name)), _frames(frames), _note(std::move(note))
    {
    }
    Engine::Task<> Execute(DeepLinkData data) override
    {
        // The note is added to the name before the run starts, so both entries of one run carry
        // the same text, even if the state changes in between.
        return Run(_journal, _name + (_note ? _note() : std::string()), _frames, std::move(data));
    }

private:
    // Static, with name and data by value: the coroutine owns its copies across the wait and does
    // not touch the step object.
    static Engine::Task<> Run(std::vector<std::string>& journal, std::string name, int frames, DeepLinkData data)
    {
        std::string entry = name + ":";
        for (const auto& [key, value] : data)
            entry += " " + key + "=" + value;
        journal.push_back(entry);
        if (frames > 0)
        {
            Engine::Task<> wait = Engine::Tasks::DelayFrame(frames);
            co_await wait;
        }
        // Written only after the wait, so a following step's entry that comes after this one shows
        // that the steps ran in turn.
        journal.push_back(name + " done");
    }

    std::vector<std::string>& _journal;
    std::string _name;
    int _frames;
    std::function<std::string()> _note;
};

/// Opens and closes over ten frames.
class TenFrameAnimation final : public Vesk::View::Window::Animation::AWindowAnimationController
{
public:
    bool IsAnimating() const override { return false; }
    void SetToOpenedState() override {}
    void SetToClosedState() override {}
    Engine::Task<bool> AnimateOpen() override { return Play(); }
    Engine::Task<bool> AnimateClose() override { return Play(); }
    void FinishAnimation() override {}

private:
    // Static, so the coroutine uses nothing of the controller during its ten frames.
    static Engine::Task<bool> Play()
    {
        Engine::Task<> frames = Engine::Tasks::DelayFrame(10);
        co_await frames;
        co_return true;
    }
};

/// A window of `name` that takes ten frames to open and to close.
Engine::Ptr<Vesk::View::WindowDefinition> AnimatedWindow(const std::string& name)
{
    auto window = Engine::MakeObject<Vesk::View::WindowDefinition>();
    window->SetUniqueID(name);
    // The filler puts the animation controller on the root object of the prefab, which gives the
    // window its slow opening and closing.
    window->SetPrefab(Engine::Prefab::FromFiller(
        name, [](const Engine::Ptr<Engine::GameObject>& root) { root->AddComponent<TenFrameAnimation>(); }));
    return window;
}

class DeepLinkTest : public ViewTests::ViewFixture
{
protected:
    // The order matters: the types are registered before their class reference is written to the
    // file, the file is written before LoadAll reads it, and the override is set on the entry that
    // the loaded file supplies.
    void SetUp() override
    {
        ViewFixture::SetUp();
        Data::GlobalData::ResetForTests();
        auto& types = Engine::TypeRegistry::Global();
        Integrations::RegisterIntegrationsModule(types, reboots);
        content = dataFolder() / "content";
        std::filesystem::create_directories(content);
        database = std::make_unique<Engine::AssetDatabase>(content);
        Engine::Addressables::SetDatabase(database.get());
        // Lists one registered object, typed as the actions provider. The class reference is taken
        // from the registry instead of being spelled out, so it follows the registered type.
        std::ofstream(content / "GlobalData.json")
            << R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [{"_Type": {"_ClassRef": ")" +
                   DataStructures::UType::GetClassRef(typeid(DeepLinkActionsProvider), types) +
                   R"("}, "_BaseTypes": []}]})";
        database->LoadAll();
        // Entry 0 is the one written above. Overriding it with `actions` lets the tests change the
        // authored actions without writing more files.
        Data::GlobalData::Instance()->RegisteredScriptableObjects().at(0)->SetRuntimeOverride(actions);
        adapter = Engine::MakeObject<UniversalDeepLinkAdapter>();
        manager = Engine::GameObject::Create("DeepLinks")->AddComponent<BaseDeepLinkManager>();
        // The null entry checks that the manager copes with an empty slot in its adapter list.
        manager->SetAdapters({adapter, nullptr});
    }
    // Undoes SetUp with the base fixture last. Addressables was given a raw pointer to the
    // database, so it is reset while the database object still exists.
    void TearDown() override
    {
        actions->SetDefinitions({});
        database->Clear();
        Engine::Addressables::ResetForTests();
        Data::GlobalData::ResetForTests();
        Engine::DeepLinkReceiver::ResetForTests();
        ViewFixture::TearDown();
    }
    // Loading must finish within the call, with no frame stepped.
    void LoadManager() { ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully()); }
    /// The address opened through the platform's receiver.
    static void OpenLink(const std::string& address)
    {
        // The receiver gets the raw address and its decoded parameters; the adapter forwards only
        // the parameters.
        Engine::DeepLinkReceiver::Activate({address, Core::Utils::UriUtils::DecodeParameters(address)});
    }
    // Adds an action to the provider's list and returns it. Steps run in the order given, and
    // several calls add up.
    Engine::Ptr<DeepLinkAction> Authored(const std::string& id, std::vector<Engine::Ptr<ADeepLinkSubAction>> steps,
                                         std::vector<Engine::Ptr<AAppStatePreparer>> preparers = {})
    {
        auto action = Engine::MakeObject<DeepLinkAction>();
        action->SetUniqueID(id);
        action->SetSegments(std::move(steps));
        // Without preparers the action gets no setup at all, rather than an empty one.
        if (!preparers.empty())
        {
            auto setup = Engine::MakeObject<AppStatePrepareSetup>();
            setup->SetPreparers(std::move(preparers));
            action->SetPrepareSetup(setup);
        }
        // The list is copied, extended and set back, which keeps the actions added earlier.
        auto definitions = actions->Definitions();
        definitions.push_back(action);
        actions->SetDefinitions(definitions);
        return action;
    }

    Engine::RebootRegistry reboots;
    std::filesystem::path content;
    std::unique_ptr<Engine::AssetDatabase> database;
    Engine::Ptr<DeepLinkActionsProvider> actions = Engine::MakeObject<DeepLinkActionsProvider>();
    Engine::Ptr<UniversalDeepLinkAdapter> adapter;
    Engine::Ptr<BaseDeepLinkManager> manager;
    std::vector<std::string> journal;
};

TEST_F(DeepLinkTest, ALinkRunsTheActionItsActNamesWithAllItsKeys)
{
    // The null between the two steps must be passed over without ending the action.
    Authored("shop", {Engine::MakeObject<RecordingStep>(journal, "first"), nullptr,
                      Engine::MakeObject<RecordingStep>(journal, "second")});
    LoadManager();
    EXPECT_TRUE(AGame::IsServiceRegisteredWith(manager));
    OpenLink("cogfront://open?act=shop");
    OpenLink("cogfront://open?act=shop&tab=gems%26more&note=a%3Db");
    // No Step is needed, as both steps take zero frames. The second link shows that values are
    // decoded after the address is split: "gems%26more" arrives as "gems&more" and "a%3Db" as
    // "a=b", with neither cut at the decoded sign. Its keys come out as act, note, tab, although
    // the address has tab before note.
    EXPECT_EQ(journal, (std::vector<std::string>{"first: act=shop", "first done", "second: act=shop", "second done",
                                                 "first: act=shop note=a=b tab=gems&more", "first done",
                                                 "second: act=shop note=a=b tab=gems&more", "second done"}));
}

TEST_F(DeepLinkTest, LinksThatNameNoActionAreOnlyLogged)
{
    struct Case
    {
        std::string address;
        std::string error;
    };
    // Two different failures: an id that no action has, and a link with no "act" key, from which
    // no id can be read.
    const std::vector<Case> cases{
        {"cogfront://open?act=x", "[DeepLink] No action activated for id 'x'"},
        {"cogfront://open?tab=gems", "[DeepLink] Could not parse action id from received data"}};
    LoadManager();
    for (const Case& c : cases)
    {
        // A new capture for each case, so the comparison sees only the messages of that link.
        Engine::LogCapture capture;
        OpenLink(c.address);
        EXPECT_EQ(capture.Errors(), std::vector<std::string>{c.error}) << c.address;
        EXPECT_TRUE(capture.Warnings().empty()) << c.address;
    }
    Engine::LogCapture capture;
    // Sent straight through the adapter's signal, because the adapter's own handler always wraps a
    // value and so never sends an empty one.
    adapter->DeepLinkReceived.Dispatch(std::nullopt);
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"[DeepLink] Received data is null"});
}

TEST_F(DeepLinkTest, RunTimeActionsYieldToAuthoredOnesAndAOneTimeActionRunsOnce)
{
    Authored("shop", {Engine::MakeObject<RecordingStep>(journal, "authored")});
    LoadManager();
    int runs = 0;
    // Counts at the start and returns a task that ends a frame later, so a run is still pending
    // when the call returns.
    const auto counted = [&runs](DeepLinkData) -> Engine::Task<> {
        ++runs;
        return Engine::Tasks::NextFrame();
    };
    Engine::LogCapture capture;
    // An authored action already holds the id "shop", so the run-time one is refused with a
    // warning.
    EXPECT_FALSE(manager->RegisterDynamicAction("shop", Engine::MakeObject<DynamicDeepLinkAction>(false, counted)));
    EXPECT_EQ(capture.Warnings(),
              std::vector<std::string>{"[DeepLink] Dynamic action with id 'shop' already registered."});
    EXPECT_TRUE(manager->RegisterDynamicAction("gift", Engine::MakeObject<DynamicDeepLinkAction>(true, counted)));
    // Refused too: the first "gift" has not run yet and still holds the id.
    EXPECT_FALSE(manager->RegisterDynamicAction("gift", Engine::MakeObject<DynamicDeepLinkAction>(true, counted)));
    // Both links come before any frame passes. The first starts the action and takes its
    // registration away at once, so the second finds nothing even though the first run is still
    // waiting. That gives one run and one error.
    OpenLink("cogfront://open?act=gift");
    OpenLink("cogfront://open?act=gift");
    Step(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"[DeepLink] No action activated for id 'gift'"});
    // The refused registration has left the authored action in place, and that is what runs.
    OpenLink("cogfront://open?act=shop");
    EXPECT_EQ(journal, (std::vector<std::string>{"authored: act=shop", "authored done"}));
}

TEST_F(DeepLinkTest, AnActionThatRequiresLoadingRunsOnlyForALinkThatCameWhileLoading)
{
    auto preparer = Engine::MakeObject<Preparers::AppLoadedPreparer>();
    preparer->SetRequireLoading(true);
    Authored("daily", {Engine::MakeObject<RecordingStep>(journal, "step")}, {preparer});
    LoadManager();
    // The game is not loaded yet, so the preparer waits on the loaded promise and the journal
    // stays empty, however many frames pass.
    OpenLink("cogfront://open?act=daily");
    Step(2);
    EXPECT_TRUE(journal.empty());
    // Resolves the wait; the action runs inside this call, with no Step before the check.
    AGame::SetIsLoaded(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"step: act=daily", "step done"}));
    journal.clear();
    // The same link after loading: the preparer answers !true, which is false, and the step does
    // not run.
    OpenLink("cogfront://open?act=daily");
    Step(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DeepLinkTest, AWindowStepAfterAScreenStepOpensOnlyOnceTheScreenHasChanged)
{
    Engine::SceneManager::AddToBuildList("Menu", [](Engine::Scene&) {
        Engine::GameObject::Create("Menu")->AddComponent<Vesk::View::BaseScreenController>();
    });
    auto screens = LoadedManager<ViewTests::ScreenManager>("Screens");
    auto windows = LoadedManager<ViewTests::WindowManager>("Windows");
    // Puts the screen change in the same journal as the steps, so their order can be compared.
    screens->OnScreenChangedSignal().AddListener(Engine::Signal<Engine::Ptr<Vesk::View::IScreenDefinition>>::Callback(
        [this](Engine::Ptr<Vesk::View::IScreenDefinition>) { journal.push_back("screen changed"); }));
    auto screenStep = Engine::MakeObject<View::ScreenDeepLinkSubAction>();
    screenStep->SetScreen(Screen("menu", "Menu"));
    auto windowStep = Engine::MakeObject<View::WindowDeepLinkSubAction>();
    auto shop = AnimatedWindow("Shop");
    windowStep->SetWindow(shop);
    // Looked up when the last step executes. It tells an open shop from one still opening, which
    // shows whether the window step waited for the ten-frame animation. The locals are captured by
    // reference and live until the test ends.
    const auto shopState = [&windows, &shop] {
        for (const auto& window : windows->OpenedWindows())
            if (window->WindowDefinition() == shop)
                return window->CurrentState() == Vesk::View::WindowDetail::State::Open ? " (shop open)"
                                                                                       : " (shop opening)";
        return " (no shop)";
    };
    Authored("menu", {screenStep, windowStep, Engine::MakeObject<RecordingStep>(journal, "after", 0, shopState)});
    LoadManager();
    windows->WindowEventSignal().AddListener(
        Engine::Signal<Vesk::View::WindowEventType, Engine::Ptr<Vesk::View::WindowDetail>>::Callback(
            [this](Vesk::View::WindowEventType type, Engine::Ptr<Vesk::View::WindowDetail>) {
                if (type == Vesk::View::WindowEventType::Opening)
                    journal.push_back("window opening");
            }));
    OpenLink("cogfront://open?act=menu");
    // Stops at the four expected entries or after 60 frames, so a chain that stalls ends in a
    // failed comparison instead of an endless loop.
    for (int frame = 0; frame < 60 && journal.size() < 4; ++frame)
        Step();
    // The window begins to open only after the screen has changed, and the last step finds the
    // shop open, not opening: each step waited for the one before it.
    EXPECT_EQ(journal, (std::vector<std::string>{"screen changed", "window opening", "after (shop open): act=menu",
                                                 "after (shop open) done"}));
}

TEST_F(DeepLinkTest, ARefusedScreenChangeEndsTheActionWithAnError)
{
    auto screens = LoadedManager<ViewTests::ScreenManager>("Screens");
    auto screenStep = Engine::MakeObject<View::ScreenDeepLinkSubAction>();
    screenStep->SetScreen(Screen("nowhere", ""));
    auto action = Authored("lost", {screenStep, Engine::MakeObject<RecordingStep>(journal, "after")});
    LoadManager();
    // Executed directly instead of through a link, so that the test holds the task and can see it
    // fault.
    Engine::Task<> run = action->Execute({{"act", "lost"}});
    Step(5);
    ASSERT_TRUE(run.IsFaulted());
    static_cast<void>(run.GetException());
    // The step after the refused screen change did not run, and no change is left in progress.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(screens->IsChangingScreen());
}

TEST_F(DeepLinkTest, ClosingEveryWindowWaitsForEachIncludingOneStillOpening)
{
    auto windows = LoadedManager<ViewTests::WindowManager>("Windows");
    auto preparer = Engine::MakeObject<Preparers::CloseAllWindowsPreparer>();
    preparer->SetWaitForCloseAnimation(true);
    // With a manager but no open windows the wait counts zero, so the task is complete on return.
    Engine::Task<bool> none = preparer->TryPrepareState();
    ASSERT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_TRUE(none.Result());

    auto open = windows->OpenWindowOnRoot(Window("Open"));
    Step(30);
    // Its opening takes ten frames, so it is still opening when the preparer runs, while the first
    // window has had 30 frames.
    auto opening = windows->OpenWindowOnRoot(AnimatedWindow("Opening"));
    ASSERT_EQ(opening->CurrentState(), Vesk::View::WindowDetail::State::Opening);
    // CloseAllWindows leaves the opening window alone, so the preparer closes it separately. The
    // wait then covers every window of its list that is not closed yet, this one included.
    Engine::Task<bool> closing = preparer->TryPrepareState();
    for (int frame = 0; frame < 60 && !closing.IsCompleted(); ++frame)
        Step();
    ASSERT_TRUE(closing.IsCompletedSuccessfully());
    EXPECT_TRUE(closing.Result());
    EXPECT_EQ(opening->CurrentState(), Vesk::View::WindowDetail::State::Closed);
    EXPECT_TRUE(windows->OpenedWindows().empty());
}

} // namespace
} // namespace Vesk::DeepLinking
