#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

/// Moves a strip of tiles along a direction each frame and puts a tile that passes the strip's front back behind
/// it (keeping its overshoot), so the strip scrolls endlessly around the controller's position.
class TileScrollController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The tiles (scene references, bound in code).
    std::vector<Engine::Weak<Engine::Transform>> m_Tiles;
    float m_Speed = 5.0f;
    Engine::Vector3 m_MoveDirection;
    float m_TileSize = 10.0f;

    float Speed() const { return m_Speed; }
    void SetSpeed(float value) { m_Speed = value; }
    /// One frame's move and wrap.
    void MoveTiles();
    /// Centres the tiles on the controller, one tile size apart.
    void ResetPositions();

    /// Reads "_Speed", "_MoveDirection" and "_TileSize".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Update() override { MoveTiles(); }
};

} // namespace Cogfront
