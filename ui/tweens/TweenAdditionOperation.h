#pragma once

#include <string>

#include "platform/json/JsonFwd.h"
#include "ui/tweens/TweenAdditionType.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::Tweens
{

/// An authored way of adding a tween to a sequence.
class TweenAdditionOperation
{
public:
    /// How the tween is added ("_Operation").
    TweenAdditionType Operation = TweenAdditionType::Append;
    /// Where an inserted tween starts, in seconds ("_InsertionPosition").
    float InsertionPosition = 0.0f;

    /// Adds `tween` to `sequence` this way.
    void Apply(const Engine::Ptr<Engine::Sequence>& sequence, const Engine::Ptr<Engine::Tween>& tween) const;
    /// The editor label of the operation.
    std::string GetSummaryPrefix() const;
    /// Reads "_Operation" and "_InsertionPosition".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

namespace TweenAdditionOperationExtensions
{
/// `operation.Apply(sequence, tween)`.
void ApplyOperation(const Engine::Ptr<Engine::Sequence>& sequence, const Engine::Ptr<Engine::Tween>& tween,
                    const TweenAdditionOperation& operation);
} // namespace TweenAdditionOperationExtensions

} // namespace Vesk::Tweens
