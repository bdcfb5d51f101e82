#include "ui/widgets/progress/BasicProgressController.h"

namespace Vesk::CustomUI
{

void BasicProgressController::Start()
{
    AProgressController::Start();
    HandleProgressChanged(0.0f);
}

void BasicProgressController::HandleProgressChanged(float delta)
{
    // A display may change the list from its own handler: walk a copy.
    const auto displays = m_Displays;
    for (const auto& display : displays)
    {
        if (Engine::IsAlive(display))
            display->SetProgress(Progress());
    }
    AProgressController::HandleProgressChanged(delta);
}

} // namespace Vesk::CustomUI
