/*
 * Builds and changes the settings that decide how a claim is shown. The window switch picks the
 * path: constructors given a chest visual or a behaviour without a switch of their own turn it on,
 * while those given just a place leave it off. Behaviour falls back to ShowOnlySummary, except in
 * the constructor with optional arguments.
 */
#include "gameplay/claiming/ClaimMetaData.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

ClaimMetaData::ClaimMetaData(ChestVisualPtr chestVisual) : m_OpenWindow(true), m_ChestVisual(std::move(chestVisual)) {}

ClaimMetaData::ClaimMetaData(bool openWindow, VisualSourcePosition sourcePosition, ChestVisualPtr chestVisual,
                             Cogfront::ClaimWindowBehavior behavior)
    : m_OpenWindow(openWindow), m_SourcePosition(std::move(sourcePosition)), m_ChestVisual(std::move(chestVisual)),
      m_ClaimWindowBehavior(behavior)
{
}

ClaimMetaData::ClaimMetaData(ChestVisualPtr chestVisual, Cogfront::ClaimWindowBehavior behavior)
    : m_OpenWindow(true), m_ChestVisual(std::move(chestVisual)), m_ClaimWindowBehavior(behavior)
{
}

ClaimMetaData::ClaimMetaData(Cogfront::ClaimWindowBehavior behavior)
    : m_OpenWindow(true), m_ClaimWindowBehavior(behavior)
{
}

ClaimMetaData::ClaimMetaData(Engine::Ptr<Engine::Transform> sourceRoot) : m_SourcePosition(std::move(sourceRoot)) {}

ClaimMetaData::ClaimMetaData(float x, float y, float z) : m_SourcePosition(Engine::Vector3(x, y, z)) {}

// The switch is declared before the chest visual and so is set first, which lets IsAlive look at
// the argument before it is moved from. Reordering those members would break the test. With no
// behaviour and no visual, the window stays off.
ClaimMetaData::ClaimMetaData(std::optional<VisualSourcePosition> sourcePosition, ChestVisualPtr chestVisual,
                             std::optional<Cogfront::ClaimWindowBehavior> behavior)
    : m_OpenWindow(behavior.has_value() || Engine::IsAlive(chestVisual)),
      m_SourcePosition(sourcePosition.value_or(VisualSourcePosition())), m_ChestVisual(std::move(chestVisual)),
      m_ClaimWindowBehavior(behavior.value_or(Cogfront::ClaimWindowBehavior::ShowBoth))
{
}

void ClaimMetaData::SetChestVisual(ChestVisualPtr chestVisual)
{
    m_ChestVisual = std::move(chestVisual);
    m_OpenWindow = true;
}

void ClaimMetaData::SetClaimWindowBehavior(Cogfront::ClaimWindowBehavior behavior)
{
    m_ClaimWindowBehavior = behavior;
    m_OpenWindow = true;
}

Engine::Ptr<ClaimMetaData> ClaimMetaData::GetCopy() const
{
    return Engine::MakeObject<ClaimMetaData>(m_OpenWindow, m_SourcePosition, m_ChestVisual, m_ClaimWindowBehavior);
}

// Fields are written directly, not through the setters, so an authored "_ChestVisual" does not
// turn the window on; "_OpenWindow" has to say so.
void ClaimMetaData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_OpenWindow", m_OpenWindow);
    context.ReadReference(fields, "_ChestVisual", m_ChestVisual);
    context.Read(fields, "_ClaimWindowBehavior", m_ClaimWindowBehavior);
}

} // namespace Cogfront
