#pragma once

#include "platform/object/Object.h"
#include "utils/conditions/ABoolCondition.h"

namespace Vesk::View
{
class ScreenDefinition;
} // namespace Vesk::View

namespace Cogfront::Entities::Tutorial::Scripts
{

/// True while the screen manager's active screen is exactly the authored screen; false without the manager, an
/// active screen or the authored one.
class IsScreenActiveCondition final : public Vesk::Conditions::ABoolCondition
{
public:
    bool GetValue() override;
    /// Reads the activation rule and "_ScreenDefinition".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    void SetScreenDefinition(Engine::Ptr<Vesk::View::ScreenDefinition> screen)
    {
        m_ScreenDefinition = std::move(screen);
    }

private:
    Engine::Ptr<Vesk::View::ScreenDefinition> m_ScreenDefinition;
};

} // namespace Cogfront::Entities::Tutorial::Scripts
