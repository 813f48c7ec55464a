#include "platform/headless/HeadlessClock.h"
