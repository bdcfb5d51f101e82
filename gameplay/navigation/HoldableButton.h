#pragma once

#include "platform/scene/Coroutine.h"
#include "platform/ui/Button.h"

namespace Cogfront
{

/// A button that repeats its click while held, faster and faster: the first repeat after `_MaxHoldInterval`, each
/// next one `_HoldIntervalDecrease` sooner, down to `_MinHoldInterval` (scaled game time). The ordinary click on
/// release stays the button's.
class HoldableButton : public Engine::Button
{
public:
    /// Authored as "_MaxHoldInterval", "_MinHoldInterval" and "_HoldIntervalDecrease" (seconds, not negative).
    float m_MaxHoldInterval = 0.5f;
    float m_MinHoldInterval = 0.1f;
    float m_HoldIntervalDecrease = 0.1f;

    /// The press, then the repeats start.
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    /// The release; the repeats stop.
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    /// Reads the three intervals beside the button's own fields.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    static Engine::IEnumerator HoldRoutine(Engine::Weak<HoldableButton> button);
    void StopHold();

    float _currentHoldInterval = 0.0f;
    Engine::Ptr<Engine::Coroutine> _holdRoutine;
};

} // namespace Cogfront
