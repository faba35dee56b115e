#pragma once
// How much of an answer's body a transfer keeps. A server (or anything posing as one) may send
// an answer without end; a transfer keeps at most the limit and then fails with a text that
// names the address, rather than buffering until the process runs out of memory. Shared by
// every kind of transfer, so that each says the same.

#include <cstddef>
#include <string>

namespace Tovik::Pigmora::AnswerLimit {

// Far more than any answer of the game's server (a few hundred bytes of JSON).
inline constexpr std::size_t kDefaultBytes = 1u << 20;

// The most an answer's head (status line and header lines) may take.
inline constexpr std::size_t kHeadBytes = 64u << 10;

// Whether `more` bytes after the `kept` ones go past `limit`.
inline bool Exceeded(std::size_t kept, std::size_t more, std::size_t limit) {
  return kept > limit || more > limit - kept;
}

inline std::string ExceededText(const std::string& url, std::size_t limit) {
  return "the answer of " + url + " is larger than " + std::to_string(limit) + " bytes";
}

inline std::string HeadExceededText(const std::string& url) {
  return "the answer of " + url + " has a head larger than " + std::to_string(kHeadBytes) + " bytes";
}

}  // namespace Tovik::Pigmora::AnswerLimit
