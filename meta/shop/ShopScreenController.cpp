/*
 * Places the shop panel first and reads the parameters only when a live panel came of it.
 */
#include "meta/shop/ShopScreenController.h"

#include "meta/shop/ShopViews.h"

namespace Cogfront
{

void ShopScreenController::PrepareScreen(const std::vector<Engine::Any>& parameters)
{
    ScreenController::PrepareScreen(parameters);
    m_ShopPanelAssigner.Assign();
    const auto panel = m_ShopPanelAssigner.ShopPanelController();
    if (!Engine::IsAlive(panel))
        return;
    Engine::Ptr<AShopOpenContext> context;
    // A parameter holding a null context does not end the search.
    for (const auto& parameter : parameters)
        if (parameter.TryGet(context) && context)
            break;
    panel->SetContext(context);
}

} // namespace Cogfront
