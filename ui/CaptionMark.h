#pragma once

#include <QString>

class QLabel;

// The error mark that captions carry while their option is in conflict or
// their input is invalid: a small picture appended to the caption as rich
// text. Caption texts often come from a PPD or a queue; they are shown
// literally, so the plain caption is escaped before the mark is appended and
// restored unchanged when the mark goes. Screen readers are told in words:
// a marked caption's accessible description says "Error" (with the reason
// when there is one), and a caption without an accessible name of its own is
// named "<caption> (error)" while marked.
class CaptionMark
{
public:
    // " <img src=':/icons/error'> ", the mark as it is appended.
    static QString markText();
    // The same without its leading blank, as older captions may hold it.
    static QString shortMarkText();

    // "Error", translated.
    static QString errorText();
    // The reason a marked caption's description gives after "Error: ".
    static void setReason(QLabel* label, const QString& reason);

    // Appends the mark once (marking twice leaves one mark).
    static void mark(QLabel* label);
    // Removes the mark and restores the caption's own text and format.
    static void clear(QLabel* label);
    static bool isMarked(const QLabel* label);
    // The caption as the user reads it, without the mark.
    static QString plainText(const QLabel* label);
};
