/*
 * Answers clicks on an area that draws nothing. Pointer clicks arrive through the handler
 * interface, while callers tracking presses use the down, exit and up methods; both routes end in
 * Press.
 */
#include "ui/widgets/buttons/RectButton.h"

#include "platform/ui/events/PointerEventData.h"

namespace Vesk::CustomUI
{

namespace
{
bool IsLeftButton(const Engine::PointerEventData& eventData)
{
    return eventData.button() == Engine::PointerEventData::InputButton::Left;
}
} // namespace

void RectButton::Awake()
{
    Graphic::Awake();
    // Replaces whatever colour was set before with full transparency.
    SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

void RectButton::Start()
{
    Graphic::Start();
    _isDown = false;
}

void RectButton::OnPopulateMesh(Engine::CanvasMeshBuilder& /*mesh*/) {}

void RectButton::Press()
{
    if (IsActive())
        m_OnClick.Dispatch();
}

void RectButton::OnPointerClick(Engine::PointerEventData& eventData)
{
    if (IsLeftButton(eventData))
        Press();
}

void RectButton::OnPointerDown(Engine::PointerEventData& /*eventData*/) { _isDown = true; }

void RectButton::OnPointerExit(Engine::PointerEventData& /*eventData*/) { _isDown = false; }

void RectButton::OnPointerUp(Engine::PointerEventData& eventData)
{
    if (_isDown && IsLeftButton(eventData))
        Press();
    // Cleared for every button, so a non-primary release ends the hold without a click.
    _isDown = false;
}

} // namespace Vesk::CustomUI
