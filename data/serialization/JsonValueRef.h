#pragma once

#include <typeindex>
#include <typeinfo>

#include "data/serialization/JsonTypeTraits.h"
#include "platform/object/Object.h"

namespace Vesk::Serialization
{

/// A type-erased view of one value slot (a member, a list item, a root value) as converters and error handlers see it:
/// its C++ type and its address. A slot holding `Ptr<T>` is a reference: its object can be read and replaced as an
/// `Object` without knowing T.
class JsonValueRef
{
public:
    /// An empty view: no slot, type void.
    JsonValueRef() : JsonValueRef(typeid(void), typeid(void), nullptr, nullptr, true, false, false) {}
    /// A writable view of `slot`.
    template <class V> static JsonValueRef Of(V& slot) { return JsonValueRef(slot, false); }
    /// A read-only view of `slot` (what converters get while writing).
    template <class V> static JsonValueRef OfConst(const V& slot) { return JsonValueRef(const_cast<V&>(slot), true); }
    /// A read-only view of an object known only by its exact type and address.
    static JsonValueRef OfObject(const std::type_info& type, const void* object)
    {
        return JsonValueRef(type, type, const_cast<void*>(object), nullptr, true, false, false);
    }

    /// The slot's C++ type (`Ptr<T>` for a reference).
    std::type_index Type() const { return *_type; }
    /// The declared object type: T for a `Ptr<T>` slot, else the slot's type.
    std::type_index ObjectType() const { return *_objectType; }
    /// True for a `Ptr<T>` slot.
    bool IsReference() const { return _reference != nullptr; }
    /// True for a list slot (written as a JSON array).
    bool IsList() const { return _isList; }
    /// True for a dictionary slot (written as a JSON object of its entries).
    bool IsDictionary() const { return _isDictionary; }
    /// True when the slot may only be read.
    bool IsReadOnly() const { return _readOnly; }
    /// The slot's address: the identity error handlers compare.
    const void* Address() const { return _slot; }

    /// The slot as a V when it is exactly a V and writable; null otherwise.
    template <class V> V* Get() const { return !_readOnly && *_type == typeid(V) ? static_cast<V*>(_slot) : nullptr; }
    /// The slot as a V when it is exactly a V; null otherwise.
    template <class V> const V* GetConst() const
    {
        return *_type == typeid(V) ? static_cast<const V*>(_slot) : nullptr;
    }

    /// The object a reference slot holds, as an Object (null for other slots and for objects outside Object).
    Engine::Ptr<Engine::Object> GetObject() const { return _reference ? _reference->Get(_slot) : nullptr; }
    /// Makes a writable reference slot hold `object`; false (slot unchanged) when the object is not of the slot's
    /// declared type or the slot cannot take it. Null always fits.
    bool SetObject(const Engine::Ptr<Engine::Object>& object) const
    {
        return _reference != nullptr && !_readOnly && _reference->Set(_slot, object);
    }

private:
    struct ReferenceOps
    {
        Engine::Ptr<Engine::Object> (*Get)(const void* slot);
        bool (*Set)(void* slot, const Engine::Ptr<Engine::Object>& object);
    };

    template <class V> JsonValueRef(V& slot, bool readOnly);
    JsonValueRef(const std::type_info& type, const std::type_info& objectType, void* slot,
                 const ReferenceOps* reference, bool readOnly, bool isList, bool isDictionary)
        : _type(&type), _objectType(&objectType), _slot(slot), _reference(reference), _readOnly(readOnly),
          _isList(isList), _isDictionary(isDictionary)
    {
    }

    template <class U> static const ReferenceOps* ReferenceOpsOf();

    const std::type_info* _type;
    const std::type_info* _objectType;
    void* _slot;
    const ReferenceOps* _reference;
    bool _readOnly;
    bool _isList;
    bool _isDictionary;
};

template <class V>
JsonValueRef::JsonValueRef(V& slot, bool readOnly)
    : _type(&typeid(V)), _objectType(&typeid(V)), _slot(&slot), _reference(nullptr), _readOnly(readOnly),
      _isList(Detail::IsList<V>), _isDictionary(Detail::IsDictionary<V>)
{
    if constexpr (Detail::IsPtr<V>)
    {
        _objectType = &typeid(typename Detail::PtrTraits<V>::Element);
        _reference = ReferenceOpsOf<typename Detail::PtrTraits<V>::Element>();
    }
}

template <class U> const JsonValueRef::ReferenceOps* JsonValueRef::ReferenceOpsOf()
{
    static constexpr ReferenceOps ops{
        [](const void* slot) -> Engine::Ptr<Engine::Object> {
            const auto& pointer = *static_cast<const Engine::Ptr<U>*>(slot);
            if constexpr (std::is_base_of_v<Engine::Object, U>)
                return std::static_pointer_cast<Engine::Object>(pointer);
            else if constexpr (std::is_polymorphic_v<U>)
                return std::dynamic_pointer_cast<Engine::Object>(pointer);
            else
                return nullptr;
        },
        [](void* slot, const Engine::Ptr<Engine::Object>& object) -> bool {
            auto& pointer = *static_cast<Engine::Ptr<U>*>(slot);
            if (!object)
            {
                pointer = nullptr;
                return true;
            }
            if constexpr (std::is_polymorphic_v<U>)
            {
                auto typed = std::dynamic_pointer_cast<U>(object);
                if (!typed)
                    return false;
                pointer = std::move(typed);
                return true;
            }
            else
                return false;
        },
    };
    return &ops;
}

} // namespace Vesk::Serialization
