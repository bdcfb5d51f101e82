#pragma once

#include <utility>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/object/Object.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::Utils
{

/// A value with an on/off switch. Its users read the switch before using the value; the value stays stored and
/// readable while the switch is off.
template <class T> class ToggleableField : public Engine::Object
{
public:
    /// Switch off, default value.
    ToggleableField() = default;
    /// Conversion from T: the value with the switch off.
    ToggleableField(T field) : m_Field(std::move(field)) {}
    /// The value and the switch state.
    ToggleableField(T field, bool isToggled) : m_IsToggled(isToggled), m_Field(std::move(field)) {}

    /// The switch.
    bool IsToggled() const { return m_IsToggled; }
    /// Sets the switch.
    void SetIsToggled(bool value) { m_IsToggled = value; }
    /// The stored value, whatever the switch says.
    const T& Field() const { return m_Field; }
    /// Sets the stored value.
    void SetField(T value) { m_Field = std::move(value); }

    /// Conversion to T: the stored value, whatever the switch says.
    operator T() const { return m_Field; }

    /// Reads the switch and the value from an asset file, under the current or the former names.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
    {
        ReadAssetValue(fields, FirstPresentName(fields, {"_IsToggled", "isToggled"}), m_IsToggled, context);
        ReadAssetValue(fields, FirstPresentName(fields, {"_Field", "field"}), m_Field, context);
    }
    /// The engine's saved form: {"_IsToggled": ..., "_Field": ...}.
    Engine::Json WriteSerializedJson() const { return Engine::Json{{"_IsToggled", m_IsToggled}, {"_Field", m_Field}}; }
    /// Reads the engine's saved form; the former names "isToggled" and "field" are read too.
    void ReadSerializedJson(const Engine::Json& saved)
    {
        if (!saved.is_object())
            return;
        if (const Engine::Json* toggled = FindEither(saved, "_IsToggled", "isToggled"))
            toggled->get_to(m_IsToggled);
        if (const Engine::Json* field = FindEither(saved, "_Field", "field"))
            field->get_to(m_Field);
    }

private:
    // The switch (saved as "_IsToggled", formerly "isToggled"; JSON "HasValue").
    bool m_IsToggled = false;
    // The value (saved as "_Field", formerly "field"; JSON "Value").
    T m_Field{};

    static const Engine::Json* FindEither(const Engine::Json& object, const char* name, const char* formerName)
    {
        if (auto found = object.find(name); found != object.end())
            return &*found;
        if (auto found = object.find(formerName); found != object.end())
            return &*found;
        return nullptr;
    }
};

/// The JSON library's form: {"HasValue": <switch>, "Value": <value>}.
template <class T> void to_json(Engine::Json& json, const ToggleableField<T>& field)
{
    json = Engine::Json{{"HasValue", field.IsToggled()}, {"Value", field.Field()}};
}

/// Reads "HasValue" and "Value"; a member left out keeps its current value.
template <class T> void from_json(const Engine::Json& json, ToggleableField<T>& field)
{
    if (!json.is_object())
        throw Engine::JsonException(std::string("A toggleable field must be a JSON object, but is ") +
                                    json.type_name() + ".");
    if (auto toggled = json.find("HasValue"); toggled != json.end())
        field.SetIsToggled(toggled->template get<bool>());
    if (auto value = json.find("Value"); value != json.end())
        field.SetField(value->template get<T>());
}

} // namespace Vesk::Utils
