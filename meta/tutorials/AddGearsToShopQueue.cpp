#include "meta/tutorials/AddGearsToShopQueue.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/shop/GearShopController.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

void AddGearsToShopQueue::Execute()
{
    Engine::Ptr<LevelManager> levels;
    if (!Vesk::Core::GlobalManager::AGame::TryGetService(levels) || !Engine::IsAlive(levels->LevelSceneHandler()))
        return;
    if (const Engine::Ptr<GearShopController>& shop = levels->LevelSceneHandler()->GearShopController();
        Engine::IsAlive(shop))
        shop->AddGearsToQueue(m_QueueEntry);
}

void AddGearsToShopQueue::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialAction::ReadFields(fields, context);
    context.ReadObject(fields, "_QueueEntry", [this, &context](const Engine::Json& entry) {
        // Sized first and read in place: a reference may resolve after this asset has loaded, into its entry. A
        // value that is no list is reported by the read and keeps the entry.
        if (const auto gears = entry.find("_Gears"); gears != entry.end() && gears->is_array())
            m_QueueEntry.Gears.assign(gears->size(), ShopQueueEntry::GearShopEntry{});
        context.ReadArray(entry, "_Gears", [this, &context](const Engine::Json& element, int index) {
            if (index < 0 || static_cast<std::size_t>(index) >= m_QueueEntry.Gears.size())
                return;
            ShopQueueEntry::GearShopEntry& gear = m_QueueEntry.Gears[static_cast<std::size_t>(index)];
            context.ReadReference(element, "_Definition", gear.Definition);
            context.Read(element, "_IsLucky", gear.IsLucky);
        });
    });
}

} // namespace Cogfront::Entities::Tutorial::Scripts
