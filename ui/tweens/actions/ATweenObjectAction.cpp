/*
 * Holds what object actions share whatever their target kind: the timing fields, their reading,
 * the type check and the label. ReadFields fills the timing, a typed subclass builds the tween,
 * and Finish then puts ease and delay on it.
 */
#include "ui/tweens/actions/ATweenObjectAction.h"

#include "core/extensions/StringExtensions.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Mathf.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Tweens
{

// The fields are listed by hand, so a new one must be added here or GetCopy, which ends up in this
// constructor, would lose it.
ATweenObjectAction<>::ATweenObjectAction(const ATweenObjectAction& other)
    : Engine::Object(other.Name()), Engine::IAssetFieldReader(other), m_Delay(other.m_Delay),
      m_Duration(other.m_Duration), m_Ease(other.m_Ease)
{
}

bool ATweenObjectAction<>::IsDurationZero() const { return Engine::Mathf::Approximately(m_Duration, 0.0f); }

bool ATweenObjectAction<>::IsValidFor(std::type_index targetType) const
{
    // An exact match is settled without the registry; only a different type, such as a subclass,
    // needs the lookup.
    return targetType == TargetType() || Engine::TypeRegistry::Global().IsAssignableFrom(TargetType(), targetType);
}

std::string ATweenObjectAction<>::ToString() const
{
    std::string name = Engine::TypeName(typeid(*this));
    // Only the first occurrence goes: "CameraAspectTweenAction" leaves "CameraAspect" for Nicify
    // to make readable.
    if (const auto found = name.find("TweenAction"); found != std::string::npos)
        name.erase(found, std::string("TweenAction").size());
    return Core::ExtensionMethods::StringExtensions::Nicify(name);
}

void ATweenObjectAction<>::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "_Delay", m_Delay);
    context.ReadNonNegative(fields, "_Duration", m_Duration);
    context.ReadObject(fields, "_Ease",
                       [this, &context](const Engine::Json& ease) { m_Ease.ReadFields(ease, context); });
}

void ATweenObjectAction<>::Finish(Engine::Tween& tween) const
{
    // With duration 0 and delay 0.5 the ease is skipped, but the tween still waits 0.5 seconds.
    if (!IsDurationZero())
        m_Ease.SetEase(tween);
    tween.SetDelay(m_Delay);
}

} // namespace Vesk::Tweens
