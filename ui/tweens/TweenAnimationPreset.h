#pragma once

#include "platform/assets/ScriptableObject.h"
#include "ui/tweens/TweenSequence.h"

namespace Vesk::Tweens
{

/// Base of authored tween presets.
class ATweenPreset : public Engine::ScriptableObject, public ITweenPreset
{
};

/// An authored animation that segments of other animations include; it reaches objects only through references.
class TweenAnimationPreset : public ATweenPreset
{
public:
    /// The sequence ("_Sequence"); none when unset.
    const TweenSequence* Sequence() const { return m_HasSequence ? &m_Sequence : nullptr; }
    /// Sets the sequence's segments (the preset then has a sequence).
    void SetSegments(TweenSequence::SegmentList segments);

    /// The sequence built; none without a sequence. A preset that includes itself (directly or through other
    /// presets) builds none the second time and logs an error.
    Engine::Ptr<Engine::Sequence> CreateSequence() const;
    /// The sequence's segments; empty without a sequence.
    TweenSequence::SegmentList GetSegments() const;

    /// Reads "_Sequence" ({"_Segments": [...]}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    // A member, not a pointer: the asset's load remembers where the segment list lives until it is unloaded.
    TweenSequence m_Sequence;
    bool m_HasSequence = false;
    mutable bool _building = false;
};

} // namespace Vesk::Tweens
