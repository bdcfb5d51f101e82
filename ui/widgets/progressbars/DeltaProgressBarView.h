/*
 * Declares a view that maps the two fills of a delta bar onto four optional images, two for each
 * fill. The images are assigned through the setters, and the fill and colour calls then act on
 * whichever are set at that moment.
 */
#pragma once

#include "ui/widgets/progressbars/ABaseDeltaProgressBarView.h"

namespace Engine
{
// Forward declarations are enough here because the header only stores and moves pointers; the
// source file includes the full types to call them.
class Image;
class SlicedFilledImage;
} // namespace Engine

namespace Vesk::CustomUI
{

/// Two fills drawn by UI images and sliced filled images; each part that is present is filled and coloured.
class DeltaProgressBarView : public ABaseDeltaProgressBarView
{
public:
    void SetMainFill(float fill) override;
    /// The UI image's fill amount, else the sliced image's, else 0.
    float GetMainFill() const override;
    void SetMainFillColor(Engine::Color color) override;
    void SetDeltaFill(float fill) override;
    float GetDeltaFill() const override;
    void SetDeltaFillColor(Engine::Color color) override;

    const Engine::Ptr<Engine::Image>& MainFillImage() const { return m_MainFillImage; }
    // Only swaps the pointer. The new image keeps its own amount and colour until the next fill or
    // colour call, and the previous one is not reset. The other image setters behave alike.
    void SetMainFillImage(Engine::Ptr<Engine::Image> image) { m_MainFillImage = std::move(image); }
    const Engine::Ptr<Engine::Image>& DeltaFillImage() const { return m_DeltaFillImage; }
    void SetDeltaFillImage(Engine::Ptr<Engine::Image> image) { m_DeltaFillImage = std::move(image); }
    const Engine::Ptr<Engine::SlicedFilledImage>& MainScaledFilledImage() const { return m_MainScaledFilledImage; }
    void SetMainScaledFilledImage(Engine::Ptr<Engine::SlicedFilledImage> image)
    {
        m_MainScaledFilledImage = std::move(image);
    }
    const Engine::Ptr<Engine::SlicedFilledImage>& DeltaScaledFilledImage() const { return m_DeltaScaledFilledImage; }
    void SetDeltaScaledFilledImage(Engine::Ptr<Engine::SlicedFilledImage> image)
    {
        m_DeltaScaledFilledImage = std::move(image);
    }

private:
    // Any of these may be null, which simply leaves that part undrawn.
    Engine::Ptr<Engine::Image> m_MainFillImage;
    Engine::Ptr<Engine::Image> m_DeltaFillImage;
    Engine::Ptr<Engine::SlicedFilledImage> m_MainScaledFilledImage;
    Engine::Ptr<Engine::SlicedFilledImage> m_DeltaScaledFilledImage;
};

} // namespace Vesk::CustomUI
