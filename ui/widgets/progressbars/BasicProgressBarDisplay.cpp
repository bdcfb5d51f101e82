/*
 * Forwards fill and colour to up to two images, a plain one and a sliced one, which are checked
 * separately, so either may be missing and both stay in step when present.
 */
#include "ui/widgets/progressbars/BasicProgressBarDisplay.h"

#include "platform/ui/Image.h"
#include "platform/ui/SlicedFilledImage.h"

namespace Vesk::CustomUI
{

void BasicProgressBarDisplay::SetFill(float fill)
{
    if (Engine::IsAlive(m_FillImage))
        m_FillImage->SetFillAmount(fill);
    if (Engine::IsAlive(m_ScaledFilledImage))
        m_ScaledFilledImage->SetFillAmount(fill);
}

void BasicProgressBarDisplay::SetFillColor(Engine::Color color)
{
    if (Engine::IsAlive(m_FillImage))
        m_FillImage->SetColor(color);
    if (Engine::IsAlive(m_ScaledFilledImage))
        m_ScaledFilledImage->SetColor(color);
}

} // namespace Vesk::CustomUI
