#pragma once

#include <vector>

#include "core/services/AServiceManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Vesk::NotificationIcons
{
class GlobalNotificationHolder;
} // namespace Vesk::NotificationIcons

namespace Cogfront::Entities::View::General::Scripts::NotificationDots
{

/// Wires the game's red-dot holders together when it is created: registers, then initialises each listed holder.
class NotificationDotsManager : public Vesk::Core::AServiceManager<NotificationDotsManager>,
                                public Engine::IAssetFieldReader
{
public:
    std::vector<Engine::Ptr<Vesk::NotificationIcons::GlobalNotificationHolder>> m_GlobalNotificationHolders;

    /// Reads "_GlobalNotificationHolders" (references to holder assets; empty entries left out).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
};

} // namespace Cogfront::Entities::View::General::Scripts::NotificationDots
