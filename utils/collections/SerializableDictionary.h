#pragma once

// A key-value dictionary the engine saves as a list of pairs and the JSON library writes as one object. It keeps
// the pair list (the saved part), a lookup dictionary (every read goes through it) and a map from each key to its
// pair's position in the list; its own edits change all three at once.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/object/Any.h"
#include "platform/object/Object.h"
#include "platform/sequence/Seq.h"
#include "utils/collections/DictionaryKeys.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::Utils
{

/// `SerializableDictionary<>` is the untyped base; `SerializableDictionary<TKey, TValue>` the dictionary.
template <class... Ts> class SerializableDictionary;

/// The untyped base of every serialisable dictionary, for code that knows neither key nor value type.
template <> class SerializableDictionary<> : public Engine::Object
{
public:
    /// The lookup dictionary's pairs, boxed, in its own order.
    virtual std::vector<std::pair<Engine::Any, Engine::Any>> GetBackingDictionary() const = 0;
    /// The lookup dictionary written as one JSON object (key text to value), as the JSON converter writes it.
    virtual Engine::Json BackingDictionaryToJson() const = 0;

protected:
    SerializableDictionary() = default;
};

template <class TKey, class TValue> class SerializableDictionary<TKey, TValue> : public SerializableDictionary<>
{
public:
    /// The plain dictionary type of the lookup dictionary.
    using Dictionary = std::unordered_map<TKey, TValue>;
    /// A pair of the generic dictionary interface.
    using KeyValuePair = std::pair<TKey, TValue>;
    /// Iterates the lookup dictionary's pairs.
    using const_iterator = typename Dictionary::const_iterator;

    /// One saved pair of the list.
    struct SerializableKeyValuePair
    {
        /// The key (saved as "_Key", formerly "key").
        TKey m_Key{};
        /// The value (saved as "_Value", formerly "value").
        TValue m_Value{};

        /// An empty pair.
        SerializableKeyValuePair() = default;
        /// A pair of key and value.
        SerializableKeyValuePair(TKey key, TValue value) : m_Key(std::move(key)), m_Value(std::move(value)) {}

        /// The key.
        const TKey& Key() const { return m_Key; }
        /// The value.
        const TValue& Value() const { return m_Value; }

        /// Reads "_Key" and "_Value" (or their former names) from an asset file.
        void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
        {
            ReadAssetValue(fields, FirstPresentName(fields, {"_Key", "key"}), m_Key, context);
            ReadAssetValue(fields, FirstPresentName(fields, {"_Value", "value"}), m_Value, context);
        }
    };
    /// The saved list type.
    using PairList = std::vector<SerializableKeyValuePair>;

    /// Constructor 1: empty list, position map and lookup dictionary.
    SerializableDictionary()
        : m_List(std::make_shared<PairList>()), _keyIndexes(std::make_shared<KeyIndexMap>()),
          _dict(std::make_shared<Dictionary>())
    {
    }
    /// Constructor 2: shares the other dictionary's three collections (an edit through either is seen by both)
    /// and copies its collision flag; as constructor 1 when no dictionary is given.
    explicit SerializableDictionary(const SerializableDictionary* other) : SerializableDictionary()
    {
        if (other == nullptr)
            return;
        m_List = other->m_List;
        _keyIndexes = other->_keyIndexes;
        _dict = other->_dict;
        _keyCollision = other->_keyCollision;
    }
    /// Constructor 3: as constructor 1, then CopyValuesFrom the given dictionary.
    explicit SerializableDictionary(const Dictionary* dictionary) : SerializableDictionary()
    {
        CopyValuesFrom(dictionary);
    }
    /// Constructor 3 from a present dictionary.
    explicit SerializableDictionary(const Dictionary& dictionary) : SerializableDictionary(&dictionary) {}
    /// Constructor 3 from listed pairs (added in the listed order).
    SerializableDictionary(std::initializer_list<KeyValuePair> pairs) : SerializableDictionary()
    {
        for (const KeyValuePair& pair : pairs)
            m_List->emplace_back(pair.first, pair.second);
        UpdateDictFromList();
    }

    // ---- untyped base ----

    /// The lookup dictionary's pairs, boxed.
    std::vector<std::pair<Engine::Any, Engine::Any>> GetBackingDictionary() const override
    {
        std::vector<std::pair<Engine::Any, Engine::Any>> result;
        result.reserve(_dict->size());
        for (const auto& [key, value] : *_dict)
            result.emplace_back(Engine::Any(key), Engine::Any(value));
        return result;
    }
    /// One JSON object with a property per pair of the lookup dictionary.
    Engine::Json BackingDictionaryToJson() const override
    {
        Engine::Json object = Engine::Json::object();
        for (const auto& [key, value] : *_dict)
            object[DictionaryKeys::ToText(key)] = value;
        return object;
    }

    // ---- reads ----

    /// The value of `key`: the default value for a missing key; KeyNotFoundException for an absent one.
    TValue Get(const TKey& key) const
    {
        if (DictionaryKeys::IsMissing(key))
            return TValue{};
        auto found = _dict->find(key);
        if (found == _dict->end())
            throw Engine::KeyNotFoundException("The given key '" + DictionaryKeys::ToText(key) +
                                               "' was not present in the dictionary.");
        return found->second;
    }
    /// Same as Get (the indexer's read).
    TValue operator[](const TKey& key) const { return Get(key); }
    /// False for a missing key; otherwise whether the lookup dictionary holds it.
    bool ContainsKey(const TKey& key) const
    {
        return !DictionaryKeys::IsMissing(key) && _dict->find(key) != _dict->end();
    }
    /// False with the default value for a missing or absent key; true with its value otherwise.
    bool TryGetValue(const TKey& key, TValue& value) const
    {
        value = TValue{};
        if (DictionaryKeys::IsMissing(key))
            return false;
        auto found = _dict->find(key);
        if (found == _dict->end())
            return false;
        value = found->second;
        return true;
    }
    /// The number of keys of the lookup dictionary (not of pairs in the list).
    int32_t Count() const { return static_cast<int32_t>(_dict->size()); }
    /// Reported through the collection interface; no operation consults it.
    bool IsReadOnly() const { return _isReadOnly; }
    /// Sets the read-only report.
    void SetIsReadOnly(bool value) { _isReadOnly = value; }
    /// The lookup dictionary's keys, walked live.
    Engine::Seq<TKey> Keys() const
    {
        return LiveWalk<TKey>([](const typename Dictionary::value_type& entry) { return entry.first; });
    }
    /// The lookup dictionary's values, walked live.
    Engine::Seq<TValue> Values() const
    {
        return LiveWalk<TValue>([](const typename Dictionary::value_type& entry) { return entry.second; });
    }
    /// True when the lookup dictionary holds the pair's key with an equal value; ArgumentNullException for a
    /// missing key.
    bool Contains(const KeyValuePair& pair) const
    {
        if (DictionaryKeys::IsMissing(pair.first))
            throw Engine::ArgumentNullException("Value cannot be null.", "key");
        auto found = _dict->find(pair.first);
        return found != _dict->end() && found->second == pair.second;
    }
    /// Writes the lookup dictionary's pairs into `array` from `arrayIndex` on; nothing is written when a check
    /// fails.
    void CopyTo(std::vector<KeyValuePair>* array, int32_t arrayIndex) const
    {
        if (array == nullptr)
            throw Engine::ArgumentException("The array cannot be null.");
        if (arrayIndex < 0)
            throw Engine::ArgumentOutOfRangeException("The starting array index cannot be negative.", "arrayIndex");
        if (static_cast<int64_t>(array->size()) - arrayIndex < static_cast<int64_t>(_dict->size()))
            throw Engine::ArgumentException("The destination array has fewer elements than the collection.");
        size_t position = static_cast<size_t>(arrayIndex);
        for (const auto& [key, value] : *_dict)
            (*array)[position++] = KeyValuePair(key, value);
    }
    /// The lookup dictionary's first pair.
    const_iterator begin() const { return _dict->cbegin(); }
    /// Past the lookup dictionary's last pair.
    const_iterator end() const { return _dict->cend(); }

    // ---- edits ----

    /// The indexer's write: ignored for a missing key; replaces a present key's pair in place, or appends a new
    /// key's pair at the end of the list.
    void Set(const TKey& key, TValue value)
    {
        if (DictionaryKeys::IsMissing(key))
            return;
        (*_dict)[key] = value;
        auto position = _keyIndexes->find(key);
        if (position != _keyIndexes->end())
            (*m_List)[static_cast<size_t>(position->second)] = SerializableKeyValuePair(key, std::move(value));
        else
        {
            m_List->emplace_back(key, std::move(value));
            (*_keyIndexes)[key] = static_cast<int32_t>(m_List->size()) - 1;
        }
    }
    /// Adds a new key (ignored for a missing one); ArgumentException for a present key, changing nothing.
    void Add(const TKey& key, TValue value)
    {
        if (DictionaryKeys::IsMissing(key))
            return;
        if (!_dict->emplace(key, value).second)
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            DictionaryKeys::ToText(key));
        m_List->emplace_back(key, std::move(value));
        (*_keyIndexes)[key] = static_cast<int32_t>(m_List->size()) - 1;
    }
    /// Add of the pair's key and value.
    void Add(const KeyValuePair& pair) { Add(pair.first, pair.second); }
    /// Removes a key with its pair; later pairs keep their recorded positions right. False for a missing or
    /// absent key.
    bool Remove(const TKey& key)
    {
        if (DictionaryKeys::IsMissing(key) || _dict->erase(key) == 0)
            return false;
        auto position = _keyIndexes->find(key);
        if (position == _keyIndexes->end())
            return true; // added through the plain lookup dictionary: it has no pair in the list
        const int32_t removed = position->second;
        _keyIndexes->erase(position);
        RemovePairAt(removed);
        return true;
    }
    /// Remove of the pair's key when Contains holds for the pair; otherwise false.
    bool Remove(const KeyValuePair& pair) { return Contains(pair) && Remove(pair.first); }
    /// Empties the lookup dictionary, the list and the position map; the collision flag keeps its value.
    void Clear()
    {
        _dict->clear();
        m_List->clear();
        _keyIndexes->clear();
    }
    /// Removes the pairs whose key is missing or a destroyed engine object, together with their keys.
    void ClearNullKeys()
    {
        for (int32_t i = static_cast<int32_t>(m_List->size()) - 1; i >= 0; --i)
        {
            const TKey key = (*m_List)[static_cast<size_t>(i)].m_Key;
            if (!DictionaryKeys::IsMissingOrDestroyed(key))
                continue;
            if (!DictionaryKeys::IsMissing(key))
            {
                // Only the key's indexed pair owns its lookup entry; an unindexed repeat leaves it alone.
                auto position = _keyIndexes->find(key);
                if (position != _keyIndexes->end() && position->second == i)
                {
                    _keyIndexes->erase(position);
                    _dict->erase(key);
                }
            }
            RemovePairAt(i);
        }
    }
    /// Appends the pairs of `dictionary` (in its order) to the list without clearing anything, then rebuilds;
    /// resets the collision flag first. Returns this dictionary.
    SerializableDictionary* CopyValuesFrom(const Dictionary* dictionary)
    {
        if (!m_List)
            m_List = std::make_shared<PairList>();
        if (!_keyIndexes)
            _keyIndexes = std::make_shared<KeyIndexMap>();
        if (!_dict)
            _dict = std::make_shared<Dictionary>();
        _keyCollision = false;
        if (dictionary != nullptr)
            for (const auto& [key, value] : *dictionary)
                m_List->emplace_back(key, value);
        UpdateDictFromList();
        return this;
    }
    /// CopyValuesFrom a present dictionary.
    SerializableDictionary* CopyValuesFrom(const Dictionary& dictionary) { return CopyValuesFrom(&dictionary); }

    /// A new dictionary sharing this one's collections (constructor 2).
    Engine::Ptr<SerializableDictionary> GetCopy() const { return Engine::MakeObject<SerializableDictionary>(this); }

    // ---- saved form ----

    /// The engine's before-save callback: nothing to do, the list already holds the data.
    void OnBeforeSerialize() {}
    /// The engine's after-load callback: clears the lookup dictionary and the position map, resets the collision
    /// flag and rebuilds both from the list.
    void OnAfterDeserialize()
    {
        _dict->clear();
        _keyIndexes->clear();
        _keyCollision = false;
        UpdateDictFromList();
    }
    /// Reads the saved pair list ("_List", or a former name) from an asset file's object of this dictionary,
    /// then runs the after-load callback.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
    {
        PairList loaded;
        const std::string_view key =
            FirstPresentName(fields, {"_List", "list", "_list", "backingList", "backingDictionary"});
        if (context.ReadArray(fields, key, [&](const Engine::Json& element, int /*index*/) {
                SerializableKeyValuePair pair;
                pair.ReadFields(element, context);
                loaded.push_back(std::move(pair));
            }))
            *m_List = std::move(loaded);
        OnAfterDeserialize();
    }
    /// The engine's saved form: {"_List": [{"_Key": ..., "_Value": ...}, ...]}.
    Engine::Json WriteSerializedJson() const
    {
        Engine::Json list = Engine::Json::array();
        for (const SerializableKeyValuePair& pair : *m_List)
            list.push_back(Engine::Json{{"_Key", pair.m_Key}, {"_Value", pair.m_Value}});
        return Engine::Json{{"_List", std::move(list)}};
    }
    /// Reads the engine's saved form (former names too), replacing the list, then runs the after-load callback.
    void ReadSerializedJson(const Engine::Json& saved)
    {
        PairList loaded;
        const Engine::Json* list = FindFirst(saved, {"_List", "list", "_list", "backingList", "backingDictionary"});
        if (list != nullptr && list->is_array())
            for (const Engine::Json& element : *list)
            {
                SerializableKeyValuePair pair;
                if (const Engine::Json* key = FindFirst(element, {"_Key", "key"}); key != nullptr)
                    key->get_to(pair.m_Key);
                if (const Engine::Json* value = FindFirst(element, {"_Value", "value"}); value != nullptr)
                    value->get_to(pair.m_Value);
                loaded.push_back(std::move(pair));
            }
        *m_List = std::move(loaded);
        OnAfterDeserialize();
    }

    // ---- state ----

    /// True when the last rebuild met a pair whose key was missing or already present.
    bool KeyCollision() const { return _keyCollision; }
    /// The saved pair list, in the order pairs were added.
    const PairList& List() const { return *m_List; }
    /// The saved pair list as the engine's loader fills it; run OnAfterDeserialize after changing it.
    PairList& List() { return *m_List; }
    /// The position in the list of each key's pair.
    const std::unordered_map<TKey, int32_t>& KeyIndexes() const { return *_keyIndexes; }
    /// The live lookup dictionary (edits made through it reach neither the list nor the position map).
    const Engine::Ptr<Dictionary>& BackingDictionary() const { return _dict; }

    /// Conversion from a plain dictionary: none for none, else ToSerializable.
    static Engine::Ptr<SerializableDictionary> FromDictionary(const Engine::Ptr<Dictionary>& dictionary)
    {
        if (!dictionary)
            return nullptr;
        return Engine::MakeObject<SerializableDictionary>(dictionary.get());
    }
    /// Conversion to a plain dictionary: none for none, else the live lookup dictionary itself.
    static Engine::Ptr<Dictionary> ToDictionary(const Engine::Ptr<SerializableDictionary>& dictionary)
    {
        if (!dictionary)
            return nullptr;
        return dictionary->_dict;
    }

private:
    using KeyIndexMap = std::unordered_map<TKey, int32_t>;

    static const Engine::Json* FindFirst(const Engine::Json& object, std::initializer_list<std::string_view> names)
    {
        if (!object.is_object())
            return nullptr;
        for (std::string_view name : names)
            if (auto found = object.find(name); found != object.end())
                return &*found;
        return nullptr;
    }

    // Rebuild: indexes the first pair of each key; a missing or repeated key sets the collision flag. Clears nothing.
    void UpdateDictFromList()
    {
        for (size_t i = 0; i < m_List->size(); ++i)
        {
            const SerializableKeyValuePair& pair = (*m_List)[i];
            if (DictionaryKeys::IsMissing(pair.m_Key) || _dict->find(pair.m_Key) != _dict->end())
            {
                _keyCollision = true;
                continue;
            }
            _dict->emplace(pair.m_Key, pair.m_Value);
            _keyIndexes->emplace(pair.m_Key, static_cast<int32_t>(i));
        }
    }

    // Removes the list's pair at `position` and lowers every recorded position behind it. Walking the position
    // map (not the later pairs' keys) keeps unindexed pairs from moving another key's position.
    void RemovePairAt(int32_t position)
    {
        m_List->erase(m_List->begin() + position);
        for (auto& [key, index] : *_keyIndexes)
            if (index > position)
                --index;
    }

    template <class Item, class Project> Engine::Seq<Item> LiveWalk(Project project) const
    {
        Engine::Ptr<Dictionary> dict = _dict;
        return Engine::Seq<Item>([dict, project]() -> typename Engine::Seq<Item>::Cursor {
            auto position = std::make_shared<typename Dictionary::const_iterator>(dict->cbegin());
            return [dict, project, position]() -> std::optional<Item> {
                if (*position == dict->cend())
                    return std::nullopt;
                return project(*(*position)++);
            };
        });
    }

    // Shared with the dictionaries made by GetCopy (constructor 2).
    Engine::Ptr<PairList> m_List;
    Engine::Ptr<KeyIndexMap> _keyIndexes;
    Engine::Ptr<Dictionary> _dict;
    bool _keyCollision = false;
    bool _isReadOnly = false;
};

/// Writes the dictionary as one JSON object of its lookup dictionary's pairs.
template <class TKey, class TValue> void to_json(Engine::Json& json, const SerializableDictionary<TKey, TValue>& value)
{
    json = value.BackingDictionaryToJson();
}

/// Reads one JSON object of pairs into an empty dictionary (a JSON null leaves it empty), as the JSON converter does.
template <class TKey, class TValue>
void from_json(const Engine::Json& json, SerializableDictionary<TKey, TValue>& value)
{
    using Dictionary = typename SerializableDictionary<TKey, TValue>::Dictionary;
    if (json.is_null())
    {
        value.CopyValuesFrom(nullptr);
        return;
    }
    if (!json.is_object())
        throw Engine::JsonException(std::string("A dictionary must be a JSON object, but is ") + json.type_name() +
                                    ".");
    Dictionary read;
    for (const auto& [key, element] : json.items())
        read[DictionaryKeys::FromText<TKey>(key)] = element.template get<TValue>();
    value.CopyValuesFrom(&read);
}

} // namespace Vesk::Utils
