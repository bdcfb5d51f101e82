#pragma once

#include <string>
#include <string_view>

namespace Vesk::Saving::PersistenceProviders
{

/// The back end of a data storage: reads, writes, backs up and deletes one stored text under one name. It knows
/// nothing of JSON or encryption. Read and write failures are thrown (IOException) to the storage; a missing
/// text is not a failure. Not thread-safe: a provider belongs to one storage, which runs one operation at a time.
class IPersistenceProvider
{
public:
    virtual ~IPersistenceProvider() = default;

    /// Reads the stored text without any cached state; false with an empty text when nothing is stored.
    virtual bool DirectLoad(std::string& data) = 0;

    /// Reads the stored text; false with an empty text when nothing is stored.
    virtual bool Load(std::string& data) = 0;

    /// Replaces the stored text with data; the old text stays whole when the write fails.
    virtual void SaveData(std::string_view data) = 0;

    /// Keeps a copy of the stored text under the backup name: the first copy is never replaced, and a later text
    /// that differs from every kept copy goes to a numbered name beside it.
    virtual void BackupData() = 0;

    /// Removes the stored text.
    virtual void DeleteData() = 0;

    /// Receives the owning storage's log header.
    virtual void SetLogInfo(std::string_view logInfo) = 0;

    /// The name under which the text is stored.
    virtual const std::string& FilePath() const = 0;

    /// Changes the name under which the text is stored.
    virtual void SetFilePath(std::string filePath) = 0;

    /// Releases what the provider holds open; a second call does nothing.
    virtual void Dispose() = 0;
};

} // namespace Vesk::Saving::PersistenceProviders
