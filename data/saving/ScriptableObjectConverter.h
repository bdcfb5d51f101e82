#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "data/saving/ScriptableObjectDictionary.h"
#include "data/serialization/JsonConverter.h"

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::Saving
{

/// Writes references to authored data assets as their identifier strings and reads them back, through a
/// `ScriptableObjectDictionary`: the one a call passes in its state (`JsonCallOptions::WithState`), else this
/// converter's own `Dictionary`. Without either it declines, and the serializer handles the value itself.
class ScriptableObjectConverter final : public Serialization::JsonConverter
{
public:
    /// A converter whose asset types are told by `types` (the global registry when null).
    explicit ScriptableObjectConverter(const Engine::TypeRegistry* types = nullptr);

    /// The dictionary used when a call gives none; none at first.
    std::shared_ptr<ScriptableObjectDictionary> Dictionary() const { return _dictionary.load(); }
    /// Sets it; calls already running keep the one they found.
    void SetDictionary(std::shared_ptr<ScriptableObjectDictionary> dictionary)
    {
        _dictionary.store(std::move(dictionary));
    }

    /// True for registered types derived from the engine's authored-data-asset base.
    bool CanConvert(std::type_index objectType) const override;
    /// True when the call or this converter has a dictionary.
    bool CanRead(Serialization::JsonSerializationContext& context) const override;
    /// True when the call or this converter has a dictionary.
    bool CanWrite(Serialization::JsonSerializationContext& context) const override;
    /// The asset's identifier as a JSON string (null, logged, when it has none).
    void WriteJson(Engine::Json& writer, const Serialization::JsonValueRef& value,
                   Serialization::JsonSerializationContext& serializer) const override;
    /// The asset of the identifier string (none, logged, when unknown).
    void ReadJson(const Engine::Json& reader, const Serialization::JsonValueRef& target,
                  Serialization::JsonSerializationContext& serializer) const override;

    /// The identifier listed for the asset in `dictionary`; logged and none when not listed.
    static std::optional<std::string> ToGUID(const Engine::Ptr<Engine::ScriptableObject>& asset,
                                             const ScriptableObjectDictionary* dictionary);
    /// The asset listed for the identifier in `dictionary`; logged and null when not listed.
    static Engine::Ptr<Engine::ScriptableObject> FromGUID(const std::optional<std::string>& guid,
                                                          const ScriptableObjectDictionary* dictionary);

private:
    std::shared_ptr<const ScriptableObjectDictionary>
    DictionaryFor(Serialization::JsonSerializationContext& context) const;

    const Engine::TypeRegistry& _types;
    std::atomic<std::shared_ptr<ScriptableObjectDictionary>> _dictionary;
};

} // namespace Vesk::Saving
