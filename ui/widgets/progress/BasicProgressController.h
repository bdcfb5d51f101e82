#pragma once

#include <vector>

#include "ui/widgets/progress/AProgressController.h"
#include "ui/widgets/progress/AProgressDisplay.h"

namespace Vesk::CustomUI
{

/// A progress controller that pushes every change to its displays; the displayed value is the value itself.
class BasicProgressController : public AProgressController
{
public:
    float DisplayedProgress() const override { return Progress(); }
    void DisplayedProgress(float progress) override { Progress(progress); }

    /// The displays fed on every change; missing or destroyed ones are skipped.
    std::vector<Engine::Ptr<AProgressDisplay>>& Displays() { return m_Displays; }

protected:
    /// Shows the authored value on every display once.
    void Start() override;
    /// Gives the value to every display in list order, then raises `OnChangeEvent`.
    void HandleProgressChanged(float delta) override;

private:
    std::vector<Engine::Ptr<AProgressDisplay>> m_Displays;
};

} // namespace Vesk::CustomUI
