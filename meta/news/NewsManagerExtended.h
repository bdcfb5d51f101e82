#pragma once

#include "liveops/news/NewsManager.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::NotificationIcons
{
class GlobalNotificationHolder;
} // namespace Vesk::NotificationIcons

namespace Cogfront
{

/// The game's news service: the number of new news items is the own count of its red-dot holder.
class NewsManagerExtended : public Vesk::NewsSystem::NewsManager, public Engine::IAssetFieldReader
{
public:
    /// The holder of the new-news dot (optional).
    Engine::Ptr<Vesk::NotificationIcons::GlobalNotificationHolder> m_NewNewsNotifHolder;

    /// Reads "_NewNewsNotifHolder", a reference to the holder asset.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// The base's update, then the holder's own count = the number of new news items.
    void UpdateNumberOfUnreadNews() override;
};

} // namespace Cogfront
