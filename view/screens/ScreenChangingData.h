#pragma once

#include <string>
#include <vector>

#include "platform/object/Any.h"
#include "view/screens/IScreenDefinition.h"

namespace Vesk::View
{

/// What a screen change is about, told when it starts.
struct ScreenChangingData
{
    /// The identifier of the screen being changed to.
    std::string NewScreenID;
    /// The screen being changed to.
    Engine::Ptr<IScreenDefinition> NewScreen;
    /// The screen being left, or null.
    Engine::Ptr<IScreenDefinition> PreviousScreen;
    /// The parameters of the change.
    std::vector<Engine::Any> Parameters;
};

} // namespace Vesk::View
