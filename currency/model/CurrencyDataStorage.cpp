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

bool CurrencyDataStorage::Save()
{
    if (!IsOnOwnWorkerThread())
    {
        std::unique_lock lock(_loadMutex);
        if (!_loadEnded.wait_for(lock, LOAD_WAIT_LIMIT, [this] { return !_loadRunning; }))
        {
            ENGINE_LOG_ERROR(LogInfo() + "The background load did not end - not saving a half-loaded file");
            return false;
        }
    }
    return Base::Save();
}

bool CurrencyDataStorage::LoadAsync(Saving::SaveCompletion callback)
{
    {
        std::lock_guard lock(_loadMutex);
        if (_loadRunning)
        {
            ENGINE_LOG_WARNING(LogInfo() + std::string(Saving::JsonDataStorageDetail::LOAD_ASYNC_REFUSED));
            return false;
        }
        _loadRunning = true;
    }
    Engine::Weak<Engine::Object> weak = weak_from_this();
    // The load's end is told also when the load failed before OnLoaded.
    auto completion = [weak, callback = std::move(callback)](const Engine::Ptr<Saving::ISavableObject>& saveObject) {
        if (auto self = std::dynamic_pointer_cast<CurrencyDataStorage>(weak.lock()))
            self->EndLoad();
        if (callback)
            callback(saveObject);
    };
    const bool started = Base::LoadAsync(std::move(completion));
    if (!started)
        EndLoad();
    return started;
}

void CurrencyDataStorage::EndLoad()
{
    {
        std::lock_guard lock(_loadMutex);
        _loadRunning = false;
    }
    _loadEnded.notify_all();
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
