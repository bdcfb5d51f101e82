/*
 * Forwards a data object to the listed child components, without asking CanDisplay first.
 */
#include "ui/widgets/atomicdisplays/ParentAtomicDisplay.h"

#include "platform/scene/Component.h"

namespace Vesk::CustomUI
{

bool ParentAtomicDisplay::CanDisplay(const Engine::Ptr<Engine::Object>& object)
{
    (void)object;
    return true;
}

void ParentAtomicDisplay::DisplayObject(const Engine::Ptr<Engine::Object>& object)
{
    for (const Engine::Ptr<Engine::Component>& child : m_ChildDisplays)
    {
        if (!Engine::IsAlive(child))
            continue;
        // The list holds plain components, so the cast picks out those that are displays.
        if (auto* display = dynamic_cast<IAtomicDisplay<>*>(child.get()))
            display->DisplayObject(object);
    }
}

} // namespace Vesk::CustomUI
