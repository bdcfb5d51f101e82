#include "presentation/notificationicons/NotificationModifierViewBehaviour.h"

#include <string>
#include <string_view>

#include "platform/assets/AssetLoadContext.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::NotificationIcons
{

namespace
{
template <class E>
void ReadEnumUpTo(const Engine::Json& fields, std::string_view key, E last, E& out, Engine::AssetLoadContext& context)
{
    E read = out;
    if (!context.Read(fields, key, read))
        return;
    const auto raw = static_cast<int64_t>(read);
    if (raw < 0 || raw > static_cast<int64_t>(last))
    {
        context.Error(key,
                      "must be 0 to " + std::to_string(static_cast<int64_t>(last)) + ", but is " + std::to_string(raw));
        return;
    }
    out = read;
}
} // namespace

void NotificationModifierViewBehaviour::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.ReadReference(fields, "_NotificationHolder", m_NotificationHolder);
    ReadEnumUpTo(fields, "_ModifierType", ModifierType::Clear, m_ModifierType, context);
    context.Read(fields, "_NotificationCount", m_NotificationCount);
    ReadEnumUpTo(fields, "_ModifyOnType", ModifyOnType::OnHide, m_ModifyOnType, context);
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
    if (m_NotificationHolder == nullptr || (m_Condition != nullptr && !m_Condition->Evaluate()))
        return;
    auto& holder = *m_NotificationHolder;
    switch (m_ModifierType)
    {
    case ModifierType::Increment:
        holder.SetOwnNotificationsCount(holder.OwnNotificationsCount() + 1);
        return;
    case ModifierType::Decrement:
        if (holder.OwnNotificationsCount() >= 1)
            holder.SetOwnNotificationsCount(holder.OwnNotificationsCount() - 1);
        return;
    case ModifierType::Set:
        holder.SetOwnNotificationsCount(m_NotificationCount);
        return;
    case ModifierType::Enable:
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
