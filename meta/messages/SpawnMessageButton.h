#pragma once

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::Localization
{
class LocalizedString;
} // namespace Vesk::Localization

namespace Cogfront
{

/// A button that shows a floating message when clicked: a big one with a description, else a small one over the
/// button.
class SpawnMessageButton : public Engine::MonoBehaviour
{
public:
    SpawnMessageButton();
    ~SpawnMessageButton() override;

    Engine::Ptr<Vesk::Localization::LocalizedString> m_Title;
    bool m_ShowDescription = false;
    Engine::Ptr<Vesk::Localization::LocalizedString> m_Description;
    Engine::Weak<Engine::Button> m_Button;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Engine::Signal<>::Callback _onClick;
};

} // namespace Cogfront
