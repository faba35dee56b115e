#pragma once
// Answers that report a failure: a message, several messages, or the server's own details.

#include <string>
#include <vector>

#include "backend/Common/ResponseModel.h"

namespace Tovik::Pigmora::Common {

class ErrorResponse : public ResponseModel {
 public:
  std::string data;
};

class ErrorResponseArray : public ResponseModel {
 public:
  std::vector<std::string> data;
};

class DetailedError {
 public:
  std::string err;
  std::string sql;
};

class DetailedErrorResponse : public ResponseModel {
 public:
  DetailedError data;
};

void from_json(const nlohmann::json& json, ErrorResponse& answer);
void from_json(const nlohmann::json& json, ErrorResponseArray& answer);
void from_json(const nlohmann::json& json, DetailedError& error);
void from_json(const nlohmann::json& json, DetailedErrorResponse& answer);

}  // namespace Tovik::Pigmora::Common
