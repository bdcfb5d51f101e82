/*
 * Turns the visibility of one view into a requirement's value and its change notice. The value is
 * asked from the identifier on each call, while notices arrive through its signal between
 * RegisterListeners and UnregisterListeners.
 */
#include "meta/viewhelpers/ViewVisibilityRequirement.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "view/views/ViewIdentifier.h"

namespace Cogfront::Entities::View::General::Scripts
{

ViewVisibilityRequirement::ViewVisibilityRequirement()
    : _onVisibilityChanged(Engine::Signal<bool>::Callback::Bind(this, &ViewVisibilityRequirement::OnVisibilityChanged))
{
}

// The callback is bound to this object, so it has to leave the signal before the object is gone.
ViewVisibilityRequirement::~ViewVisibilityRequirement() { UnregisterListeners(); }

bool ViewVisibilityRequirement::GetValue()
{
    if (m_ViewID == nullptr)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<ViewVisibilityRequirement>() + "View ID is null");
        return false;
    }
    return m_ViewID->IsVisible();
}

void ViewVisibilityRequirement::RegisterListeners()
{
    // Dropping the earlier subscription first keeps a repeated call from listening twice.
    UnregisterListeners();
    if (m_ViewID == nullptr)
        return;
    _listenedTo = m_ViewID;
    _listenedTo->VisibilityChangedSignal().AddListener(_onVisibilityChanged);
}

void ViewVisibilityRequirement::UnregisterListeners()
{
    // Goes by the remembered identifier, because the public m_ViewID may have been replaced since
    // registering.
    if (_listenedTo != nullptr)
        _listenedTo->VisibilityChangedSignal().RemoveListener(_onVisibilityChanged);
    _listenedTo = nullptr;
}

void ViewVisibilityRequirement::OnVisibilityChanged(bool /*visible*/) { DispatchStateChanged(); }

void ViewVisibilityRequirement::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABoolRequirement::ReadFields(fields, context);
    context.ReadReference(fields, "_ViewID", m_ViewID);
}

} // namespace Cogfront::Entities::View::General::Scripts
