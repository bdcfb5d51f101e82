/*
 * Checks an index before handing the preset to Play.
 */
#include "presentation/audio/sounds/AnimatorTriggerSounds.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"

namespace Vesk::Sounds
{

void AnimatorTriggerSounds::PlaySound(int index)
{
    // The negative test must precede the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(m_Sounds.size()))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<AnimatorTriggerSounds>() + "Index out of bounds (" + Name() + ")");
        return;
    }
    Play(m_Sounds[static_cast<size_t>(index)]);
}

} // namespace Vesk::Sounds
