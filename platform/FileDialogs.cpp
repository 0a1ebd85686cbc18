#include "platform/FileDialogs.h"

#include <QFileDialog>

QString QtFileDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                    const QString& filters, QString* selectedFilter) {
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filters, selectedFilter);
}

QString QtFileDialogs::openFileName(QWidget* parent, const QString& caption, const QString& filters) {
    return QFileDialog::getOpenFileName(parent, caption, QString(), filters);
}
