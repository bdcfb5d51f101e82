#include "purchasing/testing/IAPTestDoubles.h"
