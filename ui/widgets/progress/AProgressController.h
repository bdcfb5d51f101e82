#pragma once

#include "platform/signals/Signal.h"
#include "ui/widgets/progress/ConstrainedProgress.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::CustomUI
{

/// Holds one progress value, kept inside `_Range` while `_Constrain` is on, and tells its listeners of each change.
class AProgressController : public View::AViewBehaviour, public ConstrainedProgress
{
public:
    /// Raised after every change, with the controller.
    using ChangeEvent = Engine::Signal<Engine::Ptr<AProgressController>>;

    virtual float Progress() const { return m_Progress; }
    /// Stores the value and reports the change relative to the old one (the value as given, before clamping).
    virtual void Progress(float progress);
    virtual float DisplayedProgress() const = 0;
    virtual void DisplayedProgress(float progress) = 0;
    /// Stores the value, clamped to the range when constrained; reports nothing.
    virtual void SetProgress(float progress);
    /// The editor's button: sets `Progress`.
    void SetProgressInEditor(float newProgress) { Progress(newProgress); }

    ChangeEvent& OnChangeEvent() { return _onChangeEvent; }

    /// Reads "_Progress", "_Constrain" and "_Range" {"x": min, "y": max}.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Raises `OnChangeEvent`.
    virtual void HandleProgressChanged(float delta);

private:
    float m_Progress = 1.0f;
    ChangeEvent _onChangeEvent;
};

} // namespace Vesk::CustomUI
