#pragma once

#include <filesystem>
#include <memory>

#include "platform/purchasing/ConfigurationBuilder.h"
#include "platform/purchasing/StoreBackend.h"
#include "platform/purchasing/StoreListener.h"

namespace Engine::Purchasing
{

/// The in-app purchase store client: starts the store of the configuration and carries its answers to the
/// listener. A purchase stays open until the listener completes it: open purchases are kept in the save folder
/// ("store_transactions.json") and delivered again when the store starts (unless the Google Play settings say
/// otherwise) and on a restore, which also delivers the completed purchases of non-consumables again.
class PurchasingClient
{
public:
    /// Starts the store with the configuration's modules and products; the listener hears the outcome while it
    /// lives. A new call replaces the running store.
    static void Initialize(std::weak_ptr<IStoreListener> listener, const ConfigurationBuilder& builder);

    /// The store of this device, which the standard module registers: the fake store until another is installed
    /// (none after ResetForTests, until a test installs one); null says the device has no store.
    static void SetDeviceStore(std::shared_ptr<IStoreBackend> store);
    static std::shared_ptr<IStoreBackend> DeviceStore();

    /// The file of the open and owned purchases.
    static std::filesystem::path TransactionsFile();

    /// Drops the running store, the device store and the default catalogue (tests).
    static void ResetForTests();
};

} // namespace Engine::Purchasing
