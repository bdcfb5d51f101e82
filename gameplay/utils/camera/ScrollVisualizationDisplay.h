#pragma once

#include "platform/math/Vector2.h"
#include "platform/object/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/ui/ScrollRect.h"

namespace Cogfront
{

/// Shows whether a scroll view has more content before or after what is in view, on each change of its position.
class ScrollVisualizationDisplay : public Engine::MonoBehaviour
{
public:
    /// The scroll view and the two indicators (scene references, bound in code before the object wakes).
    Engine::Weak<Engine::ScrollRect> m_ScrollRect;
    Engine::Weak<Engine::GameObject> m_BeginningScrollIndicator;
    Engine::Weak<Engine::GameObject> m_EndScrollIndicator;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Signal<Engine::Vector2>::Callback Listener();
    void OnScrolled(Engine::Vector2 position);
    void Show(bool fits, float position) const;

    Engine::Weak<Engine::ScrollRect> _listened;
};

} // namespace Cogfront
