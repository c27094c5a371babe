#pragma once

#include "runtime/script/Bad.h"
