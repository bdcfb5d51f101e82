#include "gameplay/autoplay/HeadlessGame.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "core/globalmanager/AGame.h"
#include "core/loader/ILoadable.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "gameplay/autoplay/HeadlessLevelScene.h"
#include "gameplay/claiming/GlobalRewardClaimer.h"
#include "gameplay/level/LevelManager.h"
#include "meta/api/LevelPositionTranslator.h"
#include "meta/api/LoadingOverlay.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/FrameWaits.h"
#include "progression/sequences/GlobalSequencer.h"
#include "rewards/core/IRewardClaimer.h"
#include "rewards/currency/GlobalWalletRewardClaimer.h"
#include "view/screens/ScreenDefinition.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowManager.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

namespace
{
// The class is named by a string and created through the type registry, so this code does not
// depend on its header.
constexpr std::string_view kBattlePassRewardClaimer = "Vesk.Seasonality.BattlePassRewardClaimer";

const std::string& HeadlessGameHeader()
{
    static const std::string header = Vesk::Core::LogHeader::Make("HeadlessGame");
    return header;
}

Engine::Ptr<Vesk::View::ScreenDefinition> HeadlessScreen(const std::string& id, const std::string& scene)
{
    auto screen = Engine::MakeObject<Vesk::View::ScreenDefinition>();
    screen->SetUniqueID(id);
    screen->SetScenePath(scene);
    return screen;
}

// Awaits the load of `loadable`; false, logged with `name`, when it failed.
Engine::Task<bool> LoadHeadlessService(Vesk::Loader::ILoadable& loadable, std::string name)
{
    // The reference is used before the first suspension only, while the name, needed for the log
    // after it, is held by value.
    Engine::Task<> load = loadable.Load(nullptr);
    // A load that is already complete skips the wait. Otherwise the predicate owns a copy of the
    // task and is polled until the task ends, whether by success, fault or cancellation.
    if (!load.IsCompleted())
    {
        std::function<bool()> done = [load] { return load.IsCompleted(); };
        co_await Engine::Tasks::WaitUntil(done);
    }
    if (load.IsCompletedSuccessfully())
        co_return true;
    // A fault is logged with its exception, a cancelled load as, for example, "The sequencer did
    // not load: cancelled".
    VDEBUG_LOG_ERROR(HeadlessGameHeader() + "The " + name + " did not load: " +
                     (load.IsFaulted() ? Engine::DescribeException(load.GetException()) : std::string("cancelled")));
    co_return false;
}

// Each service gets a child object of its own below the parent. Nothing is registered here, unlike
// the doubles, which are registered by hand.
template <class T> Engine::Ptr<T> AddHeadlessService(const Engine::Ptr<Engine::Transform>& parent, const char* name)
{
    return Engine::GameObject::Create(name, parent)->AddComponent<T>();
}
} // namespace

Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> HeadlessGameDoubles::LevelTopPanelToggle() const
{
    return Toggle;
}

// The parameters are taken by value because the coroutine outlives the caller's expression. The
// services object must not be null; it is filled step by step, so after a false result it still
// shows what was made so far.
Engine::Task<bool> InstallHeadlessGame(Engine::Ptr<Engine::Transform> parent, HeadlessGameOptions options,
                                       std::shared_ptr<HeadlessGameServices> services)
{
    // One object stands in for three interfaces. It is made in any case, and each interface is
    // registered separately, so a real provider of one can live beside the double for the others.
    services->Doubles = Engine::MakeObject<HeadlessGameDoubles>();
    services->Doubles->Toggle = AddHeadlessService<StateOnlyToggle>(parent, "TopPanel");
    if (!AGame::IsServiceRegistered<IQuarnUserIDProvider>())
        AGame::RegisterService<IQuarnUserIDProvider>(services->Doubles);
    if (!AGame::IsServiceRegistered<Vesk::Analytics::EngagementTracking::IEngagementTimeTracker>())
        AGame::RegisterService<Vesk::Analytics::EngagementTracking::IEngagementTimeTracker>(services->Doubles);
    if (!AGame::IsServiceRegistered<IViewExtensions>())
        AGame::RegisterService<IViewExtensions>(services->Doubles);
    if (!AGame::IsServiceRegistered<LoadingOverlay>())
        AddHeadlessService<LoadingOverlay>(parent, "Overlay");
    if (!AGame::IsServiceRegistered<LevelPositionTranslator>())
        AddHeadlessService<LevelPositionTranslator>(parent, "Positions");

    if (!AGame::IsServiceRegistered<Vesk::SequenceActions::IGlobalSequencer>())
        if (!co_await LoadHeadlessService(
                *AddHeadlessService<Vesk::SequenceActions::GlobalSequencer>(parent, "Sequencer"), "sequencer"))
            co_return false;
    if (!AGame::IsServiceRegistered<Vesk::View::WindowManager>())
    {
        // The pointer is stored before the load, so the caller can reach the manager even if
        // loading fails.
        services->Windows = AddHeadlessService<Vesk::View::WindowManager>(parent, "Windows");
        if (!co_await LoadHeadlessService(*services->Windows, "window manager"))
            co_return false;
    }
    if (!AGame::IsServiceRegistered<Vesk::View::ScreenManager>())
    {
        services->Screens = AddHeadlessService<Vesk::View::ScreenManager>(parent, "Screens");
        if (!co_await LoadHeadlessService(*services->Screens, "screen manager"))
            co_return false;
    }
    if (!AGame::IsServiceRegistered<Vesk::Rewards::Interface::IGlobalRewardClaimer>())
    {
        services->Claimer = AddHeadlessService<GlobalRewardClaimer>(parent, "Claimer");
        auto wallet = Engine::MakeObject<Vesk::Rewards::CurrencyRewards::GlobalWalletRewardClaimer>();
        // The silent flag and the list of claimers are set before the claimer loads. The
        // assignment below replaces the whole list, so the wallet comes first and an optional
        // claimer after it.
        wallet->ClaimSilently = true;
        *services->Claimer->m_Claimers = {wallet};
        // The live operations lie above the game: their track-unlock claimer joins by name when it is registered.
        Engine::Ptr<Vesk::Rewards::Interface::IRewardClaimer> battlePass;
        // A failed creation is no error here: the message is dropped and the wallet claimer works
        // alone.
        if (std::string error; Engine::TypeRegistry::Global().TryCreate(kBattlePassRewardClaimer, battlePass, error))
            services->Claimer->m_Claimers->push_back(battlePass);
        if (!co_await LoadHeadlessService(*services->Claimer, "reward claimer"))
            co_return false;
    }

    // Both scenes join the build list even when the options bring their own screens, whose scene
    // paths may differ.
    Engine::SceneManager::AddToBuildList(kHeadlessMenuScene, [](Engine::Scene&) {});
    Engine::SceneManager::AddToBuildList(kHeadlessLevelScene, BuildHeadlessLevelScene);
    services->MenuScreen =
        options.MenuScreen != nullptr ? options.MenuScreen : HeadlessScreen("menu", kHeadlessMenuScene);
    services->LevelScreen =
        options.LevelScreen != nullptr ? options.LevelScreen : HeadlessScreen("level", kHeadlessLevelScene);
    // The level manager is made without a look at the registry. Its screens and the counter are
    // set before the load starts.
    services->Levels = AddHeadlessService<LevelManager>(parent, "Levels");
    services->Levels->SetLevelScreen(services->LevelScreen);
    services->Levels->SetMenuScreen(services->MenuScreen);
    // The options are this coroutine's own copy, so the variable can be moved out; the screens
    // were read from them before.
    services->Levels->SetMissionsPlayedVariable(std::move(options.MissionsPlayed));
    co_return co_await LoadHeadlessService(static_cast<Vesk::Loader::ILoadable&>(*services->Levels), "level manager");
}

} // namespace Cogfront
