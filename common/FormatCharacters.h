#pragma once
// The invisible format characters: what the atlas's name folding drops and the command line's printable text
// shows as escapes. Pure C++.

// True for a code point of Unicode's general category Cf (Unicode 15.0: the soft hyphen, Arabic number signs,
// zero-width spaces and joiners, direction marks, embeddings, overrides and isolates, the byte-order mark,
// interlinear annotation marks, hieroglyph, shorthand and musical format controls, tags) and for the code
// points not yet assigned inside those blocks that Unicode already reserves as invisible (U+2065, U+E0000 and
// U+E0002..U+E001F): a program that does not know them yet shows nothing for them either.
bool isFormatCharacter(char32_t codePoint);
