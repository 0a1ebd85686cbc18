#pragma once
// The update-reminder record is kept slightly obscured in the settings store: every character of the key
// and of the value is moved a fixed number of places along the character table. It keeps a casual reader
// from editing the date by hand; it is not meant as protection.
#include <QString>

// How many places each character moves. Writing and reading must use the same amount.
inline constexpr int SettingTextShift = 5;

// Moves every character SettingTextShift places forward. The result is always valid text (surrogate codes
// are skipped and the table wraps around), so it survives any store that keeps Unicode text.
QString ObscureSettingText(const QString& text);
// Moves every character back; RevealSettingText(ObscureSettingText(s)) == s for every valid text s.
QString RevealSettingText(const QString& text);
