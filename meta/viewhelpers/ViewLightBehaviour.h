#pragma once

#include "platform/render/Light.h"
#include "view/views/AComponentEnablingViewBehaviour.h"

namespace Cogfront::Entities::View::General::Scripts
{

/// Switches a light together with its view.
class ViewLightBehaviour : public Vesk::View::AComponentEnablingViewBehaviour<Engine::Light>
{
};

} // namespace Cogfront::Entities::View::General::Scripts
