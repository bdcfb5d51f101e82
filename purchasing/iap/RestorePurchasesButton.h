#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Button.h"
#include "purchasing/iap/IPurchasingManager.h"

namespace Vesk::Purchasing::Display::Buttons
{

/// Restores the store's purchases when its button is clicked; usable only while the manager is initialised and no
/// purchase or restore runs. Without a purchasing service it hides its object.
class RestorePurchasesButton : public Engine::MonoBehaviour
{
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnClick();

    Engine::Ptr<Engine::Button> _button;
    Engine::Weak<IPurchasingManager> _manager;
};

} // namespace Vesk::Purchasing::Display::Buttons
