#pragma once

#include "core/globalmanager/AGame.h"

namespace Vesk::Core::GlobalManager
{

/// The framework's minimal concrete root: survives scene loads and has no first-open records.
class DefaultGame : public AGame
{
public:
    /// Not implemented here: logs an error and answers false.
    bool IsFirstOpenInCurrentVersion() override;
    /// Not implemented here: logs an error and answers false.
    bool IsFirstOpen() override;

protected:
    /// True: the root's scene object survives scene loads.
    bool UseDontDestroyOnLoad() const override { return true; }
};

} // namespace Vesk::Core::GlobalManager
