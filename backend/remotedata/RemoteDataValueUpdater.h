#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/api/RemoteDataValue.h"
#include "backend/remotedata/RemoteDataExtensionMethods.h"
#include "core/logging/Debug.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"

namespace Vesk::RemoteData
{

/// A designer's reader of one remote value: a key and a path into its JSON. The subclass decides where the value
/// comes from and when (GetValue).
class RemoteDataValueUpdater : public Engine::Object
{
public:
    std::string m_RemoteId;
    std::vector<std::string> m_RemoteKeyTree;

    /// Asks for the value under the key; the callback runs when it is known.
    virtual void GetValue(const std::string& id, std::function<void(const RemoteDataValue&)> callback) = 0;

    /// Resolves the value by key and path: a blank key fails at once, without asking.
    void UpdateValue(RemoteUpdateResolveDelegate<RemoteDataValue> callback, bool logWarnings = true);
    /// UpdateValue read as a T: a failed conversion passes the default with Fail.
    template <class T> void UpdateValue(RemoteUpdateResolveDelegate<T> callback, bool logWarnings = true)
    {
        UpdateValue(RemoteUpdateResolveDelegate<RemoteDataValue>(
                        [callback = std::move(callback), logWarnings](const RemoteDataValue& value,
                                                                      RemoteUpdateResolveResult result) {
                            if (!callback)
                                return;
                            T typed{};
                            if (result == RemoteUpdateResolveResult::Success && value.TryGetTypedValue(typed))
                            {
                                callback(typed, RemoteUpdateResolveResult::Success);
                                return;
                            }
                            if (result == RemoteUpdateResolveResult::Success && logWarnings)
                                VDEBUG_LOG_WARNING("Typing value to " + Engine::TypeName<T>() + " failed!");
                            callback(T{}, RemoteUpdateResolveResult::Fail);
                        }),
                    logWarnings);
    }

    /// Reads "_RemoteId" and "_RemoteKeyTree".
    void ReadUpdaterFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

} // namespace Vesk::RemoteData
