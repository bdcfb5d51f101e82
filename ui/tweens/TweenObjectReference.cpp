/*
 * Keeps a temporary, weakly held binding from an authored slot to a real object and checks the
 * object's type before accepting it. SetTempValue either stores a fitting object or clears the
 * slot, so a refused value never leaves the previous binding behind. TryGetTempValue then hands
 * out the object for as long as something else keeps it alive.
 */
#include "ui/tweens/TweenObjectReference.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Tweens
{

void TweenObjectReference::SetTempValue(const Engine::Ptr<Engine::Object>& value)
{
    if (!value)
    {
        VDEBUG_LOG_WARNING(Core::LogHeader::For<TweenObjectReference>() + "Value is null for type " + ValueTypeName());
        ClearTempValue();
        return;
    }
    // Takes the object's run-time type, not the static Engine::Object type of the pointer.
    const std::type_index valueType = typeid(*value);
    const auto& required = ValueType();
    // A slot without a value type refuses every object. An exact match is accepted without asking
    // the registry; a derived type is accepted only if the registry knows the relation.
    if (!required || (*required != valueType && !Engine::TypeRegistry::Global().IsAssignableFrom(*required, valueType)))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<TweenObjectReference>() + Engine::TypeName(valueType) +
                         " is not compatible with the defined value type " + ValueTypeName());
        ClearTempValue();
        return;
    }
    _tempValue = value;
    _hasTempValue = true;
}

void TweenObjectReference::ClearTempValue()
{
    _tempValue.reset();
    _hasTempValue = false;
}

bool TweenObjectReference::TryGetTempValue(Engine::Ptr<Engine::Object>& target) const
{
    // The target is overwritten in both cases, so after a false result it is null and not the
    // caller's old value.
    target = _hasTempValue ? _tempValue.lock() : nullptr;
    return target != nullptr;
}

void TweenObjectReference::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, "_ValueType",
                       [this, &context](const Engine::Json& object) { m_ValueType.ReadFields(object, context); });
}

std::string TweenObjectReference::ValueTypeName() const
{
    return ValueType() ? Engine::TypeName(*ValueType()) : std::string("(None)");
}

} // namespace Vesk::Tweens
