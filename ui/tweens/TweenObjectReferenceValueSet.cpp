/*
 * Carries the pairs of reference and object for one animation and applies them to the shared
 * reference assets around a build. TempReferencesScope assigns the pairs when it is constructed
 * and clears them when it is destroyed, so the build has to happen during its lifetime. The lookup
 * methods read the list directly and do not depend on the temporary bindings.
 */
#include "ui/tweens/TweenObjectReferenceValueSet.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "ui/statecontrols/AuthoredValueReader.h"

namespace Vesk::Tweens
{

void TweenObjectReferenceValueSet::ReferencePreset::ReadFields(const Engine::Json& fields,
                                                               Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Reference", m_Reference);
}

void TweenObjectReferenceValueSet::AssignTempReferences() const
{
    // With R bound to A and later to B, R ends up with B. If the later object is null or of the
    // wrong type, SetTempValue clears R, so A does not survive either.
    for (const ReferencePreset& preset : m_Presets)
        if (preset.Reference())
            preset.Reference()->SetTempValue(preset.Value());
}

void TweenObjectReferenceValueSet::ClearTempReferences() const
{
    // Unbinds and does not bring back an earlier binding, so two scopes that use the same
    // reference must not overlap.
    for (const ReferencePreset& preset : m_Presets)
        if (preset.Reference())
            preset.Reference()->ClearTempValue();
}

bool TweenObjectReferenceValueSet::TryGetPreset(const Engine::Ptr<TweenObjectReference>& reference,
                                                ReferencePreset& preset) const
{
    // Takes the first match: for R listed with A and then B this gives A, while
    // AssignTempReferences leaves B bound.
    for (const ReferencePreset& candidate : m_Presets)
        if (candidate.Reference() == reference)
        {
            preset = candidate;
            return true;
        }
    preset = ReferencePreset();
    return false;
}

TweenReferencesDictionary TweenObjectReferenceValueSet::GetReferencesDictionary() const
{
    TweenReferencesDictionary dictionary;
    // A preset without a reference is entered too, under the null key, so a second such preset is
    // reported as 'None'.
    for (const ReferencePreset& preset : m_Presets)
        if (!dictionary.emplace(preset.Reference(), preset.Value()).second)
            VDEBUG_LOG_ERROR(Core::LogHeader::For<TweenObjectReferenceValueSet>() + "Reference '" +
                             (preset.Reference() ? preset.Reference()->Name() : std::string("None")) +
                             "' is listed more than once; the first binding is kept");
    return dictionary;
}

void TweenObjectReferenceValueSet::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    StateControls::AuthoredValueReader::ReadList(fields, "_Presets", m_Presets, context);
}

// Stores only the pointer; the value set must outlive the scope, because the destructor uses it
// again.
TempReferencesScope::TempReferencesScope(const TweenObjectReferenceValueSet* references) : _references(references)
{
    if (_references)
        _references->AssignTempReferences();
}

TempReferencesScope::~TempReferencesScope()
{
    if (_references)
        _references->ClearTempReferences();
}

} // namespace Vesk::Tweens
