#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "platform/scene/MonoBehaviour.h"
#include "ui/widgets/progressbars/AProgressBarController.h"

namespace Vesk::CustomUI
{

/// Colours the main fill of the bar on its object between an empty and a full colour by the value shown.
class ProgressBarGradientColorController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The colour of an empty bar (red by default).
    Engine::Color EmptyColor{1.0f, 0.0f, 0.0f, 1.0f};
    /// The colour of a full bar (green by default).
    Engine::Color FullColor{0.0f, 1.0f, 0.0f, 1.0f};

    /// Colours the bar by its shown value over its range's maximum.
    void OnChange(Engine::Ptr<AProgressBarController> progressBar);
    /// The colour at `value`: from `EmptyColor` to `FullColor` by value², at most 1.
    virtual Engine::Color GetColor(float value) const;

    /// Reads "EmptyColor" and "FullColor".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Finds the bar, follows its changes and colours it once.
    void Awake() override;

private:
    Engine::Weak<AProgressBarController> _progressBarController;
};

} // namespace Vesk::CustomUI
