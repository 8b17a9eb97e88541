// The tests' precompiled header: the game's, and the test framework that nearly every test file includes.
#pragma once
#include "Pch.h"

#include <gtest/gtest.h>
