#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Vesk::RemoteData
{

/// The entries of a bundle: key to JSON text.
using RemoteDataEntries = std::map<std::string, std::string>;

/// A bundle of remote entries and the keys that some parser has taken.
class IRemoteDataBundle
{
public:
    virtual ~IRemoteDataBundle();

    /// The entries; may be null (a bundle without entries imports nothing).
    virtual const std::shared_ptr<RemoteDataEntries>& DataEntries() const = 0;
    virtual void SetDataEntries(std::shared_ptr<RemoteDataEntries> entries) = 0;
    /// The keys that some parser has taken.
    virtual std::set<std::string>& ConsumedKeys() = 0;
    /// A new map of the entries whose key is not consumed.
    virtual RemoteDataEntries GetUnconsumedEntries() const = 0;
};

/// A bundle over a map of entries, empty or shared with its maker.
class RemoteDataBundle : public IRemoteDataBundle
{
public:
    /// Empty entries.
    RemoteDataBundle();
    /// These very entries (not a copy).
    explicit RemoteDataBundle(std::shared_ptr<RemoteDataEntries> entries);

    const std::shared_ptr<RemoteDataEntries>& DataEntries() const override { return _entries; }
    void SetDataEntries(std::shared_ptr<RemoteDataEntries> entries) override { _entries = std::move(entries); }
    std::set<std::string>& ConsumedKeys() override { return _consumedKeys; }
    RemoteDataEntries GetUnconsumedEntries() const override;

    /// Whether the bundle has an entry of the key.
    bool Contains(const std::string& key) const { return _entries && _entries->contains(key); }

private:
    std::shared_ptr<RemoteDataEntries> _entries;
    std::set<std::string> _consumedKeys;
};

} // namespace Vesk::RemoteData
