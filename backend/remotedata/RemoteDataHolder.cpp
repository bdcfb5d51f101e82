/*
 * Holds JSON texts by key in two lists: the declared entries read from the asset, and the entries
 * cached from imported bundles. An import first gives the declared entries their new texts and
 * marks those keys as consumed, and then caches further keys as the strategy says. Lookups search
 * the declared list before the cached one. An authored text is parsed when first asked for, an
 * imported one before it is stored, so a text that fails to parse does not displace an earlier
 * value.
 */
#include "backend/remotedata/RemoteDataHolder.h"

#include <set>
#include <utility>

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::RemoteData
{

namespace
{

bool TryParseHeldText(const std::string& header, const std::string& key, const std::string& text, Engine::Json& token)
{
    // The key goes into the source name given to the parser, and the header marks which class was
    // reading. Keeping or dropping an earlier value is left to the caller.
    std::string error;
    if (Engine::TryParseJson(text, token, error, "remote data '" + key + "'"))
        return true;
    VDEBUG_LOG_ERROR(header + error);
    return false;
}

} // namespace

RemoteDataHolder::DataEntry::DataEntry(std::string key, std::string backingData, bool exported)
    : m_Key(std::move(key)), m_BackingData(std::move(backingData)), m_Export(exported)
{
}

// The pointer leads into this entry's own storage, so it must not be kept across a Set or a change
// to the list that holds the entry.
const Engine::Json* RemoteDataHolder::DataEntry::Data() const
{
    if (!_parsed)
    {
        // Set before the parse, so a bad text is tried a single time; otherwise each lookup would
        // parse and log it again.
        _parsed = true;
        Engine::Json token;
        if (TryParseHeldText("[RemoteDataHolder] ", m_Key, m_BackingData, token))
            _data = std::move(token);
    }
    return _data ? &*_data : nullptr;
}

void RemoteDataHolder::DataEntry::Set(std::string text, Engine::Json token)
{
    m_BackingData = std::move(text);
    _data = std::move(token);
    // Spares Data() a second parse, and also revives an entry whose former text had failed.
    _parsed = true;
}

std::vector<std::string> RemoteDataHolder::GetAllSupportedKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_Definitions.size() + _otherDefinitions.size());
    for (const DataEntry& entry : m_Definitions)
        keys.push_back(entry.m_Key);
    for (const DataEntry& entry : _otherDefinitions)
        keys.push_back(entry.m_Key);
    return keys;
}

bool RemoteDataHolder::TryGetValue(const std::string& id, Engine::Json& token) const
{
    for (const std::vector<DataEntry>* entries : {&m_Definitions, &_otherDefinitions})
        for (const DataEntry& entry : *entries)
            if (entry.m_Key == id)
            {
                // The first entry with the key ends the search: when its text does not parse, the
                // answer is false and the cached list is not tried. A text that parses to a JSON
                // null still answers true, so callers must go by the result and not by the token.
                const Engine::Json* data = entry.Data();
                token = data != nullptr ? *data : Engine::Json();
                return data != nullptr;
            }
    token = Engine::Json();
    return false;
}

std::unordered_map<std::string, Engine::Json> RemoteDataHolder::GetAllCachedValues() const
{
    std::unordered_map<std::string, Engine::Json> values;
    // The declared list comes first and emplace keeps what is already there, so a declared value
    // wins over a cached one of the same key.
    for (const std::vector<DataEntry>* entries : {&m_Definitions, &_otherDefinitions})
        for (const DataEntry& entry : *entries)
            if (const Engine::Json* data = entry.Data())
                values.emplace(entry.m_Key, *data);
    return values;
}

void RemoteDataHolder::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ADataParser<IRemoteDataBundle>::ReadFields(fields, context);
    context.Read(fields, "_UniqueID", m_UniqueID);
    // A list in the fields replaces the present entries; fields without one leave them as they
    // are.
    if (fields.is_object() && fields.contains("_Definitions"))
        m_Definitions.clear();
    std::set<std::string> declared;
    context.ReadArray(fields, "_Definitions", [this, &context, &declared](const Engine::Json& element, int) {
        DataEntry entry;
        if (!element.is_object())
            return;
        context.Read(element, "_Key", entry.m_Key);
        context.Read(element, "_BackingData", entry.m_BackingData);
        context.Read(element, "_Export", entry.m_Export);
        // The first declaration of a key stays. For keys a, b, a the third insert fails, is
        // reported, and leaves two entries.
        if (!declared.insert(entry.m_Key).second)
        {
            context.NonFatalError("_Key", "declares the key '" + entry.m_Key + "' a second time; it is left out");
            return;
        }
        m_Definitions.push_back(std::move(entry));
    });
    context.Read(fields, "_CacheStrategy", m_CacheStrategy);
}

void RemoteDataHolder::PlayModeStarted()
{
    ADataParser<IRemoteDataBundle>::PlayModeStarted();
    // Drops what earlier imports cached, so those keys are not found until an import brings them
    // again.
    _otherDefinitions.clear();
}

void RemoteDataHolder::Export(IRemoteDataBundle& bundle, const Serialization::JsonSerializer&,
                              SelectedKeys selectedKeys)
{
    for (const DataEntry& entry : m_Definitions)
        if (entry.m_Export && IsSelected(selectedKeys, entry.m_Key))
            AddExportedEntry(bundle, entry.m_Key, entry.m_BackingData);
}

void RemoteDataHolder::ImportPreprocessPass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer&)
{
    std::set<std::string> matched;
    for (DataEntry& entry : m_Definitions)
    {
        const std::string* text = FindEntry(bundle, entry.m_Key);
        if (text == nullptr)
            continue;
        // The key counts as taken once the bundle has it, even if its text fails to parse below.
        // Otherwise the strategies could cache a declared key a second time.
        bundle.ConsumedKeys().insert(entry.m_Key);
        matched.insert(entry.m_Key);
        Engine::Json token;
        // A text that is not JSON leaves the entry's earlier value.
        if (TryParseHeldText(LogHeader(), entry.m_Key, *text, token))
            entry.Set(*text, std::move(token));
    }
    // Example: a is declared, and the bundle holds a, b and c, of which another parser claimed b.
    // None caches nothing more, Unconsumed caches c, and All caches b and c.
    switch (m_CacheStrategy)
    {
    case RemoteData::CacheStrategy::None:
        return;
    case RemoteData::CacheStrategy::Unconsumed:
        for (const auto& [key, text] : bundle.GetUnconsumedEntries())
            CacheEntry(key, text);
        return;
    case RemoteData::CacheStrategy::All:
        if (bundle.DataEntries())
            for (const auto& [key, text] : *bundle.DataEntries())
                if (!matched.contains(key))
                    CacheEntry(key, text);
        return;
    }
    // Reached only by a number outside the enum, since each case returns. The declared entries
    // have been updated by then.
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.",
                                              "_CacheStrategy");
}

void RemoteDataHolder::ImportPopulatePass(IRemoteDataBundle&, const Serialization::JsonSerializer&) {}

void RemoteDataHolder::CacheEntry(const std::string& key, const std::string& text)
{
    Engine::Json token;
    if (!TryParseHeldText(LogHeader(), key, text, token))
        return;
    // A key cached by an earlier import is replaced in place, so the list keeps one entry a key
    // and the latest readable text wins.
    for (DataEntry& cached : _otherDefinitions)
        if (cached.m_Key == key)
        {
            cached.Set(text, std::move(token));
            return;
        }
    DataEntry entry(key, std::string());
    entry.Set(text, std::move(token));
    _otherDefinitions.push_back(std::move(entry));
}

} // namespace Vesk::RemoteData
