#pragma once

#include <vector>

#include "ui/tweens/ATweenAnimationField.h"
#include "ui/tweens/TweenObjectReferenceValueSet.h"
#include "ui/tweens/segments/ITweenSegment.h"

namespace Vesk::Tweens
{

/// The ordinary authored animation field: reference bindings and a list of segments.
class TweenAnimationField : public ATweenAnimationField
{
public:
    /// The bindings ("_References"); none when it has none.
    Engine::Ptr<TweenObjectReferenceValueSet> References;
    /// The segments ("_Segments"), in the order they are added.
    std::vector<Engine::Ptr<ITweenSegment>> Segments;

    TweenReferencesDictionary GetReferencesDictionary() const override;
    /// Also reads "_References" and "_Segments".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Binds the references, adds each present segment in list order, clears the bindings.
    void PopulateSequence(const Engine::Ptr<Engine::Sequence>& sequence) override;
};

/// Reads an optional reference value set under `key` into `out` (made on the heap, read in place).
void ReadReferenceValueSet(const Engine::Json& fields, const char* key, Engine::Ptr<TweenObjectReferenceValueSet>& out,
                           Engine::AssetLoadContext& context);

} // namespace Vesk::Tweens
