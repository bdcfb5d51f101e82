/*
 * Runs remote data through the authored parsers in priority order, in either direction. The static
 * functions look up the provider instance and hand over to its member functions, doing nothing or
 * returning an empty list when there is none. Import and export both take their order from
 * SortedParsers and share one serializer among all parsers of a run.
 */
#include "backend/remotedata/DataParserDefinitionsProvider.h"

#include <algorithm>
#include <memory>

#include "backend/remotedata/RemoteDataUtils.h"

namespace Vesk::RemoteData
{

std::vector<Engine::Ptr<ADataParser<>>> DataParserDefinitionsProvider::GetParsers()
{
    const Engine::Ptr<DataParserDefinitionsProvider> provider = Instance();
    return provider ? provider->SortedParsers() : std::vector<Engine::Ptr<ADataParser<>>>{};
}

std::vector<std::string> DataParserDefinitionsProvider::GetAllKeys()
{
    std::vector<std::string> keys;
    // The linear search keeps the keys in parser order, which a set would lose: lists {a, b} and
    // {b, c} give a, b, c.
    for (const Engine::Ptr<ADataParser<>>& parser : GetParsers())
        for (std::string& key : parser->GetAllSupportedKeys())
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                keys.push_back(std::move(key));
    return keys;
}

void DataParserDefinitionsProvider::ImportDataBundle(const Serialization::JsonSerializer* serializer,
                                                     IRemoteDataBundle* bundle)
{
    if (const Engine::Ptr<DataParserDefinitionsProvider> provider = Instance())
        provider->Import(serializer, bundle);
}

void DataParserDefinitionsProvider::PopulateDataBundle(const Serialization::JsonSerializer* serializer,
                                                       IRemoteDataBundle& bundle, SelectedKeys selectedKeys)
{
    if (const Engine::Ptr<DataParserDefinitionsProvider> provider = Instance())
        provider->Export(serializer, bundle, selectedKeys);
}

std::vector<Engine::Ptr<ADataParser<>>> DataParserDefinitionsProvider::SortedParsers() const
{
    std::vector<Engine::Ptr<ADataParser<>>> parsers;
    // Dead references are dropped before the sort because its comparison dereferences both sides.
    for (const Engine::Ptr<ADataParser<>>& parser : Definitions())
        if (Engine::IsAlive(parser))
            parsers.push_back(parser);
    // Stability keeps list order among equals: priorities 2, 0, 2 become 0, first 2, second 2.
    std::stable_sort(parsers.begin(), parsers.end(),
                     [](const auto& left, const auto& right) { return left->Priority() < right->Priority(); });
    return parsers;
}

void DataParserDefinitionsProvider::Import(const Serialization::JsonSerializer* serializer,
                                           IRemoteDataBundle* bundle) const
{
    if (bundle == nullptr || !bundle->DataEntries())
        return;
    // Declared at function scope so that the raw serializer pointer stays valid through both
    // passes.
    std::shared_ptr<Serialization::JsonSerializer> temporary;
    if (serializer == nullptr)
    {
        temporary = RemoteDataUtils::CreateTempJsonSerializer();
        serializer = temporary.get();
    }
    // One sorted list serves both passes, so they run over the same parsers in the same order.
    const std::vector<Engine::Ptr<ADataParser<>>> parsers = SortedParsers();
    // This loop must finish before the next starts: a parser may populate references to
    // definitions that a later parser creates here. A parser that does not fit the bundle's type
    // returns false and is simply passed over.
    for (const Engine::Ptr<ADataParser<>>& parser : parsers)
        parser->TryImportPreprocessPass(*bundle, *serializer);
    for (const Engine::Ptr<ADataParser<>>& parser : parsers)
        parser->TryImportPopulatePass(*bundle, *serializer);
}

void DataParserDefinitionsProvider::Export(const Serialization::JsonSerializer* serializer, IRemoteDataBundle& bundle,
                                           SelectedKeys selectedKeys) const
{
    std::shared_ptr<Serialization::JsonSerializer> temporary;
    if (serializer == nullptr)
    {
        temporary = RemoteDataUtils::CreateTempJsonSerializer();
        serializer = temporary.get();
    }
    // Order matters for parsers that add through AddExportedEntry: when two export one key, the
    // text of the lower priority stays.
    for (const Engine::Ptr<ADataParser<>>& parser : SortedParsers())
        parser->TryExport(bundle, *serializer, selectedKeys);
}

} // namespace Vesk::RemoteData
