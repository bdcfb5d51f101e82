#pragma once

#include <cstdint>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/EnumRange.h"
#include "platform/scene/MonoBehaviour.h"

namespace Cogfront
{

/// Shakes the registered camera shake service for `_Duration` at the moment `_EventType` names.
class CameraShakeTrigger : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// When the shake is triggered.
    enum class EventType : int32_t
    {
        OnEnable = 0,
        Start = 1,
        OnDisable = 2,
        OnDestroy = 3,
    };

    EventType m_EventType = EventType::OnEnable;
    float m_Duration = 0.2f;

    /// Reads "_EventType" and "_Duration".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Trigger(EventType moment) const;
};

} // namespace Cogfront

template <> struct Engine::EnumRange<Cogfront::CameraShakeTrigger::EventType>
{
    static constexpr auto First = Cogfront::CameraShakeTrigger::EventType::OnEnable;
    static constexpr auto Last = Cogfront::CameraShakeTrigger::EventType::OnDestroy;
};
