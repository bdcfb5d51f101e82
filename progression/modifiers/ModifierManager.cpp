/*
 * Keeps the records of every registered provider on the variables of the registered receivers.
 * Adding a receiver applies all stored modifiers to it; adding a provider applies its modifiers to
 * all live receivers. A provider's update signal leads to OnModifiersUpdated, which reads its
 * modifiers again and replaces its records. Records are filed and removed by provider pointer, so
 * the same pointer must be used for both.
 */
#include "progression/modifiers/ModifierManager.h"

#include <algorithm>

#include "progression/modifiers/AModifiableVariable.h"

namespace Vesk::Modifiers
{

namespace
{
// Casting to void gives the address of the whole object, so one receiver reached through different
// base classes has one identity. The receiver must be alive for this cast.
const void* IdentityOf(const IModifierReceiver* receiver)
{
    return receiver != nullptr ? dynamic_cast<const void*>(receiver) : nullptr;
}
} // namespace

void ModifierManager::AddReceiver(const Engine::Ptr<IModifierReceiver>& receiver)
{
    if (!receiver || HasReceiver(receiver.get()))
        return;
    // Uses the lists stored in the entries, so a late receiver gets the same modifiers as the
    // earlier ones.
    for (const ProviderEntry& entry : _providers)
        Apply(entry, *receiver);
    _receivers.push_back(ReceiverEntry{receiver, IdentityOf(receiver.get())});
}

void ModifierManager::RemoveReceiver(const Engine::Ptr<IModifierReceiver>& receiver)
{
    if (!receiver || !HasReceiver(receiver.get()))
        return;
    for (const ProviderEntry& entry : _providers)
        RemoveRecords(entry.Provider.get(), *receiver);
    const void* identity = IdentityOf(receiver.get());
    // Matching by identity also clears an expired entry whose address this receiver now occupies.
    std::erase_if(_receivers, [identity](const ReceiverEntry& entry) { return entry.Identity == identity; });
}

void ModifierManager::AddProvider(const Engine::Ptr<IModifierProvider>& provider)
{
    if (!provider || HasProvider(provider.get()))
        return;
    provider->ModifiersUpdatedSignal().AddListener(UpdateListener());
    // The modifiers are read once here, so every receiver is given the same set.
    _providers.push_back(ProviderEntry{provider, provider->GetCurrentModifiers().ToVector()});
    // A copy: a receiver or modifier may register more while the records go in.
    const ProviderEntry entry = _providers.back();
    for (const Engine::Ptr<IModifierReceiver>& receiver : LiveReceivers())
        Apply(entry, *receiver);
}

void ModifierManager::RemoveProvider(const Engine::Ptr<IModifierProvider>& provider)
{
    if (!provider || !HasProvider(provider.get()))
        return;
    // Kept alive until its records are gone, even when the list held the last reference.
    const Engine::Ptr<IModifierProvider> kept = provider;
    // UpdateListener builds a new delegate on each call, so removal depends on it matching the one
    // that was added.
    kept->ModifiersUpdatedSignal().RemoveListener(UpdateListener());
    // Unlisted before its records go, so a receiver added meanwhile is not given them again.
    std::erase_if(_providers, [&kept](const ProviderEntry& entry) { return entry.Provider == kept; });
    for (const Engine::Ptr<IModifierReceiver>& receiver : LiveReceivers())
        RemoveRecords(kept.get(), *receiver);
}

bool ModifierManager::HasReceiver(const IModifierReceiver* receiver) const
{
    const void* identity = IdentityOf(receiver);
    // A new receiver may sit at the address of one that is gone; the expiry check keeps it from
    // passing as registered.
    return identity != nullptr && std::any_of(_receivers.begin(), _receivers.end(), [identity](const ReceiverEntry& e) {
               return e.Identity == identity && !e.Receiver.expired();
           });
}

bool ModifierManager::HasProvider(const IModifierProvider* provider) const
{
    return provider != nullptr && std::any_of(_providers.begin(), _providers.end(), [provider](const ProviderEntry& e) {
               return e.Provider.get() == provider;
           });
}

Engine::Task<> ModifierManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    if (progress)
        progress(1.0f);
    co_return;
}

void ModifierManager::OnDestroy()
{
    // Entries hold the providers, so listeners come off before the lists are cleared. Records
    // already on receivers stay there.
    for (const ProviderEntry& entry : _providers)
        entry.Provider->ModifiersUpdatedSignal().RemoveListener(UpdateListener());
    _providers.clear();
    _receivers.clear();
    ALoadableServiceManager<ModifierManager>::OnDestroy();
}

void ModifierManager::OnModifiersUpdated(IModifierProvider* provider)
{
    // An update from a provider that is not registered is ignored.
    ProviderEntry* found = FindProvider(provider);
    if (found == nullptr)
        return;
    found->Modifiers = found->Provider->GetCurrentModifiers().ToVector();
    // A copy, because `found` points into _providers and would dangle if a registration during the
    // loop made the vector grow.
    const ProviderEntry entry = *found;
    for (const Engine::Ptr<IModifierReceiver>& receiver : LiveReceivers())
    {
        // Records of modifiers the provider no longer offers must go, not only the ones it offers again.
        RemoveRecords(entry.Provider.get(), *receiver);
        Apply(entry, *receiver);
    }
}

Engine::Delegate<void(IModifierProvider*)> ModifierManager::UpdateListener()
{
    // Weak: a provider that outlives the manager must not call into it, nor keep it alive.
    return Engine::Delegate<void(IModifierProvider*)>::BindWeak(SharedAs<ModifierManager>(),
                                                                &ModifierManager::OnModifiersUpdated);
}

// The pointer is good only until _providers next changes.
ModifierManager::ProviderEntry* ModifierManager::FindProvider(const IModifierProvider* provider)
{
    auto found = std::find_if(_providers.begin(), _providers.end(),
                              [provider](const ProviderEntry& entry) { return entry.Provider.get() == provider; });
    return found != _providers.end() ? &*found : nullptr;
}

std::vector<Engine::Ptr<IModifierReceiver>> ModifierManager::LiveReceivers()
{
    std::erase_if(_receivers, [](const ReceiverEntry& entry) { return entry.Receiver.expired(); });
    // Strong references keep each receiver alive through the caller's loop, and a separate vector
    // lets _receivers change meanwhile.
    std::vector<Engine::Ptr<IModifierReceiver>> receivers;
    receivers.reserve(_receivers.size());
    for (const ReceiverEntry& entry : _receivers)
        if (Engine::Ptr<IModifierReceiver> receiver = entry.Receiver.lock())
            receivers.push_back(std::move(receiver));
    return receivers;
}

// A modifier that does not fit is no error, so the result of ApplyTo is not looked at. The entry's
// provider is passed as the source, whatever the modifier's own Provider() says, so that
// RemoveRecords can find the record.
void ModifierManager::Apply(const ProviderEntry& entry, IModifierReceiver& receiver)
{
    for (const Engine::Ptr<IModifier>& modifier : entry.Modifiers)
        if (modifier)
            modifier->ApplyTo(receiver, entry.Provider.get());
}

// Which variables hold records is not tracked, so all are asked. Records set by code have a null
// provider and stay, as registered providers are never null.
void ModifierManager::RemoveRecords(const IModifierProvider* provider, IModifierReceiver& receiver)
{
    for (AModifiableVariable* variable : receiver.GetAllModifiableVariables())
        if (variable != nullptr)
            variable->RemoveModifiersFrom(provider);
}

} // namespace Vesk::Modifiers
