/*
 * Adds a pause of a stored length to either end of a sequence. The operation is checked before the
 * sequence, so an unknown value fails even when there is nothing to add to.
 */
#include "ui/tweens/segments/IntervalTweenSegment.h"

#include "platform/assets/AssetLoadContext.h"
#include "ui/EnumArguments.h"

namespace Vesk::Tweens
{

// The bases and fields are listed by hand, so a new field must be added here or GetCopy drops it.
IntervalTweenSegment::IntervalTweenSegment(const IntervalTweenSegment& other)
    : Engine::Object(other.Name()), ITweenSegment(other), IDirectTweenSegment(other), IPresetTweenSegment(other),
      Engine::IAssetFieldReader(other), m_Operation(other.m_Operation), m_Interval(other.m_Interval)
{
}

void IntervalTweenSegment::AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence)
{
    // Without this check, an operation such as 2 would fall to the else below and be prepended.
    if (m_Operation != IntervalOperation::AppendInterval && m_Operation != IntervalOperation::PrependInterval)
        UI::EnumArguments::ThrowOutOfRange("_Operation", static_cast<int>(m_Operation));
    if (!sequence)
        return;
    if (m_Operation == IntervalOperation::AppendInterval)
        sequence->AppendInterval(m_Interval);
    else
        sequence->PrependInterval(m_Interval);
}

void IntervalTweenSegment::AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence,
                                         const Engine::Ptr<Engine::Object>& /*target*/)
{
    AddToSequence(sequence);
}

void IntervalTweenSegment::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Operation", m_Operation);
    context.ReadNonNegative(fields, "_Interval", m_Interval);
}

} // namespace Vesk::Tweens
