#pragma once

// The binding core places every control, so the alignments live with it in the shell.
#include "shell/binding/Alignment.h"
