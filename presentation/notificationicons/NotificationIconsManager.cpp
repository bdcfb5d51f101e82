/*
 * Loads the list of holder assets, initialises them on waking, then walks down through their
 * children to initialise those the list leaves out. The flag read beside the list decides just
 * whether such a holder is also logged as a warning.
 */
#include "presentation/notificationicons/NotificationIconsManager.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"

namespace Vesk::NotificationIcons
{

void NotificationIconsManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReferenceList(fields, "_GlobalNotificationHolders", m_GlobalNotificationHolders,
                              Engine::AssetLoadContext::EmptyEntries::Drop);
    context.Read(fields, "_RequireAllHolders", m_RequireAllHolders);
}

void NotificationIconsManager::Awake()
{
    AServiceManager<NotificationIconsManager>::Awake();
    for (const auto& holder : m_GlobalNotificationHolders)
    {
        // Listed holders are initialised here, in list order; the walk below skips them for that
        // reason.
        if (holder != nullptr)
            holder->Initialize();
    }
    // A holder left out of the list would not pass its children's changes on: the dot above it would go stale.
    std::unordered_set<const GlobalNotificationHolder*> reached;
    // Work list of the walk, taken from the back. With just Root listed over Child over Leaf, Root
    // adds Child, Child is initialised and adds Leaf, and Leaf is initialised last.
    std::vector<Engine::Ptr<GlobalNotificationHolder>> pending(m_GlobalNotificationHolders.begin(),
                                                               m_GlobalNotificationHolders.end());
    while (!pending.empty())
    {
        const auto holder = std::move(pending.back());
        pending.pop_back();
        // A holder shared by two parents is handled once, and a cycle of children ends here
        // instead of looping forever.
        if (holder == nullptr || !reached.insert(holder.get()).second)
            continue;
        if (std::ranges::find(m_GlobalNotificationHolders, holder) == m_GlobalNotificationHolders.end())
        {
            if (m_RequireAllHolders)
                VDEBUG_LOG_WARNING(Core::LogHeader::For<NotificationIconsManager>() + "Holder '" + holder->Name() +
                                   "' is not listed in _GlobalNotificationHolders - initializing it as a child");
            holder->Initialize();
        }
        for (const auto& child : holder->GlobalChildHolders())
            pending.push_back(child);
    }
}

} // namespace Vesk::NotificationIcons
