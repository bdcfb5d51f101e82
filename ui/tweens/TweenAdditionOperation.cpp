/*
 * Pairs an authored operation with its insertion position and passes both to
 * TweenAdditionTypeExtensions, which does the adding and the labelling.
 */
#include "ui/tweens/TweenAdditionOperation.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Tweens
{

// AddToSequence ignores a missing sequence or tween, so a caller may pass on a built result
// without checking it.
void TweenAdditionOperation::Apply(const Engine::Ptr<Engine::Sequence>& sequence,
                                   const Engine::Ptr<Engine::Tween>& tween) const
{
    TweenAdditionTypeExtensions::AddToSequence(sequence, tween, Operation, InsertionPosition);
}

std::string TweenAdditionOperation::GetSummaryPrefix() const
{
    return TweenAdditionTypeExtensions::GetSummaryPrefix(Operation, InsertionPosition);
}

// The position is read whatever the operation is, but it has an effect only for Insert.
void TweenAdditionOperation::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Operation", Operation);
    context.Read(fields, "_InsertionPosition", InsertionPosition);
}

void TweenAdditionOperationExtensions::ApplyOperation(const Engine::Ptr<Engine::Sequence>& sequence,
                                                      const Engine::Ptr<Engine::Tween>& tween,
                                                      const TweenAdditionOperation& operation)
{
    operation.Apply(sequence, tween);
}

} // namespace Vesk::Tweens
