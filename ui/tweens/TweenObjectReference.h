#pragma once

#include <optional>
#include <typeindex>

#include "data/values/UType.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::Tweens
{

/// A named slot that an authored animation targets instead of a concrete object, so that one preset animates
/// different objects. The object is bound only while one animation is built (between the assign and the clear of
/// its bindings). Main thread only.
class TweenObjectReference : public Engine::ScriptableObject
{
public:
    /// The type a bound object must have ("_ValueType"); none when unset.
    const std::optional<std::type_index>& ValueType() const { return m_ValueType.Type(); }
    /// Sets the type a bound object must have.
    void SetValueType(std::optional<std::type_index> type) { m_ValueType.SetType(type); }
    /// Whether a type is set.
    bool IsValueTypeDefined() const { return m_ValueType.Type().has_value(); }

    /// Binds `value`. None logs the warning "[TweenObjectReference] Value is null for type <type>" and an object
    /// that is no instance of the type logs the error "[TweenObjectReference] <its type> is not compatible with the
    /// defined value type <type>"; both leave the reference unbound.
    void SetTempValue(const Engine::Ptr<Engine::Object>& value);
    /// Unbinds.
    void ClearTempValue();
    /// The bound object, and whether one is bound (and still there).
    bool TryGetTempValue(Engine::Ptr<Engine::Object>& target) const;

    /// Reads "_ValueType".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::string ValueTypeName() const;

    DataStructures::UType m_ValueType;
    Engine::Weak<Engine::Object> _tempValue;
    bool _hasTempValue = false;
};

} // namespace Vesk::Tweens
