#pragma once
// A record saved before the catalogues grew lacks entries for the new levels, drop shapes
// and backgrounds. After loading, every catalogue entry without a record entry gets one
// with the values a new player has for a later entry: a level closed with 0 stars, a shape
// or background not bought. Stored entries keep their values and their order; the new
// entries follow them in catalogue order (levels by ascending number).

namespace Tovik::Pigmora {

class UserLocalData;
class AllLevels;
class AllDropShapeTypes;
class DataBackgroundTypes;

// The number of entries added.
int AppendMissingCatalogueEntries(UserLocalData& record, const AllLevels& levels, const AllDropShapeTypes& shapes,
                                  const DataBackgroundTypes& grounds);

// A record saved before a level moved to another pack holds the old pack for it; the pack
// checks (the next level in the same pack, the stars of a pack) would then go by the old
// packs and could keep a player from going on. Every stored level entry of a catalogue level
// takes the pack the catalogue gives it; stars and open flags stay the player's. Entries for
// levels the catalogue no longer has are left as they are. The number of entries changed.
int AlignStoredLevelPacks(UserLocalData& record, const AllLevels& levels);

}  // namespace Tovik::Pigmora
