/*
 * Wraps a line edit's existing validator: line breaks are replaced and the cursor kept in place
 * before the wrapped validator judges the text.
 */
#include "ui/LineBreakFilter.h"

#include <QLineEdit>
#include <QRegularExpression>

LineBreakFilter::LineBreakFilter(const QValidator* own, QObject* parent)
    : QValidator(parent), inner(own)
{
}

void LineBreakFilter::install(QLineEdit* edit)
{
    // An edit that already has the filter keeps it, so the filter never wraps itself.
    if (!edit || dynamic_cast<const LineBreakFilter*>(edit->validator()))
        return;
    // The edit owns the filter. The old validator is held by a QPointer, so if it is deleted, the
    // filter accepts everything.
    edit->setValidator(new LineBreakFilter(edit->validator(), edit));
}

QValidator::State LineBreakFilter::validate(QString& input, int& pos) const
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    if (input.contains(QLatin1Char('\r')) || input.contains(QLatin1Char('\n'))) {
        // The cursor's new place is found by rewriting the text before it. Example: "ab\r\ncd"
        // with pos 4 gives a head of "ab ", so pos becomes 3.
        const QString head = input.left(pos).replace(lineBreaks, QStringLiteral(" "));
        input.replace(lineBreaks, QStringLiteral(" "));
        pos = qBound(0, head.size(), input.size());
    }
    return inner ? inner->validate(input, pos) : Acceptable;
}

void LineBreakFilter::fixup(QString& input) const
{
    if (inner)
        inner->fixup(input);
}
