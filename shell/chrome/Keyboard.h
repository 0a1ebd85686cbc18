#pragma once
// Keyboard use shared by the windows: the keys that act on a focused link or picture, the focus frame of the
// controls that draw themselves, and explicit Tab orders.
#include <QList>
#include <QRect>

class QEvent;
class QKeyEvent;
class QPainter;
class QWidget;

// Enter, Return or Space without Ctrl, Alt or Meta: the keys that act on a focused link or picture.
bool isActivationKey(const QKeyEvent* event);

// Claims the activation keys of a focused link or picture before a window shortcut (a default button's
// Enter) takes them: call from event() for QEvent::ShortcutOverride. True when the event was claimed.
bool claimActivationKey(QEvent* event);

// True while `widget` has the focus and its window shows keyboard focus (after the user has moved the focus
// with the keyboard, the rule the style follows for its own focus frames).
bool showsFocusFrame(const QWidget* widget);

// A dotted frame in the widget's text colour along the inside of `rect`.
void paintFocusFrame(QPainter& painter, const QWidget* widget, const QRect& rect);

// Gives a text box a focus mark of its own: a frame in the highlight colour drawn over the box's edge while
// showsFocusFrame(box). For the read-only interpretation boxes, whose style marks focus with nothing but a
// caret that a read-only box does not show.
void addFocusMark(QWidget* box);

// Chains the Tab order of the widgets in the given sequence (nulls are skipped).
void chainTabOrder(const QList<QWidget*>& widgets);
