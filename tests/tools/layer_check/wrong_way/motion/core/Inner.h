#pragma once

#include "motion/Tween.h"
#include "ios/Screen.h"
