#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Vesk::NotificationIcons
{

class DynamicNotificationHolder;
class EnabledSignalDispatcher;
class GlobalNotificationHolder;
class INotificationHolder;

/// A component that sets a holder's own count.
class ANotificationSetter : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Reads "_GlobalHolder", a reference to the holder asset (a scene holder is bound in code).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    void SetHolders(Engine::Ptr<GlobalNotificationHolder> globalHolder,
                    Engine::Ptr<DynamicNotificationHolder> dynamicHolder);
    /// The global holder when set, else the dynamic one.
    INotificationHolder* CurrentHolder() const;

private:
    Engine::Ptr<GlobalNotificationHolder> m_GlobalHolder;
    Engine::Weak<DynamicNotificationHolder> m_DynamicHolder;
};

/// Keeps its holder's own count at 1 while any of its dispatchers' objects is enabled, else 0.
class NotificationEnabledSetter : public ANotificationSetter
{
public:
    ~NotificationEnabledSetter() override;
    /// Listens to the dispatchers (replacing earlier ones).
    void SetEnableDispatchers(std::vector<Engine::Ptr<EnabledSignalDispatcher>> dispatchers);

private:
    void OnDispatcherChanged(bool enabled);
    void StopListening();

    std::vector<Engine::Weak<EnabledSignalDispatcher>> m_EnableDispatchers;
    Engine::Signal<bool>::Callback _onDispatcherChanged =
        Engine::Signal<bool>::Callback::Bind(this, &NotificationEnabledSetter::OnDispatcherChanged);
};

} // namespace Vesk::NotificationIcons
