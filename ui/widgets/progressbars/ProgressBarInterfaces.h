#pragma once

#include "platform/math/Color.h"
#include "ui/widgets/progress/ProgressInterfaces.h"

namespace Vesk::CustomUI
{

/// Draws a bar's fill; as a progress display it shows the progress as the fill, so a progress controller can feed it.
class IProgressBarDisplay : public IProgressDisplay
{
public:
    /// Shows `fill` (normally 0 to 1).
    virtual void SetFill(float fill) = 0;
    /// Colours the fill.
    virtual void SetFillColor(Engine::Color color) = 0;
    /// The progress is the fill.
    void SetProgress(float progress) override { SetFill(progress); }
};

} // namespace Vesk::CustomUI
