#pragma once

#include "runtime/display/Sprite.h"
#include "Beside.h"
#include <vector>
