#pragma once
// `--output FILE`: the reading written to a file as the result windows save it, a PDF (FILE.pdf) or plain text
// (FILE.txt), replaced only whole.
#include "printout/ReadingDocument.h"

#include <QString>

#include <iosfwd>
#include <optional>

// True when the path names a file type --output writes (.pdf or .txt, any letter case).
bool isReadingFileName(const QString& path);

// Writes the document to `path`; in a text file the facts' control characters and invisible format characters
// are escaped as standard output escapes them (printableText). Returns nothing when written, else the reason it could
// not be ("Permission denied"), the file then left as it was. A PDF needs the fonts of a GUI application: one is made
// on the offscreen platform for it, and only for it. A path that names an SVG or PNG file (WheelFile.h) gets the
// document's chart wheel, wheelSize pixels square (0: the default size); a document without one, nothing.
std::optional<QString> writeReadingFile(const ReadingDocument& document, const QString& path, int wheelSize = 0);

// Writes the document to `path`; a file that cannot be written is said in one line on `err`. True when written.
bool writeReadingFileOrSay(const ReadingDocument& document, const QString& path, std::ostream& err, int wheelSize = 0);

// Today's date for the reading's footer.
ReadingDate todaysReadingDate();
