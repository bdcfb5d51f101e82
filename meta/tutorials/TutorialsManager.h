#pragma once

#include <optional>
#include <vector>

#include "data/variables/persistent/PersistentListVariables.h"
#include "liveops/tutorials/ATutorialsManager.h"
#include "liveops/tutorials/TutorialFlag.h"
#include "platform/object/Object.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

/// The game's tutorials service: the identifiers of completed flags live in a saved string list, in the order they
/// were completed, saved at the end of the frame that changed them.
class TutorialsManager final : public Vesk::Tutorials::ATutorialsManager
{
public:
    using FlagsVariable = Vesk::DataStructures::Variables::PersistentVariables::PersistentStringListVariable;
    using FlagsSaveObject = FlagsVariable::SaveObject;

    /// True when the stored list holds the flag's identifier.
    bool IsTutorialFlagCompleted(const FlagPtr& flag) override;
    /// Adds or removes the identifier; only a change marks the variable for saving.
    void SetTutorialFlagCompleted(const FlagPtr& flag, bool completed) override;
    /// Every flag the flags translator knows, in its order.
    std::vector<FlagPtr> GetAllTutorialFlags() override;

    /// The completed flags, from the stored identifiers through the flags translator; none without the variable,
    /// its value or its list.
    std::optional<std::vector<FlagPtr>> AllCurrentFlags();
    /// The variable's save object; none without the variable.
    Engine::Ptr<FlagsSaveObject> FlagsSO();
    /// Removes the flag's identifier when stored (marking the variable for saving).
    void ClearTutorialFlag(const FlagPtr& flag);
    /// Marks every flag completed.
    void SetAllTutorialFlags();
    /// Empties the stored list and marks the variable for saving, even without a list.
    void ClearAllTutorialFlags();

    const Engine::Ptr<FlagsVariable>& TutorialFlagsVariable() const { return m_TutorialFlagsVariable; }
    void SetTutorialFlagsVariable(Engine::Ptr<FlagsVariable> variable)
    {
        m_TutorialFlagsVariable = std::move(variable);
    }

    /// Reads the framework's fields and "_TutorialFlagsVariable".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    void MarkDirty();

    Engine::Ptr<FlagsVariable> m_TutorialFlagsVariable;
};

} // namespace Cogfront::Entities::Tutorial::Scripts
