/*
 * Moves tiles along a normalised direction and wraps those that pass the front of a strip centred
 * on this object. The strip is tile count times tile size long, and MoveTiles works out its ends
 * afresh each frame, so they follow the controller when it moves. ResetPositions lays out the even
 * spacing that MoveTiles then carries along; Update does not call it.
 */
#include "gameplay/utils/camera/TileScrollController.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Time.h"

namespace Cogfront
{

void TileScrollController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Speed", m_Speed);
    context.Read(fields, "_MoveDirection", m_MoveDirection);
    context.ReadNonNegative(fields, "_TileSize", m_TileSize);
}

void TileScrollController::MoveTiles()
{
    const Engine::Vector3 direction = m_MoveDirection.normalized();
    // Destroyed tiles still count here, so the strip keeps its length and shows a gap in their
    // place.
    const float length = m_TileSize * static_cast<float>(m_Tiles.size());
    const Engine::Vector3 back = transform()->position() - direction * (length / 2.0f);
    const Engine::Vector3 front = back + direction * length;
    const Engine::Vector3 step = direction * (m_Speed * Engine::Time::deltaTime());
    for (const Engine::Weak<Engine::Transform>& weak : m_Tiles)
    {
        const Engine::Ptr<Engine::Transform> tile = weak.lock();
        if (!Engine::IsAlive(tile))
            continue;
        tile->SetPosition(tile->position() + step);
        // Signed distance past the front along the direction: with the front at 15, a tile at 16
        // gives 1 and lands 1 past the back, at -14.
        const float overshoot = Engine::Vector3::Dot(direction, tile->position() - front);
        if (overshoot > 0.0f)
            tile->SetPosition(back + direction * overshoot);
    }
}

void TileScrollController::ResetPositions()
{
    const Engine::Vector3 direction = m_MoveDirection.normalized();
    const float count = static_cast<float>(m_Tiles.size());
    const Engine::Vector3 centre = transform()->position();
    // Three tiles of size 10 go to -10, 0 and 10 from the centre: i * 10, less 10 * (3 - 1) / 2.
    for (size_t i = 0; i < m_Tiles.size(); ++i)
        if (const Engine::Ptr<Engine::Transform> tile = m_Tiles[i].lock(); Engine::IsAlive(tile))
            tile->SetPosition(centre + direction * (static_cast<float>(i) * m_TileSize) -
                              direction * (m_TileSize * (count - 1.0f) / 2.0f));
}

} // namespace Cogfront
