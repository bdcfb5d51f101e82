#pragma once

#include <optional>
#include <string>

#include "data/variables/persistent/PersistentStringVariable.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "purchasing/iap/AIAPLogger.h"

namespace Vesk::Purchasing::Logs
{

/// Keeps a bounded purchase log in a persistent string: the purchase manager's lines and, as switched, the engine
/// log's exceptions, errors and warnings; a line of a kind the engine log gives is taken from there only, so each is
/// kept once. The log keeps its newest `_MaxLogSize` characters (cut between characters, never inside one).
class IAPPersistentLogger : public Engine::MonoBehaviour, public AIAPLogger, public Engine::IAssetFieldReader
{
public:
    /// Reads "_IAPLogsVariable", "_LogExceptions", "_LogGlobalErrors", "_LogGlobalWarnings" and "_MaxLogSize".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    using LogsVariable = DataStructures::Variables::PersistentVariables::PersistentStringVariable;

    void LogFormat(Engine::LogType logType, const std::string& message, const Engine::Object* context,
                   Vesk::Core::LogOption option) override;
    void LogException(const std::string& message, const Engine::Object* context)
    {
        LogFormat(Engine::LogType::Exception, message, context, Vesk::Core::LogOption::None);
    }

    void SetIAPLogsVariable(Engine::Ptr<LogsVariable> variable) { m_IAPLogsVariable = std::move(variable); }
    void SetLogExceptions(bool value) { m_LogExceptions = value; }
    void SetLogGlobalErrors(bool value) { m_LogGlobalErrors = value; }
    void SetLogGlobalWarnings(bool value) { m_LogGlobalWarnings = value; }
    void SetMaxLogSize(int characters) { m_MaxLogSize = characters; }
    /// The log text so far (the variable's value until the first line).
    std::string Text() const;

protected:
    /// Registers with the purchase manager of the same object.
    void Awake() override;
    /// Follows the engine log when global errors or warnings are recorded.
    void Start() override;
    void OnDestroy() override;

private:
    void OnEngineLogMessage(std::string text, std::string stackTrace, Engine::LogType logType);
    void Record(Engine::LogType logType, const std::string& text);

    Engine::Ptr<LogsVariable> m_IAPLogsVariable;
    bool m_LogExceptions = true;
    bool m_LogGlobalErrors = true;
    bool m_LogGlobalWarnings = false;
    int m_MaxLogSize = 32000;
    std::optional<std::string> _stringBuilder;
    size_t _characters = 0;
    bool _followingEngineLog = false;
};

} // namespace Vesk::Purchasing::Logs
