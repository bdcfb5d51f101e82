#include "currency/model/CurrencyDataStorage.h"

#include <exception>

#include "platform/diagnostics/Log.h"
#include "platform/io/FileText.h"
#include "platform/storage/AtomicFile.h"

namespace Vesk::CurrencySystem
{

CurrencyDataStorage::CurrencyDataStorage(std::string uniqueSaveID, std::string_view password, bool serverSync,
                                         std::string extension)
    : Base(std::move(uniqueSaveID), password, false, serverSync, std::move(extension))
{
}

std::string CurrencyDataStorage::LastGoodCopyPath() const
{
    return GetFilePath(SaveID(), "last." + SaveFileExtension());
}

bool CurrencyDataStorage::ParseData(std::string_view data, bool overrideExisting)
{
    const bool parsed = Base::ParseData(data, overrideExisting);
    _parsed = parsed;
    _parsedText = parsed ? std::string(data) : std::string();
    return parsed;
}

void CurrencyDataStorage::OnLoaded()
{
    const bool readWhole = _parsed.value_or(false);
    if (SaveFileExists())
    {
        if (readWhole)
            KeepLastGoodCopy(_parsedText);
        else
            RestoreLastGoodCopy();
    }
    _parsed.reset();
    _parsedText.clear();
    Base::OnLoaded();
}

void CurrencyDataStorage::KeepLastGoodCopy(const std::string& text)
{
    try
    {
        Engine::AtomicFile::WriteAllText(LastGoodCopyPath(), EncryptText(text));
    }
    catch (const std::exception& error)
    {
        ENGINE_LOG_WARNING(LogInfo() + "Could not keep the last good copy: " + error.what());
    }
}

void CurrencyDataStorage::RestoreLastGoodCopy()
{
    std::string stored;
    std::string readError;
    std::string text;
    if (Engine::TryReadAllText(LastGoodCopyPath(), stored, readError) && DecryptText(stored, text))
    {
        WriteDefaults();
        if (Base::ParseData(text, true))
        {
            ENGINE_LOG_WARNING(LogInfo() +
                               "The save file could not be read - restored the last good copy (the unreadable file "
                               "is kept as a backup)");
            return;
        }
    }
    WriteDefaults();
    ENGINE_LOG_ERROR(LogInfo() + "The save file could not be read and there is no readable copy - using defaults (the "
                                 "unreadable file is kept as a backup)");
}

} // namespace Vesk::CurrencySystem
