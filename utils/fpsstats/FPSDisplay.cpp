/*
 * Writes the counter's average to a text mesh at intervals and keeps the background and text
 * renderers in drawing order. Awake looks up the counter and the mesh, and Update then polls the
 * counter. The setters store a value and pass it on at once through RefreshLayers. Components are
 * held weakly and checked before each use, so one that is destroyed is skipped.
 */
#include "utils/fpsstats/FPSDisplay.h"

#include <limits>
#include <utility>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "utils/fpsstats/FPSCounter.h"

namespace Vesk::External::FPS_Stats
{

namespace
{

constexpr float UPDATE_INTERVAL = 0.5f;

} // namespace

void FPSDisplay::SetSortingLayerName(std::string name)
{
    m_SortingLayerName = std::move(name);
    RefreshLayers();
}

void FPSDisplay::SetSortingOrder(int order)
{
    m_SortingOrder = order;
    RefreshLayers();
}

void FPSDisplay::SetSpriteRenderer(const Engine::Ptr<Engine::SpriteRenderer>& renderer)
{
    m_SpriteRenderer = renderer;
    RefreshLayers();
}

void FPSDisplay::SetMeshRenderer(const Engine::Ptr<Engine::MeshRenderer>& renderer)
{
    m_MeshRenderer = renderer;
    RefreshLayers();
}

void FPSDisplay::RefreshLayers()
{
    if (auto background = m_SpriteRenderer.lock(); Engine::IsAlive(background))
    {
        background->SetSortingLayerName(m_SortingLayerName);
        background->SetSortingOrder(m_SortingOrder);
    }
    if (auto text = m_MeshRenderer.lock(); Engine::IsAlive(text))
    {
        text->SetSortingLayerName(m_SortingLayerName);
        // At the top order the text shares it rather than wrapping below its background.
        text->SetSortingOrder(m_SortingOrder < std::numeric_limits<int>::max() ? m_SortingOrder + 1 : m_SortingOrder);
    }
}

// The values are only stored here; the renderers receive them at the next RefreshLayers, for
// example from Awake.
void FPSDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_SortingLayerName", m_SortingLayerName);
    context.Read(fields, "_SortingOrder", m_SortingOrder);
}

void FPSDisplay::Awake()
{
    _fpsCounter = GetComponent<FPSCounter>();
    _textMesh = GetComponent<Engine::TextMesh>();
    // A missing component is reported once here; Update then returns early each frame without
    // another message.
    if (_fpsCounter.expired() || _textMesh.expired())
        VDEBUG_LOG_ERROR(Core::LogHeader::For<FPSDisplay>() + "No frame-rate counter or text mesh on '" +
                         gameObject()->Name() + "': the frame rate is not shown");
    RefreshLayers();
}

void FPSDisplay::Update()
{
    // Despite its name, _lastUpdate holds the time after which the next rewrite is due: a rewrite
    // at 10.0 sets it to 10.5.
    const float now = Engine::Time::time();
    if (!(now > _lastUpdate))
        return;
    auto counter = _fpsCounter.lock();
    auto textMesh = _textMesh.lock();
    // Returning before the due time is moved means that the next frame tries again.
    if (!Engine::IsAlive(counter) || !Engine::IsAlive(textMesh))
        return;
    textMesh->SetText("fps: " + std::to_string(counter->AverageFPS()));
    _lastUpdate = now + UPDATE_INTERVAL;
}

} // namespace Vesk::External::FPS_Stats
