/*
 * Turns an authored segment list into a new library sequence on each call, leaving the list itself
 * unchanged as a template.
 */
#include "ui/tweens/TweenSequence.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/tween/TweenManager.h"
#include "ui/statecontrols/ListCopies.h"

namespace Vesk::Tweens
{

// Copying the vector alone would leave both sequences pointing at the same segments, so an edit
// through one would show in the other.
TweenSequence::TweenSequence(const TweenSequence& other)
    : ITweenTargetProvider(other), m_Segments(StateControls::ListCopies::CopyAll(other.m_Segments))
{
}

Engine::Ptr<Engine::Sequence> TweenSequence::CreateSequence() const
{
    auto sequence = Engine::Tweens::NewSequence();
    AddSegments(m_Segments, sequence);
    return sequence;
}

void TweenSequence::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadPolymorphicList(fields, "_Segments", m_Segments);
}

} // namespace Vesk::Tweens
