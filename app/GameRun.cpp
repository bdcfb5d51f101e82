/*
 * Brings up the level's services as a load item, watches the sign-in while the game loads, then
 * plays missions without a player and logs the state they leave. GameStartupController hooks its
 * listeners before the load begins, and removes them and logs the sign-in once it completes.
 * PlayGameRun comes after that, since it takes the level manager and the other services from
 * AGame. The helpers that describe the state answer with a text such as "none" when a service is
 * absent, so the run can be logged under setups that leave services out. The report is marked only
 * when the last mission ended and the main menu is back.
 */
#include "app/GameRun.h"

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "adverts/core/IAds.h"
#include "backend/authentication/AuthenticationManager.h"
#include "backend/cloudsave/ICloudSaveData.h"
#include "backend/remotedata/RemoteDataManager.h"
#include "core/globalmanager/AGame.h"
#include "core/loader/ILoadable.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/model/ICurrencyManager.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "gameplay/autoplay/HeadlessGame.h"
#include "gameplay/autoplay/HeadlessMissions.h"
#include "gameplay/autoplay/HeadlessUnits.h"
#include "gameplay/level/LevelManager.h"
#include "meta/autoplay/TutorialStepDriver.h"
#include "meta/monetization/MonetizationManager.h"
#include "meta/offers/LocalOfferManager.h"
#include "meta/offers/PurchasedOfferCounterVariable.h"
#include "gameplay/root/Game.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldInstance.h"
#include "gameplay/worlds/WorldManager.h"
#include "liveops/tutorials/ATutorialController.h"
#include "liveops/tutorials/TutorialFlag.h"
#include "meta/tutorials/TutorialsManager.h"
#include "purchasing/iap/IPurchasingManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/purchasing/Product.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/GameObject.h"
#include "view/screens/IScreenDefinition.h"
#include "view/screens/ScreenDefinition.h"
#include "view/screens/ScreenManager.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

namespace
{

// Built on first use and kept until the process ends, so the callbacks below can hold a reference
// to it without owning a copy.
const std::string& GameRunHeader()
{
    static const std::string header = Vesk::Core::LogHeader::Make("Cogfront");
    return header;
}

/// The level's services a headless game makes in code (screens, windows, the reward claimer, the level manager),
/// as the target of a load item, so that the setup's finalizer can start a mission.
class LevelServicesLoadable final : public Engine::Object,
                                    public Vesk::Loader::ILoadable,
                                    public Engine::IAssetFieldReader
{
public:
    Engine::Task<> Load(Vesk::Loader::LoadProgressCallback progress) override
    {
        // Hands the coroutine a shared pointer to this object, so the loadable and its options
        // live until the load is over even if nobody else keeps them.
        return LoadServices(SharedAs<LevelServicesLoadable>(), std::move(progress));
    }

    /// Reads "_MenuScreen", "_LevelScreen" and "_MissionsPlayedVariable" (references).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        context.ReadReference(fields, "_MenuScreen", _options.MenuScreen);
        context.ReadReference(fields, "_LevelScreen", _options.LevelScreen);
        context.ReadReference(fields, "_MissionsPlayedVariable", _options.MissionsPlayed);
    }

private:
    static Engine::Task<> LoadServices(Engine::Ptr<LevelServicesLoadable> self,
                                       Vesk::Loader::LoadProgressCallback progress)
    {
        GiveMeleeUnitsHeadlessTemplates(Engine::AssetDatabase::Main());
        // In the start-up's scene, so that a soft reboot takes them down with the other services.
        const auto root = Engine::GameObject::Create("Level services");
        // Stored before the wait, so the services belong to this loadable and not to the
        // coroutine, whose frame goes once the load ends. Loading again puts a new set in place of
        // the old one.
        self->_services = std::make_shared<HeadlessGameServices>();
        // The options are a member of `self`, which the coroutine holds, so they stay valid while
        // the installation is awaited.
        Engine::Task<bool> installed = InstallHeadlessGame(root->transform(), self->_options, self->_services);
        // A plain false would pass for a finished load. The exception makes the item fail instead,
        // before a mission is started without its services.
        if (!co_await installed)
            throw Engine::InvalidOperationException("[LevelServices] The level's services did not start");
        if (progress)
            progress(1.0f);
    }

    HeadlessGameOptions _options;
    std::shared_ptr<HeadlessGameServices> _services;
};

// Lists the whole-number currencies only, in the manager's order, for example "85 gold, 10 gems".
// One without a pocket is told as 0; no manager or no such currency gives "none".
std::string DescribeBalances()
{
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> currencies;
    if (!AGame::TryGetService(currencies))
        return "none";
    std::string text;
    for (const auto& definition : currencies->CurrencyDefinitions())
    {
        const auto whole = std::dynamic_pointer_cast<Vesk::CurrencySystem::CurrencyDefinitionInt>(definition);
        if (whole == nullptr)
            continue;
        const auto pocket = currencies->GetCurrencyPocket<int32_t>(whole);
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", pocket != nullptr ? pocket->Value() : 0,
                            whole->UniqueID());
    }
    return text.empty() ? "none" : text;
}

// The saved flags are reached through the concrete manager, so a service of another class reads as
// "none", the same as an empty list.
std::string DescribeCompletedTutorials()
{
    const auto tutorials = std::dynamic_pointer_cast<Entities::Tutorial::Scripts::TutorialsManager>(
        AGame::Service<Vesk::Tutorials::ITutorialsManager>());
    if (tutorials == nullptr)
        return "none";
    // The saved identifiers themselves: flags need not be listed anywhere to be told.
    const auto flags = tutorials->FlagsSO();
    if (flags == nullptr || !flags->GetList())
        return "none";
    std::string text;
    for (const std::string& identifier : *flags->GetList())
        text += (text.empty() ? "" : ", ") + identifier;
    return text.empty() ? "none" : text;
}

// The store's products with their prices once purchasing runs.
std::string DescribePurchasing()
{
    Engine::Ptr<Vesk::Purchasing::IPurchasingManager> purchasing;
    if (!AGame::TryGetService(purchasing))
        return "Purchasing is not registered";
    // Products are asked for only after this check, so a store that is still starting is not
    // mistaken for one without products.
    if (!purchasing->Initialized())
        return "Purchasing has not started";
    std::string products;
    // No list at all is treated as an empty list, and both end as "no products".
    for (const std::string& id : purchasing->GetProductIDs().value_or(std::vector<std::string>{}))
    {
        // An ID the store has no product for is passed over, so the text holds only products that
        // have a price to show.
        const Engine::Ptr<Engine::Purchasing::Product> product = purchasing->GetProduct(id);
        if (product != nullptr)
            products +=
                fmt::format("{}{} {}", products.empty() ? "" : ", ", id, product->metadata().localizedPriceString);
    }
    return "Purchasing runs: " + (products.empty() ? std::string("no products") : products);
}

// The advert service and the bottom banner, which the loader asks for once the load completes.
std::string DescribeAdverts()
{
    Engine::Ptr<Vesk::Adverts::IAds> ads;
    if (!AGame::TryGetService(ads))
        return "Adverts are not registered";
    // Looked up before the banner is considered: without this service the answer is the same
    // whether a banner shows or not.
    Engine::Ptr<Entities::Monetization::MonetizationManager> monetization;
    if (!AGame::TryGetService(monetization))
        return "Adverts run without the monetization policy";
    // A visible banner settles the matter. Only when none shows is the policy asked, to tell a
    // banner that is allowed but absent from one that is not allowed.
    if (ads->IsBannerSetToVisible())
        return "Adverts run: the bottom banner shows";
    return monetization->CanShowBanner() ? "Adverts run: the bottom banner was asked for, none is loaded"
                                         : "Adverts run: no banner is allowed";
}

// The offers' saved purchase records: each bought offer with its count.
std::string DescribeOfferRecords()
{
    const Engine::Ptr<LocalOfferManager> offers = GetLocalOfferManager();
    if (offers == nullptr)
        return "Offer records: no offer service";
    // The counter variable may be unset and its value may be null; both end as "none" below, as
    // does a value without a list.
    const auto saved =
        offers->m_PurchasedOfferCounter != nullptr ? offers->m_PurchasedOfferCounter->GetValue() : nullptr;
    if (saved == nullptr || !saved->GetList())
        return "Offer records: none";
    // Records are written as they were saved, one entry each: a count of 2 for an offer 'starter'
    // reads "starter x2".
    std::string text;
    for (const PurchasedOfferCounter& record : *saved->GetList())
        text += fmt::format("{}{} x{}", text.empty() ? "" : ", ", record.OfferID, record.PurchaseCount);
    return "Offer records: " + (text.empty() ? std::string("none") : text);
}

// The step list of the tutorial running now, or none.
std::optional<std::string> RunningTutorial()
{
    const auto tutorials = std::dynamic_pointer_cast<Vesk::Tutorials::ATutorialsManager>(
        AGame::Service<Vesk::Tutorials::ITutorialsManager>());
    // An active tutorial may still have no instance, and the step list is read from the instance,
    // so both are asked.
    if (tutorials == nullptr || !tutorials->IsTutorialActive() || tutorials->TutorialInstance() == nullptr)
        return std::nullopt;
    const auto& list = tutorials->TutorialInstance()->TutorialStepList();
    // A tutorial without a step list still gives a value, "unnamed". Callers take an empty result
    // to mean that no tutorial runs, so it must not be empty here.
    return list != nullptr ? list->AnalyticsID() : std::string("unnamed");
}

// The sign-in of the start-up, when the setup brought up the backend's authentication.
void LogSignIn(const SignInRecord& record)
{
    // Without the authentication service nobody was expected to sign in, so a missing player is no
    // error and nothing is logged.
    if (!AGame::IsServiceRegistered<Vesk::GameServices::Authentication::AuthenticationManager>())
        return;
    // No player is an error. A stored session that was not refused was resumed; in all other cases
    // the session is new, and a refusal is mentioned only if there was a stored session to refuse.
    if (!record.Player)
        VDEBUG_LOG_ERROR(GameRunHeader() + "Nobody signed in while the game loaded");
    else if (record.HadSession && !record.Refused)
        VDEBUG_LOG(GameRunHeader() + fmt::format("Signed in: session of player '{}' resumed", *record.Player));
    else
        VDEBUG_LOG(GameRunHeader() + fmt::format("Signed in: new session of player '{}'{}", *record.Player,
                                                 record.HadSession ? ", the stored one was refused" : ""));
}

// What the backend's services downloaded while the game loaded, when the setup brought them up.
void LogDownloads()
{
    // Either service may be absent, and with neither there is no line at all.
    const auto remoteData = AGame::Service<Vesk::RemoteData::RemoteDataManager>();
    const bool cloudSave = AGame::IsServiceRegistered<Vesk::GameServices::CloudSave::ICloudSaveData>();
    if (!Engine::IsAlive(remoteData) && !cloudSave)
        return;
    std::string text = "Downloaded";
    if (Engine::IsAlive(remoteData))
    {
        int fetched = 0;
        // Only sources whose fetch succeeded are counted, against the number of all providers: two
        // good ones among three read "2 of 3 sources".
        for (const auto& provider : remoteData->Providers())
            if (Engine::IsAlive(provider) && provider->FetchState() == Vesk::RemoteData::FetchState::Successful)
                ++fetched;
        text += fmt::format(" remote data from {} of {} sources ({} values)", fetched, remoteData->Providers().size(),
                            remoteData->GetAllCachedValues().size());
    }
    // The wording depends on what stands before it: "Downloaded remote data from ... and the cloud
    // save", or just "Downloaded the cloud save".
    if (cloudSave)
        text += Engine::IsAlive(remoteData) ? " and the cloud save" : " the cloud save";
    VDEBUG_LOG(GameRunHeader() + text);
}

// A change of screens in progress counts as not showing, even if the current ID is already the
// menu's. Without a screen manager or a menu definition the answer is false.
bool MenuShows(const LevelManager& levels)
{
    const auto screens = AGame::Service<Vesk::View::ScreenManager>();
    const auto menu = std::dynamic_pointer_cast<Vesk::View::ScreenDefinition>(levels.MenuScreen());
    return Engine::IsAlive(screens) && menu != nullptr && !screens->IsChangingScreen() &&
           screens->CurrentScreenID() == menu->UniqueID();
}

} // namespace

Engine::Task<> GameStartupController::OnLoadStarting()
{
    // Comes first, so that the items' listeners and the starting frame are in place before the
    // base class goes on.
    _loadStarted = BeginLoadReport(*Setup());
    // Watched from before the first attempt: only the service tells a resumed session from a new one.
    const std::shared_ptr<Engine::GameServices::IAuthenticationService> service =
        Engine::GameServices::AuthenticationService::CurrentShared();
    _signIn = std::make_shared<SignInRecord>();
    // Read before the load goes on to sign in. Afterwards a stored token would no longer tell
    // whether the session was there from the start.
    _signIn->HadSession = service->SessionTokenExists();
    _watched = service;
    // The callbacks are handed to the service's own signals, so they hold the record and the
    // service weakly. A strong pointer to the service would let it keep itself alive.
    const std::weak_ptr<SignInRecord> record = _signIn;
    const std::weak_ptr<Engine::GameServices::IAuthenticationService> watched = service;
    // Only the first sign-in is recorded; later ones find Player set and change nothing. The
    // callback is kept in a member because OnLoadCompleted needs the same one to remove it.
    _onSignedIn = Engine::Signal<>::Callback([record, watched] {
        const auto signIn = record.lock();
        const auto session = watched.lock();
        if (signIn && session && !signIn->Player)
            signIn->Player = session->PlayerId();
    });
    // A failure counts as a refusal only while nobody is signed in. One that arrives after a
    // successful sign-in says nothing about the stored session and is ignored.
    _onSignInFailed = Engine::Signal<Engine::GameServices::RequestFailedException>::Callback(
        [record](Engine::GameServices::RequestFailedException) {
            if (const auto signIn = record.lock(); signIn && !signIn->Player)
                signIn->Refused = true;
        });
    service->SignedIn().AddListener(_onSignedIn);
    service->SignInFailed().AddListener(_onSignInFailed);
    return LoaderController::OnLoadStarting();
}

void GameStartupController::OnLoadCompleted()
{
    EndLoadReport(*Setup(), LoadTime(), _loadStarted, _report.get());
    // The service is held weakly and may be gone by now; then its signals went with it and there
    // is nothing to remove.
    if (const auto service = _watched.lock())
    {
        service->SignedIn().RemoveListener(_onSignedIn);
        service->SignInFailed().RemoveListener(_onSignInFailed);
    }
    // The listeners are off, so the record no longer changes while it is told. It is null if
    // OnLoadStarting did not run.
    if (_signIn)
        LogSignIn(*_signIn);
    LogDownloads();
    LoaderController::OnLoadCompleted();
}

Engine::Ptr<Vesk::Loader::ILoadFinalizer> GameStartupController::ResolveLoadFinalizer()
{
    // Records the answer in the start-up report in the way StartupController does, around the
    // finalizer this other base class chooses.
    return ReportingFinalizerOf(LoaderController::ResolveLoadFinalizer(), _report);
}

// The report's MenuShown is set only near the end. Each early return leaves it untouched, so the
// caller can tell a run that got back to the menu from one that stopped on the way.
Engine::Task<> PlayGameRun(std::shared_ptr<GameRunReport> report)
{
    const std::string& header = GameRunHeader();
    const Engine::Ptr<LevelManager> levels = AGame::Service<LevelManager>();
    if (!Engine::IsAlive(levels))
    {
        VDEBUG_LOG_ERROR(header + "No level manager after start-up: no mission is played");
        co_return;
    }
    if (const Engine::Ptr<Game> game = Game::Instance())
        VDEBUG_LOG(header + fmt::format("Application opens: {}{}", game->AppOpenCount(),
                                        game->AppOpenCount() == 1 ? " (the first)" : ""));
    VDEBUG_LOG(header + DescribePurchasing());
    VDEBUG_LOG(header + DescribeAdverts());
    // The name is taken before the missions are played, because a tutorial that has ended is no
    // longer found by RunningTutorial.
    const std::optional<std::string> tutorial = RunningTutorial();
    if (tutorial)
        VDEBUG_LOG(header + fmt::format("Tutorial '{}' runs over the first mission", *tutorial));
    // The tutorial's end, told as it happens.
    const Engine::Ptr<Vesk::Tutorials::ITutorialsManager> tutorials =
        AGame::Service<Vesk::Tutorials::ITutorialsManager>();
    // Kept as a local so that the very same callback can be removed after the missions. The name
    // is copied into it; the header is referred to, as it outlives the run.
    const Engine::Signal<>::Callback tutorialEnded([&header, name = tutorial.value_or("")] {
        VDEBUG_LOG(header + fmt::format("Tutorial '{}' ended; tutorials done: {}", name, DescribeCompletedTutorials()));
    });
    // Connected only if a tutorial runs now; one that begins during the missions does not have its
    // end logged.
    if (tutorial && tutorials != nullptr)
        tutorials->TutorialDeactivated().AddListener(tutorialEnded);
    // A mission may be running already, started by the setup's finalizer; then no line is needed
    // and the options below let it be played on.
    if (levels->CurrentLevelInstance() == nullptr)
        VDEBUG_LOG(header + (MenuShows(*levels) ? "Main menu shows: the next mission starts from its play button"
                                                : "No mission runs: the next mission starts"));
    HeadlessMissionOptions options;
    options.ContinueRunningMission = true;
    // The tutorial's steps that wait for the player are played first, as a player would.
    options.OnPlayerMade = TutorialStepDriver::AttachTo;
    // Each mission is logged by the callback as it is played, so the log shows progress before the
    // whole list is returned.
    Engine::Task<std::vector<PlayedMission>> play = PlayHeadlessMissions(
        options, [&header](const PlayedMission& mission) { VDEBUG_LOG(header + DescribePlayedMission(mission)); });
    const std::vector<PlayedMission> played = co_await play;
    // Asked again because the missions took many frames and the manager may have been destroyed in
    // the meantime.
    if (Engine::IsAlive(tutorials))
        tutorials->TutorialDeactivated().RemoveListener(tutorialEnded);
    // A fresh look at the tutorial: it also finds one that was not yet running when the missions
    // began.
    if (const std::optional<std::string> stillRunning = RunningTutorial())
        VDEBUG_LOG_WARNING(header + fmt::format("Tutorial '{}' is still running after the mission", *stillRunning));
    // The last mission stands for the run. If none was played or the last did not end, the menu is
    // not expected, so its absence is not logged as an error.
    if (played.empty() || !played.back().Ended)
        co_return;
    if (!MenuShows(*levels))
    {
        VDEBUG_LOG_ERROR(header + "The mission closed, but the main menu does not show");
        co_return;
    }
    report->MenuShown = true;
    VDEBUG_LOG(header + "Main menu shows after the after-level window");
    // World, mission and result are those of the last mission, while balances and tutorials are
    // read now and so include what all the missions changed.
    const PlayedMission& mission = played.back();
    VDEBUG_LOG(header + fmt::format("Summary: world {}, mission {}, result {}, balances {}; tutorials done: {}",
                                    mission.World, mission.MissionIndex, DescribeRunResult(mission.Result),
                                    DescribeBalances(), DescribeCompletedTutorials()));
    VDEBUG_LOG(header + DescribeOfferRecords());
}

void RegisterGameRunTypes(Engine::TypeRegistry& types)
{
    // Both types are registered in one call, so finding the first means there is nothing left to
    // do.
    if (types.Find<LevelServicesLoadable>() != nullptr)
        return;
    // The game's types join the gameplay module ("Cogfront").
    if (const Engine::ModuleInfo* game = types.FindModule("Cogfront"))
        types.UseModule(game->Name);
    types.Register<LevelServicesLoadable>("Cogfront.LevelServicesLoadable")
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<GameStartupController>("Cogfront.GameStartupController")
        .Base<Entities::Global::Scripts::LoaderController>()
        .Factory();
}

} // namespace Cogfront
