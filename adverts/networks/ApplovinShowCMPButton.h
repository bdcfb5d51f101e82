#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Vesk::Adverts::ApplovinMaxAds
{

/// A button that reopens the mediation SDK's consent flow, so that a player can review their choice. It works with
/// the button on the same object.
class ApplovinShowCMPButton : public Engine::MonoBehaviour
{
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();

    Engine::Signal<>::Callback _onClick = Engine::Signal<>::Callback::Bind(this, &ApplovinShowCMPButton::OnClicked);
};

} // namespace Vesk::Adverts::ApplovinMaxAds
