/*
 * Builds a running text log out of lines from the purchase manager and, as switched, from the
 * engine log. Awake hands this object to the manager as a logger and Start may subscribe it to the
 * engine log; both routes end in Record, which appends one line, trims the oldest text and passes
 * the whole result to the persistent variable. The text and its character count are held in memory
 * from the first recorded line on, and the two have to change together.
 */
#include "purchasing/iap/IAPPersistentLogger.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Utf8.h"
#include "purchasing/iap/IPurchasingManager.h"

namespace Vesk::Purchasing::Logs
{

namespace
{
const char* PersistentLogTypeName(Engine::LogType logType)
{
    switch (logType)
    {
    case Engine::LogType::Error:
        return "Error";
    case Engine::LogType::Assert:
        return "Assert";
    case Engine::LogType::Warning:
        return "Warning";
    case Engine::LogType::Log:
        return "Log";
    case Engine::LogType::Exception:
        return "Exception";
    }
    // Reached only for a value outside the listed ones, which is then labelled as a plain log
    // line.
    return "Log";
}
} // namespace

void IAPPersistentLogger::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_IAPLogsVariable", m_IAPLogsVariable);
    context.Read(fields, "_LogExceptions", m_LogExceptions);
    context.Read(fields, "_LogGlobalErrors", m_LogGlobalErrors);
    context.Read(fields, "_LogGlobalWarnings", m_LogGlobalWarnings);
    context.ReadNonNegative(fields, "_MaxLogSize", m_MaxLogSize);
}

void IAPPersistentLogger::Awake()
{
    MonoBehaviour::Awake();
    if (auto manager = gameObject()->GetComponent<IPurchasingManager>())
        manager->RegisterLogger(SharedAs<IIAPLogger>());
}

void IAPPersistentLogger::Start()
{
    MonoBehaviour::Start();
    if (!m_LogGlobalErrors && !m_LogGlobalWarnings)
        return;
    // Remembers that the listener was added, so OnDestroy removes it only in that case. The
    // switches are tested once here; turning one on later does not subscribe.
    _followingEngineLog = true;
    Engine::Application::logMessageReceived().AddListener(
        Engine::Delegate<void(std::string, std::string, Engine::LogType)>::Bind(
            this, &IAPPersistentLogger::OnEngineLogMessage));
}

void IAPPersistentLogger::OnDestroy()
{
    // Removal passes a delegate bound to the same object and method as in Start; the two have to
    // stay alike.
    if (_followingEngineLog)
        Engine::Application::logMessageReceived().RemoveListener(
            Engine::Delegate<void(std::string, std::string, Engine::LogType)>::Bind(
                this, &IAPPersistentLogger::OnEngineLogMessage));
    _followingEngineLog = false;
    MonoBehaviour::OnDestroy();
}

void IAPPersistentLogger::OnEngineLogMessage(std::string text, std::string stackTrace, Engine::LogType logType)
{
    if (logType == Engine::LogType::Exception && m_LogExceptions)
        Record(logType, text + "\nStackTrace:" + stackTrace);
    else if (logType == Engine::LogType::Error && m_LogGlobalErrors)
        Record(logType, text);
    else if (logType == Engine::LogType::Warning && m_LogGlobalWarnings)
        Record(logType, text);
}

void IAPPersistentLogger::LogFormat(Engine::LogType logType, const std::string& message,
                                    const Engine::Object* /*context*/, Vesk::Core::LogOption /*option*/)
{
    // These come back through the engine log, where they are recorded.
    if (logType == Engine::LogType::Error && m_LogGlobalErrors)
        return;
    if (logType == Engine::LogType::Warning && m_LogGlobalWarnings)
        return;
    Record(logType, message);
}

std::string IAPPersistentLogger::Text() const
{
    // Once a line was recorded the memory copy is the answer, which also serves a logger without a
    // variable.
    if (_stringBuilder)
        return *_stringBuilder;
    return m_IAPLogsVariable ? m_IAPLogsVariable->GetValue() : std::string();
}

void IAPPersistentLogger::Record(Engine::LogType logType, const std::string& text)
{
    // The first line takes over the stored text, so lines of earlier runs stay in front of the new
    // ones.
    if (!_stringBuilder)
    {
        _stringBuilder = m_IAPLogsVariable ? Engine::SanitizeUtf8(m_IAPLogsVariable->GetValue()) : std::string();
        _characters = Engine::Utf8Length(*_stringBuilder);
    }
    const std::string line = std::string(PersistentLogTypeName(logType)) + ": " + Engine::SanitizeUtf8(text) + "\n";
    _stringBuilder->append(line);
    // Adds only the new line's length, so the whole text is not counted again each time.
    _characters += Engine::Utf8Length(line);
    // A zero or negative size gives a limit of 0, which empties the log after every line. With a
    // limit of 10 and 12 characters held, the first 2 are erased and the count becomes 10.
    const size_t limit = m_MaxLogSize > 0 ? static_cast<size_t>(m_MaxLogSize) : 0;
    if (_characters > limit)
    {
        // Cut between characters: the newest `limit` characters stay.
        _stringBuilder->erase(0, Engine::Utf8ByteOffset(*_stringBuilder, _characters - limit));
        _characters = limit;
    }
    if (m_IAPLogsVariable)
        m_IAPLogsVariable->SetValue(*_stringBuilder, Saving::Dirty::DirtyFlag::WithinOneSecond);
}

} // namespace Vesk::Purchasing::Logs
