#pragma once

#include "core/definitions/AUniqueDefinition.h"
#include "platform/assets/Prefab.h"
#include "presentation/infobubbles/IInfoBubbleDefinition.h"

namespace Vesk::InfoBubbles
{

/// An authored bubble: its template and whether it hides itself after a time.
class InfoBubbleDefinition : public Data::AUniqueDefinition, public IInfoBubbleDefinition
{
public:
    Engine::Ptr<Engine::Prefab> Template() const override { return m_Template; }
    bool HideAfterTime() const override { return m_HideAfterTime; }
    float ShowDuration() const override { return m_ShowDuration; }

    /// Reads "_Template", "_HideAfterTime" and "_ShowDuration".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<Engine::Prefab> m_Template;
    bool m_HideAfterTime = false;
    float m_ShowDuration = 2.0f;
};

} // namespace Vesk::InfoBubbles
