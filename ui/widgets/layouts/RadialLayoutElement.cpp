/*
 * Keeps an element's settings and asks for a new layout when a setter really changes one; setting
 * the same value again costs no rebuild.
 */
#include "ui/widgets/layouts/RadialLayoutElement.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Vesk::CustomUI
{

void RadialLayoutElement::SetIgnoreLayout(bool value)
{
    if (m_IgnoreLayout == value)
        return;
    m_IgnoreLayout = value;
    MarkForRebuild();
}

void RadialLayoutElement::SetElementWeight(float value)
{
    if (m_ElementWeight == value)
        return;
    m_ElementWeight = value;
    MarkForRebuild();
}

void RadialLayoutElement::MarkForRebuild()
{
    // Before waking, a change is only stored; `OnEnable` asks for the layout later.
    if (!IsAwake())
        return;
    if (Engine::Ptr<Engine::RectTransform> rect = rectTransform())
        Engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

// Fills the members directly, without asking for a layout.
void RadialLayoutElement::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_IgnoreLayout", m_IgnoreLayout);
    context.Read(fields, "_ElementWeight", m_ElementWeight);
}

} // namespace Vesk::CustomUI
