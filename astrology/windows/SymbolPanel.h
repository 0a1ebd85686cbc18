#pragma once
// One panel of the astrology result window: a captioned frame showing one Sabian symbol with its degree
// label, image text, number and interpretation. The result window holds 21 of them, three for each body.
#include "catalogue/SabianCatalogue.h"

#include <QGroupBox>

class LinkLabel;
class QLabel;
class QPlainTextEdit;

// The three panels of a body, in the order of their symbol numbers.
enum class PanelKind { Karmic, Focus, Quest };

class SymbolPanel final : public QGroupBox {
    Q_OBJECT
public:
    // The panel of `kind` for the body with tab index `body`, placed in that body's frame. Its controls are
    // named after the panel and the body (lblKarmicSabianName4, txtQuestSabianDesc0, ...).
    SymbolPanel(QWidget* frame, PanelKind kind, int body);

    PanelKind kind() const { return m_kind; }

    // Shows symbol n: degree label, symbol text, number and interpretation, in that order.
    void Fill_Panel(SymbolNumber n);

    // The body's exact position and the engine's positions ("Sun at 10°22′ Capricorn, precise positions"): the
    // panel's tooltip, and added to its accessible description after the symbol text.
    void setPositionNote(const QString& note);

    // Colours of the degree label and of the symbol text and number (silver unless changed).
    void setSymbolColours(const QColor& degreeLabel, const QColor& textAndNumber);

    // The "Interpretation" heading as a link: named `objectName`, with the link pointer; its clicked()
    // opens whatever the caller connects.
    LinkLabel* makeInterpretationHeadingLink(const QString& objectName);

    // The controls of the panel the keyboard can reach, in Tab order: the heading (when it is a link) and the
    // interpretation.
    QList<QWidget*> tabStops() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Sizes a label to its text and centres it across the panel at its row.
    void centreOnPanel(QLabel* label);

    // "Sun, Karmic Condition", the start of the names screen readers give the panel and its interpretation.
    QString m_spokenName;
    QString m_positionNote;
    PanelKind m_kind;
    QLabel* m_name;
    QLabel* m_meaning;
    QLabel* m_number;
    LinkLabel* m_interpretationHeading;
    QPlainTextEdit* m_interpretation;
};
