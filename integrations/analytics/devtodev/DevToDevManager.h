#pragma once

#include <string>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::Analytics
{

/// The DevToDev app ids of each platform; the Android one is used.
class DevToDevConfig : public Engine::ScriptableObject
{
public:
    const std::string& AppID() const { return m_AndroidAppID; }
    const std::string& IOSAppID() const { return m_IOSAppID; }
    const std::string& WebGLAppID() const { return m_WebGLAppID; }
    void SetAppIDs(std::string android, std::string ios, std::string webGL)
    {
        m_AndroidAppID = std::move(android);
        m_IOSAppID = std::move(ios);
        m_WebGLAppID = std::move(webGL);
    }
    /// Reads "_AndroidAppID", "_IOSAppID" and "_WebGLAppID".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::string m_AndroidAppID;
    std::string m_IOSAppID;
    std::string m_WebGLAppID;
};

/// Starts the DevToDev SDK (which takes no events of the pipeline) and gives it the player's user id once known.
/// A start that never reports back holds the loading only for StartTimeoutSeconds of real time.
class DevToDevManager : public Loader::ALoadableServiceManager<DevToDevManager>, public Engine::IAssetFieldReader
{
public:
    void SetConfig(Engine::Ptr<DevToDevConfig> config) { m_Config = std::move(config); }
    const Engine::Ptr<DevToDevConfig>& Config() const { return m_Config; }
    /// Reads "_Config" (a reference to the app ids).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    double StartTimeoutSeconds() const { return _StartTimeoutSeconds; }
    void SetStartTimeoutSeconds(double seconds) { _StartTimeoutSeconds = seconds; }

protected:
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;

private:
    Engine::Ptr<DevToDevConfig> m_Config;
    double _StartTimeoutSeconds = 10.0;
};

} // namespace Vesk::Analytics
