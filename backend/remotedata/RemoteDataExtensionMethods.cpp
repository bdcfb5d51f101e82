/*
 * Looks up cached remote values by id and optional path, and passes them to callbacks. Both
 * UpdateValue forms go through TryGetRemoteDataValue and run the callback before they return. They
 * differ on failure: one reports it with an empty value, the other stays silent.
 */
#include "backend/remotedata/RemoteDataExtensionMethods.h"

#include "backend/remotedata/RemoteDataManager.h"
#include "platform/text/AsciiText.h"

namespace Vesk::RemoteData::RemoteDataExtensionMethods
{

namespace
{

std::string JoinedRemotePath(const RemoteKeyTree& tree)
{
    std::string joined;
    // The dot goes before every part but the first: {"a", "b", "c"} gives "a.b.c".
    for (size_t index = 0; index < tree.size(); ++index)
        joined += (index == 0 ? "" : ".") + tree[index];
    return joined;
}

} // namespace

bool TryGetRemoteDataValue(const RemoteDataManager& manager, RemoteDataValue& value, const std::string& id,
                           const RemoteKeyTree* tree, bool logWarnings)
{
    // Clearing the output first means a failed lookup never leaves the caller's earlier value in
    // place.
    value = RemoteDataValue();
    if (Engine::TrimAsciiWhiteSpace(id).empty())
    {
        if (logWarnings)
            VDEBUG_LOG_WARNING("[RemoteDataExtensionMethods] id is null or empty!");
        return false;
    }
    Engine::Json token;
    if (manager.TryGetCachedValue(id, token))
        value = RemoteDataValue(std::move(token));
    if (!value.HasValue())
    {
        if (logWarnings)
            VDEBUG_LOG_WARNING("[RemoteDataExtensionMethods] Fetch of '" + id + "' failed");
        return false;
    }
    // Without a path the whole cached value is the result.
    if (tree == nullptr || tree->empty())
        return true;
    RemoteDataValue child;
    const bool found = value.TryGetChildValue(*tree, child);
    // The child is read into its own variable because value is still the source of the search.
    // Emptying value afterwards keeps the parent from leaking out through the two failure returns
    // below.
    value = RemoteDataValue();
    if (!found)
    {
        if (logWarnings)
            VDEBUG_LOG_WARNING("[RemoteDataExtensionMethods] Remote value in path: '" + id + "/" +
                               JoinedRemotePath(*tree) + "' does not exist or is broken!");
        return false;
    }
    if (!child.HasValue())
    {
        if (logWarnings)
            VDEBUG_LOG_WARNING("[RemoteDataExtensionMethods] Remote Value of '" + id + "/" + JoinedRemotePath(*tree) +
                               "' is empty");
        return false;
    }
    value = std::move(child);
    return true;
}

void UpdateValue(const RemoteDataManager& manager, const RemoteUpdateResolveDelegate<RemoteDataValue>& callback,
                 const std::string& id, const RemoteKeyTree* tree, bool logWarnings)
{
    RemoteDataValue value;
    // The lookup runs even without a callback, so its warnings are still logged.
    const bool found = TryGetRemoteDataValue(manager, value, id, tree, logWarnings);
    if (callback)
        callback(value, found ? RemoteUpdateResolveResult::Success : RemoteUpdateResolveResult::Fail);
}

void UpdateValue(const RemoteDataManager& manager, const std::function<void(const RemoteDataValue&)>& callback,
                 const std::string& id, const RemoteKeyTree* tree, bool logWarnings)
{
    RemoteDataValue value;
    // The callback is tested last, and a caller learns of a failure only through the logged
    // warnings.
    if (TryGetRemoteDataValue(manager, value, id, tree, logWarnings) && callback)
        callback(value);
}

} // namespace Vesk::RemoteData::RemoteDataExtensionMethods
