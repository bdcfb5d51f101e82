/*
 * Decides which app store the build runs on and registers the device's store backend under that
 * store's name. The choice is process-wide: one made with SetAppStore wins over the platform's.
 */
#include "platform/purchasing/PurchasingModule.h"

#include <optional>

#include "platform/purchasing/PurchasingClient.h"
#include "platform/runtime/Application.h"

namespace Engine::Purchasing
{

namespace
{
std::optional<AppStore>& ChosenAppStore()
{
    static std::optional<AppStore> store;
    return store;
}
} // namespace

std::shared_ptr<StandardPurchasingModule> StandardPurchasingModule::Instance()
{
    static std::shared_ptr<StandardPurchasingModule> module = std::make_shared<StandardPurchasingModule>();
    return module;
}

AppStore StandardPurchasingModule::appStore() const
{
    if (ChosenAppStore())
        return *ChosenAppStore();
    switch (Application::platform())
    {
    case RuntimePlatform::Android:
        return AppStore::GooglePlay;
    case RuntimePlatform::IPhonePlayer:
    case RuntimePlatform::tvOS:
        return AppStore::AppleAppStore;
    case RuntimePlatform::OSXPlayer:
        return AppStore::MacAppStore;
    case RuntimePlatform::WSAPlayerX86:
    case RuntimePlatform::WSAPlayerX64:
    case RuntimePlatform::WSAPlayerARM:
        return AppStore::WinRT;
    default:
        return AppStore::NotSpecified;
    }
}

void StandardPurchasingModule::Configure()
{
    const AppStore store = appStore();
    const std::string name = AppStoreCatalogName(store);
    // A store without a catalogue name goes by its AppStoreName. The name matters because the
    // client looks up product IDs by it; a null device store is passed on too, and the client's
    // binder skips it.
    RegisterStore(name.empty() ? AppStoreName(store) : name, PurchasingClient::DeviceStore());
}

void StandardPurchasingModule::SetAppStore(AppStore store)
{
    // NotSpecified empties the choice instead of being stored, since a stored value would stop
    // appStore() from reaching the platform switch.
    if (store == AppStore::NotSpecified)
        ChosenAppStore().reset();
    else
        ChosenAppStore() = store;
}

void StandardPurchasingModule::ResetForTests()
{
    ChosenAppStore().reset();
    Instance()->_fakeStoreUIMode = FakeStoreUIMode::Default;
}

} // namespace Engine::Purchasing
