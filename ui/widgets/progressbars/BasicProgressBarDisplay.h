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
    const Engine::Ptr<Engine::Image>& FillImage() const { return _FillImage; }
    void SetFillImage(Engine::Ptr<Engine::Image> image) { _FillImage = std::move(image); }
    const Engine::Ptr<Engine::SlicedFilledImage>& ScaledFilledImage() const { return _ScaledFilledImage; }
    void SetScaledFilledImage(Engine::Ptr<Engine::SlicedFilledImage> image) { _ScaledFilledImage = std::move(image); }

    /// The fill amount of each present image.
    void SetFill(float fill) override;
    /// The colour of each present image.
    void SetFillColor(Engine::Color color) override;

private:
    Engine::Ptr<Engine::Image> _FillImage;
    Engine::Ptr<Engine::SlicedFilledImage> _ScaledFilledImage;
};

} // namespace Vesk::CustomUI
