#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Button.h"
#include "ui/multiviews/MultiViewMasterController.h"

namespace Vesk::UI::MultiViews
{

/// Switches its master to the target state when the button on its object is clicked.
class ChangeMultiViewStateButton : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    void SetMasterController(Engine::Ptr<MultiViewMasterController> master) { m_MasterController = std::move(master); }
    void SetTargetState(Engine::Ptr<MultiViewStateID> state) { m_TargetState = std::move(state); }
    void SetChangeImmediately(bool immediately) { m_ChangeImmediately = immediately; }
    /// The master's definition, or null.
    Engine::Ptr<MultiViewDefinition> Definition() const;

    /// Reads "_TargetState" and "_ChangeImmediately".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Button::ButtonClickedEvent::Callback Listener();
    void OnClick();

    Engine::Ptr<MultiViewMasterController> m_MasterController;
    Engine::Ptr<MultiViewStateID> m_TargetState;
    bool m_ChangeImmediately = false;
    Engine::Weak<Engine::Button> _button;
};

} // namespace Vesk::UI::MultiViews
