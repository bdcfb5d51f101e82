#pragma once

#include <vector>

#include "gameplay/navigation/ScreenController.h"
#include "meta/shop/ShopPanelAssigner.h"

namespace Cogfront
{

/// The shop screen: shows the one shop panel, scrolled where the screen change asks.
class ShopScreenController : public ScreenController
{
public:
    /// Places the panel and hands it the first parameter that is a shop open context (or none).
    void PrepareScreen(const std::vector<Engine::Any>& parameters) override;

    ShopPanelAssigner m_ShopPanelAssigner;
};

} // namespace Cogfront
