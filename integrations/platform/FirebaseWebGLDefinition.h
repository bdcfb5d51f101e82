#pragma once

#include <string>
#include <utility>

#include "platform/assets/ScriptableObject.h"

namespace Vesk::External::FirebaseExtensions
{

/// The app platform's connection settings of the web build.
struct FirebaseConnectionConfig
{
    std::string m_APIKey;
    std::string m_AuthDomain;
    std::string m_ProjectId;
    std::string m_StorageBucket;
    std::string m_MessagingSenderId;
    std::string m_AppId;
    std::string m_MeasurementId;
};

/// The authored settings of the web build: the connection and which of the platform's scripts it loads.
class FirebaseWebGLDefinition : public Engine::ScriptableObject
{
public:
    /// The web scripts' host; one folder per version below it.
    static constexpr const char* LIBRARY_BASE_LINK = "https://cdn.firebase.invalid/js/";

    /// One of the platform's web scripts, at an authored version.
    class AFirebaseComponentSetup
    {
    public:
        virtual ~AFirebaseComponentSetup() = default;
        virtual std::string Filename() const = 0;
        virtual bool Required() const { return false; }
        /// Required, or switched on.
        bool Enabled() const { return Required() || m_Enabled; }
        /// LIBRARY_BASE_LINK, the trimmed version, then the file name.
        std::string Link() const;

        bool m_Enabled = false;
        std::string m_Version = "10.1.0";
    };
    class FirebaseCoreAppSetup final : public AFirebaseComponentSetup
    {
    public:
        std::string Filename() const override { return "/firebase-app-compat.js"; }
        bool Required() const override { return true; }
    };
    class FirebaseAnalyticsSetup final : public AFirebaseComponentSetup
    {
    public:
        std::string Filename() const override { return "/firebase-analytics-compat.js"; }
    };
    class FirebaseRemoteConfigSetup final : public AFirebaseComponentSetup
    {
    public:
        std::string Filename() const override { return "/firebase-remote-config-compat.js"; }
    };

    const FirebaseConnectionConfig& ConnectionConfig() const { return m_ConnectionConfig; }
    const FirebaseCoreAppSetup& CoreAppSetup() const { return m_CoreAppSetup; }
    const FirebaseAnalyticsSetup& AnalyticsSetup() const { return m_AnalyticsSetup; }
    const FirebaseRemoteConfigSetup& RemoteConfigSetup() const { return m_RemoteConfigSetup; }

    /// Reads "_ConnectionConfig" (its seven strings) and the three setups ("_Enabled", "_Version").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    FirebaseConnectionConfig m_ConnectionConfig;
    FirebaseCoreAppSetup m_CoreAppSetup;
    FirebaseAnalyticsSetup m_AnalyticsSetup;
    FirebaseRemoteConfigSetup m_RemoteConfigSetup;
};

} // namespace Vesk::External::FirebaseExtensions

namespace Vesk::External::FirebaseExtensions::WebGL::Bridge
{

/// An error the web bridge reports.
struct FirebaseError
{
    std::string code;
    std::string message;
    std::string details;
};

/// A remote value the web bridge hands over: where it came from and its text.
struct RemoteValue
{
    RemoteValue(std::string source, std::string value) : Source(std::move(source)), Value(std::move(value)) {}
    std::string Source;
    std::string Value;
};

} // namespace Vesk::External::FirebaseExtensions::WebGL::Bridge
