#pragma once
// A request the code deliberately does not handle ("Not Implemented NONE state!").

#include <stdexcept>

namespace Tovik::Pigmora {

class NotImplementedException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace Tovik::Pigmora
