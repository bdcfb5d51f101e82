#pragma once

// The authoring checks of the records of a generator. Each answers true for a missing or empty list; on failure it
// gives its message and severity through the by-reference outputs.

#include <string>
#include <vector>

#include "platform/assets/ValidationResult.h"
#include "platform/object/Object.h"
#include "rewards/generators/EmptyRewardPreset.h"

namespace Vesk::Rewards::Generators
{

class ARewardGenerator;

namespace RewardGeneratorUtils
{

/// Fails at the first record that is missing or has no preset: "Contains null entries!", a warning.
template <class TRecord>
bool ValidateNullEntries(const std::vector<Engine::Ptr<TRecord>>& records, std::string& errorMessage,
                         Engine::ValidationSeverity& messageType)
{
    for (const auto& record : records)
        if (!record || !record->RewardPreset())
        {
            errorMessage = "Contains null entries!";
            messageType = Engine::ValidationSeverity::Warning;
            return false;
        }
    return true;
}

/// Fails when more than one record holds an empty preset: "Should not contain more than one empty record!", a
/// warning.
template <class TRecord>
bool ValidateEmptyRecords(const std::vector<Engine::Ptr<TRecord>>& records, std::string& errorMessage,
                          Engine::ValidationSeverity& messageType)
{
    int emptyRecords = 0;
    for (const auto& record : records)
        if (record && std::dynamic_pointer_cast<EmptyRewardPreset>(record->RewardPreset()) && ++emptyRecords > 1)
        {
            errorMessage = "Should not contain more than one empty record!";
            messageType = Engine::ValidationSeverity::Warning;
            return false;
        }
    return true;
}

/// Fails at the first record from which `root` can be reached again: "Contains cyclic reference!", an error.
template <class TRecord>
bool ValidateCyclicReferences(const ARewardGenerator* root, const std::vector<Engine::Ptr<TRecord>>& records,
                              std::string& errorMessage, Engine::ValidationSeverity& messageType)
{
    for (const auto& record : records)
        if (record && record->ContainsReference(root))
        {
            errorMessage = "Contains cyclic reference!";
            messageType = Engine::ValidationSeverity::Error;
            return false;
        }
    return true;
}

} // namespace RewardGeneratorUtils

} // namespace Vesk::Rewards::Generators
