#pragma once
#include "platform/FileDialogs.h"

#include <QList>

// Test double: answers every dialog from a script (an empty answer, as a cancel, once the script runs out) and
// records what was asked.
class ScriptedFileDialogs final : public FileDialogs {
public:
    struct Asked {
        QString caption;
        QString suggestedPath;
        QString filters;
        QString defaultSuffix;  // the suffix the save dialog adds itself to a name typed without one
    };
    QString saveFileName(QWidget*, const QString& caption, const QString& suggestedPath, const QString& filters,
                         QString* selectedFilter, const QString& defaultSuffix) override {
        asked.append({caption, suggestedPath, filters, defaultSuffix});
        if (selectedFilter && !nextFilter.isEmpty())
            *selectedFilter = nextFilter;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QString openFileName(QWidget*, const QString& caption, const QString& filters) override {
        asked.append({caption, QString(), filters, QString()});
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QList<QString> answers;  // the paths the next dialogs return, in order
    QString nextFilter;      // the file type the user "chooses" in a save dialog, when set
    QList<Asked> asked;
};
