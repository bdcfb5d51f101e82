/*
 * Puts a formatted version string into a text label. Awake settles the label before Start picks
 * the version source, and both sources go through SetVersion, which formats and writes. Nothing
 * polls afterwards, so a version that changes later shows only after another SetVersion call.
 */
#include "core/versiondisplay/GameVersionDisplay.h"

#include <string>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "core/version/Version.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Core::Versions::Display
{

namespace
{

// The root object's game-version asset, once the root carries one (its `GameVersion()` property).
template <class Game>
concept CarriesGameVersion = requires(Game& game) {
    { game.GameVersion() };
};

template <class Game> Engine::Ptr<GameVersion> CurrentGameVersionOf(Game* game)
{
    // Decided at compile time for each Game type: without a GameVersion() member the first branch
    // is discarded, null comes back and the label shows the zero version.
    if constexpr (CarriesGameVersion<Game>)
        return game != nullptr ? game->GameVersion() : nullptr;
    else
    {
        static_cast<void>(game);
        return nullptr;
    }
}

} // namespace

void GameVersionDisplay::Awake()
{
    if (!m_VersionText)
        m_VersionText = gameObject()->GetComponent<Engine::Text>();
}

void GameVersionDisplay::Start()
{
    if (!m_UseCurrentVersion)
    {
        SetVersion(m_Version.get());
        return;
    }
    Engine::Ptr<GlobalManager::AGame> game = GlobalManager::AGame::Instance();
    SetVersion(CurrentGameVersionOf(game.get()).get());
}

void GameVersionDisplay::SetVersion(const IVersion* version)
{
    // The cast gives both arms the type const IVersion, so the reference binds directly and
    // nothing is copied.
    const IVersion& shown = version != nullptr ? *version : static_cast<const IVersion&>(Version::ZERO_VERSION);
    const std::string text = shown.GetString(m_VersionFormat);
    if (!Engine::IsAlive(m_VersionText))
    {
        VDEBUG_LOG_WARNING(Core::LogHeader::For<GameVersionDisplay>() + "No text label to show the version " + text,
                           this);
        return;
    }
    m_VersionText->SetText(text);
}

void GameVersionDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Parsing fills a local first, so a format that is refused is reported to the context and
    // m_VersionFormat keeps its earlier value.
    context.ReadObject(fields, "_VersionFormat", [&](const Engine::Json& object) {
        VersionFormat format;
        std::string error;
        if (VersionFormat::TryFromJson(object, format, error))
            m_VersionFormat = format;
        else
            context.Error("_VersionFormat", error);
    });
    context.Read(fields, "_UseCurrentVersion", m_UseCurrentVersion);
    context.ReadReference(fields, "_Version", m_Version);
}

} // namespace Vesk::Core::Versions::Display
