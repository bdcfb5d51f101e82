#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "platform/scene/MonoBehaviour.h"
#include "ui/widgets/progressbars/DeltaProgressBarController.h"

namespace Vesk::CustomUI
{

/// Colours the delta fill of the delta bar on its object by the direction of the change shown.
class DeltaProgressBarColorController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The colour of a gain (green by default).
    Engine::Color IncreasingColor{0.0f, 1.0f, 0.0f, 1.0f};
    /// The colour of a loss (red by default).
    Engine::Color DecreasingColor{1.0f, 0.0f, 0.0f, 1.0f};

    /// Colours the delta fill: `DecreasingColor` while the value is below the shown value, else `IncreasingColor`.
    void OnChange(Engine::Ptr<AProgressBarController> progressBar);

    /// Reads "IncreasingColor" and "DecreasingColor".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Finds the delta bar, follows its changes and colours it once.
    void Awake() override;

private:
    Engine::Weak<DeltaProgressBarController> _progressBarController;
};

} // namespace Vesk::CustomUI
