#pragma once
// The answer carrying a player's account.

#include "backend/Common/PersonalData.h"
#include "backend/Common/ResponseModel.h"

namespace Tovik::Pigmora::Common {

class GetPersonalDataResponse : public ResponseModel {
 public:
  PersonalData data;
};

void from_json(const nlohmann::json& json, GetPersonalDataResponse& answer);

}  // namespace Tovik::Pigmora::Common
