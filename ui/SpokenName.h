#pragma once

#include <QString>

class QLabel;
class QWidget;

// What a screen reader says for a control: the caption the user sees next to
// it, in the user's language, never a name the code looks widgets up by
// (those are object names). A caption is linked to its control with
// QLabel::setBuddy, which the accessibility bus reports as the control's
// label; the control's accessible name follows the caption's text, without
// the trailing colon and without the error mark (the mark is spoken as the
// caption's description).
class SpokenName
{
public:
    // Links `caption` to `control` and names the control after it.
    static void link(QLabel* caption, QWidget* control);
    // The caption as it is spoken: plain text, no mark, no trailing colon.
    static QString of(const QLabel* caption);
    // A caption or title as it is spoken: without the trailing colon.
    static QString ofText(const QString& text);
    // Names every linked control under `root` after its caption again, for
    // captions whose texts changed (a queue's option texts, a mark).
    static void refresh(QWidget* root);
};
