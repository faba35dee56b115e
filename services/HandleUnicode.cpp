#include "services/HandleUnicode.h"

#include <cstdint>
#include <optional>

namespace Tovik::Pigmora {

namespace {

// The code of "\uXXXX" at `at`, if the text holds one there.
std::optional<std::uint32_t> EscapeAt(std::string_view raw, std::size_t at) {
  // The length test comes first, so the reads of raw[at] up to raw[at + 5] stay inside the text,
  // even for an escape cut off at its end.
  if (at + 6 > raw.size() || raw[at] != '\\' || raw[at + 1] != 'u') return std::nullopt;
  std::uint32_t code = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    const char c = raw[i];
    std::uint32_t digit;
    if (c >= '0' && c <= '9')
      digit = static_cast<std::uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
      digit = static_cast<std::uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      digit = static_cast<std::uint32_t>(c - 'A' + 10);
    else
      return std::nullopt;
    code = code * 16 + digit;
  }
  return code;
}

// Writes one to four bytes by the size of the code: the lead byte takes the top bits, each later
// byte six more. For example 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool MustStayEscaped(std::uint32_t code) { return code < 0x20 || code == '"' || code == '\\'; }
bool IsHighSurrogate(std::uint32_t code) { return code >= 0xD800 && code <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t code) { return code >= 0xDC00 && code <= 0xDFFF; }

}  // namespace

std::string HandleUnicode(std::string_view raw) {
  std::string out;
  // Enough for the whole result: six characters of an escape become at most three bytes, the
  // twelve of a pair four.
  out.reserve(raw.size());
  std::size_t i = 0;
  while (i < raw.size()) {
    if (raw[i] != '\\') {
      out += raw[i++];
      continue;
    }
    const std::optional<std::uint32_t> code = EscapeAt(raw, i);
    if (!code || MustStayEscaped(*code)) {
      // Another escape ("\\", "\n", ...) or one that must stay: copy both characters, so the
      // second never starts an escape of its own.
      out += raw[i++];
      if (i < raw.size()) out += raw[i++];
      if (code) {
        // The four hex digits; EscapeAt has already found them there.
        out.append(raw.substr(i, 4));
        i += 4;
      }
      continue;
    }
    i += 6;
    if (IsHighSurrogate(*code)) {
      const std::optional<std::uint32_t> low = EscapeAt(raw, i);
      if (low && IsLowSurrogate(*low)) {
        // Each half carries ten bits. For D83D and DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        AppendUtf8(out, 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00));
        i += 6;
      } else {
        // Only the high half is consumed, so whatever follows it is handled by the next round.
        AppendUtf8(out, 0xFFFD);
      }
    } else if (IsLowSurrogate(*code)) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, *code);
    }
  }
  return out;
}

}  // namespace Tovik::Pigmora
