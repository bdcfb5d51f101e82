#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"
#include "platform/sequence/Seq.h"
#include "utils/fields/ToggleableField.h"

namespace Vesk::Utils::ToggleableFieldExtensions
{

namespace Detail
{
template <class T> struct IsReference : std::false_type
{
};
template <class U> struct IsReference<std::shared_ptr<U>> : std::true_type
{
};
template <class U> struct IsReference<std::optional<U>> : std::true_type
{
};

template <class T> const ToggleableField<T>& Required(const Engine::Ptr<ToggleableField<T>>& field)
{
    if (!field)
        throw Engine::NullReferenceException();
    return *field;
}
} // namespace Detail

/// The value when the switch is on, otherwise nothing (T is a reference: a Ptr or an optional).
template <class T>
requires Detail::IsReference<T>::value
T EvaluateField(const ToggleableField<T>& field)
{
    return field.IsToggled() ? field.Field() : T{};
}
/// EvaluateField of a field that must be present (NullReferenceException otherwise).
template <class T>
requires Detail::IsReference<T>::value
T EvaluateField(const Engine::Ptr<ToggleableField<T>>& field)
{
    return EvaluateField(Detail::Required(field));
}

/// The value when the switch is on, empty when it is off.
template <class T> std::optional<T> ToNullable(const ToggleableField<T>& field)
{
    if (!field.IsToggled())
        return std::nullopt;
    return field.Field();
}
/// ToNullable of a field that must be present (NullReferenceException otherwise).
template <class T> std::optional<T> ToNullable(const Engine::Ptr<ToggleableField<T>>& field)
{
    return ToNullable(Detail::Required(field));
}

/// A new field: switch on with the value when present, switch off with the default value when empty.
template <class T> Engine::Ptr<ToggleableField<T>> ToToggleableField(const std::optional<T>& value)
{
    if (value.has_value())
        return Engine::MakeObject<ToggleableField<T>>(*value, true);
    return Engine::MakeObject<ToggleableField<T>>(T{}, false);
}

/// Lazily, a new switched-off field per value, made anew on every walk.
template <class T> Engine::Seq<Engine::Ptr<ToggleableField<T>>> ToToggleableList(const Engine::Seq<T>& values)
{
    return values.Select([](const T& value) { return Engine::MakeObject<ToggleableField<T>>(value, false); });
}
/// ToToggleableList over a list read at each walk (it must outlive the walks).
template <class T> Engine::Seq<Engine::Ptr<ToggleableField<T>>> ToToggleableList(const std::vector<T>& values)
{
    return ToToggleableList(Engine::Seq<T>::FromView(values));
}

/// Lazily, the values of the fields in order, whatever their switches; a missing field fails the walk with a
/// NullReferenceException.
template <class T> Engine::Seq<T> ToValueList(const Engine::Seq<Engine::Ptr<ToggleableField<T>>>& fields)
{
    return fields.Select([](const Engine::Ptr<ToggleableField<T>>& field) { return Detail::Required(field).Field(); });
}
/// ToValueList over a list read at each walk (it must outlive the walks).
template <class T> Engine::Seq<T> ToValueList(const std::vector<Engine::Ptr<ToggleableField<T>>>& fields)
{
    return ToValueList(Engine::Seq<Engine::Ptr<ToggleableField<T>>>::FromView(fields));
}

/// Lazily, the values of the present fields whose switch equals `toggled`, in order.
template <class T>
Engine::Seq<T> ToValueListFiltered(const Engine::Seq<Engine::Ptr<ToggleableField<T>>>& fields, bool toggled)
{
    return fields
        .Where([toggled](const Engine::Ptr<ToggleableField<T>>& field) {
            return field != nullptr && field->IsToggled() == toggled;
        })
        .Select([](const Engine::Ptr<ToggleableField<T>>& field) { return field->Field(); });
}
/// ToValueListFiltered over a list read at each walk (it must outlive the walks).
template <class T>
Engine::Seq<T> ToValueListFiltered(const std::vector<Engine::Ptr<ToggleableField<T>>>& fields, bool toggled)
{
    return ToValueListFiltered(Engine::Seq<Engine::Ptr<ToggleableField<T>>>::FromView(fields), toggled);
}

} // namespace Vesk::Utils::ToggleableFieldExtensions
