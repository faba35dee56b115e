#include "game/FirebaseDatabase.h"

namespace Tovik::Pigmora {

void FirebaseDatabase::Init() {}
void FirebaseDatabase::AfterInit() {}
void FirebaseDatabase::Dispose() {}

}  // namespace Tovik::Pigmora
