#pragma once

#include "platform/ui/Button.h"
#include "view/windows/BaseWindowController.h"

namespace Vesk::GameServices::Authentication
{

/// The account-resolution window: cancel closes it, load-saved-data calls OnLoadSavedDataButtonClicked (the game
/// fills it); both bindings last while the window is open.
class MigrationWindowController : public Vesk::View::BaseWindowController
{
public:
    /// "_CancelButton" (may be missing).
    Engine::Ptr<Engine::Button> m_CancelButton;
    /// "_LoadSavedDataButton" (may be missing).
    Engine::Ptr<Engine::Button> m_LoadSavedDataButton;

protected:
    void PrepareToOpenWindow(const Engine::Any& context) override;
    void OnWindowClosed() override;
    void OnDestroy() override;
    /// Empty here.
    virtual void OnLoadSavedDataButtonClicked() {}

private:
    void OnCancelClicked() { CloseWindow(); }
    void OnLoadSavedDataClicked() { OnLoadSavedDataButtonClicked(); }
    void Unbind();
};

} // namespace Vesk::GameServices::Authentication
