#pragma once

#include "data/globaldata/AGlobalDataObject.h"

namespace Vesk::Skipits
{

/// Whether skip tickets are switched on and whether the player chooses between the video and a ticket.
class SkipitsConfig final : public Vesk::Data::AGlobalDataObject<SkipitsConfig>
{
public:
    bool EnableSkipits() const { return m_EnableSkipits; }
    void SetEnableSkipits(bool value) { m_EnableSkipits = value; }
    bool EnablePickingBetweenSkipAndVideo() const { return m_EnablePickingBetweenSkipAndVideo; }
    void SetEnablePickingBetweenSkipAndVideo(bool value) { m_EnablePickingBetweenSkipAndVideo = value; }

    /// Reads "_EnableSkipits" and "_EnablePickingBetweenSkipAndVideo".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool m_EnableSkipits = false;
    bool m_EnablePickingBetweenSkipAndVideo = false;
};

} // namespace Vesk::Skipits
