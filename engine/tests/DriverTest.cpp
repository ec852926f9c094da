#include "EngineFixture.h"
#include <gtest/gtest.h>
