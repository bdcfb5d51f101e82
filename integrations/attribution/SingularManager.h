#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/loader/IDependencyOwner.h"
#include "core/loader/ILoadable.h"
#include "core/services/AServiceManager.h"
#include "data/variables/AVariable.h"
#include "integrations/api/IAnalytics.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/attribution/SingularSdk.h"

namespace Vesk::External::Singular
{

/// Starts the attribution SDK under the consent state read at load and sends it the game's conversion events.
/// Registered as soon as it is created; the loader loads it after the consent flow.
class SingularManager : public Core::AServiceManager<SingularManager>,
                        public Loader::ILoadable,
                        public Loader::IDependencyOwner,
                        public Engine::IAssetFieldReader
{
public:
    using UserIDVariable = DataStructures::Variables::AVariable<std::string>;

    /// The player ID to give the SDK; none without a variable.
    std::optional<std::string> CustomUserID() const;
    /// Whether the SDK reports that it is initialised.
    static bool Initialized();

    void SetCustomUserIDVariable(Engine::Ptr<UserIDVariable> variable) { m_CustomUserID = std::move(variable); }
    void SetLogConversionEvents(bool value) { m_LogConversionEvents = value; }
    void SetStopTrackingWhenGdprWithoutConsent(bool value) { m_StopTrackingWhenGdprWithoutConsent = value; }

    /// Follows the conversion events once analytics registers; with the SDK's component on this object, applies the
    /// consent state, the custom user ID and starts the SDK. Completes at once.
    Engine::Task<> Load(Loader::LoadProgressCallback progress) override;
    /// The consent manager.
    Engine::Seq<std::type_index> GetDependencies() override;

    void SendEvent(const Engine::SingularAttributes& attributes, const std::string& eventName);
    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& eventName, const std::vector<Engine::SingularValue>& arguments);

    /// Reads "_CustomUserID" (a reference), "_LogConversionEvents" and "_StopTrackingWhenGdprWithoutConsent".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnDestroy() override;

private:
    void ApplyConsentAndInitialize();
    void OnAnalytics(Engine::Ptr<Analytics::IAnalytics> analytics);
    void OnConversionEvent(const std::string& eventName, const Analytics::AnalyticsParameters* parameters);
    bool CheckInitialized(const std::string& eventName) const;
    Analytics::IAnalytics::ConversionHandler ConversionHandler();

    Engine::Ptr<UserIDVariable> m_CustomUserID;
    bool m_LogConversionEvents = true;
    bool m_StopTrackingWhenGdprWithoutConsent = false;
};

/// An analytics value as an attribution value (the same kinds).
Engine::SingularValue ToSingularValue(const Analytics::AnalyticsValue& value);

} // namespace Vesk::External::Singular
