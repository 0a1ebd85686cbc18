#pragma once
// The numerology reading's result window, frmSabianNumerologyDisplay: the shared single-symbol window with
// the numerology reading's captions and places.
#include "shell/symbolresult/SymbolResultWindow.h"

const SymbolResultStyle& NumerologyResult();
