#pragma once
#include "tests/Kit.h"
