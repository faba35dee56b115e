#pragma once
// Decodes the \uXXXX escapes Facebook puts in its JSON text for every non-ASCII character, so
// names reach the record as the characters they are, in UTF-8.
//
// Only escapes that stand for themselves are decoded: an escaped backslash followed by "u"
// ("\\u00e9", a backslash in the text) stays as it is, and so do the escapes of characters
// that a JSON string cannot hold bare (the quote, the backslash, control characters), so the
// text still parses afterwards. A surrogate pair becomes its one character; a lone
// surrogate becomes U+FFFD.

#include <string>
#include <string_view>

namespace Tovik::Pigmora {

std::string HandleUnicode(std::string_view raw);

}  // namespace Tovik::Pigmora
