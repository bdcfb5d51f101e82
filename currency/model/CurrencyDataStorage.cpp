/*
 * Loads the currency file, accepts it only if its wallet records survive being read, and keeps or
 * restores a copy accordingly. ParseData notes the outcome and the plain text in _parsed and
 * _parsedText; OnLoaded then uses both to choose between writing the copy and falling back to it,
 * and clears them. ReadBalances does the checking for the save file and the copy alike, so a copy
 * has to pass the same tests before it is used.
 */
#include "currency/model/CurrencyDataStorage.h"

#include <algorithm>
#include <exception>

#include "core/logging/Debug.h"
#include "platform/io/FileText.h"
#include "platform/json/Json.h"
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

namespace
{

// The record list of a wallet record, or null when it has none.
const Engine::Json* RecordsOf(const Engine::Json& walletRecord)
{
    if (!walletRecord.is_object())
        return nullptr;
    const auto records = walletRecord.find("CItms");
    // The pointer leads into walletRecord, which must outlive its use.
    return records != walletRecord.end() && records->is_array() ? &*records : nullptr;
}

const Engine::Json& MemberOf(const Engine::Json& object, const char* name)
{
    // A shared null value lets lookups be chained without checks: a member of a missing member is
    // again this null, and the reference stays valid after the return.
    static const Engine::Json none;
    if (!object.is_object())
        return none;
    const auto member = object.find(name);
    return member != object.end() ? *member : none;
}

// Compares the records of one wallet as stored with what the object read from them would write: every stored
// record must be there, with every member it is written with.
std::string CompareRecords(const Engine::Json& stored, const Engine::Json* written, const std::string& walletName)
{
    const Engine::Json* storedRecords = RecordsOf(stored);
    // Without a stored list there is nothing that could have been lost, so this counts as no
    // problem.
    if (storedRecords == nullptr)
        return {};
    // Records are paired by index below, which needs lists of equal length.
    if (written == nullptr || written->size() != storedRecords->size())
        return "records of wallet '" + walletName + "' were left out";
    for (size_t index = 0; index < storedRecords->size(); ++index)
    {
        const Engine::Json& record = (*storedRecords)[index];
        const Engine::Json& read = (*written)[index];
        if (!record.is_object() || !read.is_object())
            continue;
        // Only the presence of names is tested, not the values, and extra members in the stored
        // record are accepted. If the object writes "id" and a second member but the stored record
        // has just "id", the text is rejected.
        for (const auto& [name, value] : read.items())
            if (!record.contains(name))
                return "record " + std::to_string(index) + " of wallet '" + walletName + "' has no '" + name + "'";
    }
    return {};
}

} // namespace

bool CurrencyDataStorage::ParseData(std::string_view data, bool overrideExisting)
{
    const bool parsed = ReadBalances(data, overrideExisting);
    _parsed = parsed;
    _parsedText = parsed ? std::string(data) : std::string();
    return parsed;
}

bool CurrencyDataStorage::ReadBalances(std::string_view data, bool overrideExisting)
{
    // The base has to fill the object first, because UnusableReason serialises that object to
    // compare it with the text.
    if (!Base::ParseData(data, overrideExisting))
        return false;
    const std::string reason = UnusableReason(data);
    if (reason.empty())
        return true;
    VDEBUG_LOG_ERROR(LogInfo() + "The save file holds no usable balances: " + reason);
    return false;
}

std::string CurrencyDataStorage::UnusableReason(std::string_view data)
{
    Engine::Json stored;
    std::string parseError;
    if (!Engine::TryParseJson(data, stored, parseError))
        return parseError;
    // This is what a save would write now; anything in the stored text that is absent here would
    // be lost by the next save.
    const Engine::Json written = Engine::ParseJson(SerializeSaveObject(false, nullptr));

    const Engine::Json& global = MemberOf(stored, "GlobalW");
    std::string reason = CompareRecords(global, RecordsOf(MemberOf(written, "GlobalW")), "Global");
    const Engine::Json& storedCustom = MemberOf(stored, "CustomWs");
    const Engine::Json& writtenCustom = MemberOf(written, "CustomWs");
    if (reason.empty() && storedCustom.is_array())
        for (size_t index = 0; index < storedCustom.size() && reason.empty(); ++index)
        {
            const Engine::Json& entry = storedCustom[index];
            // A stored wallet without a counterpart at its index gets null, which CompareRecords
            // reports as left out if that wallet has a record list.
            const Engine::Json* writtenRecords = writtenCustom.is_array() && index < writtenCustom.size()
                                                     ? RecordsOf(MemberOf(writtenCustom[index], "WData"))
                                                     : nullptr;
            const Engine::Json& walletID = MemberOf(entry, "WID");
            reason = CompareRecords(MemberOf(entry, "WData"), writtenRecords,
                                    walletID.is_string() ? walletID.get<std::string>() : std::to_string(index));
        }
    if (!reason.empty() || _knownCurrencyIDs.empty())
        return reason;
    // The global wallet holds a record of every currency once it has been written.
    const Engine::Json* globalRecords = RecordsOf(global);
    if (globalRecords == nullptr || globalRecords->empty())
        return "the global wallet lists no records";
    for (const Engine::Json& record : *globalRecords)
    {
        const Engine::Json& id = MemberOf(record, "id");
        // One record of a known currency is enough; records with other identifiers do not make the
        // file unusable.
        if (id.is_string() && std::find(_knownCurrencyIDs.begin(), _knownCurrencyIDs.end(), id.get<std::string>()) !=
                                  _knownCurrencyIDs.end())
            return {};
    }
    return "no record of the global wallet is of a known currency";
}

void CurrencyDataStorage::OnLoaded()
{
    // If no text reached ParseData, _parsed is unset and counts as a failed read, so an existing
    // file still leads to the restore.
    const bool readWhole = _parsed.value_or(false);
    // With no save file, the last good copy is neither written nor restored.
    if (SaveFileExists())
    {
        if (readWhole)
            KeepLastGoodCopy(_parsedText);
        else
            RestoreLastGoodCopy();
    }
    // Cleared so that a later load cannot act on this load's outcome or text.
    _parsed.reset();
    _parsedText.clear();
    Base::OnLoaded();
}

void CurrencyDataStorage::KeepLastGoodCopy(const std::string& text)
{
    // Failing to write the copy is only logged, since the balances themselves were read and
    // loading can go on.
    try
    {
        Engine::AtomicFile::WriteAllText(LastGoodCopyPath(), EncryptText(text));
    }
    catch (const std::exception& error)
    {
        VDEBUG_LOG_WARNING(LogInfo() + "Could not keep the last good copy: " + error.what());
    }
}

void CurrencyDataStorage::RestoreLastGoodCopy()
{
    std::string stored;
    std::string readError;
    std::string text;
    if (Engine::TryReadAllText(LastGoodCopyPath(), stored, readError) && DecryptText(stored, text))
    {
        // Defaults go in before the copy is read, so that it is not read on top of what the failed
        // load left in the object.
        WriteDefaults();
        // ReadBalances is called rather than ParseData, which would overwrite _parsed and
        // _parsedText.
        if (ReadBalances(text, true))
        {
            VDEBUG_LOG_WARNING(LogInfo() +
                               "The save file could not be read - restored the last good copy (the unreadable file "
                               "is kept as a backup)");
            return;
        }
    }
    // Reached when the copy is missing, cannot be decrypted or is rejected; in the last case the
    // object may already hold parts of it, so defaults are written again.
    WriteDefaults();
    VDEBUG_LOG_ERROR(LogInfo() + "The save file could not be read and there is no readable copy - using defaults (the "
                                 "unreadable file is kept as a backup)");
}

} // namespace Vesk::CurrencySystem
