/*
 * Reads the server root from the current settings at every call.
 */
#include "backend/ServerConfiguration.h"

#include "backend/BackendSettings.h"

namespace Tovik::Pigmora {

const std::string& ServerConfiguration::DOMAIN() { return BackendSettings::Current().serverRoot; }

}  // namespace Tovik::Pigmora
