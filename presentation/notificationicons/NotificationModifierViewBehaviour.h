#pragma once

#include "platform/object/EnumRange.h"
#include "platform/object/Object.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::Conditions
{
class ICondition;
}

namespace Vesk::NotificationIcons
{

class GlobalNotificationHolder;

/// How the modifier changes its holder's own count.
enum class ModifierType
{
    Increment = 0,
    Decrement = 1,
    Set = 2,
    Enable = 3,
    Clear = 4,
};

/// When the modifier acts.
enum class ModifyOnType
{
    OnShow = 0,
    OnHide = 1,
};

/// Changes a holder's own count when its view shows or hides (a view the player has now seen, for instance).
class NotificationModifierViewBehaviour : public View::AViewBehaviour
{
public:
    void Setup(Engine::Ptr<GlobalNotificationHolder> holder, ModifierType modifierType, int notificationCount = 1,
               ModifyOnType modifyOnType = ModifyOnType::OnShow,
               std::shared_ptr<Conditions::ICondition> condition = {});
    /// The base's fields, then "_NotificationHolder" (a reference), "_ModifierType" and "_ModifyOnType" (their
    /// numbers; others are reported and keep the default), "_NotificationCount" (not negative) and "_Condition" (an
    /// inline condition).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Changes the count unless the condition is set and false; a decrement of a count below 1 does nothing.
    void Modify();

protected:
    void OnShow() override;
    void OnHide() override;

private:
    Engine::Ptr<GlobalNotificationHolder> m_NotificationHolder;
    ModifierType m_ModifierType = ModifierType::Clear;
    int m_NotificationCount = 1;
    ModifyOnType m_ModifyOnType = ModifyOnType::OnShow;
    std::shared_ptr<Conditions::ICondition> m_Condition;
};

} // namespace Vesk::NotificationIcons

template <> struct Engine::EnumRange<Vesk::NotificationIcons::ModifierType>
{
    static constexpr Vesk::NotificationIcons::ModifierType First = Vesk::NotificationIcons::ModifierType::Increment;
    static constexpr Vesk::NotificationIcons::ModifierType Last = Vesk::NotificationIcons::ModifierType::Clear;
};

template <> struct Engine::EnumRange<Vesk::NotificationIcons::ModifyOnType>
{
    static constexpr Vesk::NotificationIcons::ModifyOnType First = Vesk::NotificationIcons::ModifyOnType::OnShow;
    static constexpr Vesk::NotificationIcons::ModifyOnType Last = Vesk::NotificationIcons::ModifyOnType::OnHide;
};
