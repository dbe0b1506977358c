// The assignment CSV file.
#include <gtest/gtest.h>

#include "main.h"
