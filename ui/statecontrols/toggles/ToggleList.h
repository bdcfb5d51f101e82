#pragma once

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/statecontrols/toggles/StylePresets.h"

namespace Vesk::StateControls::Toggle
{

/// What a `Togglable` does to its target's visibility in a state.
enum class VisibilityChange
{
    Ignore = 0,
    Activate = 1,
    Deactivate = 2,
    Enable = 3,
    Disable = 4,
};

/// One object of a `ToggleList`: its visibility, sprite and colour per state.
class Togglable
{
public:
    /// The object changed.
    Engine::Ptr<Engine::GameObject> Target() const { return _target.lock(); }
    /// Sets the object and caches its image and rich-text label.
    void SetTarget(const Engine::Ptr<Engine::GameObject>& target);

    /// Whether the state's visibility change applies.
    bool ChangeVisibility = false;
    /// The visibility change of the on state.
    VisibilityChange OnStateSet = VisibilityChange::Ignore;
    /// The visibility change of the off state.
    VisibilityChange OffStateSet = VisibilityChange::Ignore;
    /// Whether the state's sprite style applies to the image.
    bool ChangeSprite = false;
    /// The on state's sprite style.
    Engine::Ptr<SpriteStylePreset> OnSprite;
    /// The off state's sprite style.
    Engine::Ptr<SpriteStylePreset> OffSprite;
    /// Whether the state's colour style applies to the image and the label.
    bool ChangeColor = false;
    /// The on state's colour style.
    Engine::Ptr<ColorStylePreset> OnColor;
    /// The off state's colour style.
    Engine::Ptr<ColorStylePreset> OffColor;

    /// The state set last.
    bool State() const { return _state; }
    /// Stores the state and applies it: the visibility change first (deactivating or disabling ends there), then
    /// the sprite and colour styles. ArgumentOutOfRangeException for an unknown visibility change.
    void SetState(bool state);
    /// Reads the flags, the visibility changes and the style references (the target is a scene object).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

private:
    Engine::Weak<Engine::GameObject> _target;
    Engine::Weak<Engine::Image> _targetImage;
    Engine::Weak<Engine::RichTextLabel> _targetText;
    bool _state = false;
};

/// Sets a list of `Togglable`s and of toggles to its own state.
class ToggleList : public AToggleableBehaviour
{
public:
    /// An identifier for the code that finds the list.
    std::string ToggleID;
    /// The objects set, in order.
    std::vector<Togglable> Toggles;
    /// The toggles set after them (held weakly).
    std::vector<Engine::Weak<AToggleableBehaviour>> ToggleableBehaviours;

    /// Reads "_Description", "ToggleID" and "Toggles".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void UpdateState(bool immediate) override;
};

} // namespace Vesk::StateControls::Toggle
