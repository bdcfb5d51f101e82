#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/remotedata/ADataParser.h"
#include "platform/json/Json.h"
#include "platform/object/EnumRange.h"

namespace Vesk::RemoteData
{

/// Which keys the holder caches besides its declared ones.
enum class CacheStrategy
{
    /// Only the declared keys.
    None = 0,
    /// Also every key that no other parser claimed.
    Unconsumed = 1,
    /// Also every key of the bundle.
    All = 2,
};

} // namespace Vesk::RemoteData

/// Authored strategies are numbered None to All.
template <> struct Engine::EnumRange<Vesk::RemoteData::CacheStrategy>
{
    static constexpr Vesk::RemoteData::CacheStrategy First = Vesk::RemoteData::CacheStrategy::None;
    static constexpr Vesk::RemoteData::CacheStrategy Last = Vesk::RemoteData::CacheStrategy::All;
};

namespace Vesk::RemoteData
{

/// Keeps the values of its declared keys and, by its strategy, of other keys, so that code reads them by key. Runs
/// after every other parser, so it sees the keys they claimed.
class RemoteDataHolder : public ADataParser<IRemoteDataBundle>
{
public:
    /// One key and its JSON text.
    class DataEntry
    {
    public:
        DataEntry() = default;
        DataEntry(std::string key, std::string backingData, bool exported = false);

        std::string m_Key;
        std::string m_BackingData;
        bool m_Export = false;

        /// The text parsed, on first use; null when it is not JSON (logged once).
        const Engine::Json* Data() const;
        /// Replaces the text and its parsed token.
        void Set(std::string text, Engine::Json token);

    private:
        mutable std::optional<Engine::Json> _data;
        mutable bool _parsed = false;
    };

    std::string m_UniqueID = "DataHolder";
    std::vector<DataEntry> m_Definitions;
    RemoteData::CacheStrategy m_CacheStrategy = RemoteData::CacheStrategy::Unconsumed;

    const std::string& UniqueID() const override { return m_UniqueID; }
    /// The largest priority: the holder runs last.
    int Priority() const override { return 2147483647; }
    /// The declared keys, then the cached ones.
    std::vector<std::string> GetAllSupportedKeys() const override;

    /// The token of the first declared entry of the key, else of the cached one; false and null when neither exists.
    bool TryGetValue(const std::string& id, Engine::Json& token) const;
    /// Every declared entry's token, then every cached one's, by key.
    std::unordered_map<std::string, Engine::Json> GetAllCachedValues() const;
    /// The entries cached besides the declared ones.
    const std::vector<DataEntry>& OtherDefinitions() const { return _otherDefinitions; }

    /// Reads "_UniqueID", "_Definitions" (each "_Key", "_BackingData", "_Export") and "_CacheStrategy".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void PlayModeStarted() override;
    /// Each exported declared entry (when selected) with its text.
    void Export(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer,
                SelectedKeys selectedKeys) override;
    /// Takes the declared keys' texts, then caches other keys by the strategy.
    void ImportPreprocessPass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer) override;
    /// Nothing.
    void ImportPopulatePass(IRemoteDataBundle& bundle, const Serialization::JsonSerializer& serializer) override;

private:
    void CacheEntry(const std::string& key, const std::string& text);

    std::vector<DataEntry> _otherDefinitions;
};

} // namespace Vesk::RemoteData
