#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/api/RemoteDataValue.h"
#include "core/logging/Debug.h"
#include "data/saving/JsonDataStorageUtils.h"
#include "platform/object/TypeName.h"

namespace Vesk::RemoteData
{

class RemoteDataManager;

/// Whether a remote lookup found its value.
enum class RemoteUpdateResolveResult
{
    Fail = 0,
    Success = 1,
};

/// Receives a remote value (or the default) and whether it was found.
template <class T> using RemoteUpdateResolveDelegate = std::function<void(const T& value, RemoteUpdateResolveResult)>;

/// A path into a value's JSON, one member a step.
using RemoteKeyTree = std::vector<std::string>;

/// Reads of the remote data service by key and path; a miss answers false with the warnings named.
namespace RemoteDataExtensionMethods
{

/// The value under the key, or its child by the path.
bool TryGetRemoteDataValue(const RemoteDataManager& manager, RemoteDataValue& value, const std::string& id,
                           const RemoteKeyTree* tree = nullptr, bool logWarnings = true);

/// The value read as a T; a failed conversion warns and answers false with the default.
template <class T>
bool TryGetRemoteDataValue(const RemoteDataManager& manager, T& result, const std::string& id,
                           const RemoteKeyTree* tree = nullptr, bool logWarnings = true)
{
    RemoteDataValue value;
    result = T{};
    if (!TryGetRemoteDataValue(manager, value, id, tree, logWarnings))
        return false;
    if (value.TryGetTypedValue(result))
        return true;
    if (logWarnings)
        VDEBUG_LOG_WARNING("[RemoteDataExtensionMethods] Casting value to " + Engine::TypeName<T>() + " failed!");
    result = T{};
    return false;
}

/// Populates the object from the value's text: members the text names are overwritten.
template <class T>
bool TryPopulateFromRemoteData(const RemoteDataManager& manager, T* object, const std::string& id,
                               const RemoteKeyTree* tree = nullptr, bool logWarnings = true)
{
    RemoteDataValue value;
    TryGetRemoteDataValue(manager, value, id, tree, logWarnings);
    if (!value.HasValue())
    {
        if (logWarnings)
            VDEBUG_LOG_WARNING("[RemoteDataExtensionMethods] Remote data has no value!");
        return false;
    }
    if (object == nullptr)
    {
        if (logWarnings)
            VDEBUG_LOG_WARNING("[RemoteDataExtensionMethods] Object to populate is null!");
        return false;
    }
    Saving::JsonDataStorageUtils::Populate(*value.StringValue(), *object);
    return true;
}

/// Calls the callback with the value (or an empty one) and whether it was found.
void UpdateValue(const RemoteDataManager& manager, const RemoteUpdateResolveDelegate<RemoteDataValue>& callback,
                 const std::string& id, const RemoteKeyTree* tree = nullptr, bool logWarnings = true);
/// Calls the callback only when the value was found.
void UpdateValue(const RemoteDataManager& manager, const std::function<void(const RemoteDataValue&)>& callback,
                 const std::string& id, const RemoteKeyTree* tree = nullptr, bool logWarnings = true);

/// Calls the callback with the value read as a T, only when it was found and converts.
template <class T>
void UpdateValue(const RemoteDataManager& manager, const std::function<void(const T&)>& callback, const std::string& id,
                 const RemoteKeyTree* tree = nullptr, bool logWarnings = true)
{
    T result{};
    if (TryGetRemoteDataValue(manager, result, id, tree, logWarnings) && callback)
        callback(result);
}

} // namespace RemoteDataExtensionMethods

} // namespace Vesk::RemoteData
