#pragma once
// The answer to a sign-in: the session's token and number.

#include <string>

#include "backend/Common/ResponseModel.h"

namespace Tovik::Pigmora::Common {

class SignInData {
 public:
  std::string token;
  std::string session_id;
};

class SignInResponse : public ResponseModel {
 public:
  SignInData data;
};

void from_json(const nlohmann::json& json, SignInData& data);
void from_json(const nlohmann::json& json, SignInResponse& answer);

}  // namespace Tovik::Pigmora::Common
