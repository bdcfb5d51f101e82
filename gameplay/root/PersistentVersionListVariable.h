#pragma once

#include "core/version/Version.h"
#include "data/variables/persistent/APersistentListVariable.h"

namespace Cogfront
{

/// The game versions ever run, kept in a data container; the saved list is absent until the first version is
/// registered.
class PersistentVersionListVariable final
    : public Vesk::DataStructures::Variables::PersistentVariables::APersistentListVariable<
          Vesk::Core::Versions::Version>
{
public:
    /// Appends `version` and marks the variable dirty for the end of the frame, creating the list when there is none;
    /// false, writing nothing, when the list holds the version already.
    bool TryRegisterPlayedVersion(const Vesk::Core::Versions::Version& version);
    /// Whether the list holds `version` (all four parts equal); false without a list.
    bool HasPlayedVersion(const Vesk::Core::Versions::Version& version);
};

} // namespace Cogfront
