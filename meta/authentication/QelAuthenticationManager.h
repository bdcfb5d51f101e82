#pragma once

#include <functional>
#include <string>

#include "backend/authentication/AuthenticationManager.h"
#include "data/time/UTimeSpan.h"
#include "platform/object/Object.h"
#include "platform/tasks/Task.h"

namespace Vesk::Conditions
{
class ICondition;
} // namespace Vesk::Conditions

namespace Vesk::DataStructures::Variables::PersistentVariables
{
class PlayerPrefsIntVariable;
} // namespace Vesk::DataStructures::Variables::PersistentVariables

namespace Cogfront::Entities::Authentication
{

/// The game's authentication service, registered under the framework's type: signs the player in while the game
/// loads (the stored session, then the platform account, then a new anonymous account, retried behind the error
/// window at least 3 s apart), keeps the player id, name and crash key current after every link attempt, invites the
/// player to link the platform account a capped number of times with a cooldown, and deletes the account together
/// with every local save.
class QelAuthenticationManager : public Vesk::GameServices::Authentication::AuthenticationManager
{
public:
    using IntVariable = Vesk::DataStructures::Variables::PersistentVariables::PlayerPrefsIntVariable;

    /// The identifier of the prompt's cooldown timer.
    static constexpr const char* PLATFORM_LINK_POPUP_CD_ID = "PlatformLinkPopupCD";
    /// The least time between two sign-in cycles, with or without an error window.
    static constexpr double SIGN_IN_RETRY_SECONDS = 3.0;

    /// "_AccountLinkWindowShownCount": how often the prompt was shown.
    Engine::Ptr<IntVariable> m_AccountLinkWindowShownCount;
    /// "_AccountLinkShowPopupCondition" (optional).
    Engine::Ptr<Vesk::Conditions::ICondition> m_AccountLinkShowPopupCondition;
    /// "_MaxAccountLinkPopupCount".
    int m_MaxAccountLinkPopupCount = 4;
    /// "_PlatformLinkAccountCD": the cooldown between two prompts.
    Vesk::DataStructures::UTimeSpan m_PlatformLinkAccountCD;

    /// Writes the player id, then the "PlayerID" crash key.
    void SetPlayerID(const std::string& playerId) override;
    /// Opens the platform sign-in prompt when allowed (see the class); `onCompleted` runs once it closed.
    bool TryToShowAccountLinkPopup(std::function<void()> onCompleted);
    /// Deletes the backend account, signs out clearing the session, then deletes every local save; false on any
    /// failure (logged). Once the backend account is gone every storage is deleted even when one of them fails.
    Engine::Task<bool> DeleteAccountWithData();

    /// Reads the base's fields and the prompt's.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// The base's dependencies and the network connectivity service.
    void PopulateDependencies(DependencySet& dependencies) override;
    void OnDestroy() override;

private:
    Engine::Task<> LoadingTask();
    void OnLinkResponse(Vesk::GameServices::Common::GSResponse response);
    void RefreshPlayer();
};

} // namespace Cogfront::Entities::Authentication
