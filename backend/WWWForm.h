#pragma once
// The fields of one form post, in the order they were added.

#include <string>
#include <utility>
#include <vector>

namespace Tovik::Pigmora {

class WWWForm {
 public:
  void AddField(std::string name, std::string value) { _fields.emplace_back(std::move(name), std::move(value)); }
  const std::vector<std::pair<std::string, std::string>>& Fields() const { return _fields; }

 private:
  std::vector<std::pair<std::string, std::string>> _fields;
};

}  // namespace Tovik::Pigmora
