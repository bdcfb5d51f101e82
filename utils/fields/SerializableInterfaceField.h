#pragma once

// A reference the engine saves as an engine object of type TBase and the code reads as an interface TInterface.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/json/Json.h"
#include "platform/object/Object.h"

namespace Vesk::Utils
{

/// `SerializableInterfaceField<TBase, TInterface>`, and the shorthand `SerializableInterfaceField<TInterface>`
/// whose TBase is the engine's root object type.
template <class... Ts> class SerializableInterfaceField;

template <class TBase, class TInterface> class SerializableInterfaceField<TBase, TInterface> : public Engine::Object
{
    static_assert(std::is_base_of_v<Engine::Object, TBase>, "TBase is an engine object type");

public:
    /// The stored object (saved by the engine; read as "field").
    Engine::Ptr<TBase> field;

    /// Nothing stored.
    SerializableInterfaceField() = default;
    /// Stores `value` through SetValue (a value that is not a TBase is stored as nothing); also the conversion
    /// from TInterface.
    SerializableInterfaceField(const Engine::Ptr<TInterface>& value) { SetValue(value); }
    /// Stores `object` unchanged.
    SerializableInterfaceField(const Engine::Ptr<TBase>& object)
    requires(!std::is_same_v<TBase, TInterface>)
        : field(object)
    {
    }

    /// The stored object viewed as TInterface; nothing when none is stored or it does not implement TInterface.
    Engine::Ptr<TInterface> Value() const { return std::dynamic_pointer_cast<TInterface>(field); }
    /// Stores `value` viewed as TBase, or nothing when it is not a TBase.
    void SetValue(const Engine::Ptr<TInterface>& value) { field = std::dynamic_pointer_cast<TBase>(value); }

    /// Conversion to TInterface: Value.
    operator Engine::Ptr<TInterface>() const { return Value(); }

    /// Reads "field" from an asset file: a reference {"$ref": ...} to a loaded asset that is a TBase, or null. It is
    /// read into `field` itself: the database empties it when the asset referred to fails to load later.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
    {
        context.ReadReference(fields, "field", field);
    }
};

template <class TInterface>
class SerializableInterfaceField<TInterface> : public SerializableInterfaceField<Engine::Object, TInterface>
{
    using Base = SerializableInterfaceField<Engine::Object, TInterface>;

public:
    /// Nothing stored.
    SerializableInterfaceField() = default;
    /// Stores `value` through SetValue.
    SerializableInterfaceField(const Engine::Ptr<TInterface>& value) : Base(value) {}
    /// Stores `object` unchanged.
    SerializableInterfaceField(const Engine::Ptr<Engine::Object>& object) : Base(object) {}
};

/// The interface-typed field whose TBase is the engine's definition-asset type.
template <class TInterface>
class ScriptableObjectInterfaceField : public SerializableInterfaceField<Engine::ScriptableObject, TInterface>
{
    using Base = SerializableInterfaceField<Engine::ScriptableObject, TInterface>;

public:
    /// Nothing stored.
    ScriptableObjectInterfaceField() = default;
    /// Stores `value` through SetValue.
    ScriptableObjectInterfaceField(const Engine::Ptr<TInterface>& value) : Base(value) {}
    /// Stores `object` unchanged.
    ScriptableObjectInterfaceField(const Engine::Ptr<Engine::ScriptableObject>& object) : Base(object) {}
};

} // namespace Vesk::Utils
