#pragma once
// Reads a server answer into its record:
//
//   auto answer = Common::ReadAnswer<Common::SignInResponse>(RoutingData::SIGN_IN, text);
//
// Members the answer leaves out keep their defaults. A text that is not a JSON object, or a
// member of the wrong type, throws AnswerError naming the route and the problem.

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Tovik::Pigmora::Common {

class AnswerError : public std::runtime_error {
 public:
  AnswerError(std::string_view route, const std::string& problem)
      : std::runtime_error("Answer of " + std::string(route) + ": " + problem) {}
};

// The member problem of a record's reader, with the member's name; ReadAnswer adds the route.
class MemberError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
T ReadAnswer(std::string_view route, const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) throw AnswerError(route, "not JSON");
  if (!json.is_object()) throw AnswerError(route, "not a JSON object");
  try {
    return json.get<T>();
  } catch (const MemberError& e) {
    throw AnswerError(route, e.what());
  }
}

}  // namespace Tovik::Pigmora::Common
