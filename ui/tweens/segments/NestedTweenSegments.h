#pragma once

// Segments that add a whole nested sequence: a preset's, or one built from child segments.

#include <vector>

#include "ui/tweens/TweenAnimationPreset.h"
#include "ui/tweens/segments/ABaseTweenSegment.h"

namespace Vesk::Tweens
{

/// A segment adding a preset's whole sequence as one nested tween.
class PresetTweenSegment : public ABaseTweenSegment,
                           public IDirectTweenSegment,
                           public IPresetTweenSegment,
                           public IParentTweenSegment
{
public:
    PresetTweenSegment() = default;
    /// A segment adding `preset`.
    explicit PresetTweenSegment(Engine::Ptr<TweenAnimationPreset> preset) : m_Preset(std::move(preset)) {}
    PresetTweenSegment(const PresetTweenSegment&) = default;

    /// The preset ("_Preset").
    const Engine::Ptr<TweenAnimationPreset>& Preset() const { return m_Preset; }

    /// Builds the preset's sequence and adds it by the operation; nothing without a preset or its sequence.
    void AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence) override;
    using ABaseTweenSegment::AddToSequence;
    /// The preset's segments; empty without a preset.
    std::vector<Engine::Ptr<ITweenSegment>> GetChildSegments() const override;
    Engine::Ptr<ITweenSegment> GetCopy() const override { return Engine::MakeObject<PresetTweenSegment>(*this); }
    /// Also reads "_Preset".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<TweenAnimationPreset> m_Preset;
};

/// A segment adding its child segments, built into one nested sequence: joined or inserted, a parallel group.
class SequenceTweenSegment : public ABaseTweenSegment,
                             public IDirectTweenSegment,
                             public IPresetTweenSegment,
                             public IParentTweenSegment
{
public:
    SequenceTweenSegment() = default;
    /// A segment of `sequence`, appended.
    explicit SequenceTweenSegment(std::vector<Engine::Ptr<ITweenSegment>> sequence) : m_Sequence(std::move(sequence)) {}
    /// A segment of `sequence`, added by `operation`.
    SequenceTweenSegment(std::vector<Engine::Ptr<ITweenSegment>> sequence, TweenAdditionType operation,
                         float insertionPosition)
        : ABaseTweenSegment(operation, insertionPosition), m_Sequence(std::move(sequence))
    {
    }
    /// A deep copy of `other`.
    SequenceTweenSegment(const SequenceTweenSegment& other);

    /// Builds the children into a new sequence and adds it by the operation.
    void AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence) override;
    using ABaseTweenSegment::AddToSequence;
    /// The child segments ("_Sequence").
    std::vector<Engine::Ptr<ITweenSegment>> GetChildSegments() const override { return m_Sequence; }
    Engine::Ptr<ITweenSegment> GetCopy() const override { return Engine::MakeObject<SequenceTweenSegment>(*this); }
    /// Also reads "_Sequence".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<Engine::Ptr<ITweenSegment>> m_Sequence;
};

} // namespace Vesk::Tweens
