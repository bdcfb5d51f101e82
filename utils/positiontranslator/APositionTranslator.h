#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "utils/positiontranslator/IPositionTranslator.h"

namespace Vesk::Utils::PositionTranslator
{

/// A scene component that translates positions through a camera or a canvas.
class APositionTranslator : public Engine::MonoBehaviour, public IPositionTranslator
{
public:
    Engine::Vector3 WorldToViewport(Engine::Vector3 point) override = 0;
    Engine::Vector3 ViewportToWorld(Engine::Vector3 point) override = 0;
    Engine::Vector3 WorldToScreen(Engine::Vector3 point) override = 0;
    Engine::Vector3 ScreenToWorld(Engine::Vector3 point) override = 0;
};

} // namespace Vesk::Utils::PositionTranslator
