#include "form/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <cstdio>

namespace {
QtMessageHandler previousHandler = nullptr;

// With no font at all Qt draws every glyph as a box, and a box has no size: the font database
// reports -0.75 points for every font. Qt's menu style sets each item's font to that size
// and warns at every item it paints; the one line that says no font is installed says more.
void withoutBoxSizeWarnings(QtMsgType type, const QMessageLogContext &context,
                            const QString &message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QFont::setPointSizeF: Point size <= 0")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Says once that no font can draw the window's Russian texts, and where a font is missing
// altogether keeps Qt's warnings about the sizes of the boxes out of the log.
void sayIfNoFont(const QString &design) {
    qWarning(
        "No font with Cyrillic letters is installed, so every text shows as boxes: "
        "install PT Sans, Liberation Sans or DejaVu Sans");
    if (QFontInfo(QFont(design)).pointSizeF() <= 0)
        previousHandler = qInstallMessageHandler(withoutBoxSizeWarnings);
}
}  // namespace

void ensureFontSubstitutions() {
    static const bool done = [] {
        QFont::insertSubstitutions(QString::fromLatin1(kDesignFontFamily),
                                   {QStringLiteral("PT Sans"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)done;
}

QString installedDesignFamily() {
    ensureFontSubstitutions();
    static const QString family = [] {
        const QString design = QString::fromLatin1(kDesignFontFamily);
        const QStringList installed = QFontDatabase::families(QFontDatabase::Cyrillic);
        QStringList candidates{design};
        candidates += QFont::substitutes(design);
        for (const QString &candidate : candidates)
            if (installed.contains(candidate, Qt::CaseInsensitive)) return candidate;
        if (installed.isEmpty()) sayIfNoFont(design);
        return design;  // none installed: Qt's own fallback decides, as for the design name
    }();
    return family;
}
