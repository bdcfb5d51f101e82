/*
 * Carries texts from a localized-string reference to a label and to the component's own signal.
 * Enabling adds a listener to the reference, disabling or destroying removes it, and both ways of
 * refreshing end in UpdateString.
 */
#include "platform/localization/LocalizeStringEvent.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Engine
{

LocalizeStringEvent::LocalizeStringEvent() = default;

LocalizeStringEvent::~LocalizeStringEvent() { StopListening(); }

void LocalizeStringEvent::SetStringReference(Ptr<LocalizedStringReference> reference)
{
    // Must come before the exchange, as the listener is removed from whatever _reference holds.
    StopListening();
    _reference = std::move(reference);
    if (isActiveAndEnabled())
        Listen();
}

void LocalizeStringEvent::RefreshString()
{
    if (_reference == nullptr)
        return;
    if (_listening)
        _reference->RefreshString();
    else
        UpdateString(_reference->GetLocalizedString());
}

void LocalizeStringEvent::EngineEnable() { Listen(); }

void LocalizeStringEvent::EngineDisable() { StopListening(); }

void LocalizeStringEvent::Listen()
{
    if (_listening || _reference == nullptr)
        return;
    // Made once and kept, so the listener removed is the one that was added. The weak binding
    // keeps the reference from owning this component.
    if (!_listener)
        _listener = LocalizedStringReference::StringChangedCallback::BindWeak(SharedAs<LocalizeStringEvent>(),
                                                                              &LocalizeStringEvent::UpdateString);
    _listening = true;
    _reference->AddStringChangedListener(_listener);
}

void LocalizeStringEvent::StopListening()
{
    if (!_listening)
        return;
    _listening = false;
    if (_reference != nullptr)
        _reference->RemoveStringChangedListener(_listener);
}

void LocalizeStringEvent::UpdateString(std::string text)
{
    Ptr<Text> target = _label.lock();
    if (target == nullptr)
        target = GetComponent<Text>();
    if (Engine::IsAlive(target))
        target->SetText(text);
    // Dispatched even when there is no label to write to.
    _onUpdateString.Dispatch(std::move(text));
}

} // namespace Engine
