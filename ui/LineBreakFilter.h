#pragma once

#include <QPointer>
#include <QValidator>

class QLineEdit;

// Keeps CR and LF out of a line edit: each run of them becomes a blank,
// whether typed, pasted or set; then the edit's own validator (if it had
// one) has its say. A stored text is one line of a settings file.
class LineBreakFilter : public QValidator
{
public:
    LineBreakFilter(const QValidator* own, QObject* parent);

    // Gives `edit` the filter in front of its validator; twice changes nothing.
    static void install(QLineEdit* edit);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    QPointer<const QValidator> inner;
};
