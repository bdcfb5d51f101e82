#pragma once

#include "ui/widgets/progressbars/ABasicProgressBarDisplay.h"
#include "ui/widgets/progressbars/AProgressBarController.h"

namespace Vesk::CustomUI
{

/// The plain bar: every change is shown at once on its display; the shown value is the value itself.
class BasicProgressBarController : public AProgressBarController
{
public:
    float DisplayedProgress() const override { return Progress(); }
    void DisplayedProgress(float progress) override { Progress(progress); }
    /// Colours the display's fill, when a display is set.
    void FIllColor(Engine::Color color) override;

    const Engine::Ptr<ABasicProgressBarDisplay>& ProgressBarDisplay() const { return m_ProgressBarDisplay; }
    void SetProgressBarDisplay(Engine::Ptr<ABasicProgressBarDisplay> display)
    {
        m_ProgressBarDisplay = std::move(display);
    }

protected:
    /// Shows the authored value once.
    void Awake() override;
    /// Fills the display to `Progress`, then raises `OnChangeEvent`.
    void ProgressChanged(float delta) override;

private:
    Engine::Ptr<ABasicProgressBarDisplay> m_ProgressBarDisplay;
};

} // namespace Vesk::CustomUI
