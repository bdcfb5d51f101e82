#pragma once

// The serializer of described values over the engine's JSON type. Include this header to write or read values, to
// define a DescribeJson, or to write a converter.

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "data/serialization/ISerializationBinder.h"
#include "data/serialization/JsonCallOptions.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonConverter.h"
#include "data/serialization/JsonDescription.h"
#include "data/serialization/JsonSerializationContext.h"
#include "data/serialization/JsonSerializationException.h"
#include "data/serialization/JsonSerializerSettings.h"
#include "data/serialization/JsonValueIO.h"
#include "platform/json/Json.h"

namespace Vesk::Serialization
{

/// Writes values to `Engine::Json` and text and reads them back, walking each class's JSON description. Populating
/// an existing value keeps what the text does not name, populates nested objects in place and appends to collections
/// (unless their member, or the settings' object creation handling, says replace). Every call keeps its own state
/// (`JsonCallOptions`, `JsonSerializationContext`), so one serializer serves concurrent calls; its converter list may
/// grow while calls run (a call uses the list as it was when it started).
class JsonSerializer
{
public:
    /// A serializer with `settings`; their converters become the serializer's converter list.
    explicit JsonSerializer(JsonSerializerSettings settings = {});

    /// The settings (their converter list is left empty: see `Converters`).
    const JsonSerializerSettings& Settings() const { return _settings; }
    /// The registry type names resolve through.
    const Engine::TypeRegistry& Types() const { return *_types; }
    /// The binder of type names.
    const ISerializationBinder& Binder() const { return *_binder; }
    /// The binder as it was given (or made).
    const std::shared_ptr<ISerializationBinder>& SerializationBinder() const { return _binder; }

    /// The converter list now.
    std::vector<std::shared_ptr<const JsonConverter>> Converters() const { return *ConverterSnapshot(); }
    /// The converter list now, shared (what a call starting now uses).
    std::shared_ptr<const std::vector<std::shared_ptr<const JsonConverter>>> ConverterSnapshot() const;
    /// Adds a converter at the end (at the front with `prepend`).
    void AddConverter(std::shared_ptr<const JsonConverter> converter, bool prepend = false);
    /// Adds the converter unless one of exactly its class is in the list; true when added.
    bool AddConverterIfNotAvailable(std::shared_ptr<const JsonConverter> converter, bool prepend = false);
    /// Removes that converter object from the list; true when it was there.
    bool RemoveConverter(const std::shared_ptr<const JsonConverter>& converter);

    /// The JSON of a value. A root reference carries no "$type" unless `options.DeclaredType` differs from its class.
    template <class T> Engine::Json ToJson(const T& value, const JsonCallOptions& options = {}) const
    {
        JsonSerializationContext context(*this, options);
        Engine::Json out;
        JsonTreeSink sink(out);
        Detail::WriteRoot(context, sink, value);
        return out;
    }
    /// The text of a value, compact or indented as the settings (or the options) say: the text of `ToJson`, written
    /// directly when compact.
    template <class T> std::string Serialize(const T& value, const JsonCallOptions& options = {}) const
    {
        if (options.FormattingOverride.value_or(_settings.Formatting) == Formatting::Indented)
            return ToText(ToJson(value, options), options);
        JsonSerializationContext context(*this, options);
        std::string text;
        JsonTextSink sink(text);
        Detail::WriteRoot(context, sink, value);
        return text;
    }

    /// Populates `target` from JSON: members the JSON does not name keep their values.
    template <class T>
    void PopulateFromJson(const Engine::Json& json, T& target, const JsonCallOptions& options = {}) const
    {
        JsonSerializationContext context(*this, options);
        Detail::ReadRoot(context, json, target);
    }
    /// Populates `target` from text; JsonReaderException when the text is not JSON.
    template <class T> void Populate(std::string_view text, T& target, const JsonCallOptions& options = {}) const
    {
        PopulateFromJson(Parse(text), target, options);
    }
    /// Populates `target` from text read as far as it is JSON: when the text breaks off or turns invalid, what was
    /// read before that point is populated (`Engine::TryParseJsonPartially`), then JsonReaderException says where the
    /// text failed. A whole text is populated as `Populate` does.
    template <class T>
    void PopulatePartially(std::string_view text, T& target, const JsonCallOptions& options = {}) const
    {
        std::string error;
        const Engine::Json json = ParsePartially(text, error);
        if (error.empty())
        {
            PopulateFromJson(json, target, options);
            return;
        }
        if (!json.is_null())
        {
            try
            {
                PopulateFromJson(json, target, options);
            }
            catch (const std::exception&)
            {
                // What was read did not fit either; the text's own error below is the one to report.
            }
        }
        throw JsonReaderException(error);
    }
    /// A new value read from JSON (a `Ptr<U>` is made: of `options.DeclaredType`, or of the class "$type" names).
    template <class T> T FromJson(const Engine::Json& json, const JsonCallOptions& options = {}) const
    {
        T result{};
        PopulateFromJson(json, result, options);
        return result;
    }
    /// A new value read from text.
    template <class T> T Deserialize(std::string_view text, const JsonCallOptions& options = {}) const
    {
        return FromJson<T>(Parse(text), options);
    }

    /// Parses text, refusing nesting deeper than the settings' depth; JsonReaderException naming line and column.
    Engine::Json Parse(std::string_view text) const;
    /// Parses as much of the text as is JSON (`Engine::TryParseJsonPartially`, the settings' depth); `error` is empty
    /// when it read whole, else the reader's message of the failure.
    Engine::Json ParsePartially(std::string_view text, std::string& error) const;
    /// The text of JSON, compact or indented as the settings (or the options) say.
    std::string ToText(const Engine::Json& json, const JsonCallOptions& options = {}) const;

private:
    // Called with the converters' mutex held.
    void InsertConverter(std::shared_ptr<const JsonConverter> converter, bool prepend);

    JsonSerializerSettings _settings;
    const Engine::TypeRegistry* _types;
    std::shared_ptr<ISerializationBinder> _binder;
    mutable std::mutex _convertersMutex;
    std::shared_ptr<const std::vector<std::shared_ptr<const JsonConverter>>> _converters;
};

} // namespace Vesk::Serialization
