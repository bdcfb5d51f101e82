/*
 * Adds a whole sequence to another as a single tween, either created by a preset or built from
 * child segments. Both kinds end in the inherited two-argument AddToSequence, so the operation
 * applies to the nested sequence as a unit and not to its children.
 */
#include "ui/tweens/segments/NestedTweenSegments.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/tween/TweenManager.h"
#include "ui/statecontrols/ListCopies.h"

namespace Vesk::Tweens
{

void PresetTweenSegment::AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence)
{
    if (!m_Preset)
        return;
    AddToSequence(sequence, m_Preset->CreateSequence());
}

std::vector<Engine::Ptr<ITweenSegment>> PresetTweenSegment::GetChildSegments() const
{
    return m_Preset ? m_Preset->GetSegments() : std::vector<Engine::Ptr<ITweenSegment>>();
}

void PresetTweenSegment::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABaseTweenSegment::ReadFields(fields, context);
    context.ReadReference(fields, "_Preset", m_Preset);
}

SequenceTweenSegment::SequenceTweenSegment(const SequenceTweenSegment& other)
    : ABaseTweenSegment(other), IDirectTweenSegment(other), IPresetTweenSegment(other), IParentTweenSegment(other),
      m_Sequence(StateControls::ListCopies::CopyAll(other.m_Sequence))
{
}

void SequenceTweenSegment::AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence)
{
    // Children are timed from the start of this new sequence: if it is inserted at 2 seconds, a
    // child inserted at 0.5 starts at 2.5 in the outer one.
    auto nested = Engine::Tweens::NewSequence();
    AddSegments(m_Sequence, nested);
    AddToSequence(sequence, nested);
}

void SequenceTweenSegment::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABaseTweenSegment::ReadFields(fields, context);
    context.ReadPolymorphicList(fields, "_Sequence", m_Sequence);
}

} // namespace Vesk::Tweens
