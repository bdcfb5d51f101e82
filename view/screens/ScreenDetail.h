#pragma once

#include "platform/object/Object.h"
#include "view/screens/IScreenDetail.h"

namespace Vesk::View
{

/// The screen manager's record of one opened screen.
class ScreenDetail : public Engine::Object, public IScreenDetail
{
public:
    /// A record of `definition` shown from `scene` with `controller` and `parameters`.
    ScreenDetail(Engine::Ptr<IScreenDefinition> definition, Engine::Scene scene,
                 const Engine::Ptr<BaseScreenController>& controller, std::vector<Engine::Any> parameters);

    const Engine::Ptr<IScreenDefinition>& ScreenDefinition() const override { return _definition; }
    const Engine::Scene& ScreenScene() const override { return _scene; }
    Engine::Ptr<BaseScreenController> ScreenController() const override { return _controller.lock(); }
    const std::vector<Engine::Any>& Parameters() const override { return _parameters; }

private:
    Engine::Ptr<IScreenDefinition> _definition;
    Engine::Scene _scene;
    Engine::Weak<BaseScreenController> _controller;
    std::vector<Engine::Any> _parameters;
};

} // namespace Vesk::View
