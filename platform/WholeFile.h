#pragma once
// The program's one way to write a file: whole or not at all. Every file the program writes (a saved reading,
// an exported AAF file, `sabian --output` and `sabian export FILE`) goes through here, so that what may be
// replaced, and how, is decided in this one place. Qt Core only, so that sabian can use it without the
// windows' libraries.
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

#include <optional>

// Writes `bytes` to a temporary file beside `path` and renames it over `path` once complete; on any failure the
// temporary file goes and `path` stays as it was. Only a regular file is written or replaced (or a new one made):
// a symbolic link to a regular file writes that file and stays a link; a folder, a FIFO, a device or a socket is
// refused. Returns an empty text when written, else the reason it could not be ("Permission denied", "No space
// left on device", "it is a FIFO (named pipe), not a regular file, ..."). `permissions`, when given, are the
// file's from its first byte (personal data: the owner's alone); otherwise it is made as any new file (the umask's).
QString writeWholeFile(const QString& path, QByteArrayView bytes,
                       std::optional<QFileDevice::Permissions> permissions = std::nullopt);
