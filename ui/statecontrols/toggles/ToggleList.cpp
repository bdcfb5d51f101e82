/*
 * Applies one on/off state to a list of scene objects and then to a list of further toggles. Each
 * object entry first handles visibility, which may end the work for that entry, and then sets
 * sprite and colour from the style presets. Targets are held weakly and checked at each use, so an
 * entry whose object is gone does nothing visible but still stores its state.
 */
#include "ui/statecontrols/toggles/ToggleList.h"

#include "platform/assets/AssetLoadContext.h"
#include "ui/EnumArguments.h"
#include "ui/statecontrols/AuthoredValueReader.h"

namespace Vesk::StateControls::Toggle
{

// The image and label are looked up once, here. A component added to the target later is not
// noticed until SetTarget is called again, and the current state is not applied to the new target.
void Togglable::SetTarget(const Engine::Ptr<Engine::GameObject>& target)
{
    _target = target;
    _targetImage = Engine::IsAlive(target) ? target->GetComponent<Engine::Image>() : nullptr;
    _targetText = Engine::IsAlive(target) ? target->GetComponent<Engine::RichTextLabel>() : nullptr;
}

void Togglable::SetState(bool state)
{
    _state = state;
    auto target = _target.lock();
    auto image = _targetImage.lock();
    auto text = _targetText.lock();
    // Switches the components only and leaves the object itself active, in contrast to Activate
    // and Deactivate.
    auto enable = [&image, &text](bool enabled) {
        if (Engine::IsAlive(image))
            image->SetEnabled(enabled);
        if (Engine::IsAlive(text))
            text->SetEnabled(enabled);
    };
    if (ChangeVisibility)
        switch (const VisibilityChange change = state ? OnStateSet : OffStateSet)
        {
        // Leaves visibility as it was: after an off state that deactivates, an on state set to
        // Ignore recolours the object but does not bring it back.
        case VisibilityChange::Ignore:
            break;
        case VisibilityChange::Activate:
            if (Engine::IsAlive(target))
                target->SetActive(true);
            break;
        case VisibilityChange::Enable:
            enable(true);
            break;
        case VisibilityChange::Deactivate:
            if (Engine::IsAlive(target))
                target->SetActive(false);
            // Returning skips the styles, so a hidden object keeps its former sprite and colour
            // until a state that does not hide it is set.
            return;
        case VisibilityChange::Disable:
            enable(false);
            return;
        // Reached only with ChangeVisibility on and a value outside the enum; the new state is
        // already stored by then, but no style is applied.
        default:
            UI::EnumArguments::ThrowOutOfRange("visibilityChange", static_cast<int>(change));
        }
    const auto& color = state ? OnColor : OffColor;
    if (Engine::IsAlive(image))
    {
        // A state without a style, or with its flag off, keeps the present sprite; the same goes
        // for the colour below.
        if (const auto& sprite = state ? OnSprite : OffSprite; ChangeSprite && sprite)
            image->SetSprite(sprite->Sprite());
        if (ChangeColor && color)
            image->SetColor(color->Color());
    }
    if (Engine::IsAlive(text) && ChangeColor && color)
        text->SetColor(color->Color());
}

void Togglable::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "ChangeVisibility", ChangeVisibility);
    context.Read(fields, "OnStateSet", OnStateSet);
    context.Read(fields, "OffStateSet", OffStateSet);
    context.Read(fields, "ChangeSprite", ChangeSprite);
    context.ReadReference(fields, "OnSprite", OnSprite);
    context.ReadReference(fields, "OffSprite", OffSprite);
    context.Read(fields, "ChangeColor", ChangeColor);
    context.ReadReference(fields, "OnColor", OnColor);
    context.ReadReference(fields, "OffColor", OffColor);
}

void ToggleList::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AToggleableBehaviour::ReadFields(fields, context);
    context.Read(fields, "ToggleID", ToggleID);
    AuthoredValueReader::ReadList(fields, "Toggles", Toggles, context);
}

void ToggleList::UpdateState(bool /*immediate*/)
{
    for (Togglable& togglable : Toggles)
        togglable.SetState(_state);
    for (const auto& weakToggle : ToggleableBehaviours)
        if (auto toggle = weakToggle.lock(); Engine::IsAlive(toggle))
            toggle->SetState(_state);
}

} // namespace Vesk::StateControls::Toggle
