/*
 * Places one callback on a sequence. The base class checks the operation, asks the derived class
 * for the callback through GetCallbackAction, then appends, prepends or inserts it.
 * GetCallbackAction runs while the sequence is built, and the function it returns runs later, when
 * the sequence reaches it. Those functions capture shared or weak pointers and not the segment, so
 * they do not depend on its lifetime.
 */
#include "ui/tweens/segments/CallbackTweenSegments.h"

#include <utility>

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/Lifetime.h"
#include "ui/EnumArguments.h"
#include "ui/statecontrols/AuthoredValueReader.h"
#include "ui/statecontrols/ListCopies.h"

namespace Vesk::Tweens
{

ACallbackTweenSegment::ACallbackTweenSegment(const ACallbackTweenSegment& other)
    : Engine::Object(other.Name()), ITweenSegment(other), Engine::IAssetFieldReader(other),
      m_Operation(other.m_Operation), m_Position(other.m_Position)
{
}

void ACallbackTweenSegment::AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence)
{
    // Checked first because the last branch below is a plain else: an unknown value such as 3
    // would otherwise be inserted at m_Position.
    if (m_Operation != AdditionOperation::Append && m_Operation != AdditionOperation::Prepend &&
        m_Operation != AdditionOperation::Insert)
        UI::EnumArguments::ThrowOutOfRange("_Operation", static_cast<int>(m_Operation));
    // Fetched before the sequence is tested, so anything GetCallbackAction logs appears even when
    // there is no sequence.
    std::function<void()> callback = GetCallbackAction();
    if (!sequence || !callback)
        return;
    if (m_Operation == AdditionOperation::Append)
        sequence->AppendCallback(std::move(callback));
    else if (m_Operation == AdditionOperation::Prepend)
        sequence->PrependCallback(std::move(callback));
    else
        sequence->InsertCallback(m_Position, std::move(callback));
}

void ACallbackTweenSegment::AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence,
                                          const Engine::Ptr<Engine::Object>& /*target*/)
{
    AddToSequence(sequence);
}

void ACallbackTweenSegment::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Operation", m_Operation);
    context.Read(fields, "_Position", m_Position);
}

std::function<void()> EventTweenSegment::GetCallbackAction()
{
    // The null check sits inside the function, so a segment without an event still places a
    // callback, one that does nothing.
    return [event = m_Event] {
        if (event)
            event->Dispatch();
    };
}

std::function<void()> ObjectDestroySegment::GetCallbackAction()
{
    // The weak pointer is locked only when the callback runs, so a waiting sequence does not keep
    // the object in memory, and one that is gone by then is skipped.
    return [sceneObject = _sceneObject] {
        if (auto target = sceneObject.lock(); Engine::IsAlive(target))
            Engine::Destroy(target);
    };
}

// Copying the pointer alone would make both segments share one preset, so the preset itself is
// duplicated; null stays null.
ObjectStateTweenSegment::ObjectStateTweenSegment(const ObjectStateTweenSegment& other)
    : ACallbackTweenSegment(other), IDirectTweenSegment(other),
      m_StatePreset(other.m_StatePreset ? std::make_shared<StateControls::StatePresetField>(*other.m_StatePreset)
                                        : nullptr)
{
}

void ObjectStateTweenSegment::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ACallbackTweenSegment::ReadFields(fields, context);
    // Fills the existing preset in place. The constructors create it and copying keeps it, so
    // there is an object to read into.
    context.ReadObject(fields, "_StatePreset",
                       [this, &context](const Engine::Json& object) { m_StatePreset->ReadFields(object, context); });
}

std::function<void()> ObjectStateTweenSegment::GetCallbackAction()
{
    // The preset itself, not the segment: the sequence may outlive a segment that is replaced.
    return [statePreset = m_StatePreset] {
        if (statePreset)
            statePreset->Apply();
    };
}

ObjectReferenceStateTweenSegment::ObjectReferenceStateTweenSegment(const ObjectReferenceStateTweenSegment& other)
    : ACallbackTweenSegment(other), IPresetTweenSegment(other),
      m_ObjectPresets(StateControls::ListCopies::CopyAll(other.m_ObjectPresets))
{
}

void ObjectReferenceStateTweenSegment::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ACallbackTweenSegment::ReadFields(fields, context);
    StateControls::AuthoredValueReader::ReadObjectList(fields, "_ObjectPresets", m_ObjectPresets, context);
}

std::function<void()> ObjectReferenceStateTweenSegment::GetCallbackAction()
{
    // References are resolved here, during building, because their bindings are temporary. Each
    // preset is held strongly and its object weakly until the callback runs. If the second of
    // three entries is unbound, steps holds the first and third, in that order.
    std::vector<std::pair<Engine::Ptr<ObjectReferenceStatePreset>, Engine::Weak<Engine::Object>>> steps;
    for (const auto& preset : m_ObjectPresets)
    {
        if (!preset)
        {
            VDEBUG_LOG_ERROR("Object preset is null!");
            continue;
        }
        Engine::Ptr<Engine::Object> bound;
        if (!preset->Target() || !preset->Target()->TryGetTempValue(bound))
            continue;
        steps.emplace_back(preset, bound);
    }
    // An empty function tells AddToSequence to place nothing, whereas a function over an empty
    // list would still be placed.
    if (steps.empty())
        return {};
    return [steps = std::move(steps)] {
        for (const auto& [preset, weakTarget] : steps)
            preset->ApplyTo(weakTarget.lock());
    };
}

} // namespace Vesk::Tweens
