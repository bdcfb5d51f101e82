/*
 * Builds a field's sequence in two stages: timing, independence and time scale are set on an empty
 * sequence, then the derived class fills it through PopulateSequence.
 */
#include "ui/tweens/ATweenAnimationField.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/tween/TweenManager.h"

namespace Vesk::Tweens
{

void ATweenAnimationField::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_TimeScale", TimeScale);
    context.Read(fields, "_IgnoreTimeScale", IgnoreTimeScale);
    context.Read(fields, "_UpdateTime", UpdateTime);
}

// The result is not yet started; PlayInternal stores and plays it.
Engine::Ptr<Engine::Sequence> ATweenAnimationField::CreateSequence()
{
    auto sequence = Engine::Tweens::NewSequence();
    sequence->SetUpdate(UpdateTime, IgnoreTimeScale);
    sequence->SetTimeScale(TimeScale);
    PopulateSequence(sequence);
    return sequence;
}

} // namespace Vesk::Tweens
