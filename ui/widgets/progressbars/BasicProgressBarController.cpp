/*
 * Pushes the bar's value straight to its display, then lets the base report the change; colour
 * goes the same way, and a missing display is skipped.
 */
#include "ui/widgets/progressbars/BasicProgressBarController.h"

namespace Vesk::CustomUI
{

void BasicProgressBarController::FIllColor(Engine::Color color)
{
    if (Engine::IsAlive(m_ProgressBarDisplay))
        m_ProgressBarDisplay->SetFillColor(color);
}

void BasicProgressBarController::Awake()
{
    AProgressBarController::Awake();
    // A zero delta still refills the display, so the authored value appears before any change
    // arrives.
    ProgressChanged(0.0f);
}

void BasicProgressBarController::ProgressChanged(float delta)
{
    if (Engine::IsAlive(m_ProgressBarDisplay))
        m_ProgressBarDisplay->SetFill(Progress());
    AProgressBarController::ProgressChanged(delta);
}

} // namespace Vesk::CustomUI
