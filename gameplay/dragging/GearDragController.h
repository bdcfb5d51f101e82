#pragma once

#include "gameplay/gears/GearControllerFwd.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Cogfront
{

class DragManager;

/// On every gear: hands the pointer's press, drag and release on the gear to the drag manager.
class GearDragController : public Engine::MonoBehaviour,
                           public Engine::IPointerDownHandler,
                           public Engine::IDragHandler,
                           public Engine::IPointerUpHandler
{
public:
    /// Takes the drag manager and remembers the gear (the gear's own initialisation calls it).
    void Initialize(const Engine::Ptr<ABaseGearController<>>& gearController);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    /// A drag of this gear cannot outlive its controller.
    void OnDisable() override;

private:
    Engine::Weak<DragManager> _dragManager;
    Engine::Weak<ABaseGearController<>> _gearController;
};

} // namespace Cogfront
