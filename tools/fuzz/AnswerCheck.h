#pragma once
// What reading any text as each of the backend's answer records must guarantee, for the answer
// fuzzer and the test that replays its seed corpus: every record is read or refused with a
// Common::AnswerError naming the route; no other error, no crash.

#include <string>
#include <string_view>

#include "backend/Common/AnswerReader.h"
#include "backend/Common/ErrorResponses.h"
#include "backend/Common/GetPersonalDataResponse.h"
#include "backend/Common/SignInResponse.h"
#include "backend/Common/TextResponses.h"
#include "backend/RoutingData.h"

namespace Fuzz {

template <class Record>
std::string CheckAnswer(const char* route, const std::string& text) {
  try {
    (void)Tovik::Pigmora::Common::ReadAnswer<Record>(route, text);
  } catch (const Tovik::Pigmora::Common::AnswerError& e) {
    const std::string message = e.what();
    if (message.find(route) == std::string::npos)
      return "an answer error that does not name " + std::string(route) + ": " + message;
  } catch (const std::exception& e) {
    return std::string(route) + ": an error that is not an answer error: " + e.what();
  }
  return "";
}

inline std::string CheckAnswers(std::string_view bytes) {
  using namespace Tovik::Pigmora;
  const std::string text(bytes);
  for (const std::string& failure : {
           CheckAnswer<Common::ResponseModel>(RoutingData::SIGN_OUT, text),
           CheckAnswer<Common::SignInResponse>(RoutingData::SIGN_IN, text),
           CheckAnswer<Common::SignUpResponse>(RoutingData::SIGN_UP, text),
           CheckAnswer<Common::SignOutResponse>(RoutingData::SIGN_OUT, text),
           CheckAnswer<Common::ChangePasswordResponse>(RoutingData::CHANGE_USER_PASSWORD, text),
           CheckAnswer<Common::RemindPasswordResponse>(RoutingData::REMIND_PASSWORD, text),
           CheckAnswer<Common::GetPersonalDataResponse>(RoutingData::GET_PERSONAL_DATA, text),
           CheckAnswer<Common::ErrorResponse>(RoutingData::SIGN_IN, text),
           CheckAnswer<Common::ErrorResponseArray>(RoutingData::SIGN_UP, text),
           CheckAnswer<Common::DetailedErrorResponse>(RoutingData::GET_USER_DATA, text),
       })
    if (!failure.empty()) return failure;
  return "";
}

}  // namespace Fuzz
