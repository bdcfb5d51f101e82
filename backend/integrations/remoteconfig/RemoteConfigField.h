#pragma once

#include <functional>
#include <string>
#include <utility>

#include "backend/api/IRemoteDataManager.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "data/saving/JsonDataStorageUtils.h"
#include "platform/json/Json.h"
#include "platform/object/TypeName.h"
#include "platform/text/AsciiText.h"

namespace Vesk::RemoteConfig
{

/// A typed remote configuration value with a default. The first read decides, and every later read returns the
/// same: the cached remote value when the remote data service is registered by then and the value converts, else
/// the default.
template <class T> class RemoteConfigField
{
public:
    RemoteConfigField(std::string remoteConfigID, std::function<T()> getDefaultValue)
        : _remoteConfigID(std::move(remoteConfigID)), _getDefaultValue(std::move(getDefaultValue))
    {
    }

    /// The value read first.
    const T& Value()
    {
        if (!_hasValue)
        {
            _value = LoadValue();
            _hasValue = true;
        }
        return _value;
    }

    /// The default: the callback's answer, or T's default without one.
    T GetDefaultValue() const { return _getDefaultValue ? _getDefaultValue() : T{}; }

private:
    T LoadValue() const
    {
        if (Engine::TrimAsciiWhiteSpace(_remoteConfigID).empty())
        {
            VDEBUG_LOG_ERROR("Remote config ID not specified!");
            return GetDefaultValue();
        }
        Engine::Ptr<RemoteData::IRemoteDataManager> manager;
        Engine::Json token;
        if (!Core::GlobalManager::AGame::TryGetService(manager) ||
            !manager->TryGetCachedValue(_remoteConfigID, token) || token.is_null())
            return GetDefaultValue();
        try
        {
            return Saving::JsonDataStorageUtils::GetJsonSerializer()->template FromJson<T>(token);
        }
        catch (const std::exception& exception)
        {
            VDEBUG_LOG_WARNING("[RemoteConfigField] The remote value of '" + _remoteConfigID + "' is no " +
                               Engine::TypeName<T>() + "; the default is used: " + exception.what());
            return GetDefaultValue();
        }
    }

    std::string _remoteConfigID;
    std::function<T()> _getDefaultValue;
    bool _hasValue = false;
    T _value{};
};

} // namespace Vesk::RemoteConfig
