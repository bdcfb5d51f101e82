/*
 * Answers whether the active screen's definition is the authored one, asking the screen manager
 * afresh on each call.
 */
#include "meta/tutorials/IsScreenActiveCondition.h"

#include "core/globalmanager/AGame.h"
#include "platform/assets/AssetLoadContext.h"
#include "view/screens/IScreenDetail.h"
#include "view/screens/ScreenDefinition.h"
#include "view/screens/ScreenManager.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

bool IsScreenActiveCondition::GetValue()
{
    Engine::Ptr<Vesk::View::ScreenManager> screens;
    if (m_ScreenDefinition == nullptr || !Vesk::Core::GlobalManager::AGame::TryGetService(screens))
        return false;
    const Engine::Ptr<Vesk::View::IScreenDetail> active = screens->ActiveScreen();
    // Casting to a void pointer gives the address of the whole object, so two pointers that reach
    // it through different base classes still compare equal. This tests identity: two separate
    // definitions with the same contents do not match.
    return active != nullptr && active->ScreenDefinition() != nullptr &&
           dynamic_cast<const void*>(active->ScreenDefinition().get()) ==
               dynamic_cast<const void*>(m_ScreenDefinition.get());
}

void IsScreenActiveCondition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABoolCondition::ReadFields(fields, context);
    context.ReadReference(fields, "_ScreenDefinition", m_ScreenDefinition);
}

} // namespace Cogfront::Entities::Tutorial::Scripts
