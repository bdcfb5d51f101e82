#pragma once

#include <utility>

#include "data/variables/AuthoredVariableValue.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"

namespace Vesk::DataStructures::Variables
{

/// `AConstant<>` is the untyped base of the authored constants; `AConstant<T>` the constant of a T.
template <class... T> class AConstant;

/// An authored value that never changes at run time. A plain engine asset: it has no play-mode hooks.
template <> class AConstant<> : public Engine::ScriptableObject
{
};

/// An authored constant of a T (the asset field "_value").
template <class T> class AConstant<T> : public AConstant<>
{
public:
    /// The authored value.
    const T& Value() const { return _value; }
    /// The authored value (the conversion of a constant to its value).
    operator const T&() const { return _value; }

    /// The value of a constant that may be missing: NullReferenceException when it is.
    static const T& ValueOf(const Engine::Ptr<AConstant<T>>& constant)
    {
        if (constant == nullptr)
            throw Engine::NullReferenceException();
        return constant->_value;
    }

    /// Reads "_value" where the type has an authored form.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        AConstant<>::ReadFields(fields, context);
        if constexpr (IsAuthoredVariableValue<T>)
            Vesk::Utils::ReadAssetValue(fields, "_value", _value, context);
    }

protected:
    /// The authored value.
    T _value{};
};

} // namespace Vesk::DataStructures::Variables
