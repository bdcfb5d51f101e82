#pragma once

#include <cstdint>
#include <string>

#include "platform/object/Object.h"

namespace Vesk::Modifiers
{

class AModifierApplyConstraint;
class IModifier;
class IModifierProvider;

/// A modifier whose value grows with a level (a talent's, a mission's scaling).
class ILevelableModifierTemplate
{
public:
    virtual ~ILevelableModifierTemplate() = default;
    /// The template's modifier at `level`, with identifier `identifier`, apply constraint `constraint` (null: its
    /// own) and provider `provider` (null: the undefined provider); null when the template has no modifier.
    virtual Engine::Ptr<IModifier> GetModifier(const std::string& identifier, int32_t level,
                                               const Engine::Ptr<AModifierApplyConstraint>& constraint,
                                               const Engine::Ptr<IModifierProvider>& provider) = 0;
    /// The value at `level` as text.
    virtual std::string GetFormatedValue(int32_t level) = 0;
};

} // namespace Vesk::Modifiers
