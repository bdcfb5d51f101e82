/*
 * Connects a badge to one notification holder, so that each state signal from the holder redraws
 * the dot and its number. Binding needs both the component awake and its parts set, in either
 * order: Setup binds at once when Awake has already run, otherwise Awake does it. The _valid flag
 * is true just while the listener is attached, and drawing is skipped without it.
 */
#include "presentation/notificationicons/NotificationIconDisplay.h"

#include <fmt/format.h>

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/notificationicons/DynamicNotificationHolder.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"

namespace Vesk::NotificationIcons
{

void NotificationIconDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ParentViewBehaviour::ReadFields(fields, context);
    context.ReadReference(fields, "_GlobalHolder", m_GlobalHolder);
}

void NotificationIconDisplay::Setup(Engine::Ptr<GlobalNotificationHolder> globalHolder,
                                    Engine::Ptr<DynamicNotificationHolder> dynamicHolder,
                                    Engine::Ptr<Engine::RectTransform> content,
                                    Engine::Ptr<Engine::RichTextLabel> number)
{
    // Must come before the new holders are stored: Unbind finds the holder to leave through these
    // same fields.
    Unbind();
    m_GlobalHolder = std::move(globalHolder);
    m_DynamicHolder = dynamicHolder;
    m_Content = content;
    m_Number = number;
    if (_awake)
        Bind();
}

INotificationHolder* NotificationIconDisplay::Notification() const
{
    if (m_GlobalHolder != nullptr)
        return m_GlobalHolder.get();
    const auto dynamic = m_DynamicHolder.lock();
    // The raw pointer does not keep a scene holder alive, so callers use it at once and ask again
    // next time.
    return Engine::IsAlive(dynamic) ? dynamic.get() : nullptr;
}

bool NotificationIconDisplay::HasNotifications() const
{
    const auto* holder = Notification();
    // Counts seen notifications too: with a total of 3 and 0 unseen this is true while the dot is
    // hidden.
    return holder != nullptr && holder->TotalNotificationsCount() > 0;
}

void NotificationIconDisplay::UpdateDisplay()
{
    if (!_valid)
        return;
    const auto* holder = Notification();
    const auto content = m_Content.lock();
    if (holder == nullptr || !Engine::IsAlive(content))
        return;
    const int unseen = holder->TotalUnseenCount();
    content->gameObject()->SetActive(unseen > 0);
    if (const auto number = m_Number.lock(); Engine::IsAlive(number))
        number->SetText(fmt::format("{}", unseen));
}

void NotificationIconDisplay::Awake()
{
    ParentViewBehaviour::Awake();
    _awake = true;
    Bind();
}

void NotificationIconDisplay::Bind()
{
    const auto content = m_Content.lock();
    if (!Engine::IsAlive(content))
        return;
    auto* holder = Notification();
    if (holder == nullptr)
    {
        // Without a holder no signal would ever hide the dot, so it is hidden here.
        content->gameObject()->SetActive(false);
        return;
    }
    // Set before the first draw, which would otherwise return early.
    _valid = true;
    UpdateDisplay();
    holder->StateUpdatedSignal().AddListener(_onUpdated);
}

void NotificationIconDisplay::OnShow()
{
    ParentViewBehaviour::OnShow();
    UpdateDisplay();
}

void NotificationIconDisplay::OnDestroy()
{
    ParentViewBehaviour::OnDestroy();
    Unbind();
    // Keeps a later Setup from attaching the listener again.
    _awake = false;
}

void NotificationIconDisplay::Unbind()
{
    if (_valid)
    {
        // A scene holder that has died yields null, leaving nothing to detach from.
        if (auto* holder = Notification())
            holder->StateUpdatedSignal().RemoveListener(_onUpdated);
    }
    _valid = false;
}

} // namespace Vesk::NotificationIcons
