/*
 * Applies one configured change to a holder's own count when the view shows or hides. ReadFields
 * or Setup supplies the settings, the show and hide hooks compare their moment with the configured
 * one, and Modify does the work. Settings must be in place before the view first shows, or that
 * showing acts on the defaults, which have no holder.
 */
#include "presentation/notificationicons/NotificationModifierViewBehaviour.h"

#include "platform/assets/AssetLoadContext.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::NotificationIcons
{

void NotificationModifierViewBehaviour::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.ReadReference(fields, "_NotificationHolder", m_NotificationHolder);
    context.Read(fields, "_ModifierType", m_ModifierType, Engine::AssetLoadContext::OutOfRange::FailsAsset);
    // Read into a local first, so that a negative number is reported without replacing the count
    // already held.
    int count = m_NotificationCount;
    if (context.Read(fields, "_NotificationCount", count))
    {
        if (count < 0)
            context.Error("_NotificationCount", "must not be negative, but is " + std::to_string(count));
        else
            m_NotificationCount = count;
    }
    context.Read(fields, "_ModifyOnType", m_ModifyOnType, Engine::AssetLoadContext::OutOfRange::FailsAsset);
    context.ReadPolymorphic(fields, "_Condition", m_Condition);
}

void NotificationModifierViewBehaviour::Setup(Engine::Ptr<GlobalNotificationHolder> holder, ModifierType modifierType,
                                              int notificationCount, ModifyOnType modifyOnType,
                                              std::shared_ptr<Conditions::ICondition> condition)
{
    m_NotificationHolder = std::move(holder);
    m_ModifierType = modifierType;
    m_NotificationCount = notificationCount;
    m_ModifyOnType = modifyOnType;
    m_Condition = std::move(condition);
}

void NotificationModifierViewBehaviour::Modify()
{
    // No condition means the change is unconditional. The condition is evaluated anew at each
    // call, so the same view may act on one showing and not on the next.
    if (m_NotificationHolder == nullptr || (m_Condition != nullptr && !m_Condition->Evaluate()))
        return;
    auto& holder = *m_NotificationHolder;
    switch (m_ModifierType)
    {
    case ModifierType::Increment:
        // Changes by exactly 1; the configured count plays no part except in the Set case.
        holder.SetOwnNotificationsCount(holder.OwnNotificationsCount() + 1);
        return;
    case ModifierType::Decrement:
        // Keeps a decrement from taking the count below zero: 2 becomes 1, while 0 stays 0.
        if (holder.OwnNotificationsCount() >= 1)
            holder.SetOwnNotificationsCount(holder.OwnNotificationsCount() - 1);
        return;
    case ModifierType::Set:
        holder.SetOwnNotificationsCount(m_NotificationCount);
        return;
    case ModifierType::Enable:
        // Sets rather than adds, so a count of 4 drops to 1.
        holder.SetOwnNotificationsCount(1);
        return;
    case ModifierType::Clear:
        holder.SetOwnNotificationsCount(0);
        return;
    }
}

void NotificationModifierViewBehaviour::OnShow()
{
    AViewBehaviour::OnShow();
    if (m_ModifyOnType == ModifyOnType::OnShow)
        Modify();
}

void NotificationModifierViewBehaviour::OnHide()
{
    AViewBehaviour::OnHide();
    if (m_ModifyOnType == ModifyOnType::OnHide)
        Modify();
}

} // namespace Vesk::NotificationIcons
