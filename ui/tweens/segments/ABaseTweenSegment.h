#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "ui/tweens/TweenAdditionType.h"
#include "ui/tweens/segments/ITweenSegment.h"

namespace Vesk::Tweens
{

/// A segment that adds one built tween to the sequence by an addition type.
class ABaseTweenSegment : public Engine::Object, public ITweenSegment, public Engine::IAssetFieldReader
{
public:
    using ITweenSegment::AddToSequence;

    /// How the tween is added ("_Operation").
    TweenAdditionType Operation() const { return m_Operation; }
    /// Where an inserted tween starts, seconds ("_InsertionPosition").
    float InsertionPosition() const { return m_InsertionPosition; }
    /// Sets how the tween is added.
    void SetOperation(TweenAdditionType operation, float insertionPosition = 0.0f)
    {
        m_Operation = operation;
        m_InsertionPosition = insertionPosition;
    }
    /// The editor label prefix ("Append", "Insert (0.25s)").
    std::string GetSummaryPrefix() const;

    /// Reads "_Operation" and "_InsertionPosition".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ABaseTweenSegment() = default;
    ABaseTweenSegment(TweenAdditionType operation, float insertionPosition)
        : m_Operation(operation), m_InsertionPosition(insertionPosition)
    {
    }
    ABaseTweenSegment(const ABaseTweenSegment& other);
    ABaseTweenSegment& operator=(const ABaseTweenSegment&) = delete;

    /// Adds `tween` by the operation; nothing for none.
    void AddToSequence(const Engine::Ptr<Engine::Sequence>& sequence, const Engine::Ptr<Engine::Tween>& tween) const;

private:
    TweenAdditionType m_Operation = TweenAdditionType::Append;
    float m_InsertionPosition = 0.0f;
};

} // namespace Vesk::Tweens
