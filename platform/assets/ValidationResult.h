#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine
{

/// How serious an authoring message is.
enum class ValidationSeverity
{
    /// Worth a look; the content is still counted as good.
    Warning = 0,
    /// The content is wrong; its file counts as failed.
    Error = 1,
};

/// One thing an authored object found wrong with its own authoring.
struct ValidationMessage
{
    ValidationSeverity Severity = ValidationSeverity::Error;
    std::string Message;
};

/// What an authored asset or template component adds its authoring errors and warnings to. The asset database
/// reports them when the content loads: an asset once its whole load is in place, a template's components when the
/// template is first copied. Each message is logged once per file, naming the file and the asset or component.
class ValidationResult
{
public:
    /// Adds an error.
    void AddError(std::string message) { _messages.push_back({ValidationSeverity::Error, std::move(message)}); }
    /// Adds a warning.
    void AddWarning(std::string message) { _messages.push_back({ValidationSeverity::Warning, std::move(message)}); }
    /// Everything added, in order.
    const std::vector<ValidationMessage>& Messages() const { return _messages; }
    /// True once an error was added.
    bool HasErrors() const;

private:
    std::vector<ValidationMessage> _messages;
};

/// Implemented by authored assets and template components that check their own authoring (a template missing
/// from a pool, a component that would receive nothing).
class IAuthoringValidation
{
public:
    virtual ~IAuthoringValidation() = default;
    /// Adds what is wrong with the object's authored fields to `result`; throws nothing.
    virtual void ValidateAuthoring(ValidationResult& result) const = 0;
};

} // namespace Engine
