/*
 * Answers questions about application opens, played versions and vibration by forwarding to
 * variable assets that ReadFields wires up. Nothing is cached here: each call goes to the
 * variable, and each accessor first checks that its variable is set, logging an error and falling
 * back to a default if not. The first-open checks build on those accessors, so they inherit the
 * same fallbacks.
 */
#include "gameplay/root/Game.h"

#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "core/version/GameVersion.h"
#include "data/variables/AVariable.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "gameplay/root/PersistentVersionListVariable.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

using Vesk::Core::Versions::Version;

Engine::Ptr<Game> Game::Instance() { return std::dynamic_pointer_cast<Game>(AGame::Instance()); }

void Game::ReportMissing(const char* field) const
{
    // `field` is the asset's field name, so an unset counter logs "[Game] No _AppOpenCountVariable
    // set - its default is used".
    VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<Game>() + "No " + field + " set - its default is used", this);
}

bool Game::VibrationsEnabled() const
{
    if (!m_ToggleVibrationsVariable)
    {
        ReportMissing("_ToggleVibrationsVariable");
        return false;
    }
    return m_ToggleVibrationsVariable->GetValue();
}

void Game::SetVibrationsEnabled(bool enabled)
{
    if (!m_ToggleVibrationsVariable)
    {
        ReportMissing("_ToggleVibrationsVariable");
        return;
    }
    m_ToggleVibrationsVariable->SetValue(enabled);
}

int32_t Game::AppOpenCount() const
{
    if (!m_AppOpenCountVariable)
    {
        ReportMissing("_AppOpenCountVariable");
        // Zero makes IsFirstOpen answer true, so a root without its counter looks like a first
        // open each time.
        return 0;
    }
    return m_AppOpenCountVariable->GetValue();
}

void Game::SetAppOpenCount(int32_t count)
{
    if (!m_AppOpenCountVariable)
    {
        ReportMissing("_AppOpenCountVariable");
        return;
    }
    m_AppOpenCountVariable->SetValue(count);
}

bool Game::TryRegisterPlayedVersion(const Version& version)
{
    if (!m_PlayedVersionsVariable)
    {
        ReportMissing("_PlayedVersionsVariable");
        // False has two meanings for callers: no variable to write to, or a version registered
        // before.
        return false;
    }
    return m_PlayedVersionsVariable->TryRegisterPlayedVersion(version);
}

bool Game::HasPlayedVersion(const Version& version) const
{
    if (!m_PlayedVersionsVariable)
    {
        ReportMissing("_PlayedVersionsVariable");
        return false;
    }
    return m_PlayedVersionsVariable->HasPlayedVersion(version);
}

bool Game::IsFirstOpen() { return AppOpenCount() == 0; }

bool Game::IsFirstOpenInCurrentVersion()
{
    // Checked first, so a zero count answers true without needing a game version or the version
    // list.
    if (IsFirstOpen())
        return true;
    // Inside this class the name GameVersion means the inherited accessor, which is why the type
    // is written with its full namespace.
    const Engine::Ptr<Vesk::Core::Versions::GameVersion>& running = GameVersion();
    if (!running)
    {
        ReportMissing("_GameVersion");
        return false;
    }
    return !HasPlayedVersion(running->Version());
}

void Game::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_AppOpenCountVariable", m_AppOpenCountVariable);
    context.ReadReference(fields, "_PlayedVersionsVariable", m_PlayedVersionsVariable);
    context.ReadReference(fields, "_ToggleVibrationsVariable", m_ToggleVibrationsVariable);
    // The framework's root has no reader of its own: the game's root reads the version asset for it.
    Engine::Ptr<Vesk::Core::Versions::GameVersion> version = GameVersion();
    // Unlike the three variables above, the version is no field of this class, so it goes through
    // a local and the setter.
    context.ReadReference(fields, "_GameVersion", version);
    SetGameVersion(std::move(version));
}

} // namespace Cogfront
