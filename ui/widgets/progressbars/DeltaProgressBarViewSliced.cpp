/*
 * Drives a main and a delta fill whose size and colour live in different objects: amounts go to
 * the anchored fills, colours to the images. Each is checked on its own, so a fill without an
 * image still resizes, and an image without a fill can still be coloured.
 */
#include "ui/widgets/progressbars/DeltaProgressBarViewSliced.h"

#include "platform/ui/Image.h"

namespace Vesk::CustomUI
{

namespace
{
void Fill(const Engine::Ptr<AnchoredProgressBarFill>& fill, float amount)
{
    if (Engine::IsAlive(fill))
        fill->FillAmount(amount);
}

float FillOf(const Engine::Ptr<AnchoredProgressBarFill>& fill)
{
    // A missing fill reads as 0, which a caller cannot tell from an empty one.
    return Engine::IsAlive(fill) ? fill->FillAmount() : 0.0f;
}

void Colour(const Engine::Ptr<Engine::Image>& image, Engine::Color color)
{
    if (Engine::IsAlive(image))
        image->SetColor(color);
}
} // namespace

void DeltaProgressBarViewSliced::SetMainFill(float fill) { Fill(MainFill, fill); }
float DeltaProgressBarViewSliced::GetMainFill() const { return FillOf(MainFill); }
void DeltaProgressBarViewSliced::SetMainFillColor(Engine::Color color) { Colour(MainFillImage, color); }
void DeltaProgressBarViewSliced::SetDeltaFill(float fill) { Fill(DeltaFill, fill); }
float DeltaProgressBarViewSliced::GetDeltaFill() const { return FillOf(DeltaFill); }
void DeltaProgressBarViewSliced::SetDeltaFillColor(Engine::Color color) { Colour(DeltaFillImage, color); }

} // namespace Vesk::CustomUI
