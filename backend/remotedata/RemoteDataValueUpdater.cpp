/*
 * Turns a key and a path into one value: GetValue, supplied by the subclass, delivers the key's
 * whole value, and the handler passed to it walks the path and reports to the caller's callback.
 * Each failure passes an empty value with Fail, so only the log tells the causes apart, and only
 * when warnings are on.
 */
#include "backend/remotedata/RemoteDataValueUpdater.h"

#include <utility>

#include "platform/assets/AssetLoadContext.h"
#include "platform/text/AsciiText.h"

namespace Vesk::RemoteData
{

void RemoteDataValueUpdater::UpdateValue(RemoteUpdateResolveDelegate<RemoteDataValue> callback, bool logWarnings)
{
    if (Engine::TrimAsciiWhiteSpace(m_RemoteId).empty())
    {
        if (callback)
            callback(RemoteDataValue(), RemoteUpdateResolveResult::Fail);
        return;
    }
    // The key and path are copied and `this` is not captured, so an answer that arrives later uses
    // them as they were at the call, even if the updater has changed or is gone.
    GetValue(m_RemoteId, [id = m_RemoteId, tree = m_RemoteKeyTree, callback = std::move(callback),
                          logWarnings](const RemoteDataValue& value) {
        if (!callback)
            return;
        std::string path;
        // Needed only for the warnings: {"a", "b"} gives "a.b" and an empty path gives "".
        for (size_t index = 0; index < tree.size(); ++index)
            path += (index == 0 ? "" : ".") + tree[index];
        if (!value.HasValue())
        {
            if (logWarnings)
                VDEBUG_LOG_WARNING("Remote Fetch of '" + id + "' failed");
            callback(RemoteDataValue(), RemoteUpdateResolveResult::Fail);
            return;
        }
        RemoteDataValue child;
        if (!value.TryGetChildValue(tree, child))
        {
            if (logWarnings)
                VDEBUG_LOG_WARNING("Remote value in path: '" + id + "/" + path + "' does not exist or is broken!");
            callback(RemoteDataValue(), RemoteUpdateResolveResult::Fail);
            return;
        }
        if (!child.HasValue())
        {
            if (logWarnings)
                VDEBUG_LOG_WARNING("Remote Value of '" + id + "/" + path + "' is Empty");
            callback(RemoteDataValue(), RemoteUpdateResolveResult::Fail);
            return;
        }
        callback(child, RemoteUpdateResolveResult::Success);
    });
}

void RemoteDataValueUpdater::ReadUpdaterFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_RemoteId", m_RemoteId);
    context.Read(fields, "_RemoteKeyTree", m_RemoteKeyTree);
}

} // namespace Vesk::RemoteData
