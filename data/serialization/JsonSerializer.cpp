/*
 * Holds the part of the serializer that does not depend on the value's type: settling the
 * settings, keeping the converter list, and turning text into JSON and back. The constructor fills
 * in a missing registry and binder, then moves the converters into a shared list. Readers take
 * that list by pointer, and each change publishes a new one under the mutex, so a running call's
 * list never shifts.
 */
#include "data/serialization/JsonSerializer.h"

#include <algorithm>

#include "data/serialization/DefaultSerializationBinder.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Serialization
{

JsonSerializer::JsonSerializer(JsonSerializerSettings settings)
    : _settings(std::move(settings)),
      _types(_settings.Types != nullptr ? _settings.Types : &Engine::TypeRegistry::Global()),
      _binder(_settings.SerializationBinder)
{
    if (!_binder)
        _binder = std::make_shared<DefaultSerializationBinder>(*_types);
    // Written back so that Settings() shows the binder and registry really in use, even when the
    // caller left them null.
    _settings.SerializationBinder = _binder;
    _settings.Types = _types;
    auto converters = std::make_shared<std::vector<std::shared_ptr<const JsonConverter>>>();
    // Nulls are dropped here and refused by the add methods, so code walking the list may
    // dereference each entry.
    for (auto& converter : _settings.Converters)
        if (converter)
            converters->push_back(std::move(converter));
    _settings.Converters.clear();
    _converters = std::move(converters);
}

std::shared_ptr<const std::vector<std::shared_ptr<const JsonConverter>>> JsonSerializer::ConverterSnapshot() const
{
    // The lock covers only the copy of the pointer; a published list is not modified, so it can be
    // read without the lock.
    std::lock_guard lock(_convertersMutex);
    return _converters;
}

void JsonSerializer::AddConverter(std::shared_ptr<const JsonConverter> converter, bool prepend)
{
    if (!converter)
        throw Engine::ArgumentNullException("Value cannot be null.", "converter");
    std::lock_guard lock(_convertersMutex);
    InsertConverter(std::move(converter), prepend);
}

void JsonSerializer::InsertConverter(std::shared_ptr<const JsonConverter> converter, bool prepend)
{
    // Copy on write: calls already running keep the list they started with.
    auto converters = std::make_shared<std::vector<std::shared_ptr<const JsonConverter>>>(*_converters);
    converters->insert(prepend ? converters->begin() : converters->end(), std::move(converter));
    _converters = std::move(converters);
}

bool JsonSerializer::AddConverterIfNotAvailable(std::shared_ptr<const JsonConverter> converter, bool prepend)
{
    if (!converter)
        throw Engine::ArgumentNullException("Value cannot be null.", "converter");
    // One lock spans the check and the insertion; otherwise two threads could both find the class
    // absent and both add it.
    std::lock_guard lock(_convertersMutex);
    const std::type_index converterClass = typeid(*converter);
    if (std::any_of(_converters->begin(), _converters->end(),
                    [&](const auto& existing) { return std::type_index(typeid(*existing)) == converterClass; }))
        return false;
    InsertConverter(std::move(converter), prepend);
    return true;
}

bool JsonSerializer::RemoveConverter(const std::shared_ptr<const JsonConverter>& converter)
{
    std::lock_guard lock(_convertersMutex);
    const auto found = std::find(_converters->begin(), _converters->end(), converter);
    if (!converter || found == _converters->end())
        return false;
    auto converters = std::make_shared<std::vector<std::shared_ptr<const JsonConverter>>>(*_converters);
    // The iterator belongs to the old list, so its offset is applied to the copy: removing B from
    // A, B, C erases at offset 1 and leaves A, C.
    converters->erase(converters->begin() + (found - _converters->begin()));
    _converters = std::move(converters);
    return true;
}

Engine::Json JsonSerializer::Parse(std::string_view text) const
{
    Engine::Json json;
    std::string error;
    if (!Engine::TryParseJson(text, json, error, Engine::DEFAULT_JSON_SOURCE, _settings.MaxDepth))
        throw JsonReaderException(error);
    return json;
}

Engine::Json JsonSerializer::ParsePartially(std::string_view text, std::string& error) const
{
    Engine::Json json;
    // The returned flag is not needed, because PopulatePartially judges success by whether the
    // error text is empty.
    Engine::TryParseJsonPartially(text, json, error, Engine::DEFAULT_JSON_SOURCE, _settings.MaxDepth);
    return json;
}

std::string JsonSerializer::ToText(const Engine::Json& json, const JsonCallOptions& options) const
{
    const Formatting formatting = options.FormattingOverride.value_or(_settings.Formatting);
    return Engine::ToJsonText(json, formatting == Formatting::Indented ? 2 : -1);
}

} // namespace Vesk::Serialization
