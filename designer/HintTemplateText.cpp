/*
 * Assembles the hint template as text in one pass over the steps, filling one string with the
 * component's infos and another with the markers, then joining them in a fixed layout. Both
 * strings build their names from the same index, which is what ties an info to its markers. A
 * position that cannot be written throws before any text is returned.
 */
#include "designer/HintTemplateText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Tovik::Designer {

namespace {

// The shortest decimal that reads back as the same float; whole numbers without a point.
std::string AssetNumberText(float value, const std::string& field) {
  // to_chars would write "inf" or "nan", which JSON has no numbers for.
  if (!std::isfinite(value)) throw std::invalid_argument(field + " is not a finite number");
  if (value == 0) return "0";  // no "-0"
  char buffer[32];
  // to_chars ignores the locale and adds no terminating zero, so the string is cut at the returned
  // pointer. The buffer is larger than any float's shortest form.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string Position(const Engine::Vector3& p, const std::string& field) {
  return "[" + AssetNumberText(p.x, field) + ", " + AssetNumberText(p.y, field) + ", " + AssetNumberText(p.z, field) +
         "]";
}

}  // namespace

std::string HintTemplateText(const std::vector<Tovik::Pigmora::HintStep>& steps) {
  std::string infos, markers;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string n = std::to_string(i);
    const std::string start = "Hint_" + n + "_StartPoint", end = "Hint_" + n + "_EndPoint";
    // JSON allows no trailing comma, so the last step gets a bare newline. Start markers always
    // take a comma, because their end marker follows.
    const std::string separator = i + 1 < steps.size() ? ",\n" : "\n";
    infos += "        {\"posStart\": \"" + start + "\", \"posEnd\": \"" + end + "\"}" + separator;
    markers += "    {\"name\": \"" + start +
               "\", \"position\": " + Position(steps[i].posStart, "step " + n + " start") + "},\n";
    markers += "    {\"name\": \"" + end + "\", \"position\": " + Position(steps[i].posEnd, "step " + n + " end") +
               "}" + separator;
  }
  std::string text = "{\n  \"name\": \"HintLevel\", \"position\": [0, 0, 0],\n  \"components\": [\n";
  if (steps.empty()) {
    text += "    {\"type\": \"HintComponent\", \"hintInfos\": []}\n  ],\n  \"children\": []\n}\n";
    return text;
  }
  text += "    {\"type\": \"HintComponent\", \"hintInfos\": [\n" + infos + "    ]}\n  ],\n";
  text += "  \"children\": [\n" + markers + "  ]\n}\n";
  return text;
}

}  // namespace Tovik::Designer
