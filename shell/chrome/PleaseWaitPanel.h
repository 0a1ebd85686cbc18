#pragma once
// The black panel that the oracle and the numerology reading show for the three seconds of a reading's wait:
// "Please Wait" in red with four still red dots beside it.
class QWidget;

// Makes the panel (picMessage, its caption pi, its dots shp1 to shp4) at the given twips in `parent`, hidden.
QWidget* makePleaseWaitPanel(QWidget* parent, int left, int top);
