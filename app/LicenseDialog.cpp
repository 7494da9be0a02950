#include "app/LicenseDialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

LicenseDialog::LicenseDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Legal Notices"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);

    noticesView = new QTextEdit(this);
    noticesView->setObjectName(QStringLiteral("noticesView"));
    noticesView->setReadOnly(true);
    setFixedSize(650, 500);
    const QString text = licenseText();
    noticesView->setFont(noticesFont(text, layout));
    noticesView->setText(text);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(noticesView);
    layout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &LicenseDialog::accept);
}

QFont LicenseDialog::noticesFont(const QString& text, const QLayout* layout) const
{
    // The licence texts are laid out in columns for a fixed-width font
    // (indented clauses, aligned copyright lines). The font shrinks, within
    // limits, until the longest line fits the view, so lines are not broken
    // in the middle; narrower fonts still fall back to wrapping.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(font).fixedPitch()) {
        // Platforms without a theme report the general font here.
        font.setFamily(QStringLiteral("monospace"));
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    const QMargins margins = layout->contentsMargins();
    const int available = width() - margins.left() - margins.right() -
                          2 * noticesView->frameWidth() -
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                          2 * qCeil(noticesView->document()->documentMargin()) - 4;
    int longest = 0;
    const QFontMetrics metrics(font);
    for (const QString& line : text.split(QLatin1Char('\n')))
        longest = qMax(longest, metrics.horizontalAdvance(line));
    if (longest > available && font.pointSizeF() > 0)
        font.setPointSizeF(qMax(7.0, font.pointSizeF() * available / longest));
    return font;
}

QString LicenseDialog::licenseText()
{
    QFile file(QStringLiteral(":/strings/license"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
