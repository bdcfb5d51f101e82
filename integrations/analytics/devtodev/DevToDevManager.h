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
    const std::string& AppID() const { return _AndroidAppID; }
    void SetAppIDs(std::string android, std::string ios, std::string webGL)
    {
        _AndroidAppID = std::move(android);
        _IOSAppID = std::move(ios);
        _WebGLAppID = std::move(webGL);
    }

private:
    std::string _AndroidAppID;
    std::string _IOSAppID;
    std::string _WebGLAppID;
};

/// Starts the DevToDev SDK (which takes no events of the pipeline) and gives it the player's user id once known.
/// A start that never reports back holds the loading only for StartTimeoutSeconds of real time.
class DevToDevManager : public Loader::ALoadableServiceManager<DevToDevManager>
{
public:
    void SetConfig(Engine::Ptr<DevToDevConfig> config) { _Config = std::move(config); }
    double StartTimeoutSeconds() const { return _StartTimeoutSeconds; }
    void SetStartTimeoutSeconds(double seconds) { _StartTimeoutSeconds = seconds; }

protected:
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;

private:
    Engine::Ptr<DevToDevConfig> _Config;
    double _StartTimeoutSeconds = 10.0;
};

} // namespace Vesk::Analytics
