#pragma once

#include "runtime/display/Sprite.h"
#include "motion/Tween.h"
