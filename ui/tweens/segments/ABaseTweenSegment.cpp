/*
 * Stores how a tween joins a sequence and passes that choice to TweenAdditionTypeExtensions, both
 * for the label and for the adding. Derived segments obtain a tween and hand it to the
 * two-argument AddToSequence.
 */
#include "ui/tweens/segments/ABaseTweenSegment.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Tweens
{

// The Object base receives only the name, and the fields are listed by hand, so a new field must
// be added here or copies lose it.
ABaseTweenSegment::ABaseTweenSegment(const ABaseTweenSegment& other)
    : Engine::Object(other.Name()), ITweenSegment(other), Engine::IAssetFieldReader(other),
      m_Operation(other.m_Operation), m_InsertionPosition(other.m_InsertionPosition)
{
}

std::string ABaseTweenSegment::GetSummaryPrefix() const
{
    return TweenAdditionTypeExtensions::GetSummaryPrefix(m_Operation, m_InsertionPosition);
}

void ABaseTweenSegment::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Operation", m_Operation);
    context.Read(fields, "_InsertionPosition", m_InsertionPosition);
}

void ABaseTweenSegment::AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence,
                                      const Engine::Ptr<Engine::Tween>& tween) const
{
    TweenAdditionTypeExtensions::AddToSequence(sequence, tween, m_Operation, m_InsertionPosition);
}

} // namespace Vesk::Tweens
