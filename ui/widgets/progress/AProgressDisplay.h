#pragma once

#include <vector>

#include "ui/widgets/progress/ProgressInterfaces.h"
#include "ui/widgets/progress/ProgressTransforms.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::CustomUI
{

/// Shows a progress value after running it through its own chain of transforms.
class AProgressDisplay : public View::AViewBehaviour, public IProgressDisplay
{
public:
    /// Runs `progress` through every present transform in list order, then shows the result.
    void SetProgress(float progress) override;

    std::vector<Engine::Ptr<AProgressTransform>>& ProgressTransforms() { return m_ProgressTransforms; }

    /// Reads "_ProgressTransforms", a list of inline typed transforms.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Shows the transformed value.
    virtual void ApplyProgress(float progress) = 0;

private:
    std::vector<Engine::Ptr<AProgressTransform>> m_ProgressTransforms;
};

} // namespace Vesk::CustomUI
