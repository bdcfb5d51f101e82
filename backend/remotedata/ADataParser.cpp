/*
 * Helpers with which parsers read a bundle's text entries and add exported ones, plus an ordering
 * by priority. They work directly on the bundle's own entry map, so parsers sharing a bundle see
 * each other's additions.
 */
#include "backend/remotedata/ADataParser.h"

#include <algorithm>
#include <utility>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"

namespace Vesk::RemoteData
{

int ADataParser<>::CompareTo(const ADataParser<>* other) const
{
    if (other == this)
        return 0;
    if (other == nullptr)
        return 1;
    const int mine = Priority();
    const int theirs = other->Priority();
    // Comparing instead of subtracting cannot overflow; priorities 1 and 3 give -1.
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

const std::string* ADataParser<>::FindEntry(const IRemoteDataBundle& bundle, const std::string& key)
{
    const auto& entries = bundle.DataEntries();
    if (!entries)
        return nullptr;
    const auto found = entries->find(key);
    // The pointer leads into the bundle's map and dies with that entry or map.
    return found == entries->end() ? nullptr : &found->second;
}

bool ADataParser<>::IsSelected(SelectedKeys selectedKeys, const std::string& key)
{
    // A null list selects every key, an empty list none.
    return selectedKeys == nullptr || std::find(selectedKeys->begin(), selectedKeys->end(), key) != selectedKeys->end();
}

void ADataParser<>::AddExportedEntry(IRemoteDataBundle& bundle, const std::string& key, std::string text) const
{
    if (!bundle.DataEntries())
        bundle.SetDataEntries(std::make_shared<RemoteDataEntries>());
    // emplace leaves an existing entry untouched, so the first export of a key wins.
    if (!bundle.DataEntries()->emplace(key, std::move(text)).second)
        VDEBUG_LOG_ERROR(LogHeader() + "The key '" + key +
                         "' is exported by another parser already: two parsers may not claim one key.");
}

std::string ADataParser<>::LogHeader() const { return Core::LogHeader::Of(*this); }

} // namespace Vesk::RemoteData
