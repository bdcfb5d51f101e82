/*
 * Finds the action for a command by asking the handlers in list order. The list comes from the
 * asset fields or from SetHandlers, and loading does no more than report full progress.
 */
#include "progression/controlexpressions/ControlExpressionsManager.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::ControlExpressions
{

bool ControlExpressionsManager::TryGetExpressionAction(const std::string& command,
                                                       Engine::Ptr<AControlExpressionAction>& action)
{
    action = nullptr;
    for (const Engine::Ptr<IControlExpressionHandler>& handler : m_Handlers)
    {
        // An empty slot is skipped and does not end the search.
        if (!handler || !handler->CanHandle(command))
            continue;
        action = handler->CreateAction(command);
        // The first match ends the search even when it builds nothing, so later handlers are not
        // asked.
        return action != nullptr;
    }
    return false;
}

void ControlExpressionsManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadPolymorphicList(fields, "_Handlers", m_Handlers);
}

Engine::Task<> ControlExpressionsManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    if (progress)
        progress(1.0f);
    co_return;
}

} // namespace Vesk::ControlExpressions
