#pragma once

// The game's own start-up and run: its loader reporting like the demo's, the level's services as a load item, and
// what the automatic player does once the game has started.

#include <memory>
#include <optional>
#include <string>

#include "app/DemoStartup.h"
#include "meta/loader/LoaderController.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class TypeRegistry;
}

namespace Cogfront
{

/// How the start-up's sign-in went, as the session service told it.
struct SignInRecord
{
    /// A session was stored when the load began.
    bool HadSession = false;
    /// An attempt was refused before the first sign-in.
    bool Refused = false;
    /// Who signed in first; none before.
    std::optional<std::string> Player;
};

/// The game's loader with the executable's load report (each item's start and end, the load time, the finalizer's
/// answer) and, once loaded, a line for the backend's sign-in and one for its downloads.
class GameStartupController final : public Entities::Global::Scripts::LoaderController
{
public:
    /// Where the start-up's load time and finalizer answer go.
    void SetReport(std::shared_ptr<StartupReport> report) { _report = std::move(report); }

protected:
    Engine::Task<> OnLoadStarting() override;
    void OnLoadCompleted() override;
    Engine::Ptr<Vesk::Loader::ILoadFinalizer> ResolveLoadFinalizer() override;

private:
    std::shared_ptr<StartupReport> _report;
    FrameMark _loadStarted;
    std::shared_ptr<SignInRecord> _signIn;
    // The service the record listens to, until the load completes.
    std::weak_ptr<Engine::GameServices::IAuthenticationService> _watched;
    Engine::Signal<>::Callback _onSignedIn;
    Engine::Signal<Engine::GameServices::RequestFailedException>::Callback _onSignInFailed;
};

/// What the game's run tells the executable.
struct GameRunReport
{
    /// The game's run began (the setup brought up the level).
    bool Played = false;
    /// The main menu showed after the mission's after-level window.
    bool MenuShown = false;
    /// The run was over within the frames it had (with or without the menu).
    bool Ended = false;
};

/// After the game's start-up: the automatic player plays the mission the start-up left running, or else the next
/// one (as the main menu's play button starts it), to the end of its after-level window; then the main menu shows.
/// One line per step, then a summary (world, mission, result, balances, completed tutorials).
Engine::Task<> PlayGameRun(std::shared_ptr<GameRunReport> report);

/// Registers the level's services load item target ("Cogfront.LevelServicesLoadable") and the game's loader.
void RegisterGameRunTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
