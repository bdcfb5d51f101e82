/*
 * Builds its own sequence from the inherited segments and hands it to m_Operation, which decides
 * where it lands in the target sequence.
 */
#include "ui/tweens/AdditiveTweenSequence.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Tweens
{

void AdditiveTweenSequence::ApplyTo(const Engine::Ptr<Engine::Sequence>& sequence) const
{
    m_Operation.Apply(sequence, CreateSequence());
}

void AdditiveTweenSequence::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    TweenSequence::ReadFields(fields, context);
    // The key occurs at two levels: the outer "_Operation" is an object, and the operation reads
    // its kind from an "_Operation" inside it.
    context.ReadObject(fields, "_Operation",
                       [this, &context](const Engine::Json& object) { m_Operation.ReadFields(object, context); });
}

} // namespace Vesk::Tweens
