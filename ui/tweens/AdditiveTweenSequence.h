#pragma once

#include "ui/tweens/TweenAdditionOperation.h"
#include "ui/tweens/TweenSequence.h"

namespace Vesk::Tweens
{

/// A sequence that adds itself, built, to another by an operation.
class AdditiveTweenSequence : public TweenSequence
{
public:
    using TweenSequence::TweenSequence;

    /// How it is added ("_Operation").
    TweenAdditionOperation& Operation() { return m_Operation; }

    /// Builds its own sequence and adds it to `sequence` by its operation.
    void ApplyTo(const Engine::Ptr<Engine::Sequence>& sequence) const;
    /// Reads "_Segments" and "_Operation".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

private:
    TweenAdditionOperation m_Operation;
};

} // namespace Vesk::Tweens
