#pragma once

#include <cstdint>

#include "core/globalmanager/AGame.h"
#include "core/version/Version.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::DataStructures::Variables
{
template <class... T> class AVariable;
namespace PersistentVariables
{
class PersistentIntVariable;
} // namespace PersistentVariables
} // namespace Vesk::DataStructures::Variables

namespace Cogfront
{

class PersistentVersionListVariable;

/// The game's root object, in the "Managers" scene of the start-up (it does not survive scene loads): besides the
/// framework's root it keeps the game-wide settings: the number of application opens, the versions played and the
/// vibration switch. A missing variable is reported and read as 0, none played, vibration off.
class Game : public Vesk::Core::GlobalManager::AGame, public Engine::IAssetFieldReader
{
public:
    Engine::Ptr<Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable> m_AppOpenCountVariable;
    Engine::Ptr<PersistentVersionListVariable> m_PlayedVersionsVariable;
    Engine::Ptr<Vesk::DataStructures::Variables::AVariable<bool>> m_ToggleVibrationsVariable;

    /// The root object as a Game; none when there is no root or it is another kind.
    static Engine::Ptr<Game> Instance();

    bool VibrationsEnabled() const;
    void SetVibrationsEnabled(bool enabled);
    int32_t AppOpenCount() const;
    void SetAppOpenCount(int32_t count);
    /// Forwarded to the played-versions variable.
    bool TryRegisterPlayedVersion(const Vesk::Core::Versions::Version& version);
    /// Forwarded to the played-versions variable.
    bool HasPlayedVersion(const Vesk::Core::Versions::Version& version) const;

    /// The first open, or the running game version not played yet (without a game version: the first open only).
    bool IsFirstOpenInCurrentVersion() override;
    /// No application open counted yet.
    bool IsFirstOpen() override;

    /// Reads "_AppOpenCountVariable", "_PlayedVersionsVariable", "_ToggleVibrationsVariable" and "_GameVersion".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// False: the loader moves the root into the "Managers" scene.
    bool UseDontDestroyOnLoad() const override { return false; }

private:
    void ReportMissing(const char* field) const;
};

} // namespace Cogfront
