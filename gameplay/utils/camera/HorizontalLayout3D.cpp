/*
 * Places the children of its transform in a row: one pass adds up the widths, the alignment turns
 * the total into a left edge, and a second pass sets the positions. It runs on enabling; later
 * changes to children or settings need another call to Recalculate.
 */
#include "gameplay/utils/camera/HorizontalLayout3D.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

using Vesk::Utils::HorizontalAlignment;

void HorizontalLayout3D::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Spacing", m_Spacing);
    context.Read(fields, "_HorizontalAlignment", m_HorizontalAlignment);
}

void HorizontalLayout3D::Recalculate()
{
    const Engine::Ptr<Engine::Transform> own = transform();
    const int count = own->childCount();
    float total = 0.0f;
    for (int i = 0; i < count; ++i)
        total += own->GetChild(i)->localScale().x + m_Spacing;
    // The loop added a gap after the last child too. Left alignment starts at 0 and never uses the
    // total, so it needs no correction.
    if (m_HorizontalAlignment != HorizontalAlignment::Left)
        total -= m_Spacing;

    float start = 0.0f;
    switch (m_HorizontalAlignment)
    {
    case HorizontalAlignment::Left:
        start = 0.0f;
        break;
    case HorizontalAlignment::Center:
        start = -total / 2.0f;
        break;
    case HorizontalAlignment::Right:
        start = -total;
        break;
    default:
        throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.");
    }
    for (int i = 0; i < count; ++i)
    {
        const Engine::Ptr<Engine::Transform> child = own->GetChild(i);
        const float width = child->localScale().x;
        // A child sits at the middle of its width. With widths 1 and 3, spacing 1 and Center, the
        // total is 5 and the start -2.5, so the children land at -2 and 1.
        child->SetLocalPosition(Engine::Vector3(start + width / 2.0f, 0.0f, 0.0f));
        start += width + m_Spacing;
    }
}

} // namespace Cogfront
