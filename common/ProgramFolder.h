#pragma once
// The one name the program's per-user folders go by (its settings, the births database, the instance lock),
// the same for the window and for sabian whatever name either was started by (a symbolic link, a wrapper).
// Pure C++.
inline constexpr char ProgramFolderName[] = "QuillonFreeSabianSymbols";
