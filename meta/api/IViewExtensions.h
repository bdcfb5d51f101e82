#pragma once

#include "core/services/IService.h"
#include "platform/object/Object.h"

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront
{

/// What the level uses of the game's view-extension service (the frame around the screens): the service registers
/// under this interface too.
class IViewExtensions : public virtual Vesk::Core::IService
{
public:
    /// The toggle of the top panel shown while a level runs; none when not authored.
    virtual Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> LevelTopPanelToggle() const = 0;
};

} // namespace Cogfront
