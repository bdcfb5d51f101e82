#pragma once

#include <string>
#include <vector>

#include "backend/remotedata/ADataParser.h"
#include "data/definitions/ADefinitionsProvider.h"

namespace Vesk::RemoteData
{

/// The one list of every parser of remote data; its static operations import or export over all of them.
class DataParserDefinitionsProvider final
    : public Data::ADefinitionsProvider<ADataParser<>, DataParserDefinitionsProvider>
{
public:
    /// The parsers by priority, ascending; parsers of one priority keep their list order. None without a provider.
    static std::vector<Engine::Ptr<ADataParser<>>> GetParsers();
    /// The distinct keys the parsers claim, in parser order.
    static std::vector<std::string> GetAllKeys();
    /// Imports the bundle through every parser: pass one of all of them, then pass two. Nothing for a missing bundle
    /// or one without entries; without a serializer a temporary one is made.
    static void ImportDataBundle(const Serialization::JsonSerializer* serializer, IRemoteDataBundle* bundle);
    /// Exports every parser's data into the bundle, limited to the selected keys when given.
    static void PopulateDataBundle(const Serialization::JsonSerializer* serializer, IRemoteDataBundle& bundle,
                                   SelectedKeys selectedKeys = nullptr);

    /// The forms of the above over this provider's own parsers.
    std::vector<Engine::Ptr<ADataParser<>>> SortedParsers() const;
    void Import(const Serialization::JsonSerializer* serializer, IRemoteDataBundle* bundle) const;
    void Export(const Serialization::JsonSerializer* serializer, IRemoteDataBundle& bundle,
                SelectedKeys selectedKeys) const;
};

} // namespace Vesk::RemoteData
