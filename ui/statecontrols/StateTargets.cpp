#include "ui/statecontrols/StateTargets.h"

#include "platform/scene/Component.h"

namespace Vesk::StateControls::StateTargets
{

std::string NameOf(const Engine::Object* target)
{
    if (target == nullptr)
        return {};
    if (const auto* component = dynamic_cast<const Engine::Component*>(target))
        return component->Name();
    return target->Name();
}

} // namespace Vesk::StateControls::StateTargets
