#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class RichTextLabel;
} // namespace Engine

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Cogfront
{

/// The look of one star of a row.
enum class StarState : int32_t
{
    Full = 0,
    Next = 1,
    Empty = 2,
};

/// One star: its state is the named visual state of its multi-state behaviour.
class StarDisplay : public Engine::MonoBehaviour
{
public:
    /// The behaviour's current state; Empty without a behaviour or for a name that is no star state.
    StarState State() const;
    void SetState(StarState state);

    void SetMultiStateBehaviour(Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> behaviour)
    {
        m_MultiStateBehaviour = std::move(behaviour);
    }

private:
    Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> m_MultiStateBehaviour;
};

/// A row of stars for a levelled item: stars below the level full, the one at the level "next" (when allowed), the
/// rest empty; an optional text shows the level.
class StarLevelDisplay : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    void SetLevel(int32_t level);

    void SetStars(std::vector<Engine::Ptr<StarDisplay>> stars) { m_Stars = std::move(stars); }
    void SetAllowNextState(bool allow) { m_AllowNextState = allow; }
    void SetLevelText(Engine::Ptr<Engine::RichTextLabel> text) { m_LevelText = std::move(text); }

    /// Reads "_AllowNextState"; the text and the stars are scene objects, set where the row is built.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<Engine::RichTextLabel> m_LevelText;
    bool m_AllowNextState = true;
    std::vector<Engine::Ptr<StarDisplay>> m_Stars;
};

} // namespace Cogfront
