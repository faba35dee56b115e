#pragma once
// The game server's JSON answers. Every answer carries `result`; the records below add `data`.
// Each record's public fields are the JSON members of the same names (ReadAnswer fills them).

#include <nlohmann/json_fwd.hpp>

namespace Tovik::Pigmora::Common {

class ResponseModel {
 public:
  bool result = false;
};

void from_json(const nlohmann::json& json, ResponseModel& answer);

}  // namespace Tovik::Pigmora::Common
