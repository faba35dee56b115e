/*
 * Declares four records of one shape but separate types, so each needs its own from_json overload;
 * the four overloads share one template in AnswerJson.cpp.
 */
#pragma once
// Answers whose data is one message.

#include <string>

#include "backend/Common/ResponseModel.h"

namespace Tovik::Pigmora::Common {

class SignOutResponse : public ResponseModel {
 public:
  std::string data;
};
class SignUpResponse : public ResponseModel {
 public:
  std::string data;
};
class ChangePasswordResponse : public ResponseModel {
 public:
  std::string data;
};
class RemindPasswordResponse : public ResponseModel {
 public:
  std::string data;
};

// The JSON library finds these by argument-dependent lookup, so they must stay in the records'
// namespace.
void from_json(const nlohmann::json& json, SignOutResponse& answer);
void from_json(const nlohmann::json& json, SignUpResponse& answer);
void from_json(const nlohmann::json& json, ChangePasswordResponse& answer);
void from_json(const nlohmann::json& json, RemindPasswordResponse& answer);

}  // namespace Tovik::Pigmora::Common
