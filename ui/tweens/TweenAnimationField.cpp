/*
 * Fills a field's sequence from authored segments while its reference bindings are in force. It
 * also holds the reader for an optional binding set, which TweenAnimationController uses too.
 */
#include "ui/tweens/TweenAnimationField.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Tweens
{

TweenReferencesDictionary TweenAnimationField::GetReferencesDictionary() const
{
    return References ? References->GetReferencesDictionary() : TweenReferencesDictionary();
}

void TweenAnimationField::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenAnimationField::ReadFields(fields, context);
    ReadReferenceValueSet(fields, "_References", References, context);
    context.ReadPolymorphicList(fields, "_Segments", Segments);
}

void TweenAnimationField::PopulateSequence(const Engine::Ptr<Engine::Sequence>& sequence)
{
    // Has to be alive while the segments are added, and releases the bindings when the method
    // returns.
    TempReferencesScope bindings(References.get());
    AddSegments(Segments, sequence);
}

void ReadReferenceValueSet(const Engine::Json& fields, const char* key, Engine::Ptr<TweenObjectReferenceValueSet>& out,
                           Engine::AssetLoadContext& context)
{
    auto references = std::make_shared<TweenObjectReferenceValueSet>();
    // The new set replaces the old value of out only when ReadObject reports success; otherwise
    // out keeps what it held and the set is dropped.
    if (context.ReadObject(fields, key, [&references, &context](const Engine::Json& object) {
            references->ReadFields(object, context);
        }))
        out = std::move(references);
}

} // namespace Vesk::Tweens
