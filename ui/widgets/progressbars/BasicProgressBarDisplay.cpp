#include "ui/widgets/progressbars/BasicProgressBarDisplay.h"

#include "platform/ui/Image.h"
#include "platform/ui/SlicedFilledImage.h"

namespace Vesk::CustomUI
{

void BasicProgressBarDisplay::SetFill(float fill)
{
    if (Engine::IsAlive(_FillImage))
        _FillImage->SetFillAmount(fill);
    if (Engine::IsAlive(_ScaledFilledImage))
        _ScaledFilledImage->SetFillAmount(fill);
}

void BasicProgressBarDisplay::SetFillColor(Engine::Color color)
{
    if (Engine::IsAlive(_FillImage))
        _FillImage->SetColor(color);
    if (Engine::IsAlive(_ScaledFilledImage))
        _ScaledFilledImage->SetColor(color);
}

} // namespace Vesk::CustomUI
