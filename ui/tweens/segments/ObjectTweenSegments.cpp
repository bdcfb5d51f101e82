/*
 * Turns an object action into a tween on a target and adds it to a sequence. The base
 * AddToSequence fixes the order: find the target, let the action build its tween, add it. Derived
 * classes supply the target from a weak pointer or a reference, and a failed step calls a hook and
 * ends without adding a tween.
 */
#include "ui/tweens/segments/ObjectTweenSegments.h"

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "ui/EnumArguments.h"

namespace Vesk::Tweens
{

// The action is duplicated so that the copy does not share it; a missing action stays missing.
AObjectTweenSegment::AObjectTweenSegment(const AObjectTweenSegment& other)
    : ABaseTweenSegment(other), m_ObjectAction(other.m_ObjectAction ? other.m_ObjectAction->GetCopy() : nullptr)
{
}

void AObjectTweenSegment::AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence)
{
    Engine::Ptr<Engine::Object> target;
    if (!TryGetTarget(target))
    {
        OnInvalidTarget(sequence);
        return;
    }
    Engine::Ptr<Engine::Tween> tween;
    if (!m_ObjectAction || !m_ObjectAction->TryGetTween(target, tween))
    {
        OnInvalidObjectAction(sequence);
        return;
    }
    AddToSequence(sequence, tween);
}

void AObjectTweenSegment::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABaseTweenSegment::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_ObjectAction", m_ObjectAction);
}

void AObjectTweenSegment::OnInvalidTarget(const Engine::Ptr<Engine::Sequence>& /*sequence*/) {}

void AObjectTweenSegment::OnInvalidObjectAction(const Engine::Ptr<Engine::Sequence>& /*sequence*/) {}

bool ObjectTweenSegment::TryGetTarget(Engine::Ptr<Engine::Object>& target) const
{
    target = _target.lock();
    // A lock can succeed on an object that no longer counts as alive, so the output is cleared
    // below before reporting failure.
    if (Engine::IsAlive(target))
        return true;
    target = nullptr;
    return false;
}

void ObjectReferenceTweenSegment::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AObjectTweenSegment::ReadFields(fields, context);
    context.ReadReference(fields, "_Target", m_Target);
    context.Read(fields, "_InvalidAction", m_InvalidAction);
}

bool ObjectReferenceTweenSegment::TryGetTarget(Engine::Ptr<Engine::Object>& target) const
{
    if (!m_Target)
    {
        target = nullptr;
        return false;
    }
    return m_Target->TryGetTempValue(target);
}

void ObjectReferenceTweenSegment::OnInvalidTarget(const Engine::Ptr<Engine::Sequence>& sequence)
{
    switch (m_InvalidAction)
    {
    case InvalidTargetAction::Ignore:
        return;
    case InvalidTargetAction::LogError:
        // A bound name is used when a reference exists; "Unknown" appears only when the segment
        // has no reference at all.
        VDEBUG_LOG_ERROR("Invalid target '" + (m_Target ? m_Target->Name() : std::string("Unknown")) +
                         "' in tween segment!");
        return;
    case InvalidTargetAction::ReplaceWithInterval:
    {
        const auto& action = ObjectAction();
        // The length comes from the action, so without one there is no interval to add.
        if (!action || !sequence)
            return;
        // A delay of 0.5 and a duration of 2 give an interval of 2.5 seconds. Only prepending and
        // appending add it; other addition types leave the sequence unchanged.
        const float interval = action->Delay() + action->Duration();
        if (Operation() == TweenAdditionType::Prepend)
            sequence->PrependInterval(interval);
        else if (Operation() == TweenAdditionType::Append)
            sequence->AppendInterval(interval);
        return;
    }
    }
    // Each case returns, so only a value that matches none of them gets here.
    UI::EnumArguments::ThrowOutOfRange("_InvalidAction", static_cast<int>(m_InvalidAction));
}

} // namespace Vesk::Tweens
