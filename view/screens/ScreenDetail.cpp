/*
 * Fills the record of an opened screen. The controller is kept weakly, so the record does not
 * prolong its life.
 */
#include "view/screens/ScreenDetail.h"

#include "view/screens/BaseScreenController.h"

namespace Vesk::View
{

ScreenDetail::ScreenDetail(Engine::Ptr<IScreenDefinition> definition, Engine::Scene scene,
                           const Engine::Ptr<BaseScreenController>& controller, std::vector<Engine::Any> parameters)
    : _definition(std::move(definition)), _scene(scene), _controller(controller), _parameters(std::move(parameters))
{
}

} // namespace Vesk::View
