#include "ui/widgets/progressbars/DeltaProgressBarView.h"

#include "platform/ui/Image.h"
#include "platform/ui/SlicedFilledImage.h"

namespace Vesk::CustomUI
{

namespace
{
void Fill(const Engine::Ptr<Engine::Image>& image, const Engine::Ptr<Engine::SlicedFilledImage>& sliced, float fill)
{
    if (Engine::IsAlive(image))
        image->SetFillAmount(fill);
    if (Engine::IsAlive(sliced))
        sliced->SetFillAmount(fill);
}

float FillOf(const Engine::Ptr<Engine::Image>& image, const Engine::Ptr<Engine::SlicedFilledImage>& sliced)
{
    if (Engine::IsAlive(image))
        return image->fillAmount();
    if (Engine::IsAlive(sliced))
        return sliced->fillAmount();
    return 0.0f;
}

void Colour(const Engine::Ptr<Engine::Image>& image, const Engine::Ptr<Engine::SlicedFilledImage>& sliced,
            Engine::Color color)
{
    if (Engine::IsAlive(image))
        image->SetColor(color);
    if (Engine::IsAlive(sliced))
        sliced->SetColor(color);
}
} // namespace

void DeltaProgressBarView::SetMainFill(float fill) { Fill(_MainFillImage, _MainScaledFilledImage, fill); }
float DeltaProgressBarView::GetMainFill() const { return FillOf(_MainFillImage, _MainScaledFilledImage); }
void DeltaProgressBarView::SetMainFillColor(Engine::Color color)
{
    Colour(_MainFillImage, _MainScaledFilledImage, color);
}
void DeltaProgressBarView::SetDeltaFill(float fill) { Fill(_DeltaFillImage, _DeltaScaledFilledImage, fill); }
float DeltaProgressBarView::GetDeltaFill() const { return FillOf(_DeltaFillImage, _DeltaScaledFilledImage); }
void DeltaProgressBarView::SetDeltaFillColor(Engine::Color color)
{
    Colour(_DeltaFillImage, _DeltaScaledFilledImage, color);
}

} // namespace Vesk::CustomUI
