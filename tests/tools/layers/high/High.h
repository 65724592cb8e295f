#pragma once
#include <string>

#include "missing/Nowhere.h"
