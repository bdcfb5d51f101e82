/*
 * Wraps named variables of a localized string in RichTextVariable objects that carry the authored
 * modifiers, then refreshes the string so that the wrapped values are used. While the view is
 * shown it listens to the string's changes and tries again on each, which catches variables added
 * or replaced later. Hiding the view ends the listening.
 */
#include "presentation/localization/views/RichVariableParameterApplier.h"

#include <algorithm>

#include "platform/assets/AssetLoadContext.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "ui/statecontrols/AuthoredValueReader.h"

namespace Vesk::Localization
{

void RichVariableParameterApplier::Setup(const Engine::Ptr<Engine::LocalizeStringEvent>& localizeStringEvent,
                                         std::vector<RichLocalizedStringParamRecord> richParameters)
{
    // Listen does nothing while an earlier reference is still held, so the old one must be
    // released before the new event is taken.
    StopListening();
    m_LocalizeStringEvent = localizeStringEvent;
    m_RichParameters = std::move(richParameters);
    if (!IsVisible())
        return;
    // Runs before Listen so that this refresh does not come back through OnStringChanged.
    ApplyAndRefresh();
    Listen();
}

bool RichVariableParameterApplier::TryApplyRichParameters()
{
    const auto event = m_LocalizeStringEvent.lock();
    if (!Engine::IsAlive(event) || event->StringReference() == nullptr)
        return false;
    auto& reference = *event->StringReference();
    for (const auto& record : m_RichParameters)
    {
        const auto found = reference.Find(record.ParamName());
        // A name not present yet is skipped and can be found on a later call. One already wrapped
        // is skipped too, otherwise every string change would nest a further wrapper around it.
        if (found == nullptr || std::dynamic_pointer_cast<Bridge::RichTextVariable>(found) != nullptr)
            continue;
        reference.Add(record.ParamName(), std::make_shared<Bridge::RichTextVariable>(found, record.Modifiers()));
        return true;
    }
    return false;
}

void RichLocalizedStringParamRecord::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_ParamName", m_ParamName);
    // Drops null entries, so the modifiers handed to RichTextVariable from a list read here
    // contain none.
    if (context.ReadPolymorphicList(fields, "_Modifiers", m_Modifiers))
        std::erase(m_Modifiers, nullptr);
}

void RichVariableParameterApplier::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    StateControls::AuthoredValueReader::ReadList(fields, "_RichParameters", m_RichParameters, context);
}

void RichVariableParameterApplier::Awake()
{
    AViewBehaviour::Awake();
    ApplyAndRefresh();
}

void RichVariableParameterApplier::OnShow()
{
    AViewBehaviour::OnShow();
    ApplyAndRefresh();
    Listen();
}

void RichVariableParameterApplier::Listen()
{
    const auto event = m_LocalizeStringEvent.lock();
    // The last check prevents a second registration of the same callback when a listened reference
    // still exists.
    if (!Engine::IsAlive(event) || event->StringReference() == nullptr || _listenedReference.lock() != nullptr)
        return;
    _listenedReference = event->StringReference();
    event->StringReference()->AddStringChangedListener(_onStringChanged);
}

void RichVariableParameterApplier::OnHide()
{
    AViewBehaviour::OnHide();
    StopListening();
}

void RichVariableParameterApplier::ApplyAndRefresh()
{
    // Refreshing only after something was wrapped keeps OnStringChanged from refreshing without
    // end: once nothing is left to wrap, the chain stops.
    if (!TryApplyRichParameters())
        return;
    if (const auto event = m_LocalizeStringEvent.lock(); Engine::IsAlive(event))
        event->RefreshString();
}

void RichVariableParameterApplier::OnStringChanged(std::string /*text*/) { ApplyAndRefresh(); }

void RichVariableParameterApplier::StopListening()
{
    // Uses the remembered reference, not the event's current one, because the event may have been
    // replaced or destroyed since Listen.
    if (const auto reference = _listenedReference.lock())
        reference->RemoveStringChangedListener(_onStringChanged);
    _listenedReference.reset();
}

} // namespace Vesk::Localization
