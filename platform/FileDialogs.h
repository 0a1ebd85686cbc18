#pragma once
#include <QString>

class QWidget;

// The dialogs that ask the user for a file to write or to read. Each returns the chosen path, or an empty string
// when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Where to save. `filters` are Qt's file-type filters ("PDF (*.pdf);;Plain text (*.txt)"); `selectedFilter`,
    // when given, holds the filter shown first and receives the one the user chose. `defaultSuffix` ("pdf"),
    // when given, is added by the dialog itself to a name typed without one, so that the dialog asks before
    // replacing an existing file of the whole name; choosing another filter makes its first suffix the default.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                 const QString& filters, QString* selectedFilter = nullptr,
                                 const QString& defaultSuffix = {}) = 0;
    // Which existing file to open.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& filters) = 0;
};

// The real dialogs, through QFileDialog.
class QtFileDialogs final : public FileDialogs {
public:
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath, const QString& filters,
                         QString* selectedFilter, const QString& defaultSuffix) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& filters) override;
};
