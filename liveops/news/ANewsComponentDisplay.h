#pragma once

#include <string>

#include "liveops/news/NewsComponents.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::NewsSystem
{

class NewsInstance;

template <class TComp = void> class ANewsComponentDisplay;

/// Shows one kind of news component on a news card.
template <> class ANewsComponentDisplay<void> : public View::AViewBehaviour
{
public:
    using ComponentPtr = Engine::Ptr<ANewsComponent>;

    /// Whether `component` is of the kind this display shows.
    virtual bool CanDisplayComponent(const ComponentPtr& component) const = 0;
    /// Shows `component` of `news`; a component of another kind is logged and not shown.
    virtual void DisplayComponent(const ComponentPtr& component, const Engine::Ptr<NewsInstance>& news) = 0;
    /// Switches the display on or off; it forgets the component shown.
    virtual void ToggleEnabled(bool state) = 0;

    void SetEnabledToggle(Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_EnabledToggle = std::move(toggle);
    }

protected:
    /// Sets the enabled toggle, when there is one.
    void SetEnabledState(bool state);
    /// Logs that a component of `componentType` does not fit a display of `displayType`.
    static void LogMismatch(const std::string& componentType, const std::string& displayType);

    Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> m_EnabledToggle;
};

/// A display of components of class TComp.
template <class TComp> class ANewsComponentDisplay : public ANewsComponentDisplay<>
{
public:
    bool CanDisplayComponent(const ComponentPtr& component) const override
    {
        return std::dynamic_pointer_cast<TComp>(component) != nullptr;
    }
    void DisplayComponent(const ComponentPtr& component, const Engine::Ptr<NewsInstance>& news) override
    {
        auto typed = std::dynamic_pointer_cast<TComp>(component);
        if (typed == nullptr)
        {
            LogMismatch(component != nullptr ? Engine::TypeName(typeid(*component)) : "null",
                        Engine::TypeName<TComp>());
            return;
        }
        _newsInstance = news;
        _activeComponent = std::move(typed);
        DisplayComponentInternal(_activeComponent);
    }
    void ToggleEnabled(bool state) override
    {
        SetEnabledState(state);
        _activeComponent = nullptr;
    }
    /// The item of the component shown.
    const Engine::Ptr<NewsSystem::NewsInstance>& LinkedNewsInstance() const { return _newsInstance; }
    /// The component shown, or null.
    const Engine::Ptr<TComp>& ActiveComponent() const { return _activeComponent; }

protected:
    /// Shows the stored component.
    virtual void DisplayComponentInternal(const Engine::Ptr<TComp>& component) = 0;

private:
    Engine::Ptr<NewsSystem::NewsInstance> _newsInstance;
    Engine::Ptr<TComp> _activeComponent;
};

} // namespace Vesk::NewsSystem
