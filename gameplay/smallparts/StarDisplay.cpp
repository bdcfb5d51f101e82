/*
 * Shows a level as a row of stars. StarLevelDisplay works out a state for each star from its index
 * and the level, and StarDisplay passes it on as a named state of its multi-state behaviour. No
 * star keeps a state of its own: State() reads the name back from the behaviour.
 */
#include "gameplay/smallparts/StarDisplay.h"

#include <array>
#include <string_view>

#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"

namespace Cogfront
{
namespace
{

// Indexed by the numeric value of StarState, so the order must follow the enum; State() and
// SetState() both rely on it.
constexpr std::array<std::string_view, 3> STAR_STATE_NAMES{"Full", "Next", "Empty"};

} // namespace

StarState StarDisplay::State() const
{
    if (!Engine::IsAlive(m_MultiStateBehaviour))
        return StarState::Empty;
    const std::string& current = m_MultiStateBehaviour->CurrentState();
    for (size_t index = 0; index < STAR_STATE_NAMES.size(); ++index)
        if (current == STAR_STATE_NAMES[index])
            return static_cast<StarState>(index);
    return StarState::Empty;
}

void StarDisplay::SetState(StarState state)
{
    // A negative value becomes a huge index here, so the size check below ignores it as well.
    const auto index = static_cast<size_t>(state);
    if (Engine::IsAlive(m_MultiStateBehaviour) && index < STAR_STATE_NAMES.size())
        m_MultiStateBehaviour->ApplyState(std::string(STAR_STATE_NAMES[index]));
}

void StarLevelDisplay::SetLevel(int32_t level)
{
    if (Engine::IsAlive(m_LevelText))
        m_LevelText->SetText(std::to_string(level));
    for (size_t index = 0; index < m_Stars.size(); ++index)
    {
        if (!Engine::IsAlive(m_Stars[index]))
            continue;
        const auto star = static_cast<int64_t>(index);
        // For level 2 and three stars, 0 and 1 are Full and 2 is Next. Level 3 or above fills all
        // three; a negative level leaves them Empty.
        const StarState state = star < level                        ? StarState::Full
                                : star == level && m_AllowNextState ? StarState::Next
                                                                    : StarState::Empty;
        m_Stars[index]->SetState(state);
    }
}

void StarLevelDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_AllowNextState", m_AllowNextState);
}

} // namespace Cogfront
