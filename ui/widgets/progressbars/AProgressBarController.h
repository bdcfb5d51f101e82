#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "ui/widgets/progress/ConstrainedProgress.h"

namespace Vesk::CustomUI
{

/// A progress bar: holds one progress value (kept inside `Range` while `Constrain` is on), the value it shows, and
/// tells its listeners of each change. Subclasses say how a change is shown.
class AProgressBarController : public Engine::MonoBehaviour,
                               public Engine::IAssetFieldReader,
                               public ConstrainedProgress
{
public:
    /// Raised after changes, with the bar.
    using ChangeEvent = Engine::Signal<Engine::Ptr<AProgressBarController>>;

    virtual float Progress() const { return _progress; }
    /// Stores the value, then reports the change relative to the old one (the value as given, before clamping).
    virtual void Progress(float progress);
    /// The value that is shown.
    virtual float DisplayedProgress() const { return _displayedProgressStorage; }
    virtual void DisplayedProgress(float progress) { _displayedProgressStorage = progress; }
    /// Colours the main fill.
    virtual void FIllColor(Engine::Color color) = 0;
    /// Stores the value, clamped to the range when constrained; reports nothing.
    virtual void SetProgress(float progress);
    /// The editor's button: sets `Progress`.
    void SetProgressInEditor(float newProgress) { Progress(newProgress); }

    ChangeEvent& OnChangeEvent() { return _onChangeEvent; }

    /// Reads "_progress", "Constrain" and "Range" {"x": min, "y": max}.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Shows the change; the base raises `OnChangeEvent`.
    virtual void ProgressChanged(float delta);
    /// Raises `OnChangeEvent` with this bar.
    void RaiseChanged();

private:
    float _progress = 1.0f;
    float _displayedProgressStorage = 0.0f;
    ChangeEvent _onChangeEvent;
};

} // namespace Vesk::CustomUI
