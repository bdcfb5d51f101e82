#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/collections/CollectionLookups.h"
#include "core/logging/Debug.h"
#include "data/platformdata/AuthoredValue.h"
#include "utils/fields/AssetValueReader.h"
#include "data/values/ValueJson.h"
#include "platform/json/JsonFields.h"
#include "platform/runtime/Application.h"
#include "utils/platforms/PlatformUtils.h"

namespace Vesk::DataStructures
{

/// One default value and per-platform overrides: answers with the value for the platform the application runs on.
/// Authored as {"_DefaultData": .., "_Records": [{"_Data": .., "_Platforms": [<platform numbers>]}]}; its JSON form
/// names the members "Default", "Records", "Data" and "Platforms".
template <class TData> class PlatformSpecificData
{
public:
    /// The value of some platforms.
    class PlatformSpecificDataRecord
    {
    public:
        /// An empty record.
        PlatformSpecificDataRecord() = default;
        /// `data` for `platforms`.
        PlatformSpecificDataRecord(TData data, std::vector<Engine::RuntimePlatform> platforms)
            : m_Data(std::move(data)), m_Platforms(std::move(platforms))
        {
        }

        /// The value.
        const TData& Data() const { return m_Data; }
        /// The platforms it is for.
        const std::vector<Engine::RuntimePlatform>& Platforms() const { return m_Platforms; }

        /// Reads "_Data" and "_Platforms".
        void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
        {
            Vesk::Utils::ReadAssetValue(fields, "_Data", m_Data, context);
            context.Read(fields, "_Platforms", m_Platforms);
        }

        friend void to_json(Engine::Json& json, const PlatformSpecificDataRecord& record)
        {
            json = Engine::Json::object();
            json["Data"] = record.m_Data;
            Engine::Json platforms = Engine::Json::array();
            for (Engine::RuntimePlatform platform : record.m_Platforms)
                platforms.push_back(static_cast<int32_t>(platform));
            json["Platforms"] = std::move(platforms);
        }
        /// Reads "Data" and "Platforms" (platform numbers); a missing member keeps its value. JsonException for a
        /// non-object or a member of the wrong kind, and the record is left unchanged.
        friend void from_json(const Engine::Json& json, PlatformSpecificDataRecord& record)
        {
            ValueJson::RequireObject(json, "PlatformSpecificDataRecord");
            PlatformSpecificDataRecord read = record;
            AuthoredValue::ReadMember(json, "Data", read.m_Data, "PlatformSpecificDataRecord");
            if (const auto platforms = json.find("Platforms"); platforms != json.end())
                read.m_Platforms = ReadPlatforms(*platforms);
            record = std::move(read);
        }

    private:
        // Platform numbers; JsonException for anything else.
        static std::vector<Engine::RuntimePlatform> ReadPlatforms(const Engine::Json& json)
        {
            if (!json.is_array())
                throw Engine::JsonException(
                    std::string("PlatformSpecificDataRecord member 'Platforms' must be an array, but is ") +
                    json.type_name() + ".");
            std::vector<Engine::RuntimePlatform> platforms;
            for (const Engine::Json& element : json)
            {
                int32_t number = 0;
                std::string reason;
                if (!Engine::TryConvertJson(element, number, reason))
                    throw Engine::JsonException("PlatformSpecificDataRecord member 'Platforms' element " + reason +
                                                ".");
                platforms.push_back(static_cast<Engine::RuntimePlatform>(number));
            }
            return platforms;
        }

        TData m_Data{};
        std::vector<Engine::RuntimePlatform> m_Platforms;
    };

    /// The default value of TData and no records.
    PlatformSpecificData() = default;
    /// `defaultData` for every platform without a record.
    explicit PlatformSpecificData(TData defaultData, std::vector<PlatformSpecificDataRecord> records = {})
        : m_DefaultData(std::move(defaultData)), m_Records(std::move(records))
    {
    }

    /// The value for every platform without a record.
    const TData& DefaultData() const { return m_DefaultData; }
    /// The per-platform records, in order.
    const std::vector<PlatformSpecificDataRecord>& Records() const { return m_Records; }

    /// The value of the first record listing `platform`; else the default value (and the error of
    /// TryGetSpecificPlatformData).
    TData GetPlatformData(Engine::RuntimePlatform platform) const
    {
        TData result{};
        return TryGetSpecificPlatformData(platform, result) ? result : m_DefaultData;
    }
    /// GetPlatformData for the platform the application runs on.
    TData GetCurrentPlatformData() const { return GetPlatformData(Utils::PlatformUtils::GetCurrentBuildTarget()); }
    /// True with the value of the first record listing `platform`; otherwise logs "No data found for platform: "
    /// + the platform's name and answers false with the empty value.
    bool TryGetSpecificPlatformData(Engine::RuntimePlatform platform, TData& result) const
    {
        const bool found = Core::Utils::CollectionUtils::TryGetFirst(
            m_Records,
            [platform](const PlatformSpecificDataRecord& record) {
                return std::find(record.Platforms().begin(), record.Platforms().end(), platform) !=
                       record.Platforms().end();
            },
            [](const PlatformSpecificDataRecord& record) { return record.Data(); }, result);
        if (!found)
            VDEBUG_LOG_ERROR("No data found for platform: " + Engine::RuntimePlatformName(platform));
        return found;
    }

    /// Reads "_DefaultData" and "_Records".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
    {
        Vesk::Utils::ReadAssetValue(fields, "_DefaultData", m_DefaultData, context);
        std::vector<PlatformSpecificDataRecord> records;
        if (context.ReadArray(fields, "_Records", [&records, &context](const Engine::Json& element, int) {
                PlatformSpecificDataRecord record;
                record.ReadFields(element, context);
                records.push_back(std::move(record));
            }))
            m_Records = std::move(records);
    }

    friend void to_json(Engine::Json& json, const PlatformSpecificData& value)
    {
        json = Engine::Json::object();
        json["Default"] = value.m_DefaultData;
        json["Records"] = value.m_Records;
    }
    /// Reads "Default" and "Records"; a missing member keeps its value. JsonException for a non-object or a member of
    /// the wrong kind, and the value is left unchanged.
    friend void from_json(const Engine::Json& json, PlatformSpecificData& value)
    {
        ValueJson::RequireObject(json, "PlatformSpecificData");
        PlatformSpecificData read = value;
        AuthoredValue::ReadMember(json, "Default", read.m_DefaultData, "PlatformSpecificData");
        if (const auto records = json.find("Records"); records != json.end())
        {
            if (!records->is_array())
                throw Engine::JsonException(
                    std::string("PlatformSpecificData member 'Records' must be an array, but is ") +
                    records->type_name() + ".");
            read.m_Records.clear();
            for (const Engine::Json& element : *records)
            {
                PlatformSpecificDataRecord record;
                from_json(element, record);
                read.m_Records.push_back(std::move(record));
            }
        }
        value = std::move(read);
    }

private:
    TData m_DefaultData{};
    std::vector<PlatformSpecificDataRecord> m_Records;
};

} // namespace Vesk::DataStructures
