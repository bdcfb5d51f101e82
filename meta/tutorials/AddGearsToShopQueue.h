#pragma once

#include "gameplay/shop/ShopQueueEntry.h"
#include "liveops/tutorials/ATutorialAction.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

/// Queues a scripted roll on the current level's gear shop, so that the shop offers those gears next; nothing
/// without the level manager or its level scene.
class AddGearsToShopQueue final : public Vesk::Tutorials::ATutorialAction
{
public:
    void Execute() override;
    /// Reads "_QueueEntry": {"_Gears": [{"_Definition": gear reference, "_IsLucky": bool}, ...]}.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    const ShopQueueEntry& QueueEntry() const { return m_QueueEntry; }
    void SetQueueEntry(ShopQueueEntry entry) { m_QueueEntry = std::move(entry); }

private:
    ShopQueueEntry m_QueueEntry;
};

} // namespace Cogfront::Entities::Tutorial::Scripts
