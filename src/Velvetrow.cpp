// The game library's anchor; the App that owns all game state grows from here.
#include "engine/base/Log.h"
