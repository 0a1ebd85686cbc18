#pragma once
// The oracle's result window, frmSabianOracleDisplay: the shared single-symbol window with the oracle's
// captions and places.
#include "shell/symbolresult/SymbolResultWindow.h"

const SymbolResultStyle& OracleResult();
