/*
 * Implements the steps common to float and int modifiers: copying, provider lookup, the check
 * whether a receiver may be changed, and applying. The type-specific parts, such as the owner test
 * and the writing of the record, are left to subclasses.
 */
#include "progression/modifiers/AModifier.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "progression/modifiers/AModifierApplyConstraint.h"
#include "progression/modifiers/UndefinedModifierProvider.h"

namespace Vesk::Modifiers
{

// The Engine::Object part is built afresh and not copied; the new modifier points to the same
// constraint and provider as the other.
AModifier::AModifier(const AModifier& other)
    : Engine::Object(), IModifier(other), Engine::IAssetFieldReader(other), m_ID(other.m_ID),
      m_ApplyConstraint(other.m_ApplyConstraint), _provider(other._provider)
{
}

Engine::Ptr<IModifierProvider> AModifier::Provider() const
{
    // Locking yields an owning pointer, so the provider cannot vanish while the caller holds the
    // result.
    if (Engine::Ptr<IModifierProvider> provider = _provider.lock())
        return provider;
    return UndefinedModifierProvider::Instance();
}

void AModifier::SetProvider(const Engine::Ptr<IModifierProvider>& provider) { _provider = provider; }

Engine::Ptr<IModifier> AModifier::GetCopy(const std::string& id,
                                          const Engine::Ptr<AModifierApplyConstraint>& defaultConstraint,
                                          const Engine::Ptr<IModifierProvider>& provider) const
{
    Engine::Ptr<IModifier> copy = GetCopy();
    auto* modifier = dynamic_cast<AModifier*>(copy.get());
    if (modifier == nullptr)
        throw Engine::InvalidOperationException("GetCopy of '" + m_ID + "' made no modifier to initialise.");
    modifier->m_ID = id;
    // A given constraint replaces even the one copied from this modifier; null keeps the copied
    // one.
    if (defaultConstraint)
        modifier->m_ApplyConstraint = defaultConstraint;
    // Set even when null, so the copy does not keep this modifier's provider.
    modifier->SetProvider(provider);
    return copy;
}

bool AModifier::CanApplyTo(const IModifierReceiver* receiver) const
{
    if (receiver == nullptr || !FitsOwner(*receiver))
        return false;
    return !m_ApplyConstraint || m_ApplyConstraint->CanApplyTo(receiver);
}

bool AModifier::ApplyTo(IModifierReceiver& receiver, const IModifierProvider* source)
{
    if (!CanApplyTo(&receiver))
        return false;
    // The record is filed under the source passed in, which need not be what Provider() returns.
    ApplyRecord(receiver, source);
    return true;
}

void AModifier::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_ID", m_ID);
    context.ReadReference(fields, "_ApplyConstraint", m_ApplyConstraint);
}

} // namespace Vesk::Modifiers
