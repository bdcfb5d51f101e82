#pragma once

#include "platform/object/Object.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Cogfront
{

/// Steps the current world back to any earlier world and forward to the one after the highest completed world.
class WorldSwitchController : public Vesk::View::AViewBehaviour
{
public:
    /// The button that makes the previous world current; bound at once.
    void SetPreviousButton(Engine::Ptr<Engine::Button> button);
    /// The button that makes the next world current; bound at once.
    void SetNextButton(Engine::Ptr<Engine::Button> button);

    /// Next is usable exactly when the next world is unlocked, previous when there is a previous world.
    void Refresh();

protected:
    /// Follows the worlds' changes and refreshes.
    void OnShow() override;
    /// Stops following them.
    void OnHide() override;
    void OnDestroy() override;

private:
    void OnPreviousClicked();
    void OnNextClicked();
    void StopListening();

    Engine::Ptr<Engine::Button> m_PreviousButton;
    Engine::Ptr<Engine::Button> m_NextButton;
};

} // namespace Cogfront
