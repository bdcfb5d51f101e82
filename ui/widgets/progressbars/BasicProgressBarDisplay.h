#pragma once

#include "ui/widgets/progressbars/ABasicProgressBarDisplay.h"

namespace Engine
{
class Image;
class SlicedFilledImage;
} // namespace Engine

namespace Vesk::CustomUI
{

/// Fills a UI image and a sliced filled image, each when present.
class BasicProgressBarDisplay : public ABasicProgressBarDisplay
{
public:
    const Engine::Ptr<Engine::Image>& FillImage() const { return m_FillImage; }
    void SetFillImage(Engine::Ptr<Engine::Image> image) { m_FillImage = std::move(image); }
    const Engine::Ptr<Engine::SlicedFilledImage>& ScaledFilledImage() const { return m_ScaledFilledImage; }
    void SetScaledFilledImage(Engine::Ptr<Engine::SlicedFilledImage> image) { m_ScaledFilledImage = std::move(image); }

    /// The fill amount of each present image.
    void SetFill(float fill) override;
    /// The colour of each present image.
    void SetFillColor(Engine::Color color) override;

private:
    Engine::Ptr<Engine::Image> m_FillImage;
    Engine::Ptr<Engine::SlicedFilledImage> m_ScaledFilledImage;
};

} // namespace Vesk::CustomUI
