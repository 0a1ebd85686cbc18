#include "platform/FileDialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace {
// The first suffix a filter names: "pdf" of "PDF (*.pdf)"; empty for "All files (*)".
QString suffixOf(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    return pattern.match(filter).captured(1);
}
}  // namespace

QString QtFileDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                    const QString& filters, QString* selectedFilter, const QString& defaultSuffix) {
    if (defaultSuffix.isEmpty())
        return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filters, selectedFilter);
    // The static function has no default suffix: without one a suffix added after the dialog closed would
    // replace a file of that name unasked. The dialog adds it itself, and asks.
    QFileDialog dialog(parent, caption, suggestedPath, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (selectedFilter && !selectedFilter->isEmpty()) {
        dialog.selectNameFilter(*selectedFilter);
        if (const QString suffix = suffixOf(*selectedFilter); !suffix.isEmpty())
            dialog.setDefaultSuffix(suffix);
    }
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, defaultSuffix](const QString& filter) {
        const QString suffix = suffixOf(filter);
        dialog.setDefaultSuffix(suffix.isEmpty() ? defaultSuffix : suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

QString QtFileDialogs::openFileName(QWidget* parent, const QString& caption, const QString& filters) {
    return QFileDialog::getOpenFileName(parent, caption, QString(), filters);
}
