// Days left to a due date.
#include <gtest/gtest.h>

#include "coursetest.h"
