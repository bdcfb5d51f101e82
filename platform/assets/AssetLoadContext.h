#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/json/JsonFwd.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/EnumRange.h"
#include "platform/object/TypeName.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine
{

class TypeRegistry;
struct TypeInfo;

/// What an asset sees while it reads its fields: typed readers that validate the JSON, resolution of references to
/// other assets, creation of inline polymorphic values, and error reporting that names the file and the field.
/// Every reader leaves `out` unchanged and answers false when the key is absent or null; a value of the wrong kind
/// logs an error, answers false and makes the whole asset fail to load. With the file's text (`SetSourceText`),
/// messages end with the field's line, " (line N)", looked up only when a message is logged. Readers mark the keys they
/// take, so that the keys nobody read (a designer's typo) can be reported as unknown. References and inline objects
/// must be read straight into their final place (a member of the asset or of an object it owns): the database resets
/// those places on unload to break reference cycles.
class AssetLoadContext
{
public:
    /// Made by the database for one asset file; `asset` may be null when the fields belong to no asset.
    AssetLoadContext(AssetDatabase& database, const TypeRegistry& types, std::string filePath,
                     const Ptr<ScriptableObject>& asset);

    /// The asset file's path relative to the database root, as messages name it.
    const std::string& FilePath() const { return _filePath; }
    /// The database loading the asset.
    AssetDatabase& Database() const { return _database; }
    /// The registry that "$type" names resolve through.
    const TypeRegistry& Types() const { return _types; }

    /// The text the fields were parsed from, so that messages can name the line of a field. It must outlive the reads.
    void SetSourceText(std::string_view text) { _sourceText = text; }
    /// " (line N)", the end of a message about a field path as messages name it ("_Stats._Speed", "_Items[2]");
    /// empty without the source text, for a text of one line, when the text does not hold the field, and after the
    /// first `MAX_LINE_LOOKUPS` notes of a file (each one walks the text).
    std::string LineNote(std::string_view fieldPath);
    static constexpr int MAX_LINE_LOOKUPS = 100;

    /// Logs "[AssetDatabase] Asset '<file>': field '<path>' <message>" and fails the asset. An empty field names the
    /// value being read itself (a list element inside `ReadArray`).
    void Error(std::string_view field, std::string_view message);
    /// True once an error was reported.
    bool HasErrors() const { return _errorCount > 0; }
    /// How many errors were reported.
    int ErrorCount() const { return _errorCount; }
    /// Logs the error as `Error` does, but the asset still loads (a reference left empty, a list entry left out);
    /// the database counts the file as failed.
    void NonFatalError(std::string_view field, std::string_view message);
    /// How many errors that keep the asset were reported.
    int NonFatalErrorCount() const { return _nonFatalErrorCount; }
    /// Logs a warning worded as `Error`; the asset loads and its file does not count as failed.
    void Warning(std::string_view field, std::string_view message);
    /// How a value is named in messages: "an integer", "a string", "null", ...
    static std::string KindOf(const Json& value);

    /// Lets `reader` read `fields` (an asset file's object, an inline value's or a template component's), then warns
    /// about each key that no reader took, once per database, file and key. "$type", "$ref" and the keys in
    /// `consumed` are not unknown.
    void ReadFieldsOf(IAssetFieldReader& reader, const Json& fields,
                      std::initializer_list<std::string_view> consumed = {});
    /// Marks `key` of `fields` as read, for a reader that takes the value without the typed readers.
    void MarkRead(const Json& fields, std::string_view key);
    /// Runs `read` for fields whose places belong to something the holder may replace or drop (an element of a
    /// list): what they remember is reset on unload only while `alive` answers true. `alive` is asked only while
    /// the holder lives.
    void ReadGuarded(std::function<bool()> alive, const std::function<void()>& read);

    /// Reads a JSON bool.
    bool Read(const Json& fields, std::string_view key, bool& out);
    /// Reads a JSON integer within the 32-bit range.
    bool Read(const Json& fields, std::string_view key, int32_t& out);
    /// Reads a JSON integer.
    bool Read(const Json& fields, std::string_view key, int64_t& out);
    /// Reads a JSON number as a 32-bit float.
    bool Read(const Json& fields, std::string_view key, float& out);
    /// Reads a JSON number.
    bool Read(const Json& fields, std::string_view key, double& out);
    /// Reads a JSON string.
    bool Read(const Json& fields, std::string_view key, std::string& out);
    /// Reads {"x": .., "y": ..}; missing components are 0.
    bool Read(const Json& fields, std::string_view key, Vector2& out);
    /// Reads {"x": .., "y": .., "z": ..}; missing components are 0.
    bool Read(const Json& fields, std::string_view key, Vector3& out);
    /// How `Read` reports an enumeration's number outside its declared range (`EnumRange`, "F to L").
    enum class OutOfRange
    {
        /// "is N, which is no E (F to L); left unchanged": an error that keeps the asset.
        KeepsAsset,
        /// "must be F to L, but is N": an error that fails the asset.
        FailsAsset,
        /// "is out of range (F to L)": an error that fails the asset (the UI components' wording).
        FailsAssetOutOfRange,
    };
    /// Reads an enumeration stored as its integer value. A number outside the enumeration's declared range
    /// (`EnumRange`) is refused as `outOfRange` says, and `out` keeps its value; an enumeration without a declared
    /// range takes any number, and only with `KeepsAsset`.
    template <class E>
    requires std::is_enum_v<E>
    bool Read(const Json& fields, std::string_view key, E& out, OutOfRange outOfRange = OutOfRange::KeepsAsset);
    /// Reads a JSON array whose every element reads as T (replacing `out` only when all elements are valid).
    template <class T> bool Read(const Json& fields, std::string_view key, std::vector<T>& out);
    /// Reads a number as `Read` does, but one below zero is an error that fails the asset (`out` keeps its value).
    bool ReadNonNegative(const Json& fields, std::string_view key, int32_t& out);
    bool ReadNonNegative(const Json& fields, std::string_view key, float& out);
    bool ReadNonNegative(const Json& fields, std::string_view key, double& out);
    /// For a field where null makes no sense (readers take null as absent): reports a present null as
    /// "must be <expected>, found null", which fails the asset. True when it did.
    bool RejectNull(const Json& fields, std::string_view key, std::string_view expected);

    /// Reads a JSON object through `read`, with the field's name prefixed to the errors reported inside. Once `read`
    /// took one of its keys through this context, the keys it left are reported as unknown.
    bool ReadObject(const Json& fields, std::string_view key, const std::function<void(const Json& object)>& read);
    /// Reads a JSON array element by element through `read` (elements named "key[i]" in errors); object elements
    /// are checked for unknown keys as in `ReadObject`.
    bool ReadArray(const Json& fields, std::string_view key,
                   const std::function<void(const Json& element, int index)>& read);

    /// Reads {"$ref": "<guid or path>"} (or null) as a reference to a loaded asset of type T. A key naming no asset,
    /// or an asset of another type, logs an error naming the file and the field and leaves the reference empty;
    /// the asset still loads, as with a missing reference in the editor, but its file counts as failed. A value that
    /// is no reference fails it. T may also be an engine object type that assets derive from (the root object type):
    /// the asset is then viewed as T.
    template <class T> bool ReadReference(const Json& fields, std::string_view key, Ptr<T>& out);
    /// Reads a reference as above into `out` and views the asset as I (an interface of asset types) in `view`, which
    /// changes only when `out` does. An asset that is no I is reported as a reference of the wrong type: both are
    /// left empty and the asset still loads.
    template <class T, class I> bool ReadReference(const Json& fields, std::string_view key, Ptr<T>& out, Ptr<I>& view);
    /// What a reference list does with entries that are null or name no asset of the type.
    enum class EmptyEntries
    {
        /// They stay null entries; a null entry is no error.
        Keep,
        /// They are left out of the list; a null entry is reported as an error that keeps the asset.
        Drop,
    };
    /// Reads an array of references; dangling entries are reported, then they and null entries are kept as null or
    /// left out, as `empty` says.
    template <class T>
    bool ReadReferenceList(const Json& fields, std::string_view key, std::vector<Ptr<T>>& out,
                           EmptyEntries empty = EmptyEntries::Keep);

    /// Reads an inline polymorphic value {"$type": "<registered name>", fields...} (or null) as an I. The type is
    /// resolved only through the type registry; when the made object is an `IAssetFieldReader` it reads its fields.
    template <class I> bool ReadPolymorphic(const Json& fields, std::string_view key, Ptr<I>& out);
    /// Reads an array of inline polymorphic values; null entries stay null.
    template <class I> bool ReadPolymorphicList(const Json& fields, std::string_view key, std::vector<Ptr<I>>& out);

    /// The asset for a "$ref" key (GUID, or path relative to the root with or without ".json"), as the reference
    /// readers find it: anywhere in the load under way or among the assets loaded before; null when none.
    Ptr<ScriptableObject> ResolveKey(const std::string& key) const;
    /// Remembers a reference that its reader resolved by hand (`ResolveKey`) into a place that may move while its
    /// holder reads (a value in a list), so no clearer points at it: a `target` that then fails to load is reported
    /// where `key` named it (`refKey`) and this file counts as failed, but the place keeps the dropped asset, which is
    /// no longer alive.
    void RememberResolvedByHand(std::string_view key, const std::string& refKey, const Ptr<ScriptableObject>& target);
    /// Warns, as about unknown fields, about each key of the reference object `reference` (read from `key`) other
    /// than "$ref": a reference reads nothing else.
    void CheckReferenceKeys(const Json& reference, std::string_view key);

    /// One reference read from this asset, kept so that the database can report references to assets that then
    /// failed to load.
    struct ReferenceRecord
    {
        /// Field path as errors name it.
        std::string Field;
        /// The "$ref" text.
        std::string Key;
        /// The asset referred to.
        Ptr<ScriptableObject> Target;
        /// Resets the field to null.
        std::function<void()> Clear;
    };
    /// References read so far, in reading order.
    const std::vector<ReferenceRecord>& References() const { return _references; }

private:
    // The value under `key`, or null when absent or JSON null. Reports a non-object `fields`.
    const Json* Find(const Json& fields, std::string_view key);
    // Whether `fields` is an object holding `key` (after Find answered null: the key holds JSON null).
    static bool Holds(const Json& fields, std::string_view key);
    // The array under `key` and its size; null when absent or JSON null, and when no array (reported as no
    // `expected`).
    const Json* FindArray(const Json& fields, std::string_view key, std::string_view expected, size_t& size);
    // Element `index` of an array.
    static const Json& ElementOf(const Json& array, size_t index);
    static bool IsNull(const Json& value);
    std::string FieldPath(std::string_view key) const;
    // The message's field path with the line where the source text has it.
    std::string Located(std::string_view field, std::string_view message);
    template <class T> bool ReadAtLeastZero(const Json& fields, std::string_view key, T& out);
    void TypeError(std::string_view key, std::string_view expected, const Json& found);
    // Reads one element value of type T from `value` (already found), named `key` in errors.
    template <class T> bool ReadValue(const Json& value, std::string_view key, T& out);
    bool ReadValue(const Json& value, std::string_view key, bool& out);
    bool ReadValue(const Json& value, std::string_view key, int32_t& out);
    bool ReadValue(const Json& value, std::string_view key, int64_t& out);
    bool ReadValue(const Json& value, std::string_view key, float& out);
    bool ReadValue(const Json& value, std::string_view key, double& out);
    bool ReadValue(const Json& value, std::string_view key, std::string& out);
    bool ReadValue(const Json& value, std::string_view key, Vector2& out);
    bool ReadValue(const Json& value, std::string_view key, Vector3& out);
    // The enumeration value of `raw`, refused (logged as `outOfRange` says, out unchanged) outside E's declared range.
    template <class E>
    bool ToEnum(int64_t raw, std::string_view key, E& out, OutOfRange outOfRange = OutOfRange::KeepsAsset);
    // Find, then ReadValue: the body of every plain-value Read.
    template <class T> bool ReadField(const Json& fields, std::string_view key, T& out);
    // Reads the listed float members of a vector object; absent or null members stay 0.
    template <class V>
    bool ReadComponents(const Json& value, std::string_view key, std::string_view expected,
                        std::initializer_list<std::pair<const char*, float V::*>> components, V& out);
    enum class ReferenceResult
    {
        // Resolved, or JSON null (target null).
        Ok,
        // Well formed but naming no loaded asset: logged, target null, the asset still loads.
        Dangling,
        // Not a reference at all: a bad field that fails the asset.
        Bad,
    };
    // `outcome` ends the message of a dangling reference ("left empty").
    ReferenceResult ResolveReferenceValue(const Json& value, std::string_view key, std::type_index expected,
                                          Ptr<ScriptableObject>& target, std::string& refKey,
                                          std::string_view outcome = LeftEmpty);
    // Logs a reference to an asset of another type (the reference is then left empty); true when it fits.
    bool CheckReferenceType(std::string_view key, const std::string& refKey, const Ptr<ScriptableObject>& target,
                            bool fits, const std::string& expected, std::string_view outcome = LeftEmpty);
    static constexpr std::string_view LeftEmpty = "left empty";
    static constexpr std::string_view LeftOut = "left out of the list";
    void Remember(std::string field, std::string refKey, Ptr<ScriptableObject> target, std::function<void()> clear);
    // Makes the object named by "$type" and lets it read its fields; false with an error otherwise.
    bool CreatePolymorphic(const Json& value, std::string_view key, std::type_index interfaceType,
                           std::shared_ptr<void>& made, const TypeInfo*& madeType);
    void* ViewAs(const std::shared_ptr<void>& made, const TypeInfo& madeType, std::type_index interfaceType) const;

    // Keeps the holder of the fields being read, for clearers that must not outlive it.
    struct Scope
    {
        std::string Prefix;
        Weak<void> Holder;
        // Whether the places read in this scope still exist; none when the holder alone decides.
        std::function<bool()> Alive;
    };

    // A JSON object being read whose keys nobody took are reported once it is done.
    struct FieldSet
    {
        const Json* Object = nullptr;
        // False for objects read through a callback: checked only once a typed reader took one of their keys.
        bool Always = true;
        std::vector<std::string_view> Consumed;
        std::set<std::string, std::less<>> Read;
    };
    // Runs `read` over `object` as one field set, then reports its unknown keys under the current scope.
    template <class F>
    void CheckedRead(const Json& object, bool always, std::initializer_list<std::string_view> consumed, F&& read);
    void ReportUnknownFields(const FieldSet& set);
    // Warns about the full field path `field`, once per database, file and field.
    void WarnUnknownField(const std::string& field);

    AssetDatabase& _database;
    const TypeRegistry& _types;
    std::string _filePath;
    Weak<ScriptableObject> _asset;
    std::vector<Scope> _scopes;
    std::vector<FieldSet> _fieldSets;
    std::vector<ReferenceRecord> _references;
    int _errorCount = 0;
    int _nonFatalErrorCount = 0;
    std::string_view _sourceText;
    int _lineLookups = 0;
};

// ---- templates ----

template <class E>
requires std::is_enum_v<E>
bool AssetLoadContext::Read(const Json& fields, std::string_view key, E& out, OutOfRange outOfRange)
{
    const Json* value = Find(fields, key);
    if (value == nullptr)
        return false;
    int64_t raw = 0;
    if (!ReadValue(*value, key, raw))
        return false;
    return ToEnum(raw, key, out, outOfRange);
}

template <class E> bool AssetLoadContext::ToEnum(int64_t raw, std::string_view key, E& out, OutOfRange outOfRange)
{
    if (!IsValidEnumValue<E>(raw))
    {
        if constexpr (HasEnumRange<E>)
        {
            const std::string range = std::to_string(static_cast<int64_t>(EnumRange<E>::First)) + " to " +
                                      std::to_string(static_cast<int64_t>(EnumRange<E>::Last));
            if (outOfRange == OutOfRange::FailsAsset)
                Error(key, "must be " + range + ", but is " + std::to_string(raw));
            else if (outOfRange == OutOfRange::FailsAssetOutOfRange)
                Error(key, "is out of range (" + range + ")");
            else
                NonFatalError(key, "is " + std::to_string(raw) + ", which is no " + TypeName<E>() + " (" + range +
                                       "); left unchanged");
        }
        return false;
    }
    out = static_cast<E>(raw);
    return true;
}

template <class T> bool AssetLoadContext::ReadValue(const Json& value, std::string_view key, T& out)
{
    if constexpr (std::is_enum_v<T>)
    {
        int64_t raw = 0;
        if (!ReadValue(value, key, raw))
            return false;
        return ToEnum(raw, key, out);
    }
    else
        static_assert(std::is_enum_v<T>, "no reader for this value type");
}

template <class T> bool AssetLoadContext::Read(const Json& fields, std::string_view key, std::vector<T>& out)
{
    size_t size = 0;
    const Json* value = FindArray(fields, key, "an array", size);
    if (value == nullptr)
        return false;
    std::vector<T> result;
    result.reserve(size);
    bool valid = true;
    for (size_t i = 0; i < size; ++i)
    {
        T element{};
        std::string elementKey = std::string(key) + "[" + std::to_string(i) + "]";
        if (!ReadValue(ElementOf(*value, i), elementKey, element))
            valid = false;
        result.push_back(std::move(element));
    }
    if (!valid)
        return false;
    out = std::move(result);
    return true;
}

template <class T> bool AssetLoadContext::ReadReference(const Json& fields, std::string_view key, Ptr<T>& out)
{
    static_assert(std::is_base_of_v<Object, T>, "references point at assets, viewed as an engine object type");
    const Json* value = Find(fields, key);
    if (value == nullptr)
    {
        if (Holds(fields, key))
            out = nullptr; // an explicit null clears the reference
        return false;
    }
    Ptr<ScriptableObject> target;
    std::string refKey;
    ReferenceResult result = ResolveReferenceValue(*value, key, typeid(T), target, refKey);
    if (result == ReferenceResult::Bad)
        return false;
    auto typed = std::dynamic_pointer_cast<T>(target);
    if (!CheckReferenceType(key, refKey, target, typed != nullptr, TypeName<T>()) || !typed)
    {
        out = nullptr;
        return false;
    }
    out = typed;
    Ptr<T>* place = &out;
    Weak<void> holder = _scopes.back().Holder;
    Remember(FieldPath(key), refKey, target, [place, holder] {
        if (holder.lock())
            *place = nullptr;
    });
    return true;
}

template <class T, class I>
bool AssetLoadContext::ReadReference(const Json& fields, std::string_view key, Ptr<T>& out, Ptr<I>& view)
{
    const Ptr<T> before = out;
    if (!ReadReference(fields, key, out))
    {
        if (out != before)
            view = nullptr; // cleared by an explicit null or a target of another type
        return false;
    }
    view = std::dynamic_pointer_cast<I>(out);
    if (view)
        return true;
    CheckReferenceType(key, _references.back().Key, out, false, TypeName<I>());
    out = nullptr;
    return false;
}

template <class T>
bool AssetLoadContext::ReadReferenceList(const Json& fields, std::string_view key, std::vector<Ptr<T>>& out,
                                         EmptyEntries empty)
{
    static_assert(std::is_base_of_v<ScriptableObject, T>, "references point at assets");
    size_t size = 0;
    const Json* value = FindArray(fields, key, "an array of references", size);
    if (value == nullptr)
        return false;
    const bool drop = empty == EmptyEntries::Drop;
    std::vector<Ptr<T>> result;
    std::vector<std::pair<std::string, std::string>> names; // field path and key of each resolved entry
    std::vector<Ptr<ScriptableObject>> targets;
    std::vector<size_t> indices; // of each resolved entry in `result`
    bool valid = true;
    for (size_t i = 0; i < size; ++i)
    {
        std::string elementKey = std::string(key) + "[" + std::to_string(i) + "]";
        const Json& element = ElementOf(*value, i);
        if (drop && IsNull(element))
        {
            NonFatalError(elementKey, "is null; " + std::string(LeftOut));
            continue;
        }
        Ptr<ScriptableObject> target;
        std::string refKey;
        std::string_view outcome = drop ? LeftOut : LeftEmpty;
        if (ResolveReferenceValue(element, elementKey, typeid(T), target, refKey, outcome) == ReferenceResult::Bad)
        {
            valid = false;
            result.push_back(nullptr);
            continue;
        }
        auto typed = std::dynamic_pointer_cast<T>(target);
        if (target && !CheckReferenceType(elementKey, refKey, target, typed != nullptr, TypeName<T>(), outcome))
            typed = nullptr;
        if (drop && !typed)
            continue;
        if (typed)
        {
            names.emplace_back(FieldPath(elementKey), refKey);
            targets.push_back(target);
            indices.push_back(result.size());
        }
        result.push_back(typed);
    }
    if (!valid)
        return false;
    out = std::move(result);
    std::vector<Ptr<T>>* place = &out;
    Weak<void> holder = _scopes.back().Holder;
    for (size_t i = 0; i < targets.size(); ++i)
    {
        std::function<void()> clear;
        if (drop)
            clear = [place, holder, entry = static_cast<const ScriptableObject*>(targets[i].get())] {
                if (holder.lock())
                    std::erase_if(*place, [entry](const Ptr<T>& item) {
                        return static_cast<const ScriptableObject*>(item.get()) == entry;
                    });
            };
        else
            clear = [place, holder, index = indices[i]] {
                if (holder.lock() && index < place->size())
                    (*place)[index] = nullptr;
            };
        Remember(names[i].first, names[i].second, targets[i], std::move(clear));
    }
    return true;
}

template <class I> bool AssetLoadContext::ReadPolymorphic(const Json& fields, std::string_view key, Ptr<I>& out)
{
    const Json* value = Find(fields, key);
    if (value == nullptr)
    {
        if (Holds(fields, key))
            out = nullptr;
        return false;
    }
    std::shared_ptr<void> made;
    const TypeInfo* madeType = nullptr;
    if (!CreatePolymorphic(*value, key, typeid(I), made, madeType))
        return false;
    out = Ptr<I>(made, static_cast<I*>(ViewAs(made, *madeType, typeid(I))));
    Ptr<I>* place = &out;
    Weak<void> holder = _scopes.back().Holder;
    Remember(FieldPath(key), "", nullptr, [place, holder] {
        if (holder.lock())
            *place = nullptr;
    });
    return true;
}

template <class I>
bool AssetLoadContext::ReadPolymorphicList(const Json& fields, std::string_view key, std::vector<Ptr<I>>& out)
{
    size_t size = 0;
    const Json* value = FindArray(fields, key, "an array", size);
    if (value == nullptr)
        return false;
    std::vector<Ptr<I>> result;
    bool valid = true;
    for (size_t i = 0; i < size; ++i)
    {
        std::string elementKey = std::string(key) + "[" + std::to_string(i) + "]";
        const Json& element = ElementOf(*value, i);
        if (IsNull(element))
        {
            result.push_back(nullptr);
            continue;
        }
        std::shared_ptr<void> made;
        const TypeInfo* madeType = nullptr;
        if (!CreatePolymorphic(element, elementKey, typeid(I), made, madeType))
        {
            valid = false;
            result.push_back(nullptr);
            continue;
        }
        result.push_back(Ptr<I>(made, static_cast<I*>(ViewAs(made, *madeType, typeid(I)))));
    }
    if (!valid)
        return false;
    out = std::move(result);
    std::vector<Ptr<I>>* place = &out;
    Weak<void> holder = _scopes.back().Holder;
    Remember(FieldPath(key), "", nullptr, [place, holder] {
        if (holder.lock())
            place->clear();
    });
    return true;
}

} // namespace Engine
