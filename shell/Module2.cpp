/*
 * SetTopmost has an empty body here and ignores both arguments.
 */
#include "shell/Module2.h"

void SetTopmost(platform::Form&, platform::Boolean) {}
