/*
 * Builds a new tween sequence from one authored segment list that other animations can include.
 * SetSegments and ReadFields fill the member sequence and raise m_HasSequence, which the other
 * methods test first. While a build runs, the preset marks itself as busy, so a cycle through
 * other presets ends when it comes back here.
 */
#include "ui/tweens/TweenAnimationPreset.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Tweens
{

Engine::Ptr<Engine::Sequence> TweenAnimationPreset::CreateSequence() const
{
    if (!m_HasSequence)
        return nullptr;
    if (_building)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<TweenAnimationPreset>() + "'" + Name() +
                         "' includes itself; the inner copy is left out");
        return nullptr;
    }
    _building = true;
    // Clears the flag on return and on an exception alike; if it stayed set, the next ordinary
    // build would be reported as self-inclusion.
    struct Done
    {
        bool& building;
        ~Done() { building = false; }
    } done{_building};
    return m_Sequence.CreateSequence();
}

TweenSequence::SegmentList TweenAnimationPreset::GetSegments() const
{
    return m_HasSequence ? m_Sequence.Segments() : TweenSequence::SegmentList();
}

void TweenAnimationPreset::SetSegments(TweenSequence::SegmentList segments)
{
    m_Sequence.Segments() = std::move(segments);
    m_HasSequence = true;
}

void TweenAnimationPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, "_Sequence", [this, &context](const Engine::Json& object) {
        m_HasSequence = true;
        m_Sequence.ReadFields(object, context);
    });
}

} // namespace Vesk::Tweens
