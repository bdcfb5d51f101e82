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
        ShopQueueEntry read;
        context.ReadArray(entry, "_Gears", [&read, &context](const Engine::Json& element, int index) {
            static_cast<void>(index);
            ShopQueueEntry::GearShopEntry gear;
            context.ReadReference(element, "_Definition", gear.Definition);
            context.Read(element, "_IsLucky", gear.IsLucky);
            read.Gears.push_back(std::move(gear));
        });
        m_QueueEntry = std::move(read);
    });
}

} // namespace Cogfront::Entities::Tutorial::Scripts
