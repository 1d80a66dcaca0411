#include "app/Sprache.h"

namespace quorvel {

std::int16_t Sprache = 0;

}  // namespace quorvel
