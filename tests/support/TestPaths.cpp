#include "tests/support/TestPaths.h"
