#pragma once

// The condition interface moved down to the utilities, whose runtime-define conditions implement it.
#include "utils/conditions/ICondition.h"
