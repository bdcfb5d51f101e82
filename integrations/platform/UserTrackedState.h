#pragma once

#include <cstdint>
#include <string_view>

#include "data/variables/persistent/APersistentStructVariable.h"
#include "platform/object/EnumRange.h"

namespace Vesk::Smartlook
{

/// Whether the player's sessions are recorded; saved, so that the choice holds across sessions.
enum class UserTrackedState
{
    Undefined = 0,
    NotTracked = 1,
    Tracked = 2,
};

} // namespace Vesk::Smartlook

template <> struct Engine::EnumRange<Vesk::Smartlook::UserTrackedState>
{
    static constexpr auto First = Vesk::Smartlook::UserTrackedState::Undefined;
    static constexpr auto Last = Vesk::Smartlook::UserTrackedState::Tracked;
};

namespace Vesk::Smartlook
{

/// The saved tracked state.
class UserTrackedStatePersistantVariable final
    : public DataStructures::Variables::PersistentVariables::APersistentStructVariable<UserTrackedState>
{
public:
    explicit operator UserTrackedState() { return GetValue(); }

protected:
    /// A saved number that is no state reads as unreadable text (the default), as any other bad text does.
    bool TryParseData(std::string_view text, UserTrackedState& value) override
    {
        if (!APersistentStructVariable::TryParseData(text, value))
            return false;
        if (Engine::IsValidEnumValue<UserTrackedState>(static_cast<int64_t>(value)))
            return true;
        value = GetDefaultValue();
        return false;
    }
};

} // namespace Vesk::Smartlook
