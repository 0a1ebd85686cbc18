/*
 * Builds on Qt's Fusion style and answers one style hint itself, the combo box popup one; other
 * hints pass through to Fusion.
 */
#include "shell/chrome/ProgramStyle.h"

#include <QStyleFactory>

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
