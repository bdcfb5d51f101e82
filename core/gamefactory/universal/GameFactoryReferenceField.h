#pragma once

#include <string>
#include <utility>

#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"

namespace Vesk::GameFactory::Universal
{

/// A serialised reference to a value of T: a plain holder that its owner saves inline as {"_Value": ...}.
template <class T> class GameFactoryReferenceField
{
public:
    /// T's default value, so that the field can be a serialised member.
    GameFactoryReferenceField() = default;
    /// Holds `value`.
    explicit GameFactoryReferenceField(T value) : m_Value(std::move(value)) {}

    /// The held value.
    const T& Value() const { return m_Value; }
    /// Replaces the held value.
    void SetValue(T value) { m_Value = std::move(value); }

private:
    // The value (saved as "_Value").
    T m_Value{};
};

/// The saved form: {"_Value": <value>}.
template <class T> void to_json(Engine::Json& json, const GameFactoryReferenceField<T>& field)
{
    json = Engine::Json{{"_Value", field.Value()}};
}

/// Reads "_Value"; left out, the held value stays. JsonException when the saved form is not an object.
template <class T> void from_json(const Engine::Json& json, GameFactoryReferenceField<T>& field)
{
    if (!json.is_object())
        throw Engine::JsonException(std::string("A game-factory reference field must be a JSON object, but is ") +
                                    json.type_name() + ".");
    if (auto value = json.find("_Value"); value != json.end())
        field.SetValue(value->template get<T>());
}

} // namespace Vesk::GameFactory::Universal
