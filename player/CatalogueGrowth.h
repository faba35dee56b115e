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

}  // namespace Tovik::Pigmora
