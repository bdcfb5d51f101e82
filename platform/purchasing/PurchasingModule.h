#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/purchasing/PurchasingTypes.h"

namespace Engine::Purchasing
{

class IStoreBackend;

/// What a purchasing module registers its stores with while the store client is configured.
class IPurchasingBinder
{
public:
    virtual ~IPurchasingBinder() = default;
    /// Registers the store of that name; the first store registered is the one the client runs on.
    virtual void RegisterStore(const std::string& name, std::shared_ptr<IStoreBackend> store) = 0;
};

/// A module of the store configuration: it registers stores when the configuration is built.
class IPurchasingModule
{
public:
    virtual ~IPurchasingModule() = default;
    virtual void Configure(IPurchasingBinder& binder) = 0;
};

/// A module that keeps the binder and registers in its own Configure().
class AbstractPurchasingModule : public IPurchasingModule
{
public:
    /// Keeps the binder, then calls Configure().
    void Configure(IPurchasingBinder& binder) override
    {
        m_Binder = &binder;
        Configure();
        m_Binder = nullptr;
    }
    virtual void Configure() = 0;

protected:
    /// Registers a store with the binder of the running Configure; nothing outside it.
    void RegisterStore(const std::string& name, std::shared_ptr<IStoreBackend> store)
    {
        if (m_Binder != nullptr)
            m_Binder->RegisterStore(name, std::move(store));
    }

private:
    IPurchasingBinder* m_Binder = nullptr;
};

/// The platform's own stores: it registers the store of the device (the installed store backend) under the name of
/// the selected store.
class StandardPurchasingModule final : public AbstractPurchasingModule
{
public:
    /// The one module of the process.
    static std::shared_ptr<StandardPurchasingModule> Instance();

    /// The store the build runs on: Google Play on Android, the App Store on iPhone and tvOS, the Mac App Store on
    /// macOS, the Windows store on its players; NotSpecified elsewhere, unless set.
    AppStore appStore() const;
    /// How the simulated store shows its dialogs.
    FakeStoreUIMode useFakeStoreUIMode() const { return _fakeStoreUIMode; }
    void SetUseFakeStoreUIMode(FakeStoreUIMode mode) { _fakeStoreUIMode = mode; }

    using AbstractPurchasingModule::Configure;
    void Configure() override;

    /// Makes the build run on that store (tests; NotSpecified goes back to the platform's store).
    static void SetAppStore(AppStore store);
    /// Forgets the settings (tests).
    static void ResetForTests();

private:
    FakeStoreUIMode _fakeStoreUIMode = FakeStoreUIMode::Default;
};

} // namespace Engine::Purchasing
