/*
 * Assigns the shop panel to this object's root and releases it again. Assign asks the
 * ViewExtensions service for the panel when it remembers no live one, while Release acts only on
 * the remembered panel and never looks one up.
 */
#include "meta/shop/ShopPanelAssigner.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "meta/navigation/ViewExtensions.h"
#include "meta/shop/ShopViews.h"
#include "platform/scene/RectTransform.h"

namespace Cogfront
{

void ShopPanelAssigner::Assign()
{
    auto panel = _shopPanelController.lock();
    if (!Engine::IsAlive(panel))
    {
        Engine::Ptr<Entities::View::Window::Scripts::ViewExtensions> extensions;
        if (Vesk::Core::GlobalManager::AGame::TryGetService(extensions))
            panel = extensions->ShopPanelController();
        // Remembered even when null, so the next call looks again if no panel was found or it has
        // since been destroyed.
        _shopPanelController = panel;
    }
    if (!Engine::IsAlive(panel))
        return;
    const auto root = m_ShopPanelRoot.lock();
    if (!Engine::IsAlive(root))
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<ShopPanelAssigner>() +
                         "No panel root set - the shop panel stays where it is");
        return;
    }
    panel->AssignTo(root);
}

void ShopPanelAssigner::Release() const
{
    if (const auto panel = _shopPanelController.lock(); Engine::IsAlive(panel))
        panel->Release();
}

} // namespace Cogfront
