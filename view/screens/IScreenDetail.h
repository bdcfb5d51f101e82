#pragma once

#include <vector>

#include "platform/object/Any.h"
#include "platform/scene/Scene.h"
#include "view/screens/IScreenDefinition.h"

namespace Vesk::View
{

class BaseScreenController;

/// The record of the active screen.
class IScreenDetail
{
public:
    virtual ~IScreenDetail() = default;
    /// The screen's definition.
    virtual const Engine::Ptr<IScreenDefinition>& ScreenDefinition() const = 0;
    /// The screen's scene.
    virtual const Engine::Scene& ScreenScene() const = 0;
    /// The root behaviour of the screen's scene, or null when it has none.
    virtual Engine::Ptr<BaseScreenController> ScreenController() const = 0;
    /// The parameters the screen was opened with.
    virtual const std::vector<Engine::Any>& Parameters() const = 0;
};

} // namespace Vesk::View
