#pragma once

#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "view/views/ParentViewBehaviour.h"

namespace Engine
{
class RectTransform;
class RichTextLabel;
} // namespace Engine

namespace Vesk::NotificationIcons
{

class DynamicNotificationHolder;
class GlobalNotificationHolder;
class INotificationHolder;

/// A red-dot badge: shows the unseen total of one holder, with its number when a label is set.
class NotificationIconDisplay : public View::ParentViewBehaviour
{
public:
    /// Sets the holders and the dot; once awake, it follows the new holder.
    void Setup(Engine::Ptr<GlobalNotificationHolder> globalHolder, Engine::Ptr<DynamicNotificationHolder> dynamicHolder,
               Engine::Ptr<Engine::RectTransform> content, Engine::Ptr<Engine::RichTextLabel> number);

    /// The global holder when set, else the dynamic one.
    INotificationHolder* Notification() const;
    /// A holder exists and its total is above 0.
    bool HasNotifications() const;
    bool IsObserved() const { return _isObserved; }
    void SetIsObserved(bool observed) { _isObserved = observed; }
    /// The base's fields, then "_GlobalHolder", a reference to the holder asset shown (the dot, its label and a
    /// scene holder are bound in code).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Shows the dot exactly when unseen notifications exist, and their number.
    void UpdateDisplay();

protected:
    void Awake() override;
    void OnShow() override;
    void OnDestroy() override;

private:
    void Bind();
    void Unbind();

    Engine::Ptr<GlobalNotificationHolder> m_GlobalHolder;
    Engine::Weak<DynamicNotificationHolder> m_DynamicHolder;
    Engine::Weak<Engine::RectTransform> m_Content;
    Engine::Weak<Engine::RichTextLabel> m_Number;
    bool _valid = false;
    bool _isObserved = false;
    bool _awake = false;
    Engine::Signal<>::Callback _onUpdated =
        Engine::Signal<>::Callback::Bind(this, &NotificationIconDisplay::UpdateDisplay);
};

} // namespace Vesk::NotificationIcons
