#pragma once

#include "ui/widgets/progressbars/ABaseDeltaProgressBarView.h"
#include "ui/widgets/progressbars/AnchoredProgressBarFill.h"

namespace Engine
{
class Image;
}

namespace Vesk::CustomUI
{

/// Two fills laid out by anchored fills; the UI images only carry their colours.
class DeltaProgressBarViewSliced : public ABaseDeltaProgressBarView
{
public:
    void SetMainFill(float fill) override;
    /// The anchored fill's amount; 0 without one.
    float GetMainFill() const override;
    void SetMainFillColor(Engine::Color color) override;
    void SetDeltaFill(float fill) override;
    float GetDeltaFill() const override;
    void SetDeltaFillColor(Engine::Color color) override;

    Engine::Ptr<AnchoredProgressBarFill> MainFill;
    Engine::Ptr<AnchoredProgressBarFill> DeltaFill;
    Engine::Ptr<Engine::Image> MainFillImage;
    Engine::Ptr<Engine::Image> DeltaFillImage;
};

} // namespace Vesk::CustomUI
