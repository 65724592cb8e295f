#pragma once
#include <vector>

#include "Low.h"
