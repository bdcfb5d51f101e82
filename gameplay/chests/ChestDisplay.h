#pragma once

#include "gameplay/chests/ChestDefinition.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Cogfront
{

/// Shows a chest: its name and its opened and closed sprites, each where a target is set.
class ChestDisplay : public Engine::MonoBehaviour
{
public:
    /// "_NameText", "_OpenChestImage", "_ClosedChestImage" (each optional).
    Engine::Ptr<Engine::Text> m_NameText;
    Engine::Ptr<Engine::Image> m_OpenChestImage;
    Engine::Ptr<Engine::Image> m_ClosedChestImage;

    /// A missing chest changes nothing.
    void SetChest(const Engine::Ptr<ChestDefinition>& chestDefinition);
};

} // namespace Cogfront
