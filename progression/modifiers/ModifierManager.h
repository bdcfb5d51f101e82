#pragma once

#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "progression/modifiers/IModifier.h"
#include "progression/modifiers/IModifierProvider.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace Vesk::Modifiers
{

/// The service that applies the modifiers of every registered provider to every registered receiver they fit.
/// Each record it files carries the provider it came from, so removing or updating a provider touches only its own
/// records. Providers are held while registered; receivers weakly, so a receiver that is gone simply drops out.
class ModifierManager : public Vesk::Loader::ALoadableServiceManager<ModifierManager>
{
public:
    /// When `receiver` is not registered yet: applies every current modifier that fits it and registers it. Nothing
    /// for null or a registered receiver.
    void AddReceiver(const Engine::Ptr<IModifierReceiver>& receiver);
    /// When `receiver` is registered: takes every provider's records off its variables and unregisters it.
    void RemoveReceiver(const Engine::Ptr<IModifierReceiver>& receiver);
    /// When `provider` is not registered yet: registers it, listens to its updates and applies its current modifiers
    /// to every registered receiver.
    void AddProvider(const Engine::Ptr<IModifierProvider>& provider);
    /// When `provider` is registered: stops listening to it, removes its records from every registered receiver and
    /// unregisters it.
    void RemoveProvider(const Engine::Ptr<IModifierProvider>& provider);

    /// Whether `receiver` is registered.
    bool HasReceiver(const IModifierReceiver* receiver) const;
    /// Whether `provider` is registered.
    bool HasProvider(const IModifierProvider* provider) const;

protected:
    /// Nothing to prepare: completes at once.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// Stops listening to the providers, then the base's teardown.
    void OnDestroy() override;

private:
    struct ProviderEntry
    {
        Engine::Ptr<IModifierProvider> Provider;
        // The modifiers read when the provider was added or last reported an update.
        std::vector<Engine::Ptr<IModifier>> Modifiers;
    };
    struct ReceiverEntry
    {
        Engine::Weak<IModifierReceiver> Receiver;
        // Identity only: the weak reference cannot be compared once it is gone.
        const void* Identity = nullptr;
    };

    void OnModifiersUpdated(IModifierProvider* provider);
    Engine::Delegate<void(IModifierProvider*)> UpdateListener();
    ProviderEntry* FindProvider(const IModifierProvider* provider);
    // The receivers that are still alive; the gone ones are dropped on the way.
    std::vector<Engine::Ptr<IModifierReceiver>> LiveReceivers();
    static void Apply(const ProviderEntry& entry, IModifierReceiver& receiver);
    static void RemoveRecords(const IModifierProvider* provider, IModifierReceiver& receiver);

    std::vector<ProviderEntry> _providers;
    std::vector<ReceiverEntry> _receivers;
};

} // namespace Vesk::Modifiers
