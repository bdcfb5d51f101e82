#pragma once

#include "core/version/GameVersion.h"
#include "core/version/IVersion.h"
#include "core/version/VersionFormat.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Text.h"

namespace Vesk::Core::Versions::Display
{

/// Writes a version into a text label: the running game's version (from the root object) or a given one.
/// Authored fields: "_VersionFormat", "_UseCurrentVersion", "_Version" (a reference to a game-version asset).
class GameVersionDisplay : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Where the text goes; when none is assigned, the label on the display's own object.
    Engine::Ptr<Engine::Text> m_VersionText;
    /// How the version is written.
    VersionFormat m_VersionFormat{4, "v.", "0223"};
    /// Show the running game's version instead of `m_Version`.
    bool m_UseCurrentVersion = true;
    /// The version shown when `m_UseCurrentVersion` is off.
    Engine::Ptr<GameVersion> m_Version;

    /// Writes `version` (null counts as the zero version) into the label in the display's format.
    void SetVersion(const IVersion* version);
    /// Writes `version` into the label in the display's format.
    void SetVersion(const IVersion& version) { SetVersion(&version); }

    /// Reads "_VersionFormat", "_UseCurrentVersion" and "_Version".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Takes the label on its own object when none is assigned.
    void Awake() override;
    /// Shows the running version or `m_Version`.
    void Start() override;
};

} // namespace Vesk::Core::Versions::Display
