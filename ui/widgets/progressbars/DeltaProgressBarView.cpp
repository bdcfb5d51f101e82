/*
 * Draws a main and a delta fill, each backed by a pair of images, one plain and one sliced. The
 * three helpers hold the handling of a pair, and the view's methods only choose which pair to
 * pass. Writes reach whichever images of the pair are alive, while reads take a single one.
 */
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

// Since Fill gives both images the same amount, the plain one can answer for the pair. The sliced
// one is asked only when the plain one is gone, and a pair with neither reads as 0, the same as an
// empty fill.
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

void DeltaProgressBarView::SetMainFill(float fill) { Fill(m_MainFillImage, m_MainScaledFilledImage, fill); }
float DeltaProgressBarView::GetMainFill() const { return FillOf(m_MainFillImage, m_MainScaledFilledImage); }
void DeltaProgressBarView::SetMainFillColor(Engine::Color color)
{
    Colour(m_MainFillImage, m_MainScaledFilledImage, color);
}
void DeltaProgressBarView::SetDeltaFill(float fill) { Fill(m_DeltaFillImage, m_DeltaScaledFilledImage, fill); }
float DeltaProgressBarView::GetDeltaFill() const { return FillOf(m_DeltaFillImage, m_DeltaScaledFilledImage); }
void DeltaProgressBarView::SetDeltaFillColor(Engine::Color color)
{
    Colour(m_DeltaFillImage, m_DeltaScaledFilledImage, color);
}

} // namespace Vesk::CustomUI
